#include "editor/rtf/RtfWriter.h"

#include "editor/rtf/RtfPicture.h"
#include "platform/TextCodec.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <algorithm>
#include <optional>

namespace Rtf {

namespace {

struct RunStyle {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0; // index in the colour table; 0 is the automatic colour

    bool operator==(const RunStyle&) const = default;
};

// The family word and pitch that tell a word processor without the font what to use instead.
QByteArray familyWords(const QString& name) {
    if (name == QLatin1String("Courier New") || name == QLatin1String("Liberation Mono"))
        return "\\fmodern\\fprq1";
    if (name == QLatin1String("Times New Roman") || name == QLatin1String("Liberation Serif"))
        return "\\froman\\fprq2";
    if (name == QLatin1String("Arial") || name == QLatin1String("Liberation Sans"))
        return "\\fswiss\\fprq2";
    return "\\fnil";
}

class Writer {
public:
    explicit Writer(const QTextDocument& document)
        : document_(document), defaultFont_(document.defaultFont()) {
        fontIndex(defaultFont_.family()); // \deff0
    }

    QByteArray write() {
        body_.reserve(document_.characterCount() * 2 + 4096);
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            writeBlock(block);

        QByteArray out;
        out.reserve(body_.size() + 1024);
        out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + familyWords(fonts_[i]) + "\\fcharset0 ";
            appendFontName(out, fonts_[i]);
            out += ";}";
        }
        out += "}\n{\\colortbl;";
        for (QRgb rgb : colors_)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) +
                   "\\blue" + QByteArray::number(qBlue(rgb)) + ";";
        out += "}\n";
        out += body_;
        out += "}\n";
        return out;
    }

private:
    int fontIndex(const QString& family) {
        const auto it = fontIndexes_.constFind(family);
        if (it != fontIndexes_.constEnd())
            return *it;
        const int index = int(fonts_.size());
        fonts_.append(family);
        fontIndexes_.insert(family, index);
        return index;
    }

    int colorIndex(QRgb rgb) {
        const auto it = colorIndexes_.constFind(rgb);
        if (it != colorIndexes_.constEnd())
            return *it;
        colors_.append(rgb);
        const int index = int(colors_.size());
        colorIndexes_.insert(rgb, index);
        return index;
    }

    RunStyle styleOf(const QTextCharFormat& format) {
        RunStyle style;
        QString family;
        if (format.hasProperty(QTextFormat::FontFamilies))
            family = format.fontFamilies().toStringList().value(0);
        style.font = fontIndex(family.isEmpty() ? defaultFont_.family() : family);

        double points = defaultFont_.pointSizeF();
        if (format.hasProperty(QTextFormat::FontPointSize))
            points = format.fontPointSize();
        else if (format.hasProperty(QTextFormat::FontPixelSize))
            points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
        if (points <= 0)
            points = 12;
        style.halfPoints = std::clamp(int(std::lround(points * 2)), 2, 3276);

        style.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                                 : defaultFont_.bold();
        style.italic =
            format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont_.italic();
        style.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                                  format.hasProperty(QTextFormat::FontUnderline)
                              ? format.fontUnderline()
                              : defaultFont_.underline();
        const QBrush foreground = format.foreground();
        if (foreground.style() != Qt::NoBrush)
            style.color = colorIndex(foreground.color().rgb() & 0xFFFFFF);
        return style;
    }

    void word(const char* controlWord, std::optional<int> parameter = std::nullopt) {
        body_ += '\\';
        body_ += controlWord;
        if (parameter)
            body_ += QByteArray::number(*parameter);
        delimiterDue_ = true;
    }

    void switchTo(const RunStyle& style) {
        const bool all = !current_;
        const RunStyle before = current_.value_or(RunStyle{});
        if (all || style.font != before.font)
            word("f", style.font);
        if (all || style.halfPoints != before.halfPoints)
            word("fs", style.halfPoints);
        if (all || style.bold != before.bold)
            style.bold ? word("b") : word("b", 0);
        if (all || style.italic != before.italic)
            style.italic ? word("i") : word("i", 0);
        if (all || style.underline != before.underline)
            style.underline ? word("ul") : word("ulnone");
        if (all || style.color != before.color)
            word("cf", style.color);
        current_ = style;
    }

