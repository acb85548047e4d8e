#include "VC.h"

#include "Desktop.h"
#include "Module.h"
#include "ui_VC.h"

#include <QKeyEvent>
#include <QLineEdit>

TResiPage2* ResiPage2 = nullptr;

namespace {

// The character code that a key press types into an edit field, or -1 for a key that types
// nothing (arrows, Home, End, Delete, function keys, Tab, which moves the focus). Control
// combinations count as the control characters they type on a terminal-style keyboard
// (Ctrl+C is 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26), whatever text the platform attaches to them.
int TypedCharacter(const QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return (mods & Qt::ControlModifier) ? 127 : 8;
    default:
        break;
    }
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        return -1;
    }
    const QString text = e->text();
    return text.isEmpty() ? -1 : text.at(0).unicode();
}

} // namespace

TResiPage2::TResiPage2() : ui(new Ui::TResiPage2) {
    ui->setupUi(this);
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    Edit4 = ui->Edit4;
    Edit5 = ui->Edit5;
    Label1 = ui->Label1;
    Label2 = ui->Label2;
    Label3 = ui->Label3;
    Label4 = ui->Label4;
    Label5 = ui->Label5;
    ComboBox1 = ui->ComboBox1;
    Label6 = ui->Label6;
    ComboBox2 = ui->ComboBox2;
    ComboBox3 = ui->ComboBox3;
    Label7 = ui->Label7;
    Label8 = ui->Label8;
    Image3 = ui->Image3;
    Bar2 = ui->Bar2;
    Close2Key = ui->Close2Key;
    Clear2Key = ui->Clear2Key;
    ResImg2 = ui->ResImg2;
    Shape1 = ui->Shape1;
    Shape2 = ui->Shape2;
    Shape3 = ui->Shape3;
    Shape4 = ui->Shape4;
    Shape5 = ui->Shape5;
    Label9 = ui->Label9;
    Label10 = ui->Label10;
    Label11 = ui->Label11;

    SetBorderStyle(bsSingle);
    SetStayOnTop(false);
    SetPosition(poDesigned);
    SetDesignedPlace(155, 168);
    SetClientSize(600, 347);
    SetVisibleAtCreation(false);
    setWindowTitle(QStringLiteral("[VC]  Conversion Valeur => Couleur"));

    // Labels take the size of their caption in the font they are drawn with.
    for (QLabel* label :
         {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11})
        label->adjustSize();

    // The value list only suggests: what is typed stays as typed, without inline completion
    // from its items.
    ComboBox1->setCompleter(nullptr);
    // The value list starts with an empty text, the two pick-only lists with nothing chosen.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    ComboBox2->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);

    connect(Image3, &TImage::Click, this, Handler(this, &TResiPage2::Image3Click));
    connect(Clear2Key, &TImage::Click, this, Handler(this, &TResiPage2::Clear2KeyClick));
    connect(Close2Key, &TImage::Click, this, Handler(this, &TResiPage2::Close2KeyClick));
    connect(Bar2, &TImage::MouseDown, this, Handler(this, &TResiPage2::Bar2MouseDown));
    // Typed keys reach the combo box, which has the focus and hands them straight to its edit
    // field; a key sent to the edit field itself is caught there.
    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);
}

TResiPage2::~TResiPage2() {
    delete ui;
}

bool TResiPage2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == ComboBox1 || watched == ComboBox1->lineEdit())) {
        const int code = TypedCharacter(static_cast<QKeyEvent*>(event));
        if (code < 0) return false;
        QChar Key{char16_t(code)};
        Guard([&] { ComboBox1KeyPress(Key); });
        // The handler only ever substitutes a control character, which the field would not
        // insert: a changed key is simply dropped.
        return Key.unicode() != code;
    }
    return TForm::eventFilter(watched, event);
}

void TResiPage2::Close2KeyClick() {
    Close();
}

void TResiPage2::Clear2KeyClick() {
    Shape1->setVisible(false);
    Shape2->setVisible(false);
    Shape3->setVisible(false);
    Shape4->setVisible(false);
    Shape5->setVisible(false);
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    Edit5->clear();
}

void TResiPage2::Image3Click() {
    if (ComboBox1->currentText().isEmpty()) {
        ShowMessagePage(QStringLiteral("Entrer une valeur de resistance !"));
        return;
    }
    if (ComboBox2->currentText().isEmpty()) {
        ShowMessagePage(QStringLiteral("Choisissez une valeur de tolérance !"));
        return;
    }
    // Each shape is shown before its name is derived: a conversion error that ends the handler
    // here leaves the shapes shown so far visible, with their previous colours.
    Shape1->setVisible(true);
    Edit1->setText(FirstDigitColour(ComboBox1->currentText()));
    Shape2->setVisible(true);
    Edit2->setText(SecondDigitColour(ComboBox1->currentText()));
    Shape3->setVisible(true);
    Edit3->setText(MultiplierColour(ComboBox1->currentText()));
    Shape4->setVisible(true);
    Edit4->setText(ToleranceColour(ComboBox2->currentText()));
    if (ComboBox3->currentText().isEmpty()) {
        Shape5->setVisible(false);
        Edit5->clear();
    } else {
        Shape5->setVisible(true);
        Edit5->setText(TempCoefficientColour(ComboBox3->currentText()));
    }
    // The colours come from the fields once all five are written (Shape5 too, even when hidden).
    Shape1->setBrushColor(ColourToDisplayColour(Edit1->text()));
    Shape2->setBrushColor(ColourToDisplayColour(Edit2->text()));
    Shape3->setBrushColor(ColourToDisplayColour(Edit3->text()));
    Shape4->setBrushColor(ColourToDisplayColour(Edit4->text()));
    Shape5->setBrushColor(ColourToDisplayColour(Edit5->text()));
}

void TResiPage2::ComboBox1KeyPress(QChar& Key) {
    if (Key != QChar(8) && (Key < QChar(u'0') || Key > QChar(u'9'))) Key = QChar(15);
}

void TResiPage2::Bar2MouseDown(Qt::MouseButton) {
    DragWindow(Bar2);
}
