#pragma once

#include <QByteArray>
#include <QString>

// The program's text files are 8-bit Windows-1252. Every byte decodes to one character and back, so a file
// read and rewritten keeps its bytes, including the letters 191 to 255 and the five codes the code page
// leaves undefined (kept as the C1 controls of the same number).
namespace Cp1252 {

QString decode(const QByteArray& bytes);

// Characters the code page cannot hold become '?'; callers keep such text out at entry (see canEncode).
QByteArray encode(const QString& text);

bool canEncode(QChar c);
bool canEncode(const QString& text);

} // namespace Cp1252
