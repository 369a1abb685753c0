/*
 * Turns RTF bytes into a Content, and from there into a QTextDocument. Reader::parse caps the file
 * size and runs a Parser over the tokenizer's tokens, and on any error it keeps nothing. The
 * Parser keeps a stack of GroupState, one per open brace, each copied from its parent, so that
 * formatting set inside a group ends at its close; every token is routed by its group's
 * destination (body, font table, colour table, picture, shape parts, or skipped). Body text
 * gathers as raw bytes until a change of code page or any other token decodes them, and the result
 * joins the spans of the last paragraph. Table rows, page words and pictures are gathered on the
 * side and become Content's tables and page only after the whole file is read.
 */
#include "editor/rtf/RtfReader.h"

#include "editor/rtf/CodePage.h"
#include "editor/rtf/FontName.h"
#include "editor/rtf/RtfPicture.h"
#include "editor/rtf/RtfTable.h"
#include "editor/rtf/RtfTokenizer.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace Rtf {

QString Content::plainText() const {
    QString text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        for (const Span& span : paragraphs[i].spans)
            text += span.picture ? QString(QChar::ObjectReplacementCharacter) : span.text;
    }
    return text;
}

namespace {

enum class Destination {
    Body,          // text of the document
    Skip,          // everything up to the group's end is ignored
    FontTable,     // \fonttbl and its entries
    ColorTable,    // \colortbl
    Picture,       // \pict
    ShapeInstance, // \shpinst: only the shape's own picture counts
    ShapeName,     // \sn: the name of a shape property
    UnicodeChoice, // \upr: the ANSI copy is skipped, the \ud copy read
};

// font is a key in the font table, with -1 for none; color is an index in the colour table, where
// 0 and any index past the end mean the automatic colour (see resolvedStyle).
struct CharState {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    int color = 0;
};

struct GroupState {
    Destination destination = Destination::Body;
    CharState chars;
    Qt::Alignment alignment = Qt::AlignLeft;
    ParagraphFormat paragraph;
    bool inTable = false;
    int unicodeSkip = 1;
    bool ignorable = false; // \* seen: an unknown destination word makes the group Skip
};

// highNibble holds the first hex digit of a byte still waiting for its second, or -1 when none is
// waiting; the scales are percentages.
struct PictureState {
    QByteArray bytes;
    int highNibble = -1;
    int widthPixels = 0, heightPixels = 0;
    int goalWidth = 0, goalHeight = 0; // twips
    int scaleX = 100, scaleY = 100;
};

struct FontEntry {
    QString name;
    int codePage = CodePage::Ansi;
};

// An entry under construction, active from its \f until its ';', the next \f or the end of the
// table. Name bytes wait undecoded in pendingBytes, so that a \fcharset or \cpg given before they
// are decoded still chooses their code page.
struct FontBuilder {
    bool active = false;
    int index = 0;
    int charset = 0;
    int codePage = 0;
    QByteArray pendingBytes;
    QString name;

    // The code page of the entry's name and of the text set in the font.
    int entryCodePage(int ansiCodePage) const {
        // \cpg wins over \fcharset; with neither, charset 0 leads to ansiCodePage through
        // fromCharset.
        return codePage > 0 ? codePage : CodePage::fromCharset(charset, ansiCodePage);
    }
    // The bytes read so far, decoded, so that a character given otherwise can follow them.
    void decodePending(int ansiCodePage) {
        if (!pendingBytes.isEmpty())
            name += CodePage::decode(std::exchange(pendingBytes, QByteArray()), entryCodePage(ansiCodePage));
    }
};

// -1 marks a component the entry did not give; an entry with none of the three becomes the
// automatic colour.
struct ColorBuilder {
    int red = -1, green = -1, blue = -1;
};

// The page words of the document or of its first section, each when given.
struct PageWords {
    std::optional<int> width, height, left, right, top, bottom;
    bool landscape = false;

