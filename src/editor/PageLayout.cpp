/*
 * Builds page layouts in twips from a paper size, checks that they can be laid out, fits pictures
 * into the text area and presets a printer. standard() takes the test paper if one is set, else
 * the system paper, which is read only once. onPaper() then turns that paper as asked and gives it
 * the standard margins. applyTo() turns the twips into points for QPrinter.
 */
#include "editor/PageLayout.h"

#include "platform/Twips.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerPoint = 20;

// The test override: while it holds a paper, standard() lays pages out on it instead of the
// system's.
std::optional<QPageSize>& paperForTesting() {
    static std::optional<QPageSize> paper;
    return paper;
}

// Asked once: a printer query is slow, and documents are made often.
QPageSize systemPaper() {
    // Filled on first use only. A default printer whose page size is invalid, or no printer at
    // all, falls back to A4.
    static const QPageSize paper = [] {
        const QPageSize printers = QPrinterInfo::defaultPrinter().defaultPageSize();
        return printers.isValid() ? printers : QPageSize(QPageSize::A4);
    }();
    return paper;
}

// The paper's sides in twips, from the units it is defined in, so that A4 comes out as 11906 x 16838
// and Letter as 12240 x 15840, as word processors write them.
QSize paperTwips(const QPageSize& paper) {
    const QSizeF size = paper.definitionSize();
    switch (paper.definitionUnits()) {
    case QPageSize::Inch:
        // An inch is 1440 twips: Letter, 8.5 x 11 in, gives 12240 x 15840.
        return QSize(int(std::lround(size.width() * 1440)), int(std::lround(size.height() * 1440)));
    case QPageSize::Point:
        return QSize(int(std::lround(size.width() * kTwipsPerPoint)),
                     int(std::lround(size.height() * kTwipsPerPoint)));
    default: {
        // A4 at 210 x 297 mm gives 11905.5 and 16837.8 twips, which lround makes 11906 x 16838.
        const QSizeF mm = paper.size(QPageSize::Millimeter);
        return QSize(int(std::lround(mm.width() * 1440 / 25.4)), int(std::lround(mm.height() * 1440 / 25.4)));
    }
    }
}

} // namespace

PageLayout PageLayout::standard(bool landscape) {
    return onPaper(paperForTesting().value_or(systemPaper()), landscape);
}

PageLayout PageLayout::onPaper(const QPageSize& paper, bool landscape) {
    const QSize twips = paperTwips(paper);
    // The sides are sorted, so the orientation comes from `landscape` alone, whichever way the
    // paper is defined.
    const int shorter = std::min(twips.width(), twips.height());
    const int longer = std::max(twips.width(), twips.height());
    PageLayout page;
    page.paperWidth = landscape ? longer : shorter;
    page.paperHeight = landscape ? shorter : longer;
    page.marginLeft = page.marginRight = page.marginTop = page.marginBottom = kStandardMargin;
    page.landscape = landscape;
    return page;
}

bool PageLayout::isUsable() const {
    // Up to 22 inches a side, as word processors accept.
    constexpr int kLargest = 31680;
    // A tenth of an inch of text each way; kLargest is 22 x 1440.
    constexpr int kSmallestText = 144;
    return paperWidth > 0 && paperHeight > 0 && paperWidth <= kLargest && paperHeight <= kLargest &&
           marginLeft >= 0 && marginRight >= 0 && marginTop >= 0 && marginBottom >= 0 &&
           paperWidth - marginLeft - marginRight >= kSmallestText &&
           paperHeight - marginTop - marginBottom >= kSmallestText;
}

QSizeF PageLayout::textArea() const {
    // On A4 in portrait: (11906 - 400) / 15 gives about 767.07 pixels wide.
    return QSizeF(double(paperWidth - marginLeft - marginRight) / Twips::kPerPixel,
                  double(paperHeight - marginTop - marginBottom) / Twips::kPerPixel);
}

QSize PageLayout::fitted(QSizeF natural, QSizeF area, Fit fit) {
    // A picture with no size gives an empty QSize.
    if (natural.width() <= 0 || natural.height() <= 0)
        return {};
    // The scale at which the first side reaches the area's edge. For 1000 x 500 in 767.07 x 1000
    // it is 0.767, giving 767 x 383. Within never scales up past 1.
    const double largest = std::min(area.width() / natural.width(), area.height() / natural.height());
    const double scale = fit == Fit::Fill ? largest : std::min(largest, 1.0);
    // Whole pixels, never past the area; a size meant to be whole (766.9999) stays whole.
    const auto side = [scale](double length) {
        // Never less than one pixel a side.
        return std::max(1, int(std::floor(length * scale + 1e-3)));
    };
    return QSize(side(natural.width()), side(natural.height()));
}

void PageLayout::applyTo(QPrinter& printer) const {
    // The size is given short side first; the orientation set next turns it, and FuzzyMatch lets
    // Qt take a named size close to it.
    const double shorter = std::min(paperWidth, paperHeight) / kTwipsPerPoint;
    const double longer = std::max(paperWidth, paperHeight) / kTwipsPerPoint;
    printer.setPageSize(
        QPageSize(QSizeF(shorter, longer), QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    printer.setPageOrientation(landscape || paperWidth > paperHeight ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    // Read after the size and orientation are set, so the minimum margins are those of the page
    // just set.
    QPageLayout current = printer.pageLayout();
    current.setUnits(QPageLayout::Point);
    const QMarginsF least = current.minimumMargins();
    const QMarginsF wanted(marginLeft / kTwipsPerPoint, marginTop / kTwipsPerPoint,
                           marginRight / kTwipsPerPoint, marginBottom / kTwipsPerPoint);
    printer.setPageMargins(
        QMarginsF(std::max(wanted.left(), least.left()), std::max(wanted.top(), least.top()),
                  std::max(wanted.right(), least.right()), std::max(wanted.bottom(), least.bottom())),
        QPageLayout::Point);
}

void PageLayout::setDefaultPaperForTesting(std::optional<QPageSize> paper) {
    // Passing nullopt goes back to the system paper.
    paperForTesting() = std::move(paper);
}
