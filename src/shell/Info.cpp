/*
 * Builds the message window and provides ShowMessagePage, through which the pages show a message.
 * ShowMessagePage sets the text, fits the label to it and opens the window modally. The activation
 * handler then centres the label.
 */
#include "Info.h"

#include "Desktop.h"
#include "Module.h"
#include "ui_Info.h"

TMessPage* MessPage = nullptr;

TMessPage::TMessPage() : ui(new Ui::TMessPage) {
    ui->setupUi(this);
    MessPhrase = ui->MessPhrase;
    Image1 = ui->Image1;
    fondmess = ui->fondmess;

    SetBorderStyle(bsNone);
    SetStayOnTop(true);
    SetPosition(poScreenCenter);
    SetClientSize(454, 113);

    QFont font(QStringLiteral("Courier"));
    font.setPixelSize(15);
    font.setBold(true);
    MessPhrase->setFont(font);
    MessPhrase->adjustSize();

    connect(this, &TForm::Activate, this, Handler(this, &TMessPage::FormActivate));
    connect(Image1, &TImage::Click, this, Handler(this, &TMessPage::Image1Click));
    connect(fondmess, &TImage::MouseDown, this, Handler(this, &TMessPage::fondmessMouseDown));
}

TMessPage::~TMessPage() { delete ui; }

void TMessPage::Image1Click() { Close(); }

void TMessPage::FormActivate() {
    // Integer division truncating toward zero: a label wider than the window gets a negative
    // left edge and is cut off evenly at both sides.
    MessPhrase->move((frameGeometry().width() - MessPhrase->width()) / 2, MessPhrase->y());
    repaint();
}

void TMessPage::fondmessMouseDown(Qt::MouseButton) { DragWindow(fondmess); }

void ShowMessagePage(const QString& text) {
    MessPage->MessPhrase->setText(text);
    // This must come before ShowModal, because the centring on activation reads the label's width,
    // which must already match the new text.
    MessPage->MessPhrase->adjustSize();
    MessPage->ShowModal();
}
