#pragma once

#include "activities/WordSheet.h"

#include <QStringList>

class RandomSource;

// The quiz and alphabetize generators of the quiz window, as plain functions: they take the words and marks,
// give back the styled runs to append, and record what the answer key needs.

// What one quiz is composed from and what composing it hands back (WordSheet), with the format to compose.
struct QuizSheet : WordSheet {
    int quizFormat = 0;
};

// Item generators: each appends its body after the worksheet's header (which leaves Times New Roman 12 pt,
// left aligned, neither bold nor italic), uses every marked word once in random order, fills worksheetOrder
// and clears the marks. The body leaves the style at Times New Roman 12 pt regular, left aligned.
StyledText WriteChooseWordItems(QuizSheet& sheet, RandomSource& random);    // format 1
StyledText WriteMatchingItems(QuizSheet& sheet, RandomSource& random);      // format 2
StyledText WriteFillInItems(QuizSheet& sheet, RandomSource& random);        // format 3
StyledText WriteWordBankItems(QuizSheet& sheet, RandomSource& random);      // format 4
StyledText WriteChooseMeaningItems(QuizSheet& sheet, RandomSource& random); // format 5
StyledText WriteAlphabetizeItems(QuizSheet& sheet, RandomSource& random);   // format 6

// The generator that sheet.quizFormat selects; no body for any other value.
StyledText WriteQuizBody(QuizSheet& sheet, RandomSource& random);

// The whole answer key, from worksheetOrder, for the runs of an emptied answer document.
StyledText WriteAnswerKey(const QuizSheet& sheet);

// Multiple choice needs five different texts in the list (words for format 1, meanings for format 5): four
// wrong choices that differ from each other and from the right one. The window asks before composing; other
// formats always have enough.
bool hasEnoughChoices(int quizFormat, const WordTexts& listWords, const WordTexts& listMeanings,
                      int listWordCount);
