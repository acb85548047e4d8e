/*
 * Builds the colour-to-value page, wires its lists, pictures and ring captions to their handlers,
 * and turns the chosen colours into a value, its bounds and ring drawings. Each list change
 * converts only its own ring's colour and stores the number in the page's fields. CalcKeyClick
 * computes from those stored numbers, not from the lists, and reads the lists only to check for
 * blanks and to paint the shapes. Clicks on the five ring captions come through eventFilter, which
 * sends each to its LabelNClick handler, and each handler swaps its caption through Toggle.
 */
#include "CV.h"

#include "Controls.h"
#include "Desktop.h"
#include "Module.h"
#include "ui_CV.h"

#include <QMouseEvent>

// Set when the application creates the form at start-up; null before that.
TResiPage1* ResiPage1 = nullptr;

// Copies the generated widget pointers into public fields so handlers and other code reach the
// controls by member name; the fields are valid only after setupUi.
TResiPage1::TResiPage1() : ui(new Ui::TResiPage1) {
    ui->setupUi(this);
    Edit1 = ui->Edit1;
    ComboBox1 = ui->ComboBox1;
    ComboBox2 = ui->ComboBox2;
    ComboBox3 = ui->ComboBox3;
    ComboBox4 = ui->ComboBox4;
    ComboBox5 = ui->ComboBox5;
    Label1 = ui->Label1;
    Label6 = ui->Label6;
    Label7 = ui->Label7;
    Label8 = ui->Label8;
    Label9 = ui->Label9;
    Label10 = ui->Label10;
    CalcKey = ui->CalcKey;
    Schema = ui->Schema;
    CloseCVKey = ui->CloseCVKey;
    Image1 = ui->Image1;
    Shape1 = ui->Shape1;
    Shape2 = ui->Shape2;
    Shape3 = ui->Shape3;
    Shape4 = ui->Shape4;
    Shape5 = ui->Shape5;
    GroupBox1 = ui->GroupBox1;
    Label2 = ui->Label2;
    Label3 = ui->Label3;
    Label4 = ui->Label4;
    Label5 = ui->Label5;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    Edit4 = ui->Edit4;
    Edit5 = ui->Edit5;
    UnitR = ui->UnitR;
    UnitMin = ui->UnitMin;
    UnitMax = ui->UnitMax;
    Label13 = ui->Label13;
    Label14 = ui->Label14;
    bar1 = ui->bar1;

    SetBorderStyle(bsSingle);
    SetPosition(poDesigned);
    SetDesignedPlace(60, 149);
    SetClientSize(714, 369);
    SetVisibleAtCreation(false);
    setWindowTitle(QStringLiteral("[CV]  Conversion Couleur => Valeur "));

    // Labels take the size of their caption in this system's font.
    for (QLabel* label : {Label1, Label6, Label7, Label8, Label9, Label10, Label2, Label3, Label4,
                          Label5, Label13, Label14})
        label->adjustSize();
    // Edit5 is read-only, so a maximum length would only cut the tolerance texts that the page
    // writes there (0.100000001490116 must show whole); none is set.

    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            Handler(this, &TResiPage1::ComboBox1Change));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this,
            Handler(this, &TResiPage1::ComboBox2Change));
    connect(ComboBox3, &QComboBox::currentIndexChanged, this,
            Handler(this, &TResiPage1::ComboBox3Change));
    connect(ComboBox4, &QComboBox::currentIndexChanged, this,
            Handler(this, &TResiPage1::ComboBox4Change));
    connect(ComboBox5, &QComboBox::currentIndexChanged, this,
            Handler(this, &TResiPage1::ComboBox5Change));
    connect(CalcKey, &TImage::Click, this, Handler(this, &TResiPage1::CalcKeyClick));
    connect(Image1, &TImage::Click, this, Handler(this, &TResiPage1::Image1Click));
    connect(CloseCVKey, &TImage::Click, this, Handler(this, &TResiPage1::CloseCVKeyClick));
    connect(bar1, &TImage::MouseDown, this, Handler(this, &TResiPage1::bar1MouseDown));
    // QLabel has no click signal: the ring captions' clicks come through eventFilter.
    for (QLabel* label : {Label6, Label7, Label8, Label9, Label10})
        label->installEventFilter(this);
}

TResiPage1::~TResiPage1() {
    delete ui;
}

// A click is a left-button release inside the label's rectangle, so pressing on a caption and
// releasing outside it does nothing. A matched release is consumed by returning true; every other
// event and object goes on to TForm.
bool TResiPage1::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return TForm::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || m->button() != Qt::LeftButton || !label->rect().contains(m->position().toPoint()))
        return TForm::eventFilter(watched, e);
    void (TResiPage1::*click)() = nullptr;
    if (label == Label6) click = &TResiPage1::Label6Click;
    if (label == Label7) click = &TResiPage1::Label7Click;
    if (label == Label8) click = &TResiPage1::Label8Click;
    if (label == Label9) click = &TResiPage1::Label9Click;
    if (label == Label10) click = &TResiPage1::Label10Click;
    if (!click) return TForm::eventFilter(watched, e);
    // Goes through Handler, as the connected signals do, rather than calling the member directly.
    Handler(this, click)();
    return true;
}

