#pragma once

#include <QPageSize>
#include <QSize>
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

    // The text area between the margins, in pixels of 15 twips (96 to the inch), the unit in which
    // documents size their pictures.
    QSizeF textArea() const;
    // How a picture takes its place on the page, keeping its proportions: Within, at its own size unless
    // that is larger than the text area, then at the largest size that fits it; Fill, at the largest size
    // that fits the text area, its width or its height filling it, whichever binds first.
    enum class Fit { Within, Fill };
    // The size at which a picture of `natural` size (pixels of 15 twips) stands on this page.
    QSize pictureSize(QSizeF natural, Fit fit = Fit::Within) const {
        return fitted(natural, textArea(), fit);
    }
    // The same within `area` (pixels of 15 twips).
    static QSize fitted(QSizeF natural, QSizeF area, Fit fit);

    // Presets the printer with this page; the printer dialog then shows it and the user may change it.
    // Margins that the printer cannot print are widened to what it can.
    void applyTo(QPrinter& printer) const;

    // Tests run on a paper of their choice; nullopt goes back to the system's.
    static void setDefaultPaperForTesting(std::optional<QPageSize> paper);
};
