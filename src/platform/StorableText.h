#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Keeps a text box to what the program's 8-bit line files can hold: characters of the code page and no line
// breaks. Line breaks (from pasted text) are taken out: a run of them between two pieces of text becomes one
// blank, at either end of the text it just goes. Other characters the code page lacks are left out, and
// `refused` names them so the window can say why they did not appear.
class StorableTextFilter : public QValidator {
    Q_OBJECT
public:
    explicit StorableTextFilter(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

    // What the text becomes, and the characters left out (line breaks not counted).
    struct Cleaned {
        QString text;
        QString refused;
    };
    static Cleaned clean(const QString& text);

signals:
    void refused(const QString& characters) const;
};

namespace StorableText {

// Installs the filter on `box`. When characters are left out, the system beep sounds and, once the edit is
// done, a short notice names them.
void install(QLineEdit* box);

// The notice shown for characters that were left out.
QString refusedNotice(const QString& characters);

} // namespace StorableText
