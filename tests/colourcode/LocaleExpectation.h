// The decimal separator that the pinned locale of the running test calls for. CTest pins LC_ALL
// per run; the expectation comes from that variable, not from QLocale, so that a conversion that
// ignored the regional settings would fail under one of the two runs.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QtGlobal>

inline QString ExpectedSeparator() {
    const QByteArray pinned = qgetenv("LC_ALL");
    if (pinned == "C") return QStringLiteral(".");
    if (pinned.startsWith("fr_FR")) return QStringLiteral(",");
    // Run by hand under some other locale: take its own separator.
    return QLocale::system().decimalPoint();
}

// A number written with a point, as the tables of cases write it, in the pinned locale's form.
inline QString Localised(const char* pointText) {
    return QString::fromUtf8(pointText).replace(QLatin1Char('.'), ExpectedSeparator());
}
