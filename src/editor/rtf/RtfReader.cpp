#include "editor/rtf/RtfReader.h"

#include "editor/rtf/CodePage.h"
#include "editor/rtf/RtfPicture.h"
#include "editor/rtf/RtfTokenizer.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <map>
#include <unordered_map>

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
    ShapeInstance, // \shpinst: only a picture inside counts
    UnicodeChoice, // \upr: the ANSI copy is skipped, the \ud copy read
};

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
    int unicodeSkip = 1;
    bool ignorable = false; // \* seen: an unknown destination word makes the group Skip
};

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

struct FontBuilder {
    bool active = false;
    int index = 0;
    int charset = 0;
    int codePage = 0;
    QByteArray pendingBytes;
    QString name;
};

struct ColorBuilder {
    int red = -1, green = -1, blue = -1;
};

// Words that set the destination of the group they stand in.
const std::unordered_map<std::string_view, Destination>& destinationWords() {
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
        for (const char* skipped : {"stylesheet",
                                    "info",
                                    "header",
                                    "headerl",
                                    "headerr",
                                    "headerf",
                                    "footer",
                                    "footerl",
                                    "footerr",
                                    "footerf",
                                    "footnote",
                                    "annotation",
                                    "atnauthor",
                                    "atnid",
                                    "atndate",
                                    "atnref",
                                    "fldinst",
                                    "pn",
                                    "pnseclvl",
                                    "xe",
                                    "tc",
                                    "txe",
                                    "objdata",
                                    "objclass",
                                    "objname",
                                    "nonshppict",
                                    "nonesttables",
                                    "template",
                                    "revtbl",
                                    "listtable",
                                    "listoverridetable",
                                    "rsidtbl",
                                    "filetbl",
                                    "ftnsep",
                                    "ftnsepc",
                                    "ftncn",
                                    "aftnsep",
                                    "aftnsepc",
                                    "aftncn",
                                    "generator",
                                    "pgdsctbl",
                                    "themedata",
                                    "colorschememapping",
                                    "datastore",
                                    "latentstyles",
                                    "xmlnstbl",
                                    "mmathPr",
                                    "userprops",
                                    "docvar",
                                    "bkmkstart",
                                    "bkmkend",
                                    "picprop",
                                    "blipuid",
                                    "falt",
                                    "panose",
                                    "fname",
                                    "shptxt",
                                    "ftnalt",
                                    "private",
                                    "comment",
                                    "title",
                                    "subject",
                                    "author",
                                    "operator",
                                    "keywords",
                                    "doccomm",
                                    "company",
                                    "category",
                                    "manager",
                                    "hlinkbase",
                                    "pntxta",
                                    "pntxtb",
                                    "formfield",
                                    "datafield",
                                    "sp",
                                    "sn",
                                    "sv",
                                    "wgrffmtfilter",
                                    "fchars",
                                    "lchars"})
            w[skipped] = Destination::Skip;
        return w;
    }();
    return words;
}

