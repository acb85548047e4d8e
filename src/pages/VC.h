// The value-to-colour page: a value in ohms, a tolerance and an optional temperature coefficient
// in, the names of the five rings and their colours painted on a resistor drawing out.
//
// The page keeps no state of its own besides its controls. The compute picture (Image3) reads
// the three lists, asks Module for each ring's name in turn (showing each ring's shape just
// before its name is derived), writes the names into Edit1..Edit5 and then paints Shape1..Shape5
// from what the fields hold. A conversion error from Module is left to the handler guard, which
// reports it and leaves the page as far as the computation got. Typed characters in the value
// field go through ComboBox1KeyPress, which lets only digits and backspace through.
#pragma once

#include "Form.h"

namespace Ui {
class TResiPage2;
}
class QComboBox;
class QLabel;
class QLineEdit;
class TImage;
class TShape;

class TResiPage2 : public TForm {
    Q_OBJECT
public:
    TResiPage2();
    ~TResiPage2() override;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QComboBox* ComboBox1;
    QLabel* Label6;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QLabel* Label7;
    QLabel* Label8;
    TImage* Image3;
    TImage* Bar2;
    TImage* Close2Key;
    TImage* Clear2Key;
    TImage* ResImg2;
    TShape* Shape1;
    TShape* Shape2;
    TShape* Shape3;
    TShape* Shape4;
    TShape* Shape5;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;

    void Close2KeyClick();
    void Clear2KeyClick();
    void Image3Click();
    // Sees each character typed into the value field before the field does; a character it
    // replaces with code 15 is dropped.
    void ComboBox1KeyPress(QChar& Key);
    void Bar2MouseDown(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::TResiPage2* ui;
};

extern TResiPage2* ResiPage2;
