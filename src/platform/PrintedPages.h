#pragma once

#include <QPageRanges>
#include <vector>

class QPainter;
class QPrinter;
class QTextDocument;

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

// How many pages of `document`, laid out on pages, are printed: up to the last page that shows something, at
// least one. What shows is text other than blanks, a picture, a blank that is underlined, struck through or
// on a background, a table's or frame's border or background, a rule, a list's bullet. Pages after that one
// hold only empty lines and would come out as blank sheets.
int pagesShown(const QTextDocument& document);

// Draws page `page` (from 1) of `document`, laid out on pages, the painter's origin at the page's top left
// corner and its units the layout's: what shows within the page, and of the text only the lines that stand
// on it, so that a reader's text search and copy find each line on the page where it shows.
void paintPage(QTextDocument& document, QPainter& painter, int page);

// The pages to print, numbered from 1, in printing order: those of the range that a document of `pageCount`
// pages has, last first when reversed, as many times as the copies. Empty when the range lies wholly past
// the document's end.
std::vector<int> sequence(int pageCount, const Choice& choice);

} // namespace PrintedPages