    // Tells whether the file said anything about the page; finishPage keeps Content::page empty
    // when neither the document nor the first section did.
    bool any() const { return width || height || left || right || top || bottom || landscape; }
};

// Lengths are clamped to ±kLongestLength: \paperw100000 is read as 63360.
int twips(const Token& t) {
    return std::clamp(t.parameter, -kLongestLength, kLongestLength);
}

// Words that set the destination of the group they stand in.
const std::unordered_map<std::string_view, Destination>& destinationWords() {
    // Built once on first use. A word found here sets the destination before the \* check in
    // controlWord, so a starred word that is known here is read instead of skipped.
    static const std::unordered_map<std::string_view, Destination> words = [] {
        std::unordered_map<std::string_view, Destination> w;
        w["fonttbl"] = Destination::FontTable;
        w["colortbl"] = Destination::ColorTable;
        w["pict"] = Destination::Picture;
        w["shpinst"] = Destination::ShapeInstance;
        w["upr"] = Destination::UnicodeChoice;
        // Read as text although starred or nested in something skipped.
        w["shppict"] = Destination::Body;
        w["fldrslt"] = Destination::Body;
        w["ud"] = Destination::Body;
        for (const char* skipped : {"stylesheet", "info",         "header",        "headerl",
                                    "headerr",    "headerf",      "footer",        "footerl",
                                    "footerr",    "footerf",      "footnote",      "annotation",
                                    "atnauthor",  "atnid",        "atndate",       "atnref",
                                    "fldinst",    "pn",           "pnseclvl",      "xe",
                                    "tc",         "txe",          "objdata",       "objclass",
                                    "objname",    "nonshppict",   "nonesttables",  "nesttableprops",
                                    "template",   "revtbl",       "listtable",     "listoverridetable",
                                    "rsidtbl",    "filetbl",      "ftnsep",        "ftnsepc",
                                    "ftncn",      "aftnsep",      "aftnsepc",      "aftncn",
                                    "generator",  "pgdsctbl",     "themedata",     "colorschememapping",
                                    "datastore",  "latentstyles", "xmlnstbl",      "mmathPr",
                                    "userprops",  "docvar",       "bkmkstart",     "bkmkend",
                                    "picprop",    "blipuid",      "falt",          "panose",
                                    "fname",      "shptxt",       "ftnalt",        "private",
                                    "comment",    "title",        "subject",       "author",
                                    "operator",   "keywords",     "doccomm",       "company",
                                    "category",   "manager",      "hlinkbase",     "pntxta",
                                    "pntxtb",     "formfield",    "datafield",     "sp",
                                    "sn",         "sv",           "wgrffmtfilter", "fchars",
                                    "lchars"})
            w[skipped] = Destination::Skip;
        return w;
    }();
    return words;
}

// Words that stand for one character.
const std::unordered_map<std::string_view, char16_t>& characterWords() {
    // "line" gives U+2028, a break within the paragraph; appendText keeps it, while it drops
    // U+2029.
    static const std::unordered_map<std::string_view, char16_t> words = {
        {"tab", u'\t'},      {"line", 0x2028},    {"emdash", 0x2014},    {"endash", 0x2013},
        {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
        {"bullet", 0x2022},  {"emspace", 0x2003}, {"enspace", 0x2002},   {"qmspace", 0x2005},
        {"zwj", 0x200D},     {"zwnj", 0x200C},    {"zwbo", 0x200B},      {"ltrmark", 0x200E},
        {"rtlmark", 0x200F},
    };
    return words;
}

// Symbols that stand for one character.
std::optional<char16_t> symbolCharacter(int c) {
    // \~ is a no-break space, \_ a non-breaking hyphen and \- a soft hyphen; any other symbol
    // gives nothing.
    switch (c) {
    case '\\':
    case '{':
    case '}':
        return char16_t(c);
    case '~':
        return 0x00A0;
    case '_':
        return 0x2011;
    case '-':
        return 0x00AD;
    default:
        return std::nullopt;
    }
}

bool isUnderlineWord(std::string_view w) {
    static const std::string_view words[] = {"ul",         "uld",       "uldash",   "uldashd",   "uldashdd",
                                             "uldb",       "ulth",      "ulw",      "ulwave",    "ulhwave",
                                             "ululdbwave", "ulthd",     "ulthdash", "ulthdashd", "ulldash",
                                             "ulthldash",  "ulthdashdd"};
    return std::find(std::begin(words), std::end(words), w) != std::end(words);
}

class Parser {
public:
    bool run(std::string_view input, Content& content, QString& error);

private:
    using Kind = Token::Kind;

    // Stores the message and returns false, so a step can end with return fail(...); run copies
    // the message to the caller's error.
    bool fail(const QString& message) {
        error_ = message;
        return false;
    }

    // stack_ is never empty while tokens are handled: run pushes the root state before the loop,
    // and closing the root sets finished_, which ends the loop.
    GroupState& state() { return stack_.back(); }
    const GroupState& state() const { return stack_.back(); }

    bool openGroup();
    bool closeGroup();
    bool controlWord(const Token& t);
    void controlSymbol(int c);
    bool textBytes(std::string_view bytes);
    bool hexByte(int byte);
    bool binary(std::string_view bytes);
    void unicode(std::int32_t value);

    void bodyWord(std::string_view w, const Token& t);
    void fontTableWord(std::string_view w, const Token& t);
    void fontNameText(QChar c);
    void colorTableWord(std::string_view w, const Token& t);
    void pictureWord(std::string_view w, const Token& t);

    // Body text
    void appendBytes(std::string_view bytes);
    void appendText(const QString& text);
    void flushBytes();
    void endParagraph();
    void finishParagraph(bool inCell);
    void pageBreak();
    int currentCodePage() const;
    CharStyle resolvedStyle(const CharState& chars) const;
    bool paragraphWord(std::string_view w, const Token& t);
    bool pageWord(std::string_view w, const Token& t);
    void finishPage();

    // Tables
    bool tableWord(std::string_view w, const Token& t);
    void endCell();
    void endRow();
    void closeRow();
    void closeTable();
    void finishTables();

    // Font and colour tables, pictures
    void finishFont();
    void finishColor();
    bool pictureData(std::string_view bytes);
    bool finishPicture(const GroupState& pictureGroup);

    std::vector<GroupState> stack_;
    Content* content_ = nullptr;
    QString error_;

    int ansiCodePage_ = CodePage::Ansi;
    int defaultFont_ = -1;
    std::map<int, FontEntry> fonts_;
    FontBuilder font_;
    std::vector<std::optional<QRgb>> colors_;
    ColorBuilder color_;
    PictureState picture_;
    bool shapeHasPicture_ = false;
    std::string shapeProperty_; // the name of the shape property being read

    PageWords documentPage_;
    PageWords sectionPage_; // of the first section
    int sections_ = 0;
    bool pageBreakDue_ = false;    // \page seen: the next paragraph starts a page
    bool sectionBreakDue_ = false; // \sect seen: the next paragraph starts a page, as the section may say

    std::vector<std::vector<ReadRow>> tables_; // the rows read so far, by table
    int openTable_ = -1;                       // the table that rows go into; -1: none
    int rowCells_ = 0;                         // cells of the current row ended so far
    bool cellHasText_ = false;                 // the current row's open cell holds ended paragraphs
    RowDefinition row_;                        // the row definition in force
    CellDefinition cell_;                      // the definition of the next \cellx
    bool bordersCell_ = false; // the border words that follow belong to a cell (else to the row)
    bool borderPending_ = false;

    int skipCount_ = 0; // characters still to skip after \uN
    QByteArray pendingBytes_;
    int pendingCodePage_ = CodePage::Ansi;
    bool finished_ = false;
};

bool Parser::run(std::string_view input, Content& content, QString& error) {
    content_ = &content;
    // Content starts with one empty paragraph, so paragraphs.back() always exists for text to go
    // into.
    content.paragraphs.assign(1, Paragraph{});
    Tokenizer tokenizer(input);

    Token t = tokenizer.next();
    if (t.kind != Kind::GroupOpen) {
        error = QStringLiteral("The file is not a Rich Text Format file.");
        return false;
    }
    // The first group must open with \rtf, whatever its parameter (\rtf1 passes); anything else is
    // refused before any state is built.
    Token first = tokenizer.next();
    if (first.kind != Kind::ControlWord || first.word != "rtf") {
        error = QStringLiteral("The file is not a Rich Text Format file.");
        return false;
    }
    // The root state stands for the \rtf group, whose opening brace was read above and so never
    // goes through openGroup.
    stack_.push_back(GroupState{});

    bool ok = true;
    // Reading stops when the root group closes; anything after its closing brace is not read.
    while (ok && !finished_) {
        t = tokenizer.next();
        if (t.kind == Kind::End) {
            ok = fail(QStringLiteral("The file is damaged: it ends before all of its groups are closed."));
            break;
        }
        if (t.kind == Kind::Error) {
            ok = fail(t.error);
            break;
        }
        if (t.kind == Kind::GroupOpen || t.kind == Kind::GroupClose) {
            skipCount_ = 0;
            flushBytes();
            ok = t.kind == Kind::GroupOpen ? openGroup() : closeGroup();
            continue;
        }
        if (skipCount_ > 0) {
            // The ANSI stand-in after \uN: each byte, \'xx, control word or symbol counts as one.
            if (t.kind == Kind::Text && t.word.size() > std::size_t(skipCount_)) {
                t.word.remove_prefix(std::size_t(skipCount_));
                skipCount_ = 0;
            } else {
                skipCount_ -= t.kind == Kind::Text ? int(t.word.size()) : 1;
                continue;
            }
        }
        switch (t.kind) {
        case Kind::ControlWord:
            ok = controlWord(t);
            break;
        case Kind::ControlSymbol:
            controlSymbol(t.parameter);
            break;
        case Kind::HexByte:
            ok = hexByte(t.parameter);
            break;
        case Kind::Text:
            ok = textBytes(t.word);
            break;
        case Kind::Binary:
            ok = binary(t.word);
            break;
        default:
            break;
        }
    }
    // On failure nothing is finished; Reader::parse then throws the half-built Content away.
    if (!ok) {
        error = error_;
        return false;
    }
    // The paragraph mark of the last paragraph leaves an empty one behind it, which is no paragraph.
    auto& paragraphs = content.paragraphs;
    // The check on size keeps at least one paragraph in the content.
    if (paragraphs.size() > 1 && paragraphs.back().spans.empty())
        paragraphs.pop_back();
    // The row left open must be recorded before finishTables reads tables_.
    closeTable();
    finishPage();
    finishTables();
    return true;
}

// The nesting cap is checked before the child is pushed, so a file nested deeper than
// Reader::kMaxDepth fails instead of growing the stack.
bool Parser::openGroup() {
    if (int(stack_.size()) >= Reader::kMaxDepth)
        return fail(QStringLiteral("The file is damaged: its groups are nested too deeply."));
    GroupState child = state();
    // \* applies only to the group it opens, so a child never inherits it.
    child.ignorable = false;
    switch (child.destination) {
    case Destination::Picture:
    case Destination::ColorTable:
        // Groups nested inside a picture or colour table are skipped, and since their destination
        // is then Skip, closing them does not finish the picture or the table.
        child.destination = Destination::Skip;
        break;
    default:
        break;
    }
    stack_.push_back(child);
    return true;
}

bool Parser::closeGroup() {
    const GroupState closing = state();
    if (stack_.size() == 1) {
        // The document's own group: its last paragraph takes the format in force here. An empty one
        // after the last cell of a table is no cell.
        finishParagraph(state().inTable && !content_->paragraphs.back().spans.empty());
        finished_ = true;
        stack_.pop_back();
        return true;
    }
    stack_.pop_back();
    const Destination parent = state().destination;
    // Entries in their own groups sit inside the table group, so closing one of them does not
    // finish its font; a ';' or the next \f does that, and so does closing the whole table.
    if (closing.destination == Destination::FontTable && parent != Destination::FontTable)
        finishFont();
    // finishColor picks up the last colour when the table closes without a final ';'.
    if (closing.destination == Destination::ColorTable)
        finishColor();
    if (closing.destination == Destination::Picture)
        return finishPicture(closing);
    return true;
}

bool Parser::controlWord(const Token& t) {
    const std::string_view w = t.word;
    GroupState& s = state();

    // Words that mean the same in every destination.
    if (w == "u") {
        unicode(t.parameter);
        return true;
    }
    if (w == "uc") {
        s.unicodeSkip = std::clamp(t.hasParameter ? t.parameter : 1, 0, 64);
        return true;
    }

    if (s.destination == Destination::UnicodeChoice) {
        // Of the two copies of the text, the Unicode one (\ud) is read.
        s.destination = w == "ud" ? Destination::Body : Destination::Skip;
        s.ignorable = false;
        return true;
    }

    // This check comes before the lookup, where "sp" and "sn" would skip the group: inside a shape
    // they keep its properties readable, and \sn collects the property name as text.
    if (s.destination == Destination::ShapeInstance && (w == "sp" || w == "sn")) {
        // Each property of a shape: its name, then its value.
        shapeProperty_.clear();
        if (w == "sn")
            s.destination = Destination::ShapeName;
        return true;
    }
    const auto& destinations = destinationWords();
    if (const auto it = destinations.find(w); it != destinations.end()) {
        // Text before the word is decoded while the group's old destination and format still
        // count.
        flushBytes();
        Destination next = it->second;
        if (s.destination == Destination::Skip && next != Destination::Skip)
            return true; // nothing inside a skipped group is read
        // Inside a shape instance only \pict changes the destination; any other destination word,
        // such as \sv, leaves the group a shape instance, which reads no text.
        if (s.destination == Destination::ShapeInstance && next != Destination::Picture)
            next = Destination::ShapeInstance;
        // Each \pict, \fonttbl and \colortbl starts from empty state, so a second colour table
        // replaces the first.
        if (next == Destination::Picture)
            picture_ = PictureState{};
        if (next == Destination::FontTable)
            font_ = FontBuilder{};
        if (next == Destination::ColorTable) {
            colors_.clear();
            color_ = ColorBuilder{};
        }
        s.destination = next;
        s.ignorable = false;
        return true;
    }
    // An unknown word that is not starred falls through to the destination's own handler instead.
    if (s.ignorable) {
        // An unknown destination that the file marked as safe to skip.
        s.ignorable = false;
        s.destination = Destination::Skip;
        return true;
    }

    switch (s.destination) {
    case Destination::Skip:
    case Destination::UnicodeChoice:
    case Destination::ShapeName:
        return true;
    case Destination::FontTable:
        fontTableWord(w, t);
        return true;
    case Destination::ColorTable:
        colorTableWord(w, t);
        return true;
    case Destination::Picture:
        pictureWord(w, t);
        return true;
    case Destination::ShapeInstance:
        return true;
    case Destination::Body:
        bodyWord(w, t);
        return true;
    }
    return true;
}

void Parser::bodyWord(std::string_view w, const Token& t) {
    GroupState& s = state();
    // \b and \b1 switch on and \b0 switches off; the same rule holds for every on/off word below.
    const bool on = !t.hasParameter || t.parameter != 0;
    CharState& c = s.chars;

    // Character words need no flush: appendText decodes the pending bytes first, so the file's
    // order is kept.
    if (const auto it = characterWords().find(w); it != characterWords().end()) {
        appendText(QString(QChar(it->second)));
        return;
    }
    // Bytes are decoded before any format change, so text already read keeps the old format.
    flushBytes();
    // The paragraph, table and page words are tried in this order; each returns true when it took
    // the word.
    if (paragraphWord(w, t) || tableWord(w, t) || pageWord(w, t))
        return;
    if (w == "par" || w == "nestcell") {
        // A nested table's cells are paragraphs of the cell it stands in.
        endParagraph();
    } else if (w == "sect") {
        // sections_ counts the \sect words read; pageWord reads section page words only while it
        // is 0.
        ++sections_;
        endParagraph();
        // A new section starts a new page unless it says otherwise (\sbknone, \sbkcol) before its text.
        sectionBreakDue_ = true;
    } else if (w == "sbknone" || w == "sbkcol") {
        sectionBreakDue_ = false;
    } else if (w == "page") {
        pageBreak();
    } else if (w == "plain") {
        // \plain resets the character format to defaults, with the default font from \deff.
        c = CharState{};
        c.font = defaultFont_;
    } else if (w == "ql") {
        s.alignment = Qt::AlignLeft;
    } else if (w == "qc") {
        s.alignment = Qt::AlignHCenter;
    } else if (w == "qr") {
        s.alignment = Qt::AlignRight;
    } else if (w == "qj" || w == "qd") {
        s.alignment = Qt::AlignJustify;
    } else if (w == "b") {
        c.bold = on;
    } else if (w == "i") {
        c.italic = on;
    } else if (w == "ulnone") {
        c.underline = false;
    } else if (isUnderlineWord(w)) {
        c.underline = on;
    } else if (w == "v") {
        c.hidden = on;
    } else if (w == "f") {
        c.font = t.parameter;
    } else if (w == "fs") {
        // \fs0 and a missing parameter are ignored; sizes are clamped to 2..3276 half-points, so
        // \fs5000 gives 1638 pt.
        if (t.hasParameter && t.parameter > 0)
            c.halfPoints = std::clamp(t.parameter, 2, 3276);
    } else if (w == "cf") {
        c.color = t.parameter;
    } else if (w == "deff") {
        // \deff also sets the font for text read so far without any \f.
        defaultFont_ = t.parameter;
        if (c.font < 0)
            c.font = t.parameter;
    } else if (w == "ansicpg") {
        // Font entries finished after this take this code page for charsets 0 and 1, and text in a
        // font missing from the table is decoded with it.
        if (t.parameter > 0)
            ansiCodePage_ = t.parameter;
    } else if (w == "mac") {
        // \mac, \pc and \pca name fixed code pages: 10000, 437 and 850.
        ansiCodePage_ = 10000;
    } else if (w == "pc") {
        ansiCodePage_ = 437;
    } else if (w == "pca") {
        ansiCodePage_ = 850;
    } else if (w == "shp") {
        // Each shape starts with no picture read, so that its \shprslt is kept unless a picture
        // comes first.
        shapeHasPicture_ = false;
    } else if (w == "shprslt") {
        // The stand-in a shape carries for readers without shapes; not needed when we read its picture.
        if (shapeHasPicture_)
            s.destination = Destination::Skip;
    }
}

bool Parser::paragraphWord(std::string_view w, const Token& t) {
    GroupState& s = state();
    ParagraphFormat& p = s.paragraph;
    // \pard also clears inTable, so the paragraphs of every cell need \intbl again after it.
    if (w == "pard") {
        s.alignment = Qt::AlignLeft;
        p = ParagraphFormat{};
        s.inTable = false;
    } else if (w == "sb") {
        // Negative spacing before or after is read as 0.
        p.spaceBefore = std::max(twips(t), 0);
    } else if (w == "sa") {
        p.spaceAfter = std::max(twips(t), 0);
    } else if (w == "sl") {
        p.lineSpacing = twips(t);
    } else if (w == "slmult") {
        // \slmult on its own means on, as in bodyWord.
        p.lineMultiple = !t.hasParameter || t.parameter != 0;
    } else if (w == "li") {
        p.leftIndent = twips(t);
    } else if (w == "ri") {
        p.rightIndent = twips(t);
    } else if (w == "fi") {
        p.firstLineIndent = twips(t);
    } else if (w == "pagebb") {
        p.pageBreakBefore = !t.hasParameter || t.parameter != 0;
    } else {
        return false;
    }
    return true;
}

void Parser::pageBreak() {
    // Inside a table a \page is ignored; finishParagraph also clears the break on every paragraph
    // of a cell.
    if (state().inTable)
        return; // a page does not break inside a table
    // A break in the middle of a paragraph ends it; the text after it starts the next page.
    if (!content_->paragraphs.back().spans.empty())
        endParagraph();
    pageBreakDue_ = true;
}

bool Parser::pageWord(std::string_view w, const Token& t) {
    // The document's page, and the first section's, which stands for the whole document here.
    struct Word {
        std::string_view document, section;
        // A pointer to the PageWords member that both words of a pair set.
        std::optional<int> PageWords::*side;
    };
    static constexpr Word kWords[] = {
        {"paperw", "pgwsxn", &PageWords::width}, {"paperh", "pghsxn", &PageWords::height},
        {"margl", "marglsxn", &PageWords::left}, {"margr", "margrsxn", &PageWords::right},
        {"margt", "margtsxn", &PageWords::top},  {"margb", "margbsxn", &PageWords::bottom},
    };
    // A section word read after the first \sect is still consumed, so it is not tried as another
    // word, but it changes nothing.
    const bool firstSection = sections_ == 0;
    for (const Word& word : kWords) {
        if (w == word.document)
            documentPage_.*word.side = twips(t);
        else if (w == word.section && firstSection)
            sectionPage_.*word.side = twips(t);
        else if (w != word.section)
            continue;
        return true;
    }
    if (w == "landscape")
        documentPage_.landscape = true;
    else if (w == "lndscpsxn")
        sectionPage_.landscape = sectionPage_.landscape || firstSection;
    else
        return false;
    return true;
}

void Parser::finishPage() {
    if (!documentPage_.any() && !sectionPage_.any())
        return;
    // What neither gives is what RTF takes when nothing is said: Letter with its margins.
    auto pick = [](const std::optional<int>& section, const std::optional<int>& document, int otherwise) {
        // The first section wins over the document, and the document over RTF's defaults. For
        // example, a file that gives only \margl720 gets 12240 × 15840 twips with left margin 720,
        // the other margins 1800 and 1440.
        return section.value_or(document.value_or(otherwise));
    };
    PageLayout page;
    page.paperWidth = pick(sectionPage_.width, documentPage_.width, 12240);
    page.paperHeight = pick(sectionPage_.height, documentPage_.height, 15840);
    page.marginLeft = pick(sectionPage_.left, documentPage_.left, 1800);
    page.marginRight = pick(sectionPage_.right, documentPage_.right, 1800);
    page.marginTop = pick(sectionPage_.top, documentPage_.top, 1440);
    page.marginBottom = pick(sectionPage_.bottom, documentPage_.bottom, 1440);
    page.landscape = documentPage_.landscape || sectionPage_.landscape;
    // A page no word processor can lay out is no page: the program's own is used instead.
    if (page.isUsable())
        content_->page = page;
}

bool Parser::tableWord(std::string_view w, const Token& t) {
    GroupState& s = state();
    if (w == "intbl") {
        // \intbl marks the paragraph as in a table; \itap gives the nesting level, and \itap0
        // leaves the table.
        s.inTable = true;
    } else if (w == "itap") {
        s.inTable = t.parameter > 0;
    } else if (w == "cell") {
        endCell();
    } else if (w == "row") {
        endRow();
    } else if (w == "trowd") {
        // \trowd starts a new row definition and drops any half-given cell or border word.
        row_ = RowDefinition{};
        cell_ = CellDefinition{};
        borderPending_ = false;
    } else if (w == "cellx") {
        // The right edge is clamped, and a row keeps at most kMaxTableColumns + 1 cell
        // definitions; further \cellx words are read but not kept.
        cell_.right = std::clamp(t.parameter, -kMaxCellEdge, kMaxCellEdge);
        if (row_.cells.size() < std::size_t(kMaxTableColumns) + 1)
            row_.cells.push_back(cell_);
        cell_ = CellDefinition{};
        borderPending_ = false;
    } else if (w == "clmgf") {
        cell_.mergeFirst = true;
    } else if (w == "clmrg") {
        cell_.merged = true;
    } else if (w == "clvmgf") {
        cell_.verticalFirst = true;
    } else if (w == "clvmrg") {
        cell_.verticallyMerged = true;
    } else if (w == "trleft") {
        row_.left = twips(t);
    } else if (w == "trgaph" || w == "trpaddl") {
        // \trgaph and \trpaddl both set the padding; the last one given wins.
        row_.padding = twips(t);
    } else if (w == "trql") {
        row_.alignment = Qt::AlignLeft;
    } else if (w == "trqc") {
        row_.alignment = Qt::AlignHCenter;
    } else if (w == "trqr") {
        row_.alignment = Qt::AlignRight;
    } else if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") {
        // The border side words decide whether the next line style marks the cell being defined or
        // the whole row.
        bordersCell_ = true;
        borderPending_ = true;
    } else if (w == "trbrdrt" || w == "trbrdrl" || w == "trbrdrb" || w == "trbrdrr" || w == "trbrdrh" ||
               w == "trbrdrv") {
        bordersCell_ = false;
        borderPending_ = true;
    } else if (w.substr(0, 4) == "brdr" && borderPending_) {
        // A line style after a border word draws that border; brdrnone and the width or colour do not.
        if (w != "brdrnone" && w != "brdrw" && w != "brdrcf" && w != "brdrsp") {
            (bordersCell_ ? cell_.border : row_.border) = true;
            borderPending_ = false;
        }
    } else {
        return false;
    }
    return true;
}

// Finishes the open paragraph as a cell paragraph, starts the next one, and counts the cell for
// the row.
void Parser::endCell() {
    finishParagraph(true);
    content_->paragraphs.push_back(Paragraph{});
    ++rowCells_;
    cellHasText_ = false;
}

void Parser::endRow() {
    // Tested before anything changes, so text typed after the last \cell but before \row counts.
    const bool textAfterCells = !content_->paragraphs.back().spans.empty();
    // A \row outside any table only ends the paragraph.
    if (openTable_ < 0 && !state().inTable) {
        // No table to end: the row ends the paragraph, as it always did.
        endParagraph();
        return;
    }
    // Text after the row's last cell is one more cell.
    if (textAfterCells)
        endCell();
    closeRow();
}

void Parser::closeRow() {
    // Paragraphs ended inside a cell without its \cell still count as one more cell; a row with no
    // cells is not recorded.
    const int cells = rowCells_ + (cellHasText_ ? 1 : 0);
    if (cells > 0 && openTable_ >= 0)
        tables_[std::size_t(openTable_)].push_back(ReadRow{row_, cells});
    rowCells_ = 0;
    cellHasText_ = false;
}

void Parser::closeTable() {
    closeRow();
    openTable_ = -1;
}

void Parser::finishTables() {
    auto& paragraphs = content_->paragraphs;
    content_->tables.resize(tables_.size());
    // A row counts every cell that holds a paragraph.
    for (Paragraph& p : paragraphs) {
        if (p.place.table < 0)
            continue;
        auto& rows = tables_[std::size_t(p.place.table)];
        if (rows.empty()) {
            p.place.table = -1; // a cell whose row never came: a paragraph after all
            continue;
        }
        p.place.row = std::min(p.place.row, int(rows.size()) - 1);
        ReadRow& row = rows[std::size_t(p.place.row)];
        row.cells = std::max(row.cells, p.place.cell + 1);
    }
    // buildTable fills each Content table from its rows and reports false when the table cannot be
    // laid out.
    std::vector<bool> built(tables_.size());
    for (std::size_t i = 0; i < tables_.size(); ++i)
        built[i] = buildTable(tables_[i], content_->tables[i]);
    // A table too large to lay out keeps its text, as paragraphs.
    for (Paragraph& p : paragraphs)
        if (p.place.table >= 0 && !built[std::size_t(p.place.table)])
            p.place = CellPlace{};
}

void Parser::fontTableWord(std::string_view w, const Token& t) {
    if (const auto it = characterWords().find(w); it != characterWords().end()) {
        fontNameText(QChar(it->second));
    } else if (w == "f") {
        finishFont();
        font_ = FontBuilder{};
        font_.active = true;
        font_.index = t.parameter;
    } else if (w == "fcharset") {
        font_.charset = t.parameter;
    } else if (w == "cpg") {
        font_.codePage = t.parameter;
    }
}

// A character of an entry's name given by a control word or symbol, or by \uN: read as in the body.
void Parser::fontNameText(QChar c) {
    // A character outside any entry, such as one between entries, is dropped.
    if (!font_.active)
        return;
    // The bytes read so far are decoded first, so the name keeps its characters in file order.
    font_.decodePending(ansiCodePage_);
    font_.name += c;
}

void Parser::finishFont() {
    if (!font_.active)
        return;
    font_.decodePending(ansiCodePage_);
    // try_emplace keeps the first entry for an index: a later \f0 changes nothing. The code page
    // is fixed here, with the \ansicpg in force at this point.
    fonts_.try_emplace(font_.index, FontEntry{cleanFontName(font_.name), font_.entryCodePage(ansiCodePage_)});
    font_.active = false;
}

void Parser::colorTableWord(std::string_view w, const Token& t) {
    // Components are clamped to 0..255: \red300 is read as 255.
    const int value = std::clamp(t.parameter, 0, 255);
    if (w == "red")
        color_.red = value;
    else if (w == "green")
        color_.green = value;
    else if (w == "blue")
        color_.blue = value;
}

void Parser::finishColor() {
    // A table without the closing ';' still has its last colour.
    if (color_.red >= 0 || color_.green >= 0 || color_.blue >= 0) {
        // A component the entry left out counts as 0.
        colors_.push_back(qRgb(std::max(color_.red, 0), std::max(color_.green, 0), std::max(color_.blue, 0)));
        color_ = ColorBuilder{};
    }
}

void Parser::pictureWord(std::string_view w, const Token& t) {
    const int p = t.parameter;
    // \picw and \pich give the picture's own size; \picwgoal and \pichgoal give the shown size in
    // twips; the scales are percentages of it.
    if (w == "picw")
        picture_.widthPixels = p;
    else if (w == "pich")
        picture_.heightPixels = p;
    else if (w == "picwgoal")
        picture_.goalWidth = p;
    else if (w == "pichgoal")
        picture_.goalHeight = p;
    else if (w == "picscalex")
        picture_.scaleX = p;
    else if (w == "picscaley")
        picture_.scaleY = p;
}

void Parser::controlSymbol(int c) {
    GroupState& s = state();
    // \* only marks the group; the next control word decides whether the group is skipped.
    if (c == '*') {
        s.ignorable = true;
        return;
    }
    if (const auto ch = symbolCharacter(c)) {
        // Escaped characters count only in the body and in font names; elsewhere they are dropped.
        if (s.destination == Destination::Body)
            appendText(QString(QChar(*ch)));
        else if (s.destination == Destination::FontTable)
            fontNameText(QChar(*ch));
    } else if (c == '\n' && s.destination == Destination::Body) {
        flushBytes();
        endParagraph();
    }
}

bool Parser::textBytes(std::string_view bytes) {
    GroupState& s = state();
    switch (s.destination) {
    case Destination::Body:
        appendBytes(bytes);
        return true;
    case Destination::FontTable:
        for (char ch : bytes) {
            // Inside the font table a ';' ends the entry, and any other byte waits, undecoded, for
            // the entry's code page.
            if (ch == ';')
                finishFont();
            else if (font_.active)
                font_.pendingBytes.append(ch);
        }
        return true;
    case Destination::ColorTable:
        for (char ch : bytes)
            if (ch == ';') {
                // Each ';' adds an entry: a ';' with no components before it, as RTF writes entry
                // 0, gives the automatic colour.
                colors_.push_back(
                    color_.red < 0 && color_.green < 0 && color_.blue < 0
                        ? std::optional<QRgb>()
                        : qRgb(std::max(color_.red, 0), std::max(color_.green, 0), std::max(color_.blue, 0)));
                color_ = ColorBuilder{};
            }
        return true;
    case Destination::Picture:
        return pictureData(bytes);
    case Destination::ShapeName:
        // A property name is collected only while it stays within 64 bytes; a longer name never
        // matches "pib".
        if (shapeProperty_.size() + bytes.size() <= 64)
            shapeProperty_.append(bytes);
        return true;
    default:
        return true;
    }
}

bool Parser::hexByte(int byte) {
    GroupState& s = state();
    // A \'xx in the body joins the raw bytes and is decoded together with its neighbours, so a
    // double-byte character split over two escapes is read as one.
    if (s.destination == Destination::Body) {
        const char b = static_cast<char>(byte);
        appendBytes(std::string_view(&b, 1));
    } else if (s.destination == Destination::FontTable && font_.active) {
        font_.pendingBytes.append(static_cast<char>(byte));
    }
    return true;
}

bool Parser::binary(std::string_view bytes) {
    // \bin data counts only inside a picture, under the same byte cap as hex data.
    if (state().destination != Destination::Picture)
        return true;
    if (picture_.bytes.size() + qsizetype(bytes.size()) > Pictures::kMaxBytes)
        return fail(QStringLiteral("The file holds a picture that is too large."));
    picture_.bytes.append(bytes.data(), qsizetype(bytes.size()));
    return true;
}

void Parser::unicode(std::int32_t value) {
    GroupState& s = state();
    skipCount_ = s.unicodeSkip;
    // Writers give code units above 32767 either as they are or as negative 16-bit numbers.
    if (value < 0)
        value += 65536;
    if (value < 0 || value > 0xFFFF)
        return;
    const QChar ch(static_cast<char16_t>(value));
    if (s.destination == Destination::Body) {
        appendText(QString(ch));
    } else if (s.destination == Destination::FontTable) {
        fontNameText(ch);
    }
}

int Parser::currentCodePage() const {
    // Text in a font missing from the table is decoded with the document's ANSI code page.
    const auto it = fonts_.find(state().chars.font);
    return it != fonts_.end() ? it->second.codePage : ansiCodePage_;
}

void Parser::appendBytes(std::string_view bytes) {
    const int codePage = currentCodePage();
    // Bytes of two code pages are never decoded together: a change decodes what came under the
    // previous one.
    if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_)
        flushBytes();
    pendingCodePage_ = codePage;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // A tab is written as text at its place; appendText decodes the earlier bytes first, so
        // the order holds. Other bytes below 0x20, such as the file's own line breaks, are
        // dropped.
        if (b == '\t')
            appendText(QStringLiteral("\t"));
        else if (b >= 0x20)
            pendingBytes_.append(ch);
    }
}

