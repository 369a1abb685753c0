#pragma once

#include "editor/PageLayout.h"
#include "editor/StyledText.h"

#include <QColor>
#include <QImage>
#include <QTextEdit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

// A worksheet or answer-key document: rich text with a caret and a selection, read and written through the
// operations below, as every worksheet window composes and edits its documents.
//
// Positions count characters from 0, a paragraph break being one character, so the length of Text() is the
// end position. A line feed in SelText starts a new paragraph. Colours are 0x00BBGGRR values. A format read
// from a selection that mixes values gives no value.
class RichTextDocument : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextDocument(QWidget* parent = nullptr);

    // The font of text inserted after the document was emptied, until a caller sets another format.
    void SetDefaultFont(const QString& family, double points);

    QString Text() const;
    void SetText(const QString& text);

    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString& text);

    std::optional<QString> SelFontName() const;
    void SetSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void SetSelFontSize(double points);
    // Points as text ("12"); text that is no size changes nothing.
    void SetSelFontSize(const QString& points);
    std::optional<bool> SelBold() const;
    void SetSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void SetSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void SetSelUnderline(bool on);
    std::optional<std::uint32_t> SelColor() const;
    void SetSelColor(std::uint32_t bgr);
    // Alignment::Left, Right or Centre; justified text reads as no value.
    std::optional<int> SelAlignment() const;
    void SetSelAlignment(int alignment);

    // Caret to the end, the style values the run names set, then its text as SelText.
    void AppendStyledText(const StyledRun& run);
    void AppendStyledText(const StyledText& runs);

    // Rich Text Format. On failure the document is unchanged and LastError() says why. A file that gives
    // its page keeps it; one that does not is laid out on the program's page.
    bool LoadFile(const QString& path);
    // Writes the whole document with its page, creating or replacing the file at once (WholeFile): on
    // failure the old file is left as it was and LastError() says why.
    bool SaveFile(const QString& path, int format = 0);
    QString LastError() const { return lastError_; }

    // The page the document is printed on and saved for: the program's page, or the one of the file it
    // was loaded from.
    const PageLayout& Page() const { return page_; }
    void SetPage(const PageLayout& page) { page_ = page; }

    // Prints the selection, or the whole document when nothing is selected, within the printer's page and
    // margins: the pages of the printer's range, in its page order, with the copies that the printer does not
    // make itself (PrintedPages). False when printing failed or the range holds none of the document's pages,
    // and LastError() then says why. A print into a PDF file creates or replaces the file at once
    // (WholeFile): on failure the old file is left as it was.
    bool SelPrint(QPrinter& printer);

    // Embeds a picture file at the caret; false (and nothing changed) when it is no picture we can read. A
    // picture larger than the text area of the document's page is shown at the largest size that fits it,
    // keeping its proportions; its pixels (for PNG and JPEG its very bytes) are kept as they are, for
    // printing sharp.
    bool InsertPictureAtCaret(const QString& path);
    // Puts the picture handed over with SetPastePicture at `position`, in the alignment set there before,
    // fitted to the page as a picture file is; false when no picture was handed over.
    bool PasteAtCaret(int position);
    // Makes the picture at `position` smaller, keeping its proportions, where it would not otherwise stand
    // on the first page below the text before it (`withFollowing`: with all the text after it too), laid
    // out on the document's page as it prints; false when no picture stands there.
    bool FitPictureToPage(int position, bool withFollowing);
    // What PasteAtCaret pastes: grid pictures are handed over here, the user's clipboard is left alone. A
    // picture with a device pixel ratio above 1 holds more pixels than it shows: its own size is its
    // device-independent size, and every pixel is kept for print.
    static void SetPastePicture(const QImage& picture);
    static QImage PastePicture();

    // Placing and showing, in twips.
    int Left() const;
    void SetLeft(int twips);
    int Top() const;
    void SetTop(int twips);
    int Width() const;
    void SetWidth(int twips);
    int Height() const;
    void SetHeight(int twips);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }
    // Moves the keyboard focus into the document, unless it is hidden in its window.
    void SetFocus();

    // The one place where the control's colour values meet Qt's.
    static QColor colorFromBgr(std::uint32_t bgr);
    static std::uint32_t bgrFromColor(const QColor& color);

signals:
    // After every change of caret or selection, by the user or by any operation.
    void SelChange();

protected:
    // What the user types or pastes takes the format the caret reads as, or over a selection the format of
    // its first character. A document hidden in its window takes none of it.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool focusNextPrevChild(bool next) override;

private:
    class Operation;
    friend class Operation;
    class Typing;
    friend class Typing;

    int endPosition() const { return document()->characterCount() - 1; }
    void selectionMoved();
    void announceSelection(bool always);
    void mergeFormat(const QTextCharFormat& format);
    // The caret and selection, the caret carrying the format it reads as and types with.
    QTextCursor caret() const;
    void takeCaretFormat();
    // The format of the character at `position`, a paragraph break included.
    QTextCharFormat formatAt(int position) const;
    // Enter (`paragraph`) or Shift+Enter at the caret, in the caret's format, which the caret keeps.
    void startNewLine(bool paragraph);
    // Hidden in its window (Visible false): it takes no focus, keys or pastes. A document that stands alone
    // off screen is no part of a window.
    bool hiddenInWindow() const { return parentWidget() && isHidden(); }
    void applyStyle(const TextStyle& style, QTextCursor& cursor);
    template <class T, class F> std::optional<T> uniform(F valueOf) const;
    QString fontNameOf(const QTextCharFormat& format) const;
    double fontSizeOf(const QTextCharFormat& format) const;
    bool boldOf(const QTextCharFormat& format) const;
    bool italicOf(const QTextCharFormat& format) const;
    bool underlineOf(const QTextCharFormat& format) const;
    void insertPicture(QTextCursor& cursor, const QString& name, QSize size);
    // A copy of the document with its formats and pictures, to be laid out for print.
    std::unique_ptr<QTextDocument> printCopy() const;
    // Lays `document` out on the pages of `printer`, in the dots of the paint device it already has, and
    // gives the pages that `printer` asks for, in printing order; nullopt, and LastError() says why, when it
    // asks for none the document shows.
    std::optional<std::vector<int>> chosenPages(QTextDocument& document, const QPrinter& printer);
    // Paints the laid out `document`'s `pages` (numbered from 1) on `device`, in that order, its layout's
    // dots scaled to the device's.
    static bool printPages(QTextDocument& document, QPagedPaintDevice& device, const std::vector<int>& pages);
    bool printToPdfFile(QTextDocument& document, const QPrinter& printer);
    // How far down its page the document reaches, laid out across the page's text as it prints: to the end
    // of the paragraph at `position`, or with `withFollowing` to its end; pixels of 15 twips.
    double heightOnPage(int position, bool withFollowing) const;

    PageLayout page_ = PageLayout::standard();
    int operations_ = 0;
    int lastAnchor_ = 0;
    int lastPosition_ = 0;
    QString lastError_;
};
