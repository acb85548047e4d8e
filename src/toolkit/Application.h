// The application object: title, main window, creation of every window, message loop and the
// default error report.
//
// Windows are created through CreateForm, which stores the new window in its application-wide
// reference before the window's creation handler runs, so that the handler (and anything it calls)
// can already reach the window through that reference. Every handler runs inside Guard: an
// exception becomes the default error report (a critical message box captioned with the title)
// and the program goes on; no exception ever crosses Qt's event loop.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    TForm* MainForm() const { return mainForm_; }

    // Creates a window, stores it in `reference`, runs its creation handler (guarded) and shows
    // it if it is marked visible at creation. The first window so created is the main window.
    template <class T> void CreateForm(T*& reference) {
        T* form = nullptr;
        Guard([&] { form = new T(); });
        reference = form;
        if (form) Created(form);
    }

    // Runs the message loop until the main window is closed.
    int Run();
    // Ends the message loop (closing the main window calls this).
    void Terminate();

    // The default error report. Tests may replace what shows it.
    void ShowException(const QString& message);
    using ErrorReporter = std::function<void(const QString& title, const QString& text)>;
    void SetErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // The text of the report: the message, with "." appended when its last character's code is
    // above that of ".".
    static QString ErrorText(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Created(TForm* form);

    QString title_;
    TForm* mainForm_ = nullptr;
    ErrorReporter reporter_;
};

// The one application object, set by its constructor.
extern TApplication* Application;

// Runs f; an exception that leaves it is shown in the default error report.
template <class F> void Guard(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        if (Application) Application->ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        if (Application) Application->ShowException(QStringLiteral("Erreur inconnue"));
    }
}

// Wraps a handler method for connect(): `connect(CalcKey, &TImage::Click, this,
// Handler(this, &TResiPage1::CalcKeyClick))`. The handler may take the signal's arguments.
template <class Obj, class... Args> auto Handler(Obj* object, void (Obj::*method)(Args...)) {
    return [object, method](Args... args) { Guard([&] { (object->*method)(args...); }); };
}
