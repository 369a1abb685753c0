/*
 * Keeps a text box to text the code page can hold. clean does the work: it takes out line breaks,
 * drops characters Cp1252 cannot encode and collects those. validate runs clean on each edit,
 * rewrites the box's text, moves the caret and emits refused. install puts a filter on a box and
 * turns refused into a beep at once and a notice after the edit.
 */
#include "platform/StorableText.h"

#include "platform/Dialogs.h"
#include "platform/TextCodec.h"

#include <QLineEdit>

namespace {

// Covers CR and LF, the Unicode line and paragraph separators, NEL, vertical tab and form feed.
bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029) ||
           c == QChar(0x0085) || c == QChar(0x000B) || c == QChar(0x000C);
}

} // namespace

StorableTextFilter::StorableTextFilter(QObject* parent) : QValidator(parent) {}

StorableTextFilter::Cleaned StorableTextFilter::clean(const QString& text) {
    Cleaned result;
    result.text.reserve(text.size());
    // Set by a break and turned into one blank only when a kept character follows earlier text, so
    // "a\r\nb" becomes "a b" and "\nab\n" becomes "ab".
    bool pendingBreak = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineBreak(c)) {
            pendingBreak = true;
            continue;
        }
        // A surrogate pair is refused whole, both halves together, so the refused text never holds
        // half a character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result.refused += text.mid(i, 2);
            ++i;
            continue;
        }
        if (!Cp1252::canEncode(c)) {
            if (!result.refused.contains(c))
                result.refused += c;
            continue;
        }
        if (pendingBreak && !result.text.isEmpty())
            result.text += QLatin1Char(' ');
        pendingBreak = false;
        result.text += c;
    }
    return result;
}

QValidator::State StorableTextFilter::validate(QString& input, int& pos) const {
    const Cleaned cleaned = clean(input);
    if (cleaned.text == input)
        return Acceptable;
    // Keep the caret after what stood before it.
    pos = int(clean(input.left(pos)).text.size());
    if (pos > cleaned.text.size())
        pos = int(cleaned.text.size());
    input = cleaned.text;
    if (!cleaned.refused.isEmpty())
        emit refused(cleaned.refused);
    return Acceptable;
}

namespace StorableText {

QString refusedNotice(const QString& characters) {
    QStringList shown;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (characters[i].isHighSurrogate() && i + 1 < characters.size()) {
            shown << characters.mid(i, 2);
            ++i;
        } else {
            shown << QString(characters[i]);
        }
    }
    return QStringLiteral("Tavrelo's files cannot hold these characters, so they were left out: %1")
        .arg(shown.join(QLatin1Char(' ')));
}

void install(QLineEdit* box) {
    // The filter is a child of the box, and both connections below use the box as their context,
    // so they end when the box is destroyed.
    auto* filter = new StorableTextFilter(box);
    box->setValidator(filter);
    QObject::connect(filter, &StorableTextFilter::refused, box, [](const QString&) { Dialogs::beep(); });
    // The notice waits until the text box has finished the edit.
    QObject::connect(
        filter, &StorableTextFilter::refused, box,
        [](const QString& characters) {
            Dialogs::message(refusedNotice(characters), QStringLiteral("Hey!"));
        },
        Qt::QueuedConnection);
}

} // namespace StorableText
