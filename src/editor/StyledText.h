#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What a generator hands to a worksheet window: pieces of text, each with the style values it changes.
// The window appends them in order with RichTextDocument::AppendStyledText; a value left unset keeps what
// the text before it left, as in the rich-text control.

// Paragraph alignment as the rich-text control numbers it.
namespace Alignment {
constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Centre = 2;
} // namespace Alignment

struct TextStyle {
    std::optional<QString> fontName;
    std::optional<double> fontSize; // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::uint32_t> color; // 0x00BBGGRR
    std::optional<int> alignment;       // Alignment::Left, Right or Centre

    bool operator==(const TextStyle&) const = default;
};

// A style built value by value, for the runs of a generator: Style().font(kCourier, 10).bold(true).
struct Style {
    TextStyle s;
    Style& family(const QString& name) {
        s.fontName = name;
        return *this;
    }
    Style& font(const QString& name, double size) {
        s.fontName = name;
        s.fontSize = size;
        return *this;
    }
    Style& size(double points) {
        s.fontSize = points;
        return *this;
    }
    Style& bold(bool on) {
        s.bold = on;
        return *this;
    }
    Style& italic(bool on) {
        s.italic = on;
        return *this;
    }
    Style& underline(bool on) {
        s.underline = on;
        return *this;
    }
    // Bold, italic and underline off.
    Style& regular() { return bold(false).italic(false).underline(false); }
    Style& align(int alignment) {
        s.alignment = alignment;
        return *this;
    }
    operator TextStyle() const { return s; }
};

struct StyledRun {
    QString text; // line breaks as single line feeds
    TextStyle style;

    bool operator==(const StyledRun&) const = default;
};

using StyledText = std::vector<StyledRun>;

// The plain text of a run sequence, as the document's Text would read after appending it.
inline QString plainText(const StyledText& runs) {
    QString text;
    for (const StyledRun& run : runs)
        text += run.text;
    return text;
}
