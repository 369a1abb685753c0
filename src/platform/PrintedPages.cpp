#include "platform/PrintedPages.h"

#include <QPrinter>
#include <algorithm>

namespace PrintedPages {

Choice of(const QPrinter& printer) {
    Choice choice;
    if (printer.printRange() == QPrinter::PageRange)
        choice.range = printer.pageRanges();
    // A printer that makes copies itself is sent one.
    choice.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    choice.collate = printer.collateCopies();
    choice.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

std::vector<int> sequence(int pageCount, const Choice& choice) {
    std::vector<int> pages;
    for (int page = 1; page <= pageCount; ++page)
        if (choice.range.isEmpty() || choice.range.contains(page))
            pages.push_back(page);
    if (choice.reverse)
        std::reverse(pages.begin(), pages.end());
    const int copies = std::max(choice.copies, 1);
    std::vector<int> printed;
    printed.reserve(pages.size() * static_cast<std::size_t>(copies));
    if (choice.collate) {
        for (int copy = 0; copy < copies; ++copy)
            printed.insert(printed.end(), pages.begin(), pages.end());
    } else {
        for (const int page : pages)
            printed.insert(printed.end(), copies, page);
    }
    return printed;
}

} // namespace PrintedPages
