#include "editor/RichTextDocument.h"

#include "editor/SmoothPictures.h"
#include "editor/rtf/RtfPicture.h"
#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfWriter.h"
#include "platform/Pictures.h"
#include "platform/PrintFailure.h"
#include "platform/PrintedPages.h"
#include "platform/Twips.h"
#include "platform/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPixmap>
#include <QPrinter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

QImage& pastePicture() {
    static QImage picture;
    return picture;
}

int alignmentValue(Qt::Alignment alignment) {
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        return Alignment::Centre;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        return Alignment::Right;
    if (alignment & Qt::AlignJustify)
        return -1;
    return Alignment::Left;
}

Qt::Alignment qtAlignment(int alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// Sizes the control accepts, in points.
constexpr double kMinPoints = 1;
constexpr double kMaxPoints = 1638;

// A character's format as text is typed in it: a picture lends its font, not itself.
QTextCharFormat typedFormat(QTextCharFormat format) {
    for (const int property : {QTextFormat::ObjectIndex, QTextFormat::ObjectType, QTextFormat::ImageName,
                               QTextFormat::ImageTitle, QTextFormat::ImageAltText, QTextFormat::ImageWidth,
                               QTextFormat::ImageHeight, QTextFormat::ImageQuality})
        format.clearProperty(property);
    return format;
}

bool startsNewLine(const QKeyEvent* event) {
    return event->matches(QKeySequence::InsertParagraphSeparator) ||
           event->matches(QKeySequence::InsertLineSeparator);
}

// A key that types its text in place of the selection, by the rule of Qt's text controls: Control alone,
// or with Shift, types nothing.
bool typesText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c == QLatin1Char('\t') || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Whether a paste or drop of `source` puts anything in, as QTextEdit reads it.
bool putsIn(const QMimeData* source, bool richText) {
    return source &&
           (!source->text().isNull() ||
            (richText && (source->hasHtml() || source->hasFormat(QStringLiteral("application/x-qrichtext")) ||
                          source->hasFormat(QStringLiteral("text/markdown")))));
}

} // namespace

// Every operation runs inside one: the selection-change notification comes once, after the operation,
// instead of once for each step inside it.
class RichTextDocument::Operation {
public:
    explicit Operation(RichTextDocument* document, bool announceAlways = false)
        : document_(document), always_(announceAlways) {
        ++document_->operations_;
    }
    ~Operation() {
        if (--document_->operations_ == 0)
            document_->announceSelection(always_);
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    RichTextDocument* document_;
    bool always_;
};

// What the user types, pastes or composes goes in inside one: the caret first takes the format it types with.
// What takes the place of a selection comes in the format of the selection's first character, whatever
// key or paste brings it: the selection goes first, and its going and what comes are one step for undo.
class RichTextDocument::Typing {
public:
    Typing(RichTextDocument* document, bool replacesSelection) : operation_(document) {
        QTextCursor cursor = document->textCursor();
        if (!replacesSelection || !cursor.hasSelection()) {
            document->takeCaretFormat();
            return;
        }
        edit_ = cursor;
        edit_.beginEditBlock();
        const QTextCharFormat format = typedFormat(document->formatAt(cursor.selectionStart()));
        cursor.removeSelectedText();
        cursor.setCharFormat(format); // nothing selected now: the format for what is typed next
        document->setTextCursor(cursor);
    }
    ~Typing() {
        if (!edit_.isNull())
            edit_.endEditBlock();
    }
    Typing(const Typing&) = delete;
    Typing& operator=(const Typing&) = delete;

private:
    Operation operation_;
    QTextCursor edit_;
};

RichTextDocument::RichTextDocument(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    SmoothPictures::install(document());
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextDocument::selectionMoved);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextDocument::selectionMoved);
}

void RichTextDocument::selectionMoved() {
    if (operations_ == 0)
        announceSelection(false);
}

