/*
 * Makes the background music ready beside the executable. It finds the executable's directory and
 * writes the compiled-in decoder module there when no file has that name. It then loads the module
 * into player item 0, and opens, prepares and perhaps plays the music file named in the
 * preferences. WriteModuleFile goes through QSaveFile, so the bytes reach the final name only at
 * commit. Any step of PrepareMusicAt may throw, and the steps after it are then not run.
 */
#include "MusicStart.h"

#include "Module.h"
#include "ModuleResource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

EModuleWriteError::EModuleWriteError(const QString& fileName, const QString& reason)
    : fileName_(fileName), message_(QStringLiteral("Impossible d'écrire le fichier %1 : %2")
                                        .arg(fileName, reason)
                                        .toStdString()) {}

QString ExecutableDirectory() {
    // /proc/self/exe names the real file even when the program was started through a link.
    QString path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // When the link cannot be read, Qt's own path of the executable is used instead.
    if (path.isEmpty()) path = QCoreApplication::applicationFilePath();
    return DirectoryOf(path);
}

QString DirectoryOf(const QString& executablePath) {
    const qsizetype separator = executablePath.lastIndexOf(QLatin1Char('/'));
    // With no separator at all, the path is relative to the current directory.
    if (separator < 0) return QStringLiteral(".");
    if (separator == 0) return QStringLiteral("/");
    // For "/usr/bin/bandix7" the last '/' is at index 8, so left(8) gives "/usr/bin".
    return executablePath.left(separator);
}

QString ModulePathIn(const QString& directory) {
    return directory + QStringLiteral("/ELAMP.ESP");
}

void WriteModuleFile(const QString& path) {
    const auto bytes = ProgramResource(QStringLiteral("MP3AMP"), QStringLiteral("EXEFILE"));
    QSaveFile file(path);
    // Unbuffered, so that a failed write reports its own reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EModuleWriteError(path, file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    const qint64 written = file.write(reinterpret_cast<const char*>(bytes.data()), size);
    if (written != size) {
        // A short write (disk full, size limit) leaves no error of its own behind.
        const QString reason =
            written < 0 || file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("%1 octets écrits sur %2").arg(written).arg(size);
        // Drops the temporary file, so a failed write leaves nothing under path.
        file.cancelWriting();
        throw EModuleWriteError(path, reason);
    }
    // commit renames the temporary file into place; until then, path itself is untouched.
    if (!file.commit()) throw EModuleWriteError(path, file.errorString());
}

void PrepareMusic(TElPlayerMan* playerMan, TElPlayer*& player) {
    PrepareMusicAt(playerMan, player, ExecutableDirectory());
}

void PrepareMusicAt(TElPlayerMan* playerMan, TElPlayer*& player, const QString& directory) {
    player = playerMan->Players(0);
    const QString modulePath = ModulePathIn(directory);
    // An existing file is kept as it is; LoadModule then refuses it with code 10 when its bytes
    // differ from the resource.
    if (!QFileInfo::exists(modulePath)) WriteModuleFile(modulePath);
    player->SetPathToDLL(modulePath);
    player->LoadModule();
    player->SetInputName(ReadPreference(QStringLiteral("Pathzik")));
    // Only a regular file is opened, so a missing file or an empty preference leaves the player in
    // state 0 with no exception.
    if (QFileInfo(player->InputName()).isFile()) {
        player->Open();
        player->InitStream();
    }
    // The preference is upper-cased in the current locale before the comparison, so "Oui" and
    // "oui" both start playback.
    if (QLocale().toUpper(ReadPreference(QStringLiteral("Zik"))) == QLatin1String("OUI"))
        player->Play();
}
