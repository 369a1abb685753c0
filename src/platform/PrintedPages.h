#pragma once

#include <QPageRanges>
#include <vector>

class QPrinter;

// Which pages of a document go to the printer, and in which order, as the print dialog asked for them.
namespace PrintedPages {

struct Choice {
    QPageRanges range;    // the pages asked for; empty: every page
    int copies = 1;       // the copies the program makes itself
    bool collate = true;  // copies one whole after the other (1 2 3 1 2 3), else page by page (1 1 2 2 3 3)
    bool reverse = false; // last page first
};

// What the print dialog set `printer` to. Copies are the program's to make only where the printer does not
// make them itself (a PDF file).
Choice of(const QPrinter& printer);

// The pages to print, numbered from 1, in printing order: those of the range that a document of `pageCount`
// pages has, last first when reversed, as many times as the copies. Empty when the range lies wholly past
// the document's end.
std::vector<int> sequence(int pageCount, const Choice& choice);

} // namespace PrintedPages