// Words that stand for one character.
const std::unordered_map<std::string_view, char16_t>& characterWords() {
    static const std::unordered_map<std::string_view, char16_t> words = {
        {"tab", u'\t'},      {"line", 0x2028},    {"emdash", 0x2014},    {"endash", 0x2013},
        {"lquote", 0x2018},  {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
        {"bullet", 0x2022},  {"emspace", 0x2003}, {"enspace", 0x2002},   {"qmspace", 0x2005},
        {"zwj", 0x200D},     {"zwnj", 0x200C},    {"zwbo", 0x200B},      {"ltrmark", 0x200E},
        {"rtlmark", 0x200F},
    };
    return words;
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

    bool fail(const QString& message) {
        error_ = message;
        return false;
    }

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
    void colorTableWord(std::string_view w, const Token& t);
    void pictureWord(std::string_view w, const Token& t);

    // Body text
    void appendBytes(std::string_view bytes);
    void appendText(const QString& text);
    void flushBytes();
    void endParagraph();
    void finishParagraph();
    int currentCodePage() const;
    CharStyle resolvedStyle(const CharState& chars) const;

    // Tables and pictures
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

    int skipCount_ = 0;    // characters still to skip after \uN
    int pendingCells_ = 0; // cell ends whose tab is due before the next text of the row
    QByteArray pendingBytes_;
    int pendingCodePage_ = CodePage::Ansi;
    bool finished_ = false;
};

bool Parser::run(std::string_view input, Content& content, QString& error) {
    content_ = &content;
    content.paragraphs.assign(1, Paragraph{});
    Tokenizer tokenizer(input);

    Token t = tokenizer.next();
    if (t.kind != Kind::GroupOpen) {
        error = QStringLiteral("The file is not a Rich Text Format file.");
        return false;
    }
    Token first = tokenizer.next();
    if (first.kind != Kind::ControlWord || first.word != "rtf") {
        error = QStringLiteral("The file is not a Rich Text Format file.");
        return false;
    }
    stack_.push_back(GroupState{});

    bool ok = true;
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
    if (!ok) {
        error = error_;
        return false;
    }
    // The paragraph mark of the last paragraph leaves an empty one behind it, which is no paragraph.
    auto& paragraphs = content.paragraphs;
    if (paragraphs.size() > 1 && paragraphs.back().spans.empty())
        paragraphs.pop_back();
    return true;
}

bool Parser::openGroup() {
    if (int(stack_.size()) >= Reader::kMaxDepth)
        return fail(QStringLiteral("The file is damaged: its groups are nested too deeply."));
    GroupState child = state();
    child.ignorable = false;
    switch (child.destination) {
    case Destination::Picture:
    case Destination::ColorTable:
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
        // The document's own group: its last paragraph takes the format in force here.
        finishParagraph();
        finished_ = true;
        stack_.pop_back();
        return true;
    }
    stack_.pop_back();
    const Destination parent = state().destination;
    if (closing.destination == Destination::FontTable && parent != Destination::FontTable)
        finishFont();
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

    const auto& destinations = destinationWords();
    if (const auto it = destinations.find(w); it != destinations.end()) {
        flushBytes();
        Destination next = it->second;
        if (s.destination == Destination::Skip && next != Destination::Skip)
            return true; // nothing inside a skipped group is read
        if (s.destination == Destination::ShapeInstance && next != Destination::Picture)
            next = Destination::ShapeInstance;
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
    if (s.ignorable) {
        // An unknown destination that the file marked as safe to skip.
        s.ignorable = false;
        s.destination = Destination::Skip;
        return true;
    }

    switch (s.destination) {
    case Destination::Skip:
    case Destination::UnicodeChoice:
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
    const bool on = !t.hasParameter || t.parameter != 0;
    CharState& c = s.chars;

    if (const auto it = characterWords().find(w); it != characterWords().end()) {
        appendText(QString(QChar(it->second)));
        return;
    }
    flushBytes();
    if (w == "par" || w == "sect") {
        endParagraph();
    } else if (w == "cell" || w == "nestcell") {
        ++pendingCells_;
    } else if (w == "row" || w == "nestrow") {
        endParagraph();
    } else if (w == "plain") {
        c = CharState{};
        c.font = defaultFont_;
    } else if (w == "pard") {
        s.alignment = Qt::AlignLeft;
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
        if (t.hasParameter && t.parameter > 0)
            c.halfPoints = std::clamp(t.parameter, 2, 3276);
    } else if (w == "cf") {
        c.color = t.parameter;
    } else if (w == "deff") {
        defaultFont_ = t.parameter;
        if (c.font < 0)
            c.font = t.parameter;
    } else if (w == "ansicpg") {
        if (t.parameter > 0)
            ansiCodePage_ = t.parameter;
    } else if (w == "mac") {
        ansiCodePage_ = 10000;
    } else if (w == "pc") {
        ansiCodePage_ = 437;
    } else if (w == "pca") {
        ansiCodePage_ = 850;
    } else if (w == "shp") {
        shapeHasPicture_ = false;
    } else if (w == "shprslt") {
        // The stand-in a shape carries for readers without shapes; not needed when we read its picture.
        if (shapeHasPicture_)
            s.destination = Destination::Skip;
    }
}

void Parser::fontTableWord(std::string_view w, const Token& t) {
    if (w == "f") {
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

void Parser::finishFont() {
    if (!font_.active)
        return;
    const int codePage =
        font_.codePage > 0 ? font_.codePage : CodePage::fromCharset(font_.charset, ansiCodePage_);
    if (!font_.pendingBytes.isEmpty()) {
        font_.name += CodePage::decode(font_.pendingBytes, codePage);
        font_.pendingBytes.clear();
    }
    fonts_.try_emplace(font_.index, FontEntry{font_.name.trimmed(), codePage});
    font_.active = false;
}

void Parser::colorTableWord(std::string_view w, const Token& t) {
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
        colors_.push_back(qRgb(std::max(color_.red, 0), std::max(color_.green, 0), std::max(color_.blue, 0)));
        color_ = ColorBuilder{};
    }
}

void Parser::pictureWord(std::string_view w, const Token& t) {
    const int p = t.parameter;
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
    if (c == '*') {
        s.ignorable = true;
        return;
    }
    if (s.destination != Destination::Body) {
        if (s.destination == Destination::FontTable && (c == '\\' || c == '{' || c == '}'))
            font_.pendingBytes.append(char(c));
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        appendText(QString(QChar(c)));
        break;
    case '~':
        appendText(QString(QChar(0x00A0)));
        break;
    case '_':
        appendText(QString(QChar(0x2011)));
        break;
    case '-':
        appendText(QString(QChar(0x00AD)));
        break;
    case '\n':
        flushBytes();
        endParagraph();
        break;
    default:
        break;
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
            if (ch == ';')
                finishFont();
            else if (font_.active)
                font_.pendingBytes.append(ch);
        }
        return true;
    case Destination::ColorTable:
        for (char ch : bytes)
            if (ch == ';') {
                colors_.push_back(
                    color_.red < 0 && color_.green < 0 && color_.blue < 0
                        ? std::optional<QRgb>()
                        : qRgb(std::max(color_.red, 0), std::max(color_.green, 0), std::max(color_.blue, 0)));
                color_ = ColorBuilder{};
            }
        return true;
    case Destination::Picture:
        return pictureData(bytes);
    default:
        return true;
    }
}

bool Parser::hexByte(int byte) {
    GroupState& s = state();
    if (s.destination == Destination::Body) {
        const char b = static_cast<char>(byte);
        appendBytes(std::string_view(&b, 1));
    } else if (s.destination == Destination::FontTable && font_.active) {
        font_.pendingBytes.append(static_cast<char>(byte));
    }
    return true;
}

bool Parser::binary(std::string_view bytes) {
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
    } else if (s.destination == Destination::FontTable && font_.active) {
        if (!font_.pendingBytes.isEmpty()) {
            font_.name +=
                CodePage::decode(font_.pendingBytes, CodePage::fromCharset(font_.charset, ansiCodePage_));
            font_.pendingBytes.clear();
        }
        font_.name += ch;
    }
}

int Parser::currentCodePage() const {
    const auto it = fonts_.find(state().chars.font);
    return it != fonts_.end() ? it->second.codePage : ansiCodePage_;
}

void Parser::appendBytes(std::string_view bytes) {
    const int codePage = currentCodePage();
    if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_)
        flushBytes();
    pendingCodePage_ = codePage;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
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
    auto font = fonts_.find(chars.font);
    if (font == fonts_.end())
        font = fonts_.find(defaultFont_);
    if (font != fonts_.end())
        style.fontName = font->second.name;
    style.halfPoints = chars.halfPoints;
    style.bold = chars.bold;
    style.italic = chars.italic;
    style.underline = chars.underline;
    if (chars.color > 0 && std::size_t(chars.color) < colors_.size())
        style.color = colors_[std::size_t(chars.color)];
    return style;
}

void Parser::appendText(const QString& text) {
    if (!pendingBytes_.isEmpty()) {
        const QByteArray bytes = std::exchange(pendingBytes_, QByteArray());
        appendText(CodePage::decode(bytes, pendingCodePage_));
    }
    const GroupState& s = state();
    if (s.chars.hidden || text.isEmpty())
        return;
    QString clean;
    clean.reserve(text.size() + pendingCells_);
    for (; pendingCells_ > 0; --pendingCells_)
        clean += QLatin1Char('\t');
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
    if (!paragraph.spans.empty() && !paragraph.spans.back().picture && paragraph.spans.back().style == style)
        paragraph.spans.back().text += clean;
    else
        paragraph.spans.push_back(Span{clean, style, nullptr});
}

void Parser::endParagraph() {
    finishParagraph();
    content_->paragraphs.push_back(Paragraph{});
}

void Parser::finishParagraph() {
    flushBytes();
    pendingCells_ = 0;
    Paragraph& paragraph = content_->paragraphs.back();
    paragraph.alignment = state().alignment;
    paragraph.markStyle = resolvedStyle(state().chars);
    // A surrogate left without its partner cannot be shown or saved.
    for (Span& span : paragraph.spans) {
        QString& text = span.text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
    }
}

bool Parser::pictureData(std::string_view bytes) {
    PictureState& p = picture_;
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
            if (p.bytes.size() >= Pictures::kMaxBytes)
                return fail(QStringLiteral("The file holds a picture that is too large."));
            p.bytes.append(static_cast<char>(p.highNibble * 16 + value));
            p.highNibble = -1;
        }
    }
    return true;
}

