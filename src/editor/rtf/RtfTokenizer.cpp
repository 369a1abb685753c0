/*
 * Turns RTF bytes into tokens one at a time. next() skips line ends, turns braces into group
 * tokens, and sends each backslash on to controlWord() or controlSymbol(); any other byte starts
 * text(). A token's word is a view into the input, so the input must outlive every token taken
 * from it. pos_ only moves forward, and when an Error token comes back, offset() tells how far
 * reading got.
 */
#include "editor/rtf/RtfTokenizer.h"

namespace Rtf {

namespace {

// Longer control words and parameters than any writer uses mean a damaged file.
constexpr std::size_t kMaxWordLength = 32;
// A parameter may have up to this many digits; ten digits still fit in 64 bits (9999999999), so
// the 32-bit range is checked once all of them are read.
constexpr std::size_t kMaxDigits = 10;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Gives -1 for a byte that is not a hex digit, so the caller rejects both digits of a \'xx with
// one test.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Token Tokenizer::error(const QString& message) {
    Token t;
    t.kind = Token::Kind::Error;
    t.error = message;
    return t;
}

// The loop only goes round again for line ends; every other byte returns a token. Past the end of
// the input a default Token comes back, whose kind is End, and further calls keep giving End.
Token Tokenizer::next() {
    while (pos_ < input_.size()) {
        const char c = input_[pos_];
        if (c == '\r' || c == '\n') {
            ++pos_;
            continue;
        }
        if (c == '{') {
            ++pos_;
            return Token{Token::Kind::GroupOpen, {}, false, 0, {}};
        }
        if (c == '}') {
            ++pos_;
            return Token{Token::Kind::GroupClose, {}, false, 0, {}};
        }
        if (c == '\\') {
            ++pos_;
            if (pos_ >= input_.size())
                return error(QStringLiteral("The file ends in the middle of a control word."));
            // A letter after the backslash starts a control word; anything else, including a
            // digit, a space or a line end, is a control symbol.
            return isLetter(input_[pos_]) ? controlWord() : controlSymbol();
        }
        return text();
    }
    return Token{};
}

// Reads letters, an optional '-' and digits, then one delimiting blank; for "\fs24 Hello" this
// gives word "fs" and parameter 24, and leaves pos_ at the 'H'.
Token Tokenizer::controlWord() {
    const std::size_t start = pos_;
    while (pos_ < input_.size() && isLetter(input_[pos_]))
        ++pos_;
    // The letters are all read before the length is checked, so the message comes with pos_ past
    // the whole word.
    if (pos_ - start > kMaxWordLength)
        return error(QStringLiteral("The file holds a control word that is too long."));
    Token t;
    t.kind = Token::Kind::ControlWord;
    t.word = input_.substr(start, pos_ - start);

    bool negative = false;
    // A '-' counts as a sign only when a digit follows it: in "\b-x" the word "b" has no parameter
    // and the '-' starts the next text.
    if (pos_ + 1 < input_.size() && input_[pos_] == '-' && isDigit(input_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < input_.size() && isDigit(input_[pos_])) {
        const std::size_t digitsStart = pos_;
        std::int64_t value = 0;
        while (pos_ < input_.size() && isDigit(input_[pos_])) {
            // Checked before the digit is added, so an eleventh digit is refused before the value
            // can grow further.
            if (pos_ - digitsStart >= kMaxDigits)
                return error(QStringLiteral("The file holds a number that is too large."));
            value = value * 10 + (input_[pos_] - '0');
            ++pos_;
        }
        if (negative)
            value = -value;
        // The sign is applied first, so "-2147483648" is accepted while "2147483648" is refused.
        if (value > INT32_MAX || value < INT32_MIN)
            return error(QStringLiteral("The file holds a number that is too large."));
        t.hasParameter = true;
        t.parameter = static_cast<std::int32_t>(value);
    }
    // One blank ends a control word and belongs to it.
    if (pos_ < input_.size() && input_[pos_] == ' ')
        ++pos_;

    // \bin with a parameter is not returned itself: the next N bytes, after the delimiting blank
    // already skipped, come back as one Binary token. Without a parameter \bin is an ordinary
    // control word.
    if (t.word == "bin" && t.hasParameter) {
        // Comparing N with the bytes that are left, rather than adding N to pos_, keeps the test
        // from wrapping around.
        if (t.parameter < 0 || std::size_t(t.parameter) > input_.size() - pos_)
            return error(QStringLiteral("The file ends in the middle of binary data."));
        Token data;
        data.kind = Token::Kind::Binary;
        data.word = input_.substr(pos_, std::size_t(t.parameter));
        pos_ += std::size_t(t.parameter);
        return data;
    }
    return t;
}

Token Tokenizer::controlSymbol() {
    const char c = input_[pos_++];
    // \'xx takes exactly two hex digits of either case: "\'e9" gives 14 * 16 + 9 = 233.
    if (c == '\'') {
        if (input_.size() - pos_ < 2)
            return error(QStringLiteral("The file ends in the middle of a character code."));
        const int high = hexValue(input_[pos_]);
        const int low = hexValue(input_[pos_ + 1]);
        if (high < 0 || low < 0)
            return error(QStringLiteral("The file holds a character code that is not hexadecimal."));
        pos_ += 2;
        Token t;
        t.kind = Token::Kind::HexByte;
        t.parameter = high * 16 + low;
        return t;
    }
    Token t;
    t.kind = Token::Kind::ControlSymbol;
    // A backslash before a line end is a paragraph mark.
    t.parameter = (c == '\r' || c == '\n') ? '\n' : static_cast<unsigned char>(c);
    return t;
}

// Stops at a brace, a backslash or a line end and keeps spaces. next() only calls it on a byte
// that is none of these, so the token always holds at least one byte.
Token Tokenizer::text() {
    const std::size_t start = pos_;
    while (pos_ < input_.size()) {
        const char c = input_[pos_];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n')
            break;
        ++pos_;
    }
    Token t;
    t.kind = Token::Kind::Text;
    t.word = input_.substr(start, pos_ - start);
    return t;
}

} // namespace Rtf
