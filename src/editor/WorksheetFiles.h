#pragma once

#include <QString>

// Where saved worksheets go: plain file names inside the worksheets folder, nowhere else.
namespace WorksheetFiles {

// Empty when `name` can name a worksheet file; otherwise the sentence that tells the user why not.
// A name may not be empty, "." or "..", nor hold a path separator or a control character.
QString nameProblem(const QString& name);

// Full native paths inside the worksheets folder: name + ".rtf", name + "(Answer Key).rtf", or a file
// name as it stands.
QString worksheetPath(const QString& name);
QString answerKeyPath(const QString& name);
QString pathOf(const QString& fileName);

// A worksheet's name from its file name: the name without ".rtf" (in any case).
QString nameOf(const QString& fileName);

// An answer key is named as its worksheet, followed by "(Answer Key)".
QString answerKeyName(const QString& name);
// The answer key's file beside the worksheet's file `path`, with the same extension:
// "Spelling.pdf" gives "Spelling(Answer Key).pdf".
QString answerKeyBeside(const QString& path);

} // namespace WorksheetFiles
