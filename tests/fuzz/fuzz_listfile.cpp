// Feeds arbitrary bytes to the list-file reader and to the writers' rules on the lines it reads: listing,
// finding and walking lists, cutting, deleting, appending and replacing a list, and the word picker's
// filter. Checks that what a writer keeps still reads as it did and that the activities' limits hold.
#include "lists/ListFile.h"
#include "lists/UsableWords.h"
#include "platform/LineFile.h"
#include "platform/TextCodec.h"
#include "state/Module1.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Whether the lists read the same by their names as by their pairs: a meaning line "<New List>" (which the
// editors should never store) makes the two readings differ, and then nothing can be kept as it was read.
bool consistent(const QStringList& lines) {
    for (const qsizetype start : ListFile::NameLines(lines))
        for (qsizetype i = start + 1; i < lines.size() && lines[i] != ListFile::kSeparator; i += 2)
            if (i + 1 < lines.size() && lines[i + 1] == ListFile::kSeparator)
                return false;
    return true;
}

// Checks only the first names, so that a file of thousands of lists stays quick.
constexpr qsizetype kNamesChecked = 16;

void checkKept(const QStringList& before, const QStringList& after, const QStringList& names,
               const QString& except) {
    for (const QString& name : names.mid(0, kNamesChecked)) {
        if (name == except)
            continue;
        const ListFile::WordPairs was = ListFile::ListPairs(before, name);
        const ListFile::WordPairs is = ListFile::ListPairs(after, name);
        check(was.words == is.words && was.meanings == is.meanings);
    }
}

// The last list of `lines` is `name` with exactly these pairs.
void checkLastList(const QStringList& lines, const QString& name, const QStringList& words,
                   const QStringList& meanings) {
    const qsizetype start = ListFile::NameLines(lines).last();
    check(start < lines.size() && lines[start] == name);
    QStringList expected;
    for (qsizetype i = 0; i < words.size(); ++i)
        expected << words[i] << meanings[i];
    check(lines.mid(start + 1) == expected);
}

// A hand-made file may end with a list named "<New List>" without pairs: its name line is no trailing
// separator, so saving a new list or another list after it keeps it without pairs.
void checkLastListNamedSeparator(const QStringList& lines, const QStringList& newList) {
    QStringList named = lines;
    ListFile::CompleteLastList(named);
    named << ListFile::kSeparator << ListFile::kSeparator;
    const QStringList names = ListFile::ListNames(named);
    check(names.last() == ListFile::kSeparator);

    const QStringList saved = ListFile::AfterSaveNew(named, newList);
    checkLastList(saved, "Fuzz", {"word"}, {"meaning"});
    checkKept(named, saved, names, QString());
    check(ListFile::ListNames(saved) == names + QStringList{"Fuzz"});
    check(ListFile::CountPairs(saved, ListFile::kSeparator) == 0);

    // The first list stays first, so line 1 keeps its name.
    if (names.size() < 3)
        return;
    const QString edited = names[1];
    const ListFile::WordPairs pairs = ListFile::ListPairs(named, edited);
    const QStringList after = ListFile::AfterSaveEdited(named, edited, edited, pairs.words, pairs.meanings);
    checkLastList(after, edited, pairs.words, pairs.meanings);
    checkKept(named, after, names, edited);
    check(ListFile::CountPairs(after, ListFile::kSeparator) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = LineFile::splitLines(bytes);
    for (const QString& line : lines)
        check(Cp1252::encode(line).size() == line.size() && Cp1252::decode(Cp1252::encode(line)) == line);

    const QStringList names = ListFile::ListNames(lines);
    check(!names.isEmpty());
    check(lines.isEmpty() || names.size() == ListFile::NameLines(lines).size());
    const QStringList toEdit = ListFile::ListNamesToEdit(lines);
    check(toEdit.size() == names.size() ||
          (toEdit.size() + 1 == names.size() && names.first() == "No Lists"));

    // Lines as the program writes them: lists, every one with a name that is neither empty nor "<New List>"
    // (the list dialogs never store such names), read the same by their names as by their pairs.
    const bool wellFormed = !lines.isEmpty() && !(lines.size() == 1 && lines.first() == ListFile::kNoLists) &&
                            !names.contains(QString()) && !names.contains(ListFile::kSeparator) &&
                            consistent(lines);

    const qsizetype tried = std::min(names.size(), kNamesChecked);
    for (qsizetype i = 0; i < tried; ++i) {
        const QString& name = names[i];
        const qsizetype start = ListFile::FindList(lines, name);
        check(start >= 0 || lines.isEmpty());
        const ListFile::WordPairs pairs = ListFile::ListPairs(lines, name);
        check(pairs.words.size() == pairs.meanings.size());
        check(!pairs.words.contains(ListFile::kSeparator));
        check(2 * pairs.count() <= lines.size());

        QStringList cut = lines;
        ListFile::CutListFromData(cut, name);
        check(lines.isEmpty() || cut.size() < lines.size());

        const QStringList deleted = ListFile::AfterDelete(lines, name);
        check(!deleted.isEmpty());
        check(!deleted.first().isEmpty() && deleted.first() != ListFile::kSeparator);
        if (wellFormed)
            checkKept(lines, deleted, names, name);

        const QStringList edited =
            ListFile::AfterSaveEdited(lines, name, "Edited", pairs.words, pairs.meanings);
        if (wellFormed) {
            checkLastList(edited, "Edited", pairs.words, pairs.meanings);
            checkKept(lines, edited, names, name);
        }

        for (int kind : {0, 1, 2, 3, 4, 5, 6, 98}) {
            const UsableWords usable = FilterUsableWords(pairs, kind, kMaxWords);
            check(usable.words.size() == usable.meanings.size() && usable.words.size() <= kMaxWords);
            check(usable.words.size() <= pairs.count());
            for (const QString& word : usable.words) {
                if (kind == 6)
                    check(word.size() <= 13);
                if (kind == 0 || kind == 1)
                    check(word.size() <= 17 && !word.contains(QLatin1Char(' ')));
            }
        }
    }

    const QStringList newList = {ListFile::kSeparator, "Fuzz", "word", "meaning"};
    const QStringList saved = ListFile::AfterSaveNew(lines, newList);
    checkLastList(saved, "Fuzz", {"word"}, {"meaning"});
    if (wellFormed)
        checkKept(lines, saved, names, QString());
    check(ListFile::FindList(saved, "Fuzz") >= 0);

    // The new-list editor leaves out the separator when line 1 read as "no lists yet".
    const QStringList savedBare = ListFile::AfterSaveNew(lines, newList.mid(1));
    checkLastList(savedBare, "Fuzz", {"word"}, {"meaning"});
    if (wellFormed)
        checkKept(lines, savedBare, names, QString());

    if (wellFormed)
        checkLastListNamedSeparator(lines, newList);
    return 0;
}
