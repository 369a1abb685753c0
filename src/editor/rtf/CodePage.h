#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit and double-byte code pages that RTF files name with \ansicpg, \cpg and \fcharset.
namespace Rtf::CodePage {

constexpr int Ansi = 1252;

// The code page of a font's \fcharset; 0 (ANSI) and 1 (default) give `ansiCodePage`.
int fromCharset(int charset, int ansiCodePage);

// Decodes bytes of `codePage`; unknown code pages are read as Windows-1252, which every RTF writer
// falls back to.
QString decode(const QByteArray& bytes, int codePage);

} // namespace Rtf::CodePage