void RichTextDocument::announceSelection(bool always) {
    const QTextCursor cursor = textCursor();
    if (!always && cursor.anchor() == lastAnchor_ && cursor.position() == lastPosition_)
        return;
    lastAnchor_ = cursor.anchor();
    lastPosition_ = cursor.position();
    emit SelChange();
}

QColor RichTextDocument::colorFromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::uint32_t RichTextDocument::bgrFromColor(const QColor& color) {
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8) |
           (std::uint32_t(color.blue()) << 16);
}

void RichTextDocument::SetDefaultFont(const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    document()->setDefaultFont(font);
}

// --- Text and selection

QString RichTextDocument::Text() const {
    QString text = document()->toRawText();
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
            c = QLatin1Char('\n');
    }
    return text;
}

void RichTextDocument::SetText(const QString& text) {
    Operation op(this, true);
    // A fresh cursor: the new text takes the default font, not the format the caret had.
    document()->clear();
    Rtf::Pictures::forget(document());
    QTextCursor cursor(document());
    cursor.insertText(text);
    cursor.setPosition(0);
    setTextCursor(cursor);
}

int RichTextDocument::SelStart() const {
    return textCursor().selectionStart();
}

void RichTextDocument::SetSelStart(int position) {
    Operation op(this);
    QTextCursor cursor = textCursor();
    position = std::clamp(position, 0, endPosition());
    // Moving the caret where it stands keeps the format set for what is typed next.
    if (!cursor.hasSelection() && cursor.position() == position)
        return;
    cursor.setPosition(position);
    setTextCursor(cursor);
}

int RichTextDocument::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextDocument::SetSelLength(int length) {
    Operation op(this);
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = std::clamp(start + std::max(length, 0), start, endPosition());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextDocument::SelText() const {
    QString text = textCursor().selectedText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

void RichTextDocument::SetSelText(const QString& text) {
    Operation op(this);
    QTextCursor cursor = caret();
    cursor.insertText(text);
    setTextCursor(cursor);
}

// --- Formats

QTextCursor RichTextDocument::caret() const {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || cursor.position() != 0)
        return cursor;
    // At the start of an empty first paragraph Qt gives the caret that paragraph's own format, the
    // document's default. The character at the caret is the break that ends the paragraph: the caret reads
    // and types as that break, unless a format was set there for what is typed next.
    const QTextBlock first = document()->begin();
    const QTextBlock second = first.next();
    if (first.length() != 1 || !second.isValid())
        return cursor;
    QTextCharFormat own = first.charFormat();
    own.clearProperty(QTextFormat::ObjectIndex);
    if (cursor.charFormat() == own)
        cursor.setCharFormat(second.charFormat()); // a block's format is that of the break before it
    return cursor;
}

void RichTextDocument::takeCaretFormat() {
    // Only where the two differ, and so never on a selection; the caret and the view stay as they are.
    const QTextCharFormat format = caret().charFormat();
    if (format != textCursor().charFormat())
        setCurrentCharFormat(format);
}

QTextCharFormat RichTextDocument::formatAt(int position) const {
    const QTextBlock block = document()->findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().contains(position))
            return it.fragment().charFormat();
    // The break that ends the block.
    const QTextBlock next = block.next();
    return next.isValid() ? next.charFormat() : block.charFormat();
}