void Parser::flushBytes() {
    if (pendingBytes_.isEmpty())
        return;
    const QByteArray bytes = std::exchange(pendingBytes_, QByteArray());
    appendText(CodePage::decode(bytes, pendingCodePage_));
}

CharStyle Parser::resolvedStyle(const CharState& chars) const {
    CharStyle style;
    // An entry whose name is nothing names no font: the file's default font stands in, as for an unknown one.
    auto font = fonts_.find(chars.font);
    // An unknown font index falls back to \deff as well; when neither is in the table, the style
    // names no font.
    if (font == fonts_.end() || font->second.name.isEmpty())
        font = fonts_.find(defaultFont_);
    if (font != fonts_.end())
        style.fontName = font->second.name;
    style.halfPoints = chars.halfPoints;
    style.bold = chars.bold;
    style.italic = chars.italic;
    style.underline = chars.underline;
    // Index 0, a negative index or one past the table's end leaves the colour empty, which is the
    // automatic colour.
    if (chars.color > 0 && std::size_t(chars.color) < colors_.size())
        style.color = colors_[std::size_t(chars.color)];
    return style;
}

void Parser::appendText(const QString& text) {
    // Pending bytes come before the new text; the recursive call finds nothing pending and adds
    // them as text of their own.
    if (!pendingBytes_.isEmpty()) {
        const QByteArray bytes = std::exchange(pendingBytes_, QByteArray());
        appendText(CodePage::decode(bytes, pendingCodePage_));
    }
    const GroupState& s = state();
    // Hidden text (\v) is dropped here, after its pending bytes have been placed.
    if (s.chars.hidden || text.isEmpty())
        return;
    QString clean;
    clean.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Characters that would make structure in a document instead of text.
        if ((u < 0x20 && u != '\t') || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1 || u == 0x2029 ||
            u == 0xFEFF)
            continue;
        clean += ch;
    }
    if (clean.isEmpty())
        return;
    Paragraph& paragraph = content_->paragraphs.back();
    const CharStyle style = resolvedStyle(s.chars);
    // Text continues the last span when that span is text of the same style; a picture span never
    // grows.
    if (!paragraph.spans.empty() && !paragraph.spans.back().picture && paragraph.spans.back().style == style)
        paragraph.spans.back().text += clean;
    else
        paragraph.spans.push_back(Span{clean, style, nullptr});
}