// Only the number is stored; the fields and shapes change only at the next compute click.
void TResiPage1::ComboBox1Change() {
    Digit1 = ColourToDigit(ComboBox1->currentText());
}
void TResiPage1::ComboBox2Change() {
    Digit2 = ColourToDigit(ComboBox2->currentText());
}
void TResiPage1::ComboBox3Change() {
    Multiplier = ColourToMultiplier(ComboBox3->currentText());
}
void TResiPage1::ComboBox4Change() {
    Tolerance = ColourToTolerance(ComboBox4->currentText());
}
// The empty item stores a meaningless number; the computation never shows it.
void TResiPage1::ComboBox5Change() {
    TempCoeff = float(ColourToTempCoefficient(ComboBox5->currentText()));
}

// Resized after each new unit so a longer unit text is not clipped to the width of the previous
// one.
void TResiPage1::SetUnit(QLabel* label, const QString& unit) {
    label->setText(unit);
    label->adjustSize();
}

void TResiPage1::CalcKeyClick() {
    // Only the first missing ring is reported, and then nothing on the page changes.
    const QComboBox* rings[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    for (int i = 0; i < 4; ++i) {
        if (rings[i]->currentText().isEmpty()) {
            ShowMessagePage(QStringLiteral("Choisissez une couleur pour la bague %1").arg(i + 1));
            return;
        }
    }
    // Ring 5's shape is shown or hidden here from its list; rings 1 to 4 are shown in the painting
    // loop below.
    Shape5->setVisible(!ComboBox5->currentText().isEmpty());

    // Computed from the stored numbers, so a ring whose change handler has not run since creation
    // still counts as 0.
    ValueR = RingsToValue(Digit1, Digit2, Multiplier);
    const ValueText value = FormatValue(0, ValueR);
    Edit1->setText(value.text);
    SetUnit(UnitR, value.unit);
    Edit5->setText(FloatToText(Tolerance));

    ValueMin = LowerBound(Tolerance, ValueR);
    const ValueText lower = FormatValue(1, ValueMin);
    Edit2->setText(lower.text);
    SetUnit(UnitMin, lower.unit);

    ValueMax = UpperBound(Tolerance, ValueR);
    const ValueText upper = FormatValue(2, ValueMax);
    Edit3->setText(upper.text);
    SetUnit(UnitMax, upper.unit);

    // A blank ring 5 clears the field so no earlier coefficient stays shown; TempCoeff keeps its
    // last value.
    if (ComboBox5->currentText().isEmpty())
        Edit4->clear();
    else
        Edit4->setText(FloatToText(TempCoeff));

    // The two arrays are parallel: index i paints ring i+1 from its own list, so both must keep
    // the same order.
    TShape* shapes[] = {Shape1, Shape2, Shape3, Shape4};
    QComboBox* lists[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    for (int i = 0; i < 4; ++i) {
        shapes[i]->show();
        shapes[i]->setBrushColor(ColourToDisplayColour(lists[i]->currentText()));
    }
    // A blank ring 5 stays hidden; its fill has no meaning.
    Shape5->setBrushColor(ColourToDisplayColour(ComboBox5->currentText()));
}

void TResiPage1::Image1Click() {
    // The lists, the stored numbers and the unit labels stay as they are.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5})
        edit->clear();
    // The next compute click shows them again, with Shape5 shown only if ring 5 has a colour.
    for (TShape* shape : {Shape1, Shape2, Shape3, Shape4, Shape5})
        shape->hide();
}

void TResiPage1::CloseCVKeyClick() {
    Close();
}

// Any caption other than ringCaption becomes ringCaption, so clicks alternate: "Bague 1 :" becomes
// "Premier chiffre :" and then "Bague 1 :" again. adjustSize fits the label to the new length.
void TResiPage1::Toggle(QLabel* label, const QString& ringCaption, const QString& roleCaption) {
    label->setText(label->text() == ringCaption ? roleCaption : ringCaption);
    label->adjustSize();
}

void TResiPage1::Label6Click() {
    Toggle(Label6, QStringLiteral("Bague 1 :"), QStringLiteral("Premier chiffre :"));
}
void TResiPage1::Label7Click() {
    Toggle(Label7, QStringLiteral("Bague 2 :"), QStringLiteral("Deuxième chiffre :"));
}
void TResiPage1::Label8Click() {
    Toggle(Label8, QStringLiteral("Bague 3 :"), QStringLiteral("Multiplicateur :"));
}
void TResiPage1::Label9Click() {
    Toggle(Label9, QStringLiteral("Bague 4 :"), QStringLiteral("Tolérance :"));
}
void TResiPage1::Label10Click() {
    Toggle(Label10, QStringLiteral("Bague 5 :"), QStringLiteral("Ppm/C° :"));
}

// Whichever button was pressed, the window follows the mouse.
void TResiPage1::bar1MouseDown(Qt::MouseButton) {
    DragWindow(bar1);
}