void RichTextDocument::keyPressEvent(QKeyEvent* event) {
    if (hiddenInWindow()) {
        event->ignore();
        return;
    }
    const bool newLine = startsNewLine(event);
    Typing typing(this, newLine || typesText(event));
    if (newLine) {
        startNewLine(event->matches(QKeySequence::InsertParagraphSeparator));
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextDocument::startNewLine(bool paragraph) {
    // Qt's own Enter on an empty line drops the line's formats: what follows is typed in the document's base
    // font, and a line with a paragraph format of its own only loses it, without a new line. Here Enter
    // always starts a line, and what follows goes on in the format the caret types with.
    QTextCursor cursor = textCursor();
    const QTextCharFormat format = typedFormat(cursor.charFormat());
    if (paragraph) {
        QTextBlockFormat block = cursor.blockFormat();
        block.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        cursor.insertBlock(block, format);
    } else {
        cursor.insertText(QString(QChar::LineSeparator), format);
    }
    cursor.setCharFormat(format);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichTextDocument::inputMethodEvent(QInputMethodEvent* event) {
    if (hiddenInWindow()) {
        event->ignore();
        return;
    }
    Typing typing(this, !event->commitString().isEmpty() || !event->preeditString().isEmpty() ||
                            event->replacementLength() > 0);
    QTextEdit::inputMethodEvent(event);
}

void RichTextDocument::insertFromMimeData(const QMimeData* source) {
    if (hiddenInWindow())
        return;
    Typing typing(this, putsIn(source, acceptRichText()));
    QTextEdit::insertFromMimeData(source);
}

void RichTextDocument::SetFocus() {
    if (!hiddenInWindow())
        setFocus(Qt::OtherFocusReason);
}

bool RichTextDocument::focusNextPrevChild(bool next) {
    // An editable text keeps the focus for itself (Tab types a tab). Hidden, it hands the focus on as any
    // control does when it is hidden, or keys would go on into a document nobody sees.
    if (isHidden())
        return QAbstractScrollArea::focusNextPrevChild(next);
    return QTextEdit::focusNextPrevChild(next);
}

template <class T, class F> std::optional<T> RichTextDocument::uniform(F valueOf) const {
    const QTextCursor cursor = caret();
    if (!cursor.hasSelection())
        return valueOf(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::optional<T> result;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            const T value = valueOf(fragment.charFormat());
            if (!result)
                result = value;
            else if (!(*result == value))
                return std::nullopt;
        }
    }
    return result ? result : std::optional<T>(valueOf(cursor.charFormat()));
}

QString RichTextDocument::fontNameOf(const QTextCharFormat& format) const {
    const QString family = format.fontFamilies().toStringList().value(0);
    return family.isEmpty() ? document()->defaultFont().family() : family;
}

double RichTextDocument::fontSizeOf(const QTextCharFormat& format) const {
    if (format.hasProperty(QTextFormat::FontPointSize))
        return format.fontPointSize();
    if (format.hasProperty(QTextFormat::FontPixelSize))
        return format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    return document()->defaultFont().pointSizeF();
}

bool RichTextDocument::boldOf(const QTextCharFormat& format) const {
    return format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                       : document()->defaultFont().bold();
}

bool RichTextDocument::italicOf(const QTextCharFormat& format) const {
    return format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                       : document()->defaultFont().italic();
}

bool RichTextDocument::underlineOf(const QTextCharFormat& format) const {
    if (format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline))
        return format.fontUnderline();
    return document()->defaultFont().underline();
}

void RichTextDocument::mergeFormat(const QTextCharFormat& format) {
    Operation op(this);
    QTextCursor cursor = caret();
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

std::optional<QString> RichTextDocument::SelFontName() const {
    return uniform<QString>([this](const QTextCharFormat& f) { return fontNameOf(f); });
}

void RichTextDocument::SetSelFontName(const QString& name) {
    QTextCharFormat format;
    format.setFontFamilies({name});
    mergeFormat(format);
}

std::optional<double> RichTextDocument::SelFontSize() const {
    return uniform<double>([this](const QTextCharFormat& f) { return fontSizeOf(f); });
}

void RichTextDocument::SetSelFontSize(double points) {
    QTextCharFormat format;
    format.setFontPointSize(std::clamp(points, kMinPoints, kMaxPoints));
    mergeFormat(format);
}

void RichTextDocument::SetSelFontSize(const QString& points) {
    bool ok = false;
    const double value = points.trimmed().toDouble(&ok);
    if (ok && value > 0)
        SetSelFontSize(value);
}

std::optional<bool> RichTextDocument::SelBold() const {
    return uniform<bool>([this](const QTextCharFormat& f) { return boldOf(f); });
}

void RichTextDocument::SetSelBold(bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

std::optional<bool> RichTextDocument::SelItalic() const {
    return uniform<bool>([this](const QTextCharFormat& f) { return italicOf(f); });
}

void RichTextDocument::SetSelItalic(bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
}

std::optional<bool> RichTextDocument::SelUnderline() const {
    return uniform<bool>([this](const QTextCharFormat& f) { return underlineOf(f); });
}

void RichTextDocument::SetSelUnderline(bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
}

std::optional<std::uint32_t> RichTextDocument::SelColor() const {
    return uniform<std::uint32_t>([](const QTextCharFormat& f) {
        const QBrush brush = f.foreground();
        return brush.style() == Qt::NoBrush ? 0u : bgrFromColor(brush.color());
    });
}

void RichTextDocument::SetSelColor(std::uint32_t bgr) {
    bgr &= 0xFFFFFF;
    // Giving text the colour it has would only add an undo step.
    if (SelColor() == bgr && textCursor().hasSelection())
        return;
    QTextCharFormat format;
    format.setForeground(colorFromBgr(bgr));
    mergeFormat(format);
}

std::optional<int> RichTextDocument::SelAlignment() const {
    const QTextCursor cursor = textCursor();
    std::optional<int> result;
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        const int value = alignmentValue(block.blockFormat().alignment());
        if (value < 0 || (result && *result != value))
            return std::nullopt;
        result = value;
        if (block == last)
            break;
    }
    return result;
}

void RichTextDocument::SetSelAlignment(int alignment) {
    Operation op(this);
    QTextCursor cursor = textCursor();
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(alignment));
    cursor.mergeBlockFormat(format);
    setTextCursor(cursor);
}

// --- Composing

void RichTextDocument::applyStyle(const TextStyle& style, QTextCursor& cursor) {
    QTextCharFormat format;
    if (style.fontName)
        format.setFontFamilies({*style.fontName});
    if (style.fontSize)
        format.setFontPointSize(std::clamp(*style.fontSize, kMinPoints, kMaxPoints));
    if (style.bold)
        format.setFontWeight(*style.bold ? QFont::Bold : QFont::Normal);
    if (style.italic)
        format.setFontItalic(*style.italic);
    if (style.underline)
        format.setFontUnderline(*style.underline);
    if (style.color)
        format.setForeground(colorFromBgr(*style.color & 0xFFFFFF));
    if (!format.properties().isEmpty())
        cursor.mergeCharFormat(format);
    if (style.alignment) {
        QTextBlockFormat block;
        block.setAlignment(qtAlignment(*style.alignment));
        cursor.mergeBlockFormat(block);
    }
}

void RichTextDocument::AppendStyledText(const StyledRun& run) {
    Operation op(this);
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || !cursor.atEnd())
        cursor.movePosition(QTextCursor::End);
    applyStyle(run.style, cursor);
    cursor.insertText(run.text);
    setTextCursor(cursor);
}

