// Lets GoogleTest print a QString as its text (UTF-8) when an expectation fails.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
