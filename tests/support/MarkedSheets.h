#pragma once

#include <QString>
#include <vector>

// Sheets of list words for the generator tests: the pairs as the list's entries 1, 2, ..., the entries
// `marked` marked, and the heading.
struct WordPair {
    const char* word;
    const char* meaning;
};

template <class Sheet>
Sheet markedSheet(const std::vector<WordPair>& pairs, const std::vector<int>& marked, const QString& title) {
    Sheet sheet;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        sheet.listWords[i + 1] = QString::fromUtf8(pairs[i].word);
        sheet.listMeanings[i + 1] = QString::fromUtf8(pairs[i].meaning);
    }
    sheet.listWordCount = static_cast<int>(pairs.size());
    for (int i : marked)
        sheet.chosenFlags[i] = 1;
    sheet.chosenWordCount = static_cast<int>(marked.size());
    sheet.worksheetTitle = title;
    return sheet;
}