void RichTextDocument::AppendStyledText(const StyledText& runs) {
    Operation op(this);
    for (const StyledRun& run : runs)
        AppendStyledText(run);
}

// --- Files

bool RichTextDocument::LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        lastError_ = QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > Rtf::Reader::kMaxFileBytes) {
        lastError_ = QStringLiteral("The file \"%1\" is too large to open.").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    Rtf::Reader reader;
    if (!reader.parse(bytes)) {
        lastError_ = reader.errorString();
        return false;
    }
    Operation op(this, true);
    document()->setUndoRedoEnabled(false);
    Rtf::apply(reader.content(), document());
    page_ = reader.content().page.value_or(PageLayout::standard());
    document()->setUndoRedoEnabled(true);
    QTextCursor cursor(document());
    setTextCursor(cursor);
    lastError_.clear();
    return true;
}

bool RichTextDocument::SaveFile(const QString& path, int format) {
    Q_UNUSED(format); // Rich Text Format is the only format
    lastError_ = WholeFile::write(path, Rtf::write(*document(), page_));
    return lastError_.isEmpty();
}

// --- Printing

namespace {

QColor grey(const QColor& colour) {
    const int level = qGray(colour.rgb());
    return QColor(level, level, level, colour.alpha());
}

// The format with every colour it holds made grey, whichever property holds it.
template <class Format> Format greyed(Format format) {
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        switch (it.value().metaType().id()) {
        case QMetaType::QColor:
            format.setProperty(it.key(), grey(it.value().value<QColor>()));
            break;
        case QMetaType::QBrush: {
            QBrush brush = it.value().value<QBrush>();
            brush.setColor(grey(brush.color()));
            format.setProperty(it.key(), brush);
            break;
        }
        case QMetaType::QPen: {
            QPen pen = it.value().value<QPen>();
            pen.setColor(grey(pen.color()));
            format.setProperty(it.key(), pen);
            break;
        }
        default:
            break;
        }
    }
    return format;
}

