#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The riddle file Riddles.dat: riddle and answer lines in pairs, read only. Both riddle choosers read it
// whole at every load.
namespace RiddleFile {

inline const QString kFileName = QStringLiteral("Riddles.dat");

struct Riddles {
    QStringList riddles; // riddle lines in file order
    QStringList answers; // answers[i] is the answer of riddles[i]; always as many as riddles
};

// The pairs of `lines`: a riddle line, then its answer line. Blank lines (empty, or blanks only) are no
// riddle and no answer and are left out, wherever a text editor put them. nullopt when the lines left are
// odd in number: a riddle or an answer is missing somewhere, and every pair after it would be shifted.
std::optional<Riddles> pairsFromLines(const QStringList& lines);

struct LoadResult {
    Riddles riddles;
    // Empty when the file was read; otherwise what a notice should tell the teacher (the file is missing,
    // cannot be read or cannot be paired), and riddles is empty.
    QString problem;
};

// Reads `path` (8-bit, CR LF; LF or CR alone, doubled line ends and a missing last line end are fine).
LoadResult LoadRiddles(const QString& path);

// The riddle file of the program folder, opened by its bare name: the current directory.
QString path();

} // namespace RiddleFile