void Parser::endParagraph() {
    // The group's inTable flag decides whether the paragraph just ended belongs to a cell.
    finishParagraph(state().inTable);
    content_->paragraphs.push_back(Paragraph{});
}

void Parser::finishParagraph(bool inCell) {
    flushBytes();
    Paragraph& paragraph = content_->paragraphs.back();
    // A paragraph takes the alignment, spacing and mark format in force at its end, not at its
    // start.
    paragraph.alignment = state().alignment;
    paragraph.format = state().paragraph;
    paragraph.markStyle = resolvedStyle(state().chars);
    if (inCell) {
        // Cells keep their paragraphs together; a page breaks before the table, not in it.
        paragraph.format.pageBreakBefore = false;
        // The first cell paragraph after a non-table paragraph opens a new table. Its row index is
        // the count of rows recorded so far, that is the row that closeRow will record next.
        if (openTable_ < 0) {
            openTable_ = int(tables_.size());
            tables_.emplace_back();
        }
        paragraph.place = CellPlace{openTable_, int(tables_[std::size_t(openTable_)].size()), rowCells_};
        cellHasText_ = true;
    } else {
        // A paragraph outside the table ends it, with a row whose end the file left out.
        closeTable();
        // A \page or \sect read since the last paragraph outside a table breaks the page before
        // this one.
        if (pageBreakDue_ || sectionBreakDue_)
            paragraph.format.pageBreakBefore = true;
        pageBreakDue_ = sectionBreakDue_ = false;
    }
    // A surrogate left without its partner cannot be shown or saved.
    for (Span& span : paragraph.spans) {
        QString& text = span.text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A valid pair is stepped over whole, and a lone surrogate becomes U+FFFD.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
    }
}