QImage greyPicture(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return result;
}

// Documents are laid out for print in dots this fine, whatever device prints them, and the device draws the
// layout scaled to its own dots. A line is then as tall as its font makes it, as a word processor lays out
// the saved file; on a printer's own dots (a QPrinter works at the screen's 96 dpi) each line's height is
// rounded to whole dots, which makes a 12 pt line 14.25 pt instead of 13.8 pt, and a full page of such lines
// runs onto another sheet.
constexpr int kLayoutDpi = 2400;

QImage layoutDevice() {
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(kLayoutDpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

// Makes a document print in shades of grey, as a printer set to greyscale prints: its text, backgrounds,
// borders and pictures.
void turnGrey(QTextDocument& document) {
    std::vector<QTextFrame*> frames{document.rootFrame()};
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        frame->setFrameFormat(greyed(frame->frameFormat()));
        for (QTextFrame* child : frame->childFrames())
            frames.push_back(child);
    }
    struct Run {
        int start;
        int end;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    QSet<QString> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A table cell's format is the character format of its first block.
        QTextCursor cursor(block);
        cursor.setBlockFormat(greyed(block.blockFormat()));
        cursor.setBlockCharFormat(greyed(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            runs.push_back({fragment.position(), fragment.position() + fragment.length(),
                            greyed(fragment.charFormat())});
            if (fragment.charFormat().isImageFormat())
                pictures.insert(fragment.charFormat().toImageFormat().name());
        }
    }
    // Set once every fragment is known: a fragment that takes its neighbour's format may merge with it.
    for (const Run& run : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    for (const QString& name : pictures) {
        const QVariant picture = document.resource(QTextDocument::ImageResource, QUrl(name));
        const QImage image =
            picture.canConvert<QImage>() ? picture.value<QImage>() : picture.value<QPixmap>().toImage();
        if (!image.isNull())
            document.addResource(QTextDocument::ImageResource, QUrl(name), greyPicture(image));
    }
}

} // namespace

std::unique_ptr<QTextDocument> RichTextDocument::printCopy() const {
    // Pictures not drawn yet are decoded here, so that the copy takes them along.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat())
                document()->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    std::unique_ptr<QTextDocument> copy(document()->clone());
    // A copy leaves an empty first paragraph in the default formats; its own give its line its height.
    const QTextBlock first = document()->begin();
    QTextCursor copied(copy.get());
    if (first.length() == 1 && QTextCursor(first).currentFrame() == document()->rootFrame() &&
        copied.currentFrame() == copy->rootFrame()) {
        QTextBlockFormat paragraph = first.blockFormat();
        paragraph.clearProperty(QTextFormat::ObjectIndex);
        QTextCharFormat mark = first.charFormat();
        mark.clearProperty(QTextFormat::ObjectIndex);
        copied.setBlockFormat(paragraph);
        copied.setBlockCharFormat(mark);
    }
    // The copy's layout is new: its pictures are drawn as the document's are, without JPEG compression.
    SmoothPictures::install(copy.get());
    return copy;
}

bool RichTextDocument::SelPrint(QPrinter& printer) {
    // A copy is laid out for the printer's pages; the document on the screen keeps its own layout.
    std::unique_ptr<QTextDocument> copy = printCopy();
    const QTextCursor selection = textCursor();
    if (selection.hasSelection()) {
        QTextCursor cut(copy.get());
        cut.setPosition(selection.selectionEnd());
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.setPosition(0);
        cut.setPosition(selection.selectionStart(), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    QImage device = layoutDevice();
    copy->documentLayout()->setPaintDevice(&device);
    if (PrintsToPdfFile(printer))
        return printToPdfFile(*copy, printer);
    const std::optional<std::vector<int>> pages = chosenPages(*copy, printer);
    if (!pages)
        return false;
    if (!printPages(*copy, printer, *pages) || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        lastError_ = PrintFailureReason(printer);
        return false;
    }
    lastError_.clear();
    return true;
}

bool RichTextDocument::printToPdfFile(QTextDocument& document, const QPrinter& printer) {
    // Qt's own PDF output neither reports a write that fails nor spares the file it replaces: the pages are
    // made in memory as the printer would make them, and the file is written whole.
    const QString path = printer.outputFileName();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    if (printer.colorMode() == QPrinter::GrayScale)
        turnGrey(document);
    const std::optional<std::vector<int>> pages = chosenPages(document, printer);
    if (!pages)
        return false;
    if (!printPages(document, writer, *pages)) {
        lastError_ = PdfFileFailureReason(path, QStringLiteral("its pages could not be made"));
        return false;
    }
    if (const QString why = WholeFile::write(path, pdf.data()); !why.isEmpty()) {
        lastError_ = PdfFileFailureReason(path, why);
        return false;
    }
    lastError_.clear();
    return true;
}

std::optional<std::vector<int>> RichTextDocument::chosenPages(QTextDocument& document,
                                                              const QPrinter& printer) {
    // Laid out before anything is printed, so that a range with no page in it starts no print at all.
    // The text runs from margin to margin, as in a word processor that opens the saved file.
    document.setDocumentMargin(0);
    const QPaintDevice* dots = document.documentLayout()->paintDevice();
    const QSizeF points = printer.pageLayout().paintRect(QPageLayout::Point).size();
    document.setPageSize(
        QSizeF(points.width() * dots->logicalDpiX() / 72.0, points.height() * dots->logicalDpiY() / 72.0));
    // Pages after the last one that shows anything would come out blank: they are no pages of the print.
    const int pageCount = PrintedPages::pagesShown(document);
    const PrintedPages::Choice choice = PrintedPages::of(printer);
    std::vector<int> pages = PrintedPages::sequence(pageCount, choice);
    if (pages.empty()) {
        lastError_ = PageRangeFailureReason(choice.range, pageCount);
        return std::nullopt;
    }
    return pages;
}

bool RichTextDocument::printPages(QTextDocument& document, QPagedPaintDevice& device,
                                  const std::vector<int>& pages) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The layout's dots drawn in the device's.
    const QPaintDevice* laidOutFor = document.documentLayout()->paintDevice();
    painter.scale(double(device.logicalDpiX()) / laidOutFor->logicalDpiX(),
                  double(device.logicalDpiY()) / laidOutFor->logicalDpiY());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        PrintedPages::paintPage(document, painter, pages[i]);
    }
    return painter.end();
}

// --- Pictures

void RichTextDocument::insertPicture(QTextCursor& cursor, const QString& name, QSize size) {
    QTextImageFormat format;
    format.merge(cursor.charFormat());
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    cursor.insertImage(format);
}

bool RichTextDocument::InsertPictureAtCaret(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > Rtf::Pictures::kMaxBytes) {
        lastError_ = QStringLiteral("The picture \"%1\" cannot be read.").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    QString name;
    QSize size;
    if (!Rtf::Pictures::formatOf(bytes).isEmpty()) {
        QImage image;
        if (Rtf::Pictures::decode(bytes, image) != Rtf::Pictures::Decoded::Ok) {
            lastError_ = QStringLiteral("The picture \"%1\" cannot be read.").arg(path);
            return false;
        }
        name = Rtf::Pictures::add(document(), bytes);
        size = image.size();
    } else {
        // Bitmaps and the other kinds are kept as PNG.
        const QImage image = Pictures::read(path, Rtf::Pictures::kMaxSide, Rtf::Pictures::kMaxPixels);
        if (image.isNull()) {
            lastError_ = QStringLiteral("The picture \"%1\" cannot be read.").arg(path);
            return false;
        }
        name = Rtf::Pictures::add(document(), image);
        size = image.size();
    }
    Operation op(this);
    QTextCursor cursor = textCursor();
    insertPicture(cursor, name, page_.pictureSize(size));
    setTextCursor(cursor);
    return true;
}

bool RichTextDocument::FitPictureToPage(int position, bool withFollowing) {
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(position, 0, endPosition()));
    if (!cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor) ||
        !cursor.charFormat().isImageFormat())
        return false;
    QTextImageFormat picture = cursor.charFormat().toImageFormat();
    const QSizeF shown(picture.width(), picture.height());
    // A millimetre to spare: a printer or a word processor may lay the lines out a little taller.
    constexpr double kSpare = 4;
    const QSizeF area = page_.textArea();
    // Whole pixels, as the picture's height is: the width then follows the height within a pixel.
    const double room = std::floor(
        area.height() - (heightOnPage(cursor.selectionStart(), withFollowing) - shown.height()) - kSpare);
    if (shown.height() <= room || room <= 0)
        return true;
    const QSize fitted = PageLayout::fitted(shown, QSizeF(area.width(), room), PageLayout::Fit::Within);
    picture.setWidth(fitted.width());
    picture.setHeight(fitted.height());
    Operation op(this);
    cursor.setCharFormat(picture);
    return true;
}

