/*
 * Provides the picture control, the filled rectangle and the picture button. Each picture is
 * decoded by LoadJpeg once, when its path is set, and kept as a QImage, so painting only draws the
 * stored image. TImage places itself through Fit, which runs when its picture, auto-size or
 * alignment changes and, through a filter on its parent, whenever the parent is resized. A press
 * stores its screen position before MouseDown is emitted.
 */
#include "Controls.h"

#include "Jpeg.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

// ---- TImage

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& resourcePath) {
    picture_ = resourcePath;
    // An empty path clears the picture, which then paints nothing; Fit runs afterwards so an
    // auto-sized control takes the new picture's size.
    image_ = resourcePath.isEmpty() ? QImage() : LoadJpeg(resourcePath);
    Fit();
    update();
}

void TImage::setCenter(bool center) {
    center_ = center;
    update();
}

void TImage::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Fit();
}

void TImage::setAlign(Align align) {
    // The parent is watched from the first change away from alNone, so that Fit follows its
    // resizes; a control with no parent yet watches nothing.
    if (align_ == alNone && align != alNone && parentWidget()) parentWidget()->installEventFilter(this);
    align_ = align;
    Fit();
}

void TImage::Fit() {
    if (autoSize_ && !image_.isNull()) {
        // An aligned picture keeps the size its alignment gives on that axis.
        const int w = (align_ == alTop || align_ == alClient) ? width() : image_.width();
        const int h = (align_ == alLeft || align_ == alClient) ? height() : image_.height();
        resize(w, h);
    }
    QWidget* p = parentWidget();
    if (!p) return;
    switch (align_) {
    case alNone:
        break;
    case alTop:
        setGeometry(0, 0, p->width(), height());
        break;
    case alLeft:
        setGeometry(0, 0, width(), p->height());
        break;
    case alClient:
        setGeometry(0, 0, p->width(), p->height());
        break;
    }
}

bool TImage::eventFilter(QObject* watched, QEvent* e) {
    // Returning false lets the parent handle its own resize as well.
    if (watched == parentWidget() && e->type() == QEvent::Resize) Fit();
    return false;
}

void TImage::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    QPoint at(0, 0);
    // Example: a 100-pixel-wide picture in a 300-wide control starts at x = 100; a picture wider
    // than the control gets a negative offset, so its middle shows.
    if (center_) at = QPoint((width() - image_.width()) / 2, (height() - image_.height()) / 2);
    p.drawImage(at, image_);
}

void TImage::mousePressEvent(QMouseEvent* e) {
    // Stored before the signal, so handlers of MouseDown, such as DragWindow, read this press's
    // position.
    lastPressGlobal_ = e->globalPosition().toPoint();
    emit MouseDown(e->button());
    e->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    // The release comes to the pressed control even outside it, so releasing elsewhere cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
    e->accept();
}

// ---- TShape

TShape::TShape(QWidget* parent) : QWidget(parent) { hide(); }

QColor TShape::FromBgr(quint32 bgr) {
    // Example: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void TShape::setBrushColor(quint32 bgr) {
    brush_ = bgr;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), FromBgr(brush_));
    p.setPen(QPen(Qt::black, 1));
    // One pixel smaller, so that the right and bottom edges of the outline fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- TExplorerButton

TExplorerButton::TExplorerButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TExplorerButton::setBitmap(const QString& path) {
    bitmapPath_ = path;
    bitmap_ = path.isEmpty() ? QImage() : LoadJpeg(path);
    update();
}

void TExplorerButton::setNoFocusBitmap(const QString& path) {
    noFocusPath_ = path;
    noFocus_ = path.isEmpty() ? QImage() : LoadJpeg(path);
    update();
}

void TExplorerButton::setIBitmap(const QString& path) {
    iBitmapPath_ = path;
    iBitmap_ = path.isEmpty() ? QImage() : LoadJpeg(path);
    update();
}

const QImage& TExplorerButton::CurrentPicture() const {
    // In either state an empty matching picture falls back to bitmap_; with all three empty
    // nothing is drawn.
    if (hovered_ && !iBitmap_.isNull()) return iBitmap_;
    if (!hovered_ && !noFocus_.isNull()) return noFocus_;
    return bitmap_;
}

void TExplorerButton::enterEvent(QEnterEvent* e) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TExplorerButton::leaveEvent(QEvent* e) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void TExplorerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const bool down = isDown();
    const QImage& picture = CurrentPicture();
    if (!picture.isNull()) {
        QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
        // The one-pixel shift down and right goes with the sunken bevel.
        if (down) at += QPoint(1, 1);
        p.drawImage(at, picture);
    }
    if (down || hovered_) {
        // Bevel: light above and left, dark below and right; the other way round when pressed.
        const QColor light(0x9c, 0xb4, 0xe8), dark(0x10, 0x18, 0x38);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(down ? dark : light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? light : dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}