bool Parser::pictureData(std::string_view bytes) {
    PictureState& p = picture_;
    // Two hex digits make one byte, and blanks between them are skipped. A last lone digit is lost
    // when the group closes, because finishPicture resets picture_.
    for (char ch : bytes) {
        int value;
        if (ch >= '0' && ch <= '9')
            value = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            value = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            value = ch - 'A' + 10;
        else if (ch == ' ' || ch == '\t')
            continue;
        else
            return fail(QStringLiteral("The file is damaged: a picture in it holds data that is not "
                                       "hexadecimal."));
        if (p.highNibble < 0) {
            p.highNibble = value;
        } else {
            // The cap is checked before each byte is added, so the buffer never grows past
            // kMaxBytes.
            if (p.bytes.size() >= Pictures::kMaxBytes)
                return fail(QStringLiteral("The file holds a picture that is too large."));
            p.bytes.append(static_cast<char>(p.highNibble * 16 + value));
            p.highNibble = -1;
        }
    }
    return true;
}

bool Parser::finishPicture(const GroupState& pictureGroup) {
    // picture_ is reset at once, so the next \pict starts empty even when this one is dropped.
    PictureState p = std::exchange(picture_, PictureState{});
    const Destination where = state().destination;
    // Only pictures whose group sits in the body or in a shape instance are kept; one inside a
    // skipped group is dropped.
    if (where != Destination::Body && where != Destination::ShapeInstance)
        return true;
    const QByteArray format = Pictures::formatOf(p.bytes);
    if (format.isEmpty())
        return true; // metafiles and device-dependent bitmaps: the writer also gave a PNG or JPEG, or none
    QSize pixels;
    // A picture over the size limits fails the whole read; one whose size cannot be read is
    // dropped.
    switch (Pictures::probe(p.bytes, pixels)) {
    case Pictures::Decoded::TooLarge:
        return fail(QStringLiteral("The file holds a picture that is too large."));
    case Pictures::Decoded::Unsupported:
        return true;
    case Pictures::Decoded::Ok:
        break;
    }
    auto scaled = [](int goalTwips, int natural, int scale) {
        // A goal of 1440 twips at scale 50 gives 1440 × 50 / 100 / 15 = 48 px; with no goal, 200
        // pixels at scale 100 stay 200. The result is kept within 1..kMaxSide.
        const qint64 twips = goalTwips > 0 ? qint64(goalTwips) : qint64(natural) * 15;
        const qint64 shown = twips * (scale > 0 ? scale : 100) / 100 / 15;
        return int(std::clamp<qint64>(shown, 1, Pictures::kMaxSide));
    };
    auto picture = std::make_shared<Picture>();
    picture->bytes = p.bytes;
    picture->format = format;
    picture->pixels = pixels;
    picture->size =
        QSize(scaled(p.goalWidth, pixels.width(), p.scaleX), scaled(p.goalHeight, pixels.height(), p.scaleY));
    if (where == Destination::ShapeInstance) {
        // A shape's own picture; its fill and the like are no picture of the document.
        if (!shapeProperty_.empty() && shapeProperty_ != "pib")
            return true;
        shapeHasPicture_ = true;
    }
    if (pictureGroup.chars.hidden)
        return true;
    // The picture joins the current paragraph as its own span, in the format of its group.
    content_->paragraphs.back().spans.push_back(Span{QString(), resolvedStyle(pictureGroup.chars), picture});
    return true;
}

} // namespace

bool Reader::parse(const QByteArray& bytes) {
    // The content and error of an earlier parse are cleared first, so a failed parse leaves an
    // empty Content and a message.
    content_ = Content{};
    error_.clear();
    // Files over kMaxFileBytes are refused before any token is read.
    if (bytes.size() > kMaxFileBytes) {
        error_ = QStringLiteral("The file is too large to open.");
        return false;
    }
    Parser parser;
    if (!parser.run(std::string_view(bytes.constData(), std::size_t(bytes.size())), content_, error_)) {
        content_ = Content{};
        return false;
    }
    return true;
}

bool Reader::read(const QByteArray& bytes, QTextDocument* document) {
    // The document is changed only after the whole file has been read without error; on failure it
    // stays as it was.
    if (!parse(bytes))
        return false;
    apply(content_, document);
    return true;
}

} // namespace Rtf