double RichTextDocument::heightOnPage(int position, bool withFollowing) const {
    // Laid out as printed, on one endless page; measured in pixels of 15 twips.
    std::unique_ptr<QTextDocument> copy = printCopy();
    QImage device = layoutDevice();
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    layout->setPaintDevice(&device);
    constexpr double kDotsPerPixel = double(kLayoutDpi) / Twips::kPixelsPerInch;
    copy->setDocumentMargin(0);
    copy->setTextWidth(page_.textArea().width() * kDotsPerPixel);
    const double height = withFollowing ? layout->documentSize().height()
                                        : layout->blockBoundingRect(copy->findBlock(position)).bottom();
    layout->setPaintDevice(nullptr);
    return height / kDotsPerPixel;
}

void RichTextDocument::SetPastePicture(const QImage& picture) {
    pastePicture() = picture;
}

QImage RichTextDocument::PastePicture() {
    return pastePicture();
}

bool RichTextDocument::PasteAtCaret(int position) {
    Operation op(this);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, endPosition()));
    const QImage& picture = pastePicture();
    if (picture.isNull()) {
        setTextCursor(cursor);
        return false;
    }
    insertPicture(cursor, Rtf::Pictures::add(document(), picture),
                  page_.pictureSize(picture.deviceIndependentSize()));
    setTextCursor(cursor);
    return true;
}

// --- Placing

int RichTextDocument::Left() const {
    return Twips::fromPixels(x());
}
void RichTextDocument::SetLeft(int twips) {
    move(Twips::toPixels(twips), y());
}
int RichTextDocument::Top() const {
    return Twips::fromPixels(y());
}
void RichTextDocument::SetTop(int twips) {
    move(x(), Twips::toPixels(twips));
}
int RichTextDocument::Width() const {
    return Twips::fromPixels(width());
}
void RichTextDocument::SetWidth(int twips) {
    resize(std::max(Twips::toPixels(twips), 0), height());
}
int RichTextDocument::Height() const {
    return Twips::fromPixels(height());
}
void RichTextDocument::SetHeight(int twips) {
    resize(width(), std::max(Twips::toPixels(twips), 0));
}
