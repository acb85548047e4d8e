#include "Credit.h"

#include "Controls.h"
#include "ui_Credit.h"

#include <QMouseEvent>
#include <QTimer>

TApropos* Apropos = nullptr;

TApropos::TApropos() : ui(new Ui::TApropos) {
    ui->setupUi(this);
    CreditImg = ui->CreditImg;
    Panel1 = ui->Panel1;
    Memo1 = ui->Memo1;
    defil = new QTimer(this);
    defil->setInterval(90);

    SetBorderStyle(bsNone);
    SetStayOnTop(true);
    SetPosition(poScreenCenter);
    SetClientSize(425, 283);
    SetVisibleAtCreation(false);

    connect(this, &TForm::Create, this, Handler(this, &TApropos::FormCreate));
    connect(this, &TForm::Activate, this, Handler(this, &TApropos::FormCreate));
    connect(defil, &QTimer::timeout, this, Handler(this, &TApropos::defilTimer));
    connect(CreditImg, &TImage::Click, this, Handler(this, &TApropos::FrameClick));
    // The viewport and the text have no click signal of their own: their clicks are taken here.
    Panel1->installEventFilter(this);
    Memo1->installEventFilter(this);
}

TApropos::~TApropos() {
    delete ui;
}

bool TApropos::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Panel1 && watched != Memo1) return TForm::eventFilter(watched, event);
    // Both are consumed here, so a click on the text does not also reach the viewport under it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const auto* w = static_cast<QWidget*>(watched);
        if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint()))
            Guard([&] { FrameClick(); });
        return true;
    }
    default:
        return false;
    }
}

void TApropos::FormCreate() {
    Memo1->move(Memo1->x(), Panel1->height());
    Apropos->repaint();
    defil->start();
}

void TApropos::defilTimer() {
    // Nothing but one coordinate of one child control changes: this runs every 90 ms for the
    // whole run, shown or not.
    Memo1->move(Memo1->x(), Memo1->y() - 1);
    if (Memo1->y() + Memo1->height() == 0) Memo1->move(Memo1->x(), Panel1->height());
}

void TApropos::FrameClick() {
    defil->stop();
    Memo1->move(Memo1->x(), Panel1->height());
    Close();
}
