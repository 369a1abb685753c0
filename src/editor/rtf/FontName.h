#pragma once

#include <QString>

namespace Rtf {

// The one form a font name takes in a document: what a font table entry held, once decoded, or what a
// document names. Blanks of every kind become one plain blank, with none at either end; control characters,
// unpaired surrogates and ';' (which ends a name in a font table) are left out. The writer writes exactly
// this name and the reader reads it back unchanged, so a file saved twice is the same file. Empty when
// nothing is left: such an entry names no font.
QString cleanFontName(const QString& name);

// The name a word processor knows the font by: cleanFontName()'s form without the " [maker]" tag that Qt's
// font list adds to a family more than one maker supplies ("URW Bookman [UKWN]" is "URW Bookman"). Brackets
// anywhere else are part of the name, and a name that is nothing but a tag is kept as it is.
QString familyName(const QString& name);

} // namespace Rtf
