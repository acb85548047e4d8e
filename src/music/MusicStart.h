// The music preparation that the main menu window runs when it is created: make sure the decoder
// module ELAMP.ESP lies beside the executable, load it into item 0 of the player component, name
// the music file from the preferences, open and prepare it when it exists, and play it when the
// music is on.
//
// The module is written from the compiled-in resource "MP3AMP" (type "EXEFILE") only when no file
// is there: under a temporary name in the same directory, then renamed into place, so a failed
// write leaves no file. An existing file is never replaced; the player refuses it (code 10) when
// its bytes differ from the resource. Errors leave as exceptions, at the first failing step:
// TElSException from the player, EModuleWriteError when the module cannot be written.
#pragma once

#include "Player.h"

#include <QString>
#include <exception>
#include <string>

// The module file could not be written; what() names the file and the reason (UTF-8).
class EModuleWriteError : public std::exception {
public:
    EModuleWriteError(const QString& fileName, const QString& reason);
    const char* what() const noexcept override { return message_.c_str(); }
    QString FileName() const { return fileName_; }

private:
    QString fileName_;
    std::string message_;
};

// The directory of the running executable (the real file: symbolic links are followed).
QString ExecutableDirectory();

// The directory part of an executable's path: everything before its last separator, except that
// the root keeps its separator ("/usr/bin/bandix7" -> "/usr/bin", "/bandix7" -> "/").
QString DirectoryOf(const QString& executablePath);

// directory + "/ELAMP.ESP"; the root gives "//ELAMP.ESP", which the system reads as "/ELAMP.ESP".
QString ModulePathIn(const QString& directory);

// Writes the compiled-in module to `path` (temporary name, then rename). EModuleWriteError on
// failure, with nothing left behind.
void WriteModuleFile(const QString& path);

// Steps 1 to 8 of the preparation, in order, beside the running executable.
void PrepareMusic(TElPlayerMan* playerMan, TElPlayer*& player);

// The same with the module's directory given: what PrepareMusic runs, and what tests drive.
void PrepareMusicAt(TElPlayerMan* playerMan, TElPlayer*& player, const QString& directory);
