// The controls that Qt lacks: the picture control, the shape and the picture button.
// They are used in the windows' .ui descriptions as custom widgets; uic calls their setters
// (setPicture, setCenter, setAlign, setBitmap, ...) from the properties given there.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QString>
#include <QWidget>

// Picture control: shows a JPEG picture, centred or at its top-left corner, optionally sized to
// it and aligned to an edge of its parent. Click is a left-button click; MouseDown is any
// button pressed on it.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool center READ center WRITE setCenter)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(Align align READ align WRITE setAlign)
public:
    enum Align { alNone, alTop, alLeft, alClient };
    Q_ENUM(Align)

    explicit TImage(QWidget* parent = nullptr);

    QString picture() const { return picture_; }
    void setPicture(const QString& resourcePath); // raises EPictureError when it cannot be decoded
    const QImage& image() const { return image_; }
    bool center() const { return center_; }
    void setCenter(bool center);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    Align align() const { return align_; }
    void setAlign(Align align);
    // Where, on the screen, the last mouse button was pressed on it.
    QPoint LastPressGlobal() const { return lastPressGlobal_; }

signals:
    void Click();
    void MouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Fit();
    QString picture_;
    QImage image_;
    bool center_ = false;
    bool autoSize_ = false;
    Align align_ = alNone;
    QPoint lastPressGlobal_;
};

// Shape: a rectangle with a solid fill and a thin black outline; hidden until shown.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 brushColor READ brushColor WRITE setBrushColor)
public:
    explicit TShape(QWidget* parent = nullptr);
    quint32 brushColor() const { return brush_; }
    void setBrushColor(quint32 bgr); // 0x00BBGGRR, red in the low byte
    static QColor FromBgr(quint32 bgr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    quint32 brush_ = 0x00FFFFFF;
};

// Picture button: a bitmap on black, with a raised bevel while the mouse is over it and a
// sunken look while it is pressed. NoFocusBitmap, when given, is what it shows while the mouse is
// elsewhere; IBitmap is shown while the mouse is over it.
class TExplorerButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString bitmap READ bitmap WRITE setBitmap)
    Q_PROPERTY(QString noFocusBitmap READ noFocusBitmap WRITE setNoFocusBitmap)
    Q_PROPERTY(QString iBitmap READ iBitmap WRITE setIBitmap)
public:
    explicit TExplorerButton(QWidget* parent = nullptr);

    QString bitmap() const { return bitmapPath_; }
    void setBitmap(const QString& path);
    QString noFocusBitmap() const { return noFocusPath_; }
    void setNoFocusBitmap(const QString& path);
    QString iBitmap() const { return iBitmapPath_; }
    void setIBitmap(const QString& path);

    // The picture it shows now (for tests and for painting).
    const QImage& CurrentPicture() const;
    bool IsHovered() const { return hovered_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString bitmapPath_, noFocusPath_, iBitmapPath_;
    QImage bitmap_, noFocus_, iBitmap_;
    bool hovered_ = false;
};
