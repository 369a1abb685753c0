/*
 * Inspects a live window both as a picture and as a tree of child widgets, and turns each problem
 * a person would see into a sentence. Every check walks the window's descendants and keeps only
 * those that shownPlainly accepts. The strip check counts pixel colours in a picture the caller
 * grabbed. The caption check grabs each caption's area again, with its text transparent and with
 * its text in a probe colour, to find which pixels are letters. The fit check compares geometry
 * with the screen, the layout, each parent and the text's metrics.
 */
#include "WindowPictures.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace WindowPictures {

namespace {

// Turns one 0..255 sRGB channel into linear light, using a straight line near black and a power
// curve above it; 0 gives 0 and 255 gives 1.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Weights the linear channels by how bright each looks, so white is 1, black is 0, and pure green
// (0.7152) is far brighter than pure blue (0.0722).
double luminance(QRgb rgb) {
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// Writes the colour as #rrggbb; for example, 0xff336699 becomes #336699.
QString hex(QRgb rgb) {
    return QColor(rgb).name();
}

// How a control is named in a finding: its class and object name, and its caption when it has one.
QString nameOf(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(w->objectName());
    return name;
}

// Maps r from w's coordinates to the window's; only the corner needs mapping, because moving
// between widget coordinates keeps the size.
QRect inWindow(const QWidget* window, const QWidget* w, const QRect& r) {
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

// Shown to the user: visible, not inside a scrolled view's viewport (where rows scroll out of sight by
// design), and not a window of its own.
bool shownPlainly(const QWidget* window, const QWidget* w) {
    // Hidden controls and separate windows, such as an open dialog, are not part of this window's
    // picture.
    if (!w->isVisible() || w->isWindow())
        return false;
    // Climbs from w's parent to the window; when any ancestor is a scroll area's viewport, w is
    // scrolled content. The viewport itself still passes, and only what it holds is skipped.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return false;
    return true;
}

// The area is in window coordinates. RGB32 keeps every pixel opaque, so the same colour in two
// grabs gives the same QRgb and pixels compare directly.
QImage grabArea(QWidget* window, const QRect& area) {
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Paints `area` of the window again with every text role of `w` in `colour`.
QImage grabWithText(QWidget* window, QWidget* w, const QRect& area, const QColor& colour) {
    // A control that only inherited its palette gets QPalette() back and inherits again, instead
    // of keeping a copy marked as its own.
    const bool ownPalette = w->testAttribute(Qt::WA_SetPalette);
    const QPalette saved = w->palette();
    QPalette probe = saved;
    // Every group is set, so the probe shows whether the window is active or not and the control
    // is enabled or not; the roles cover those that different controls draw text with.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                         QPalette::BrightText, QPalette::HighlightedText})
            probe.setColor(group, role, colour);
    w->setPalette(probe);
    const QImage image = grabArea(window, area);
    w->setPalette(ownPalette ? saved : QPalette());
    return image;
}

// One piece of text to check: where the widget paints it, what it says, and whether it is enabled,
// which picks the contrast it needs.
struct Caption {
    QWidget* widget;
    QRect rect; // in the widget's coordinates
    QString text;
    bool enabled;
};

// Other buttons count as a whole. For radio buttons and check boxes the style's contents area is
// used, so the indicator box stays outside the compared area.
QRect contentsOf(QAbstractButton* button) {
    if (!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button))
        return button->rect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement element =
        qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button);
}

// Fills the style option the way a group box fills it when it paints, so the style returns the
// title's rectangle; a checkable box adds its check box subcontrol.
QRect titleOf(QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Icon-only tool buttons are skipped because their text is never painted. A menu bar gives one
// caption per visible entry that has a valid place on the bar.
std::vector<Caption> captionsOf(QWidget* window) {
    std::vector<Caption> captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shownPlainly(window, w))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            captions.push_back({w, label->contentsRect(), label->text(), w->isEnabled()});
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            if (auto* tool = qobject_cast<QToolButton*>(w);
                tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            captions.push_back({w, contentsOf(button), button->text(), w->isEnabled()});
        } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty())
            captions.push_back({w, titleOf(box), box->title(), w->isEnabled()});
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* action : bar->actions())
                if (action->isVisible() && !action->text().isEmpty() && bar->actionGeometry(action).isValid())
                    captions.push_back({w, bar->actionGeometry(action), action->text(), action->isEnabled()});
    }
    return captions;
}

