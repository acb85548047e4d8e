// JPEG pictures decoded with libjpeg, from a file or a resource compiled into the program
// (":/artwork/name.jpg"). A picture that cannot be read or decoded raises EPictureError: a
// window is never left with a silently blank picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

class EPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QImage DecodeJpeg(const QByteArray& bytes, const QString& name);
QImage LoadJpeg(const QString& path);
