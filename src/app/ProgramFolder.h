#pragma once

#include "platform/LineFile.h"

#include <QString>
#include <QStringList>

// Paths inside the program folder (Module1.ProgramPath) and the settings file kept there.
namespace ProgramFolder {

// ProgramPath joined with a file or folder name.
QString file(const QString& name);

// The folder saved worksheets go to. A folder named "worksheets" in any case counts, and its real name is
// used, so files land in the folder that exists.
QString worksheetsPath();
// The real name of an existing worksheets folder in `programPath`, or an empty string.
QString findWorksheetsFolder(const QString& programPath);

QString settingsFilePath();

// The list file's path from line 4 of the settings file: "listpath" means the program folder; any other
// text is a folder, with or without a trailing separator ("\" counts as one too).
QString listFilePathFromSetting(const QString& line4, const QString& programPath);

// The list file as it stands on disk: when `listFilePath` does not exist but its folder holds the same name
// in other capitals (THELISTS.DAT), that file; otherwise `listFilePath` unchanged.
QString existingListFile(const QString& listFilePath);

} // namespace ProgramFolder

// Every line of the settings file in order, the whole file whatever its length.
LineFile::ReadResult LoadSettingsLines();
// Rewrites the settings file with exactly `lines`; an empty string on success, else what failed.
QString SaveSettingsLines(const QStringList& lines);
