// The colour-to-value page: one drop-down list per ring of the resistor, a compute picture, and
// read-only fields for the value, its tolerance bounds, the tolerance and the temperature
// coefficient, with the chosen colours painted as rings on a resistor drawing.
//
// Each list change looks up its ring's number at once and keeps it in the page's state
// (Digit1 ... TempCoeff). The compute click checks that rings 1 to 4 have a colour, then computes
// from the stored numbers with the Module functions and writes the fields, the unit labels that
// FormatValue hands back, and the ring shapes. The page lives for the whole run: hidden and shown
// again, it keeps its choices and its results.
#pragma once

#include "Form.h"

namespace Ui {
class TResiPage1;
}
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TImage;
class TShape;

class TResiPage1 : public TForm {
    Q_OBJECT
public:
    TResiPage1();
    ~TResiPage1() override;

    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QComboBox* ComboBox5;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    TImage* CalcKey;
    TImage* Schema;
    TImage* CloseCVKey;
    TImage* Image1;
    TShape* Shape1;
    TShape* Shape2;
    TShape* Shape3;
    TShape* Shape4;
    TShape* Shape5;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLabel* UnitR;
    QLabel* UnitMin;
    QLabel* UnitMax;
    QLabel* Label13;
    QLabel* Label14;
    TImage* bar1;

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void CalcKeyClick();
    void Image1Click();
    void CloseCVKeyClick();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    void Label9Click();
    void Label10Click();
    void bar1MouseDown(Qt::MouseButton button);

    // The page's state: the numbers of the rings as the lists last chose them, and the last
    // computed value and bounds (ohms).
    int Digit1 = 0;
    int Digit2 = 0;
    float Multiplier = 0;
    float Tolerance = 0;
    float TempCoeff = 0;
    float ValueR = 0;
    float ValueMin = 0;
    float ValueMax = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetUnit(QLabel* label, const QString& unit);
    void Toggle(QLabel* label, const QString& ringCaption, const QString& roleCaption);

    Ui::TResiPage1* ui;
};

extern TResiPage1* ResiPage1;