// The probe colour that stands out most from `image`.
QColor probeFor(const QImage& image) {
    // Each candidate is scored by its nearest pixel, measured as summed RGB differences. On plain
    // white, magenta scores 255, green 565 and blue 350, so green is used.
    const QColor candidates[] = {QColor(255, 0, 255), QColor(0, 200, 0), QColor(0, 160, 255)};
    QColor best = candidates[0];
    int bestDistance = -1;
    for (const QColor& c : candidates) {
        int nearest = std::numeric_limits<int>::max();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                nearest = std::min(nearest, std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) +
                                                std::abs(qBlue(p) - c.blue()));
            }
        // The strict comparison keeps the earlier candidate on a tie; on an empty image the first
        // candidate wins.
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = c;
        }
    }
    return best;
}

// The share (0..1) of a pixel that the probe colour covers: where the letters are.
double coverage(QRgb behind, QRgb probed, const QColor& probe) {
    const double d[3] = {double(probe.red() - qRed(behind)), double(probe.green() - qGreen(behind)),
                         double(probe.blue() - qBlue(behind))};
    const double m[3] = {double(qRed(probed) - qRed(behind)), double(qGreen(probed) - qGreen(behind)),
                         double(qBlue(probed) - qBlue(behind))};
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // A probe equal to the background shows no change to measure and would divide by almost
    // nothing.
    if (length < 1)
        return 0;
    return (d[0] * m[0] + d[1] * m[1] + d[2] * m[2]) / length;
}

// Below these contrast ratios a caption does not stand out: enabled text as large text must, greyed text
// at least visibly.
constexpr double kEnabledContrast = 3.0;
constexpr double kDisabledContrast = 1.4;

} // namespace

// Taking the larger over the smaller makes the order of a and b irrelevant, and adding 0.05 keeps
// black finite: black on white gives 1.05 / 0.05 = 21.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage grab(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QStringList darkOrEmptyStrips(QWidget* window, const QImage& picture) {
    QStringList findings;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString kind;
        // Only toolbars, menu bars with at least one entry, and group boxes are judged.
        if (qobject_cast<QToolBar*>(w))
            kind = QStringLiteral("toolbar");
        else if (auto* bar = qobject_cast<QMenuBar*>(w); bar && !bar->actions().isEmpty())
            kind = QStringLiteral("menu bar");
        else if (qobject_cast<QGroupBox*>(w))
            kind = QStringLiteral("frame");
        if (kind.isEmpty() || !shownPlainly(window, w))
            continue;
        // Clipped to the picture, so pixel() is never asked for a point outside it.
        const QRect area = inWindow(window, w, w->rect()) & picture.rect();
        if (area.isEmpty())
            continue;
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[picture.pixel(x, y)];
        QRgb dominant = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                dominant = it.key();
            }
        const double share = double(most) / (double(area.width()) * area.height());
        // Near black counts only when it covers over 30 % of the strip. One colour over 98.5 %
        // means nothing is drawn; for example, 5950 of a 200 x 30 toolbar's 6000 pixels is 99.2 %.
        if (luminance(dominant) < 0.04 && share > 0.3)
            findings << QStringLiteral("%1 %2 is painted near black (%3 over %4% of it)")
                            .arg(kind, nameOf(w), hex(dominant))
                            .arg(qRound(share * 100));
        else if (share > 0.985)
            findings << QStringLiteral("%1 %2 is an empty strip: nothing is drawn on its %3")
                            .arg(kind, nameOf(w), hex(dominant));
    }
    return findings;
}

