#pragma once

#include <QString>

// LibreOffice Writer run headless, to check that what we save opens in a real word processor.
namespace LibreOffice {

// The path of soffice (or libreoffice), or an empty string when it is not installed.
QString soffice();

// Converts `input` with the export `filter` into `outDir`, running LibreOffice with a profile of its own in
// `work`; the converted file's path, or an empty string with the reason in `error`.
QString convert(const QString& work, const QString& input, const QString& filter, const QString& extension,
                const QString& outDir, QString& error, const QString& inputFilter = {});

// Converts every file of `inputs` in one run of LibreOffice (each run takes seconds to start); the converted
// files' paths in the same order, or an empty list with the reason in `error`.
QStringList convertAll(const QString& work, const QStringList& inputs, const QString& filter,
                       const QString& extension, const QString& outDir, QString& error);

// The plain text LibreOffice reads from the file `input`, line ends as single line feeds and the blanks as
// blanksAsSpaces leaves them; an empty string with the reason in `error` when it failed.
QString plainText(const QString& work, const QString& input, QString& error);

// Fails the calling test (QTest's failure state) unless what LibreOffice reads from `file` is `expected`,
// apart from the line feed its text export ends the last paragraph with.
void compareText(const QString& work, const QString& file, const QString& expected);
// The same for several files, read in one run of LibreOffice: `expected` holds each file's text, in the
// order of `files`.
void compareTexts(const QString& work, const QStringList& files, const QStringList& expected);

// A UTF-8 text file, without its byte-order mark, with CR LF turned into LF.
QString readUtf8(const QString& path);

// LibreOffice's RTF import puts a six-per-em space (U+2006) before each blank of a run of blanks in a
// proportional font, widening the run to how other word processors lay it out; a file of ours saved with
// a monospaced font keeps its blanks as they are. The blanks themselves are what we compare.
QString blanksAsSpaces(QString text);

} // namespace LibreOffice
