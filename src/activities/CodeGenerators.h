#pragma once

#include "activities/WordSheet.h"
#include "editor/StyledText.h"
#include "state/Module1.h"

#include <array>
#include <cstdint>

class RandomSource;

// The generators of the secret-code family (secret code, coded riddles, crypto-quip) as plain functions over
// a plain sheet: one letter code for the 26 letters, written as bracketed numbers ([7]) or, in the
// crypto-quip, as substitute letters (code 7 gives G).

// Entry k (1 to 26) is the code number of the k-th letter (A = 1); entry 0 is not used and stays 0.
using CodeKeyTable = std::array<std::int16_t, 27>;

// A new random code: entries 1 to 26 hold each of the numbers 1 to 26 once, every permutation equally likely.
// A letter may keep its own number. Reseeds once.
CodeKeyTable MakeCodeKey(RandomSource& random);

// The letter as the code reads it: upper-cased where the program's 8-bit files hold the capital, else as it
// is (so a foreign letter stays readable and keeps its place).
QChar CodeUpper(QChar c);
// A letter A to Z (after CodeUpper); its position in the alphabet 1 to 26, else 0.
int CodeLetterNumber(QChar c);

// The coded form of `text`: letters (either case) by their code, blanks doubled, everything else upper-cased
// and uncoded. `substituteLetters` writes the crypto-quip's letters, otherwise bracketed numbers.
QString EncodeText(const QString& text, const CodeKeyTable& key, bool substituteLetters);

// How many different letters A to Z `answer` holds, either case counted as one.
int CodeLetterCount(const QString& answer);

// The crypto-quip hint line of `answer`: six blanks, "Hint: ", then two different letters X and Y of the
// answer each beside the substitute letter that stands for it ("Hint: Q = T and B = O"). X and Y are drawn
// as drawing two positions of the answer does (the second never the first's letter), until both are letters
// A to Z; a letter that occurs more often is more likely. Does not reseed. An answer with only one
// different letter gets the hint of that one letter; one with none gets "Hint:" alone. Always ends.
QString MakeHint(const QString& answer, const CodeKeyTable& key, RandomSource& random);

// The key table's entries: for each code number 1 to 26 its letter, " 7=G" padded to 10 characters, six to
// a line; four lines of six entries and a fifth of two, each line ended by a line feed.
QString CodeKeyText(const CodeKeyTable& key);

// What one coded sheet is composed from and what composing it hands back: the words, marks and item order
// of the secret code (WordSheet; worksheetOrder gets the list index of each item's word), or the collected
// riddles of the coded riddles and the crypto-quip.
struct CodeSheet : WordSheet {
    int activityKind = ActivityKindValue::SecretCode; // 5 secret code, 7 coded riddles, 8 crypto-quip
    CodeKeyTable codeKey{};

    RiddleTexts riddleQuestions{}; // entries 1..riddleCount
    RiddleTexts riddleAnswers{};
    int riddleCount = 0;
};

// The directions of the activity, between a line feed before and two after; nothing for another kind.
StyledText WriteDirections(const CodeSheet& sheet);

// After the directions (left aligned, 12 pt, bold and italic switched off): the key table in Courier New
// 10 pt bold (not for the crypto-quip) and the numbered items in Times New Roman 10 pt. The secret code
// draws its items among the marked words, fills worksheetOrder and clears the marks.
StyledText WriteCodeBody(CodeSheet& sheet, RandomSource& random);

// The whole answer key, for the runs of an emptied answer document: the words in sheet order, or each
// riddle with its answer as collected.
StyledText WriteAnswerKey(const CodeSheet& sheet);