bool Parser::finishPicture(const GroupState& pictureGroup) {
    PictureState p = std::exchange(picture_, PictureState{});
    const Destination where = state().destination;
    if (where != Destination::Body && where != Destination::ShapeInstance)
        return true;
    const QByteArray format = Pictures::formatOf(p.bytes);
    if (format.isEmpty())
        return true; // metafiles and device-dependent bitmaps: the writer also gave a PNG or JPEG, or none
    QSize pixels;
    switch (Pictures::probe(p.bytes, pixels)) {
    case Pictures::Decoded::TooLarge:
        return fail(QStringLiteral("The file holds a picture that is too large."));
    case Pictures::Decoded::Unsupported:
        return true;
    case Pictures::Decoded::Ok:
        break;
    }
    auto scaled = [](int goalTwips, int natural, int scale) {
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
    if (where == Destination::ShapeInstance)
        shapeHasPicture_ = true;
    if (pictureGroup.chars.hidden)
        return true;
    for (; pendingCells_ > 0; --pendingCells_)
        appendText(QStringLiteral("\t"));
    content_->paragraphs.back().spans.push_back(Span{QString(), resolvedStyle(pictureGroup.chars), picture});
    return true;
}

// Converts styles to formats, remembering the last one: runs of one style follow each other.
class FormatCache {
public:
    const QTextCharFormat& format(const CharStyle& style) {
        if (!valid_ || !(style == style_)) {
            style_ = style;
            valid_ = true;
            format_ = QTextCharFormat();
            if (!style.fontName.isEmpty())
                format_.setFontFamilies({style.fontName});
            format_.setFontPointSize(style.halfPoints / 2.0);
            format_.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
            format_.setFontItalic(style.italic);
            format_.setFontUnderline(style.underline);
            if (style.color)
                format_.setForeground(QColor::fromRgb(*style.color));
        }
        return format_;
    }

private:
    bool valid_ = false;
    CharStyle style_;
    QTextCharFormat format_;
};

} // namespace

bool Reader::parse(const QByteArray& bytes) {
    content_ = Content{};
    error_.clear();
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
    if (!parse(bytes))
        return false;
    apply(content_, document);
    return true;
}

void apply(const Content& content, QTextDocument* document) {
    document->clear();
    Pictures::forget(document);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    FormatCache formats;
    bool first = true;
    for (const Paragraph& paragraph : content.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(paragraph.alignment);
        const QTextCharFormat mark = formats.format(paragraph.markStyle);
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(mark);
            first = false;
        } else {
            cursor.insertBlock(block, mark);
        }
        for (const Span& span : paragraph.spans) {
            if (span.picture) {
                QTextImageFormat image;
                image.merge(formats.format(span.style));
                image.setName(Pictures::add(document, span.picture->bytes));
                image.setWidth(span.picture->size.width());
                image.setHeight(span.picture->size.height());
                cursor.insertImage(image);
            } else {
                cursor.insertText(span.text, formats.format(span.style));
            }
        }
    }
    cursor.endEditBlock();
}

} // namespace Rtf
