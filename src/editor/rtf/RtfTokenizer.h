#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

// Splits RTF bytes into groups, control words, control symbols, \'xx bytes, plain text and \bin data.
// Line ends in the file carry no meaning and are dropped. Malformed input gives an Error token with a
// sentence for the user; nothing is read past it.
namespace Rtf {

struct Token {
    enum class Kind { GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text, Binary, End, Error };
    Kind kind = Kind::End;
    std::string_view word; // ControlWord: the letters; Text and Binary: the bytes
    bool hasParameter = false;
    std::int32_t parameter = 0; // ControlWord; HexByte: the byte; ControlSymbol: the character
    QString error;
};

class Tokenizer {
public:
    explicit Tokenizer(std::string_view input) : input_(input) {}
    Token next();
    // How far the tokenizer has read, for messages.
    std::size_t offset() const { return pos_; }

private:
    Token controlWord();
    Token controlSymbol();
    Token text();
    static Token error(const QString& message);

    std::string_view input_;
    std::size_t pos_ = 0;
};

} // namespace Rtf
