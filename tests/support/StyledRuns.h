#pragma once

// Showing styled runs as readable text, and the heads they share, for the generator tests.
#include "editor/StyledText.h"

#include <QStringList>

// Runs as readable text, so that a failed comparison shows where the sheets differ.
inline QString describe(const StyledText& runs) {
    QString out;
    for (const StyledRun& run : runs) {
        QStringList values;
        const TextStyle& s = run.style;
        if (s.fontName)
            values << *s.fontName;
        if (s.fontSize)
            values << QString::number(*s.fontSize) + "pt";
        if (s.bold)
            values << (*s.bold ? "bold" : "not bold");
        if (s.italic)
            values << (*s.italic ? "italic" : "not italic");
        if (s.underline)
            values << (*s.underline ? "underlined" : "not underlined");
        if (s.color)
            values << "colour " + QString::number(*s.color, 16);
        if (s.alignment)
            values << "alignment " + QString::number(*s.alignment);
        QString text = run.text;
        text.replace("\n", "\\n\n");
        out += "[" + values.join(", ") + "]\n" + text + "|\n";
    }
    return out;
}

// The head of every answer key: the title centred in 16 pt, then "Answer Key" underlined in 14 pt.
inline StyledText keyHead(const QString& title) {
    return {{"\n" + title + "\n", Style().size(16).align(Alignment::Centre)},
            {"Answer Key\n\n", Style().size(14).underline(true).align(Alignment::Centre)}};
}
