#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The application-wide state the windows hand over to each other. One instance, `Module1`, lives for the
// whole run; a window writes what the next one needs before it shows that window.

constexpr int kMaxWords = 300;  // a list in use holds at most this many words; entry 0 is never used
constexpr int kMaxRiddles = 20; // a riddle collection holds at most this many riddles

// The riddle worksheet numbers every character of its answer and has room for this many.
constexpr int kMaxRiddleAnswer = 300;

using WordTexts = std::array<QString, kMaxWords + 1>;
using WordNumbers = std::array<std::int16_t, kMaxWords + 1>;
using RiddleTexts = std::array<QString, kMaxRiddles + 1>;

// Values of ActivityKind; 0 to 6 are also the indexes of the main window's activity buttons.
namespace ActivityKindValue {
constexpr std::int16_t WordSearch = 0;
constexpr std::int16_t Crossword = 1;
constexpr std::int16_t Scramble = 2;
constexpr std::int16_t Quiz = 3;
constexpr std::int16_t StudySheet = 4;
constexpr std::int16_t SecretCode = 5;
constexpr std::int16_t RiddleWorksheet = 6;
constexpr std::int16_t CodedRiddles = 7;
constexpr std::int16_t CryptoQuip = 8;
constexpr std::int16_t Alphabetize = 98;
constexpr std::int16_t OpenSaved = 99;
} // namespace ActivityKindValue

namespace QuizFormatValue {
constexpr std::int16_t ChooseWord = 1;
constexpr std::int16_t Matching = 2;
constexpr std::int16_t FillIn = 3;
constexpr std::int16_t FillInWordBank = 4;
constexpr std::int16_t ChooseMeaning = 5;
constexpr std::int16_t Alphabetize = 6;
} // namespace QuizFormatValue

// Values of CallingForm: which window opened a shared pop-up and receives its result.
namespace CallingFormKey {
inline const QString None = QString();
inline const QString EditWord = QStringLiteral("editword");
inline const QString Create = QStringLiteral("create");
inline const QString QuizForm = QStringLiteral("quizform");
inline const QString Scramble = QStringLiteral("scramble");
inline const QString CodeForm = QStringLiteral("codeform");
inline const QString WordSearchForm = QStringLiteral("WordSearchForm");
inline const QString RiddleForm = QStringLiteral("riddleform");
inline const QString StudyForm = QStringLiteral("studyform");
inline const QString CrossForm = QStringLiteral("crossform");
} // namespace CallingFormKey

namespace WordBankModeValue {
constexpr std::int16_t Words = 1;
constexpr std::int16_t Meanings = 2;
} // namespace WordBankModeValue

struct Module1State {
    // Activity, list and heading
    std::int16_t ActivityKind = 0;
    std::int16_t QuizFormat = 0;
    QString CurrentListName;
    QString EditedListName;
    QString NewListName;
    QString WorksheetTitle;
    std::int16_t AnswerKeyWanted = 0;
    QString SavedWorksheetName;

    // Word selection
    WordTexts ListWords{};
    WordTexts ListMeanings{};
    std::int16_t ListWordCount = 0;
    WordNumbers ChosenFlags{};
    std::int16_t ChosenWordCount = 0;
    WordNumbers SavedChosenFlags{};
    WordNumbers WorksheetOrder{};

    // Program, files and hand-over between windows
    QString ProgramPath;
    QString ListFilePath;
    bool QuickWordOn = false;
    QString QuickWordPath;
    QString CallingForm;
    bool ClipArtPending = false;
    QString PendingWord;
    QString PendingMeaning;
    std::int16_t WordEdited = 0;
    std::int16_t WordAdded = 0;
    std::int16_t SelectedWordIndex = 0;

    // Activity options
    std::int16_t ScrambleHint = 0;
    std::int16_t WordBankMode = 0;
    bool EasyPuzzle = false;
    std::int16_t PuzzleAcross = 0;
    std::int16_t PuzzleDown = 0;
    QString ChosenRiddle;
    QString ChosenAnswer;
    RiddleTexts RiddleQuestions{};
    RiddleTexts RiddleAnswers{};
    std::int16_t RiddleCount = 0;
    std::int16_t CrosswordQuality = 0;
    std::int16_t CrosswordBestMode = 0;
    bool CapturePending = false;
    bool RemakePending = false;
    bool PuzzleHasOrphans = false;
    double UsedRows = 0;
    double UsedColumns = 0;
};

// Everything starts as zero, false or empty.
inline Module1State Module1;
