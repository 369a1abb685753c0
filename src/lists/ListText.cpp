/*
 * Checks names, words and meanings typed into the list windows against the two lines the list file
 * reserves for its structure. It beeps on each refusal and shows a message box except for an empty
 * name.
 */
#include "lists/ListText.h"

#include "lists/ListFile.h"
#include "platform/Dialogs.h"

namespace ListText {

QString ReservedNameNotice(const QString& name) {
    return QStringLiteral("A list cannot be called \"%1\". Please choose another name.").arg(name);
}

QString ReservedWordNotice() {
    return QStringLiteral("\"<New List>\" cannot be used as a word or a meaning. Please change it.");
}

bool AcceptListName(const QString& name) {
    if (name.isEmpty()) {
        Dialogs::beep();
        return false;
    }
    if (name == ListFile::kNoLists || name == ListFile::kSeparator) {
        Dialogs::beep();
        Dialogs::message(ReservedNameNotice(name), QStringLiteral("Hey!"));
        return false;
    }
    return true;
}

bool AcceptPair(const QString& word, const QString& meaning) {
    // A pair is refused if either field equals the separator. Any other text passes here, empty
    // included.
    if (word != ListFile::kSeparator && meaning != ListFile::kSeparator)
        return true;
    Dialogs::beep();
    Dialogs::message(ReservedWordNotice(), QStringLiteral("Hey!"));
    return false;
}

} // namespace ListText