QStringList unreadableCaptions(QWidget* window) {
    QStringList findings;
    for (const Caption& caption : captionsOf(window)) {
        const QRect area = inWindow(window, caption.widget, caption.rect) & window->rect();
        if (area.width() < 2 || area.height() < 2)
            continue;
        // The background is grabbed first because the probe colour is chosen to stand apart from
        // it; grabWithText puts the palette back after each grab.
        const QImage shown = grabArea(window, area);
        const QImage behind = grabWithText(window, caption.widget, area, Qt::transparent);
        const QColor probe = probeFor(behind);
        const QImage letters = grabWithText(window, caption.widget, area, probe);
        // Small type is antialiased: its strokes may cover no pixel fully, so the letters are the pixels
        // covered nearly as much as the most covered one.
        double most = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                most = std::max(most, coverage(behind.pixel(x, y), letters.pixel(x, y), probe));
        // Letters are the pixels covered at least three quarters as much as the most covered one,
        // with the bar capped at 0.75: a maximum of 0.6 gives 0.45, and 1.0 gives 0.75.
        const double enough = std::min(0.75, 0.75 * most);
        std::vector<double> ratios;
        std::vector<QPoint> where;
        // When no pixel is covered even 0.3, nothing is gathered and the caption is reported as
        // having no letters.
        for (int y = 0; most >= 0.3 && y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (coverage(behind.pixel(x, y), letters.pixel(x, y), probe) >= enough) {
                    ratios.push_back(contrast(shown.pixel(x, y), behind.pixel(x, y)));
                    where.push_back(QPoint(x, y));
                }
        const QString what = QStringLiteral("caption \"%1\" of %2").arg(caption.text, nameOf(caption.widget));
        if (ratios.empty()) {
            findings << what + QStringLiteral(": no letters are drawn");
            continue;
        }
        // The median is found on indices so that its pixel's position is known for the message;
        // with four ratios, index 2 picks the third smallest.
        std::vector<std::size_t> order(ratios.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const auto middle = order.begin() + std::ptrdiff_t(order.size() / 2);
        std::nth_element(order.begin(), middle, order.end(),
                         [&](std::size_t a, std::size_t b) { return ratios[a] < ratios[b]; });
        const double median = ratios[*middle];
        const double needed = caption.enabled ? kEnabledContrast : kDisabledContrast;
        if (median < needed) {
            const QPoint p = where[*middle];
            findings << what + QStringLiteral(": its text %1 stands on %2 (contrast %3, at least %4 needed)")
                                   .arg(hex(shown.pixel(p)), hex(behind.pixel(p)))
                                   .arg(median, 0, 'f', 2)
                                   .arg(needed, 0, 'f', 1);
        }
    }
    return findings;
}

constexpr int kBorderSlack = 4; // pixels

// Whether a one-line label shows all of its text: plain text where the label paints it (inside its frame,
// margin and indent), anything else at its size hint.
bool plainTextFits(const QLabel* label) {
    // Rich text cannot be measured as one line, so the label must be at least its size hint.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height();
    const QFontMetrics metrics = label->fontMetrics();
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent stands for the label's default: half an x's width less the margin when it
    // has a frame, otherwise nothing. An x 7 pixels wide with no margin gives 3.
    if (indent < 0)
        indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin : 0;
    const Qt::Alignment align = label->alignment();
    // The indent is taken off only along an axis that the alignment pins the text to.
    if (align & (Qt::AlignLeft | Qt::AlignRight))
        area.setWidth(area.width() - indent);
    if (align & (Qt::AlignTop | Qt::AlignBottom))
        area.setHeight(area.height() - indent);
    // TextShowMnemonic measures an & shortcut marker as the label shows it, not as a character.
    const QSize text = metrics.size(Qt::TextShowMnemonic, label->text());
    return text.width() <= area.width() && text.height() <= area.height();
}

QStringList cutOff(QWidget* window) {
    QStringList findings;
    // The frame geometry includes the title bar, so the whole window must lie on its screen.
    if (QScreen* screen = window->screen(); screen && !screen->geometry().contains(window->frameGeometry()))
        findings << QStringLiteral("the window (%1 x %2 at %3, %4) reaches outside the screen (%5 x %6)")
                        .arg(window->frameGeometry().width())
                        .arg(window->frameGeometry().height())
                        .arg(window->frameGeometry().x())
                        .arg(window->frameGeometry().y())
                        .arg(screen->geometry().width())
                        .arg(screen->geometry().height());
    // Without a layout, the minimum size hint says nothing about the content.
    if (window->layout()) {
        const QSize needed = window->minimumSizeHint();
        if (window->width() < needed.width() || window->height() < needed.height())
            findings << QStringLiteral("the window is %1 x %2, its content needs %3 x %4")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(needed.width())
                            .arg(needed.height());
    }
    const auto slack = [](const QRect& r) {
        return r.adjusted(-kBorderSlack, -kBorderSlack, kBorderSlack, kBorderSlack);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shownPlainly(window, w))
            continue;
        const QRect placed = inWindow(window, w, w->rect());
        // A document's frame may sit a border's width past the window's edge (the worksheet documents are
        // placed so); a control cut off by more than that is what a person notices.
        if (!slack(window->rect()).contains(placed)) {
            findings << QStringLiteral("%1 stands outside the window").arg(nameOf(w));
            // A control already outside the window is reported once, without the checks below.
            continue;
        }
        // geometry() is in the parent's coordinates, as is the parent's rect; the window as a
        // parent is handled above.
        if (QWidget* parent = w->parentWidget();
            parent && parent != window && !slack(parent->rect()).contains(w->geometry()))
            findings << QStringLiteral("%1 is cut off by %2").arg(nameOf(w), nameOf(parent));
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // A word-wrapped label must be as tall as its text needs at its present width; any
            // other label is checked as a single line.
            const bool fits = label->wordWrap() && label->hasHeightForWidth()
                                  ? label->height() >= label->heightForWidth(label->width())
                                  : plainTextFits(label);
            if (!fits)
                findings << QStringLiteral("label %1 is %2 x %3, its text \"%4\" needs %5 x %6")
                                .arg(nameOf(w))
                                .arg(w->width())
                                .arg(w->height())
                                .arg(label->text())
                                .arg(label->sizeHint().width())
                                .arg(label->wordWrap() ? label->heightForWidth(label->width())
                                                       : label->sizeHint().height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty() && !qobject_cast<QToolButton*>(w)) {
            // A push button need only be as wide as its text, while a check box or radio button
            // needs its whole size hint, indicator included.
            const bool fits = qobject_cast<QPushButton*>(w)
                                  ? button->fontMetrics().horizontalAdvance(button->text()) <= button->width()
                                  : button->width() >= button->sizeHint().width();
            if (!fits)
                findings << QStringLiteral("button %1 is %2 wide, too narrow for \"%3\"")
                                .arg(nameOf(w))
                                .arg(w->width())
                                .arg(button->text());
        } else if (auto* toolbar = qobject_cast<QToolBar*>(w)) {
            // The toolbar shows this button only when some of its entries do not fit; the menu
            // bar's button works the same way.
            auto* more = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            if (more && more->isVisible())
                findings
                    << QStringLiteral("toolbar %1 hides buttons behind its overflow arrow").arg(nameOf(w));
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
            if (more && more->isVisible())
                findings
                    << QStringLiteral("menu bar %1 hides menus behind its overflow arrow").arg(nameOf(w));
        }
    }
    return findings;
}

} // namespace WindowPictures
