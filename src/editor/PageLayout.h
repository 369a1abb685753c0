#pragma once

#include <QPageSize>
#include <optional>

class QPrinter;

// The page a document is laid out on: the paper and its margins in twips, as Rich Text Format gives them.
// One value decides both the page the program prints a document on and the page its saved file asks a
// word processor for, so both set the fixed-pitch rows of a worksheet on the same line width.
struct PageLayout {
    // As the page lies: in landscape the width is the longer side.
    int paperWidth = 0;
    int paperHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool landscape = false;

    bool operator==(const PageLayout&) const = default;

    // The program's page: the system's default paper (the default printer's, else A4, as a printer
    // starts out) with 10 pt margins all round.
    static PageLayout standard(bool landscape = false);
    static constexpr int kStandardMargin = 200;

    // `paper` turned as asked, with the standard margins.
    static PageLayout onPaper(const QPageSize& paper, bool landscape);

    // Sizes a word processor can lay out: some text width and height between the margins.
    bool isUsable() const;

    // Presets the printer with this page; the printer dialog then shows it and the user may change it.
    // Margins that the printer cannot print are widened to what it can.
    void applyTo(QPrinter& printer) const;

    // Tests run on a paper of their choice; nullopt goes back to the system's.
    static void setDefaultPaperForTesting(std::optional<QPageSize> paper);
};