    void literal(char c) {
        if (delimiterDue_) {
            body_ += ' ';
            delimiterDue_ = false;
        }
        body_ += c;
    }

    void escaped(QByteArray& out, const QString& text, bool inFontTable) {
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u >= 0x20 && u < 0x7F) {
                if (u == '\\' || u == '{' || u == '}') {
                    out += '\\';
                    out += char(u);
                    delimiterDue_ = false;
                } else if (u == ';' && inFontTable) {
                    continue; // ends a name; no name needs it
                } else if (&out == &body_) {
                    literal(char(u));
                } else {
                    out += char(u);
                }
                continue;
            }
            delimiterDue_ = false;
            if (u == '\t') {
                out += "\\tab ";
            } else if (u == 0x2028) {
                out += "\\line ";
            } else if (u == 0x00A0) {
                out += "\\~";
            } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
                continue;
            } else if (u > 0x7F && Cp1252::canEncode(ch)) {
                static const char hex[] = "0123456789abcdef";
                const QByteArray byte = Cp1252::encode(QString(ch));
                const auto b = static_cast<unsigned char>(byte[0]);
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                // \uN counts in signed 16 bits; surrogate pairs go as two units, each with its stand-in.
                out += "\\u" + QByteArray::number(int(static_cast<std::int16_t>(u))) + "?";
            }
        }
    }

    void appendFontName(QByteArray& out, const QString& name) { escaped(out, name, true); }

    void writeBlock(const QTextBlock& block) {
        body_ += "\\pard";
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter)
            word("qc");
        else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
            word("qr");
        else if (alignment & Qt::AlignJustify)
            word("qj");
        else
            word("ql");

        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            empty = false;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                switchTo(styleOf(format));
                for (int i = 0; i < fragment.length(); ++i)
                    writePicture(format.toImageFormat());
                continue;
            }
            switchTo(styleOf(format));
            escaped(body_, fragment.text(), false);
        }
        // An empty line keeps its size through the format of its paragraph mark.
        if (empty)
            switchTo(styleOf(block.charFormat()));
        body_ += "\\par\n";
        delimiterDue_ = false;
    }

    void writePicture(const QTextImageFormat& format) {
        const Pictures::Stored picture = Pictures::stored(&document_, format.name());
        if (picture.bytes.isEmpty())
            return;
        QSize shown(int(std::lround(format.width())), int(std::lround(format.height())));
        if (shown.width() <= 0 || shown.height() <= 0)
            shown = picture.pixels;
        body_ += "{\\pict";
        body_ += picture.format == "jpeg" ? "\\jpegblip" : "\\pngblip";
        body_ += "\\picw" + QByteArray::number(picture.pixels.width());
        body_ += "\\pich" + QByteArray::number(picture.pixels.height());
        body_ += "\\picwgoal" + QByteArray::number(shown.width() * 15);
        body_ += "\\pichgoal" + QByteArray::number(shown.height() * 15);
        body_ += '\n';
        const QByteArray hex = picture.bytes.toHex();
        constexpr qsizetype kLine = 128;
        for (qsizetype i = 0; i < hex.size(); i += kLine) {
            body_.append(hex.constData() + i, std::min(kLine, hex.size() - i));
            body_ += '\n';
        }
        body_ += '}';
        delimiterDue_ = false;
    }

    const QTextDocument& document_;
    const QFont defaultFont_;
    QStringList fonts_;
    QHash<QString, int> fontIndexes_;
    QList<QRgb> colors_;
    QHash<QRgb, int> colorIndexes_;
    QByteArray body_;
    std::optional<RunStyle> current_;
    bool delimiterDue_ = false;
};

} // namespace

QByteArray write(const QTextDocument& document) {
    return Writer(document).write();
}

} // namespace Rtf
