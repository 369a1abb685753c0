/*
 * Converts between QString and single-byte text in the code page. Bytes 0x80 to 0x9F go through
 * kHighControls, and every other byte is the character of the same number. byteFor is the reverse
 * look-up that encode and canEncode share.
 */
#include "platform/TextCodec.h"

#include <array>

namespace {

// 0x80 to 0x9F; the others are the Latin-1 characters of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(QChar c) {
    const char16_t u = c.unicode();
    // Codes below 0x80 and from 0xA0 to 0xFF pass through unchanged. Other characters are searched
    // for in the table, and the entry at index i gives byte 0x80 + i, so index 3 gives 0x83. -1
    // marks a character with no byte.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u)
            return int(0x80 + i);
    return -1;
}

} // namespace

namespace Cp1252 {

QString decode(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kHighControls[b - 0x80]) : QChar(b));
    }
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = byteFor(c);
        bytes.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return bytes;
}

bool canEncode(QChar c) {
    return byteFor(c) >= 0;
}

bool canEncode(const QString& text) {
    for (QChar c : text)
        if (!canEncode(c))
            return false;
    return true;
}

} // namespace Cp1252
