#include "Application.h"

#include "Form.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMessageBox>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    // The program decides when it ends: when its main window closes, not when Qt thinks the
    // last window has gone.
    setQuitOnLastWindowClosed(false);
    // The windows ask for their historic fonts by name; map them to clean fonts of this system.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    // The program speaks French whatever the user's settings: so do Qt's own dialogs.
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
}

TApplication::~TApplication() {
    if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    // Not Qt's application display name: Qt would append it to every window's caption.
    title_ = title;
}

void TApplication::Created(TForm* form) {
    if (!mainForm_) mainForm_ = form;
    Guard([&] { form->DoCreate(); });
    if (form->VisibleAtCreation()) form->Show();
}

int TApplication::Run() {
    if (!mainForm_) return 1;
    return exec();
}

void TApplication::Terminate() {
    // Every window goes with the main one.
    for (QWidget* w : topLevelWidgets())
        if (w->isVisible()) w->hide();
    quit();
}

QString TApplication::ErrorText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

void TApplication::ShowException(const QString& message) {
    const QString text = ErrorText(message);
    if (reporter_) {
        reporter_(title_, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Last line of defence: handlers are guarded where they are bound, this catches anything else
    // that Qt lets through (Qt's own frames are not meant to be unwound through).
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Erreur inconnue"));
    }
    return false;
}
