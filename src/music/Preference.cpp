// The preference store: ReadPreference and WritePreference of Module.h, over an INI file in the
// system configuration directory (QSettings, system scope, "Orvanel" / "Bandix7"; on Windows the
// same code reaches the machine-wide registry key). Each call opens the store, does its one read
// or write and closes it. Value names match without regard to case; values are upper-cased on the
// way in and out, except the music path, whose letter case is part of the file's name on Linux.
// Failures never leave: a read gives empty text, a write false.
#include "Module.h"

#include <QLocale>
#include <QSettings>
#include <QVariant>

namespace {

const QString kPathName = QStringLiteral("Pathzik");

bool KeepsCase(const QString& name) {
    return name.compare(kPathName, Qt::CaseInsensitive) == 0;
}

// The spelling under which the store already holds `name`, or empty text.
QString StoredName(const QSettings& store, const QString& name) {
    const QStringList keys = store.childKeys();
    if (keys.contains(name)) return name;
    for (const QString& key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return key;
    return {};
}

} // namespace

QString ReadPreference(const QString& name) {
    try {
        QSettings store(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Orvanel"),
                        QStringLiteral("Bandix7"));
        store.setFallbacksEnabled(false);
        const QString key = StoredName(store, name);
        if (key.isEmpty()) return {};
        const QVariant value = store.value(key);
        if (value.typeId() != QMetaType::QString) return {};
        QString text = value.toString();
        // Text ends at a zero character, as a string value stored with its terminator reads.
        const qsizetype zero = text.indexOf(QChar(0));
        if (zero >= 0) text.truncate(zero);
        return KeepsCase(name) ? text : QLocale().toUpper(text);
    } catch (...) {
        return {};
    }
}

bool WritePreference(const QString& name, const QString& value) {
    try {
        QSettings store(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Orvanel"),
                        QStringLiteral("Bandix7"));
        store.setFallbacksEnabled(false);
        QString key = StoredName(store, name);
        if (key.isEmpty()) key = name;
        store.setValue(key, KeepsCase(name) ? value : QLocale().toUpper(value));
        store.sync();
        return store.status() == QSettings::NoError;
    } catch (...) {
        return false;
    }
}
