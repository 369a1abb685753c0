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
