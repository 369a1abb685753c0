#pragma once

#include <QString>

// What the list windows accept as a list name, a word or a meaning, so the list file keeps its shape. Each
// check sounds the beep when it refuses and, where the beep alone would leave the teacher guessing, shows a
// notice saying why.
namespace ListText {

// An empty name only beeps (as the list dialogs always have); "No Lists" and "<New List>" mark structure in
// the list file and are refused with a notice.
bool AcceptListName(const QString& name);

// A word or meaning "<New List>" would end the list in the file; refused with a notice.
bool AcceptPair(const QString& word, const QString& meaning);

QString ReservedNameNotice(const QString& name);
QString ReservedWordNotice();

} // namespace ListText
