#pragma once

#include "Waits.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// The text of a PDF file as pdftotext lays it out (poppler-utils), one printed line a line.
inline bool havePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(Waits::kDeadline);
    return QString::fromUtf8(p.readAllStandardOutput());
}
