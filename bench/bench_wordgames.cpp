// Composing the scramble and the study sheet of 300 words, and the riddle worksheet of 150 words of 13
// letters with an answer of 300 characters: the generators alone, and written into the documents as the
// windows' loads write them.
#include "BenchSupport.h"
#include "activities/RiddleGenerators.h"
#include "activities/ScrambleGenerators.h"
#include "activities/StudyGenerators.h"
#include "editor/RichTextDocument.h"
#include "platform/RandomSource.h"

#include <benchmark/benchmark.h>

namespace {

// kRiddleWords is also passed to fullSheet, so listWordCount and chosenWordCount are 150 while
// every word slot below is rewritten to 13 letters.
constexpr int kRiddleWords = 150;
constexpr int kAnswerLength = 300;
const QString kTitle = QStringLiteral("Vocabulary Words");

ScrambleSheet scrambleSheet() {
    ScrambleSheet sheet = fullSheet<ScrambleSheet>(kMaxWords, kTitle);
    // Every scramble in this file is composed with scrambleHint set to 1.
    sheet.scrambleHint = 1;
    return sheet;
}

// 150 words of 13 letters and an answer of 300 characters: a sentence repeated, with blanks, capitals and
// punctuation that no word holds, so that many positions take all of their tries.
RiddleSheet riddleSheet() {
    // fullSheet has already filled meanings and chosen flags; only the words are replaced here.
    RiddleSheet sheet = fullSheet<RiddleSheet>(kRiddleWords, kTitle);
    const QString letters = QStringLiteral("etaoinshrdlucmfwypvbgkqjxz");
    for (int i = 1; i <= kRiddleWords; ++i) {
        QString word;
        for (int k = 0; k < 13; ++k)
            word += letters[(i * 7 + k * 5) % letters.size()];
        sheet.listWords[i] = word;
    }
    sheet.chosenRiddle = QStringLiteral("What has keys but cannot open a single lock?");
    const QString sentence = QStringLiteral("A piano, of course: its keys only open songs! ");
    // The sentence is 46 characters, so seven copies give 322 and the truncate leaves exactly 300.
    while (sheet.chosenAnswer.size() < kAnswerLength)
        sheet.chosenAnswer += sentence;
    sheet.chosenAnswer.truncate(kAnswerLength);
    return sheet;
}

void ComposeScramble(benchmark::State& state) {
    const ScrambleSheet full = scrambleSheet();
    RandomSource random;
    // Each iteration copies the prepared sheet, so every composition starts from the same words
    // and flags.
    for (auto _ : state) {
        ScrambleSheet sheet = full;
        StyledText body = WriteScrambledWords(sheet, random);
        StyledText key = WriteAnswerKey(sheet);
        benchmark::DoNotOptimize(body);
        benchmark::DoNotOptimize(key);
    }
}

void ComposeStudySheet(benchmark::State& state) {
    const WordSheet full = fullSheet<WordSheet>(kMaxWords, kTitle);
    for (auto _ : state) {
        WordSheet sheet = full;
        StyledText list = WriteStudyList(sheet);
        benchmark::DoNotOptimize(list);
    }
}

void ComposeRiddle(benchmark::State& state) {
    const RiddleSheet full = riddleSheet();
    RandomSource random;
    for (auto _ : state) {
        RiddleSheet sheet = full;
        // Same order of calls as ComposeRiddleIntoDocuments, so the two figures differ only by the
        // document writing.
        PickWordLetters(sheet, random);
        StyledText riddle = NumberAnswerLetters(sheet, random);
        StyledText items = WriteWordItems(sheet);
        StyledText key = WriteAnswerKey(sheet);
        benchmark::DoNotOptimize(riddle);
        benchmark::DoNotOptimize(items);
        benchmark::DoNotOptimize(key);
    }
}

// The generator's runs appended to an emptied worksheet document and answer document.
template <class Compose> void IntoDocuments(benchmark::State& state, Compose compose) {
    // The application is made first because the documents need it; both documents are made once
    // and emptied with SetText each iteration, so the emptying is part of the timed work.
    benchApplication();
    RichTextDocument quizBox;
    RichTextDocument answerBox;
    for (auto _ : state) {
        quizBox.SetText(QString());
        answerBox.SetText(QString());
        compose(quizBox, answerBox);
        benchmark::DoNotOptimize(quizBox.document());
    }
}

void ComposeScrambleIntoDocuments(benchmark::State& state) {
    const ScrambleSheet full = scrambleSheet();
    RandomSource random;
    IntoDocuments(state, [&](RichTextDocument& quizBox, RichTextDocument& answerBox) {
        ScrambleSheet sheet = full;
        quizBox.AppendStyledText(WriteScrambledWords(sheet, random));
        answerBox.AppendStyledText(WriteAnswerKey(sheet));
    });
}

void ComposeStudySheetIntoDocuments(benchmark::State& state) {
    const WordSheet full = fullSheet<WordSheet>(kMaxWords, kTitle);
    // The study sheet writes no answer key; its answer box is only emptied.
    IntoDocuments(state, [&](RichTextDocument& quizBox, RichTextDocument&) {
        WordSheet sheet = full;
        quizBox.AppendStyledText(WriteStudyList(sheet));
    });
}

void ComposeRiddleIntoDocuments(benchmark::State& state) {
    const RiddleSheet full = riddleSheet();
    RandomSource random;
    IntoDocuments(state, [&](RichTextDocument& quizBox, RichTextDocument& answerBox) {
        RiddleSheet sheet = full;
        PickWordLetters(sheet, random);
        quizBox.AppendStyledText(NumberAnswerLetters(sheet, random));
        quizBox.AppendStyledText(WriteWordItems(sheet));
        answerBox.AppendStyledText(WriteAnswerKey(sheet));
    });
}

} // namespace

// Six registrations: each generator alone and then written into documents.
BENCHMARK(ComposeScramble)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeStudySheet)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeRiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeScrambleIntoDocuments)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeStudySheetIntoDocuments)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeRiddleIntoDocuments)->Unit(benchmark::kMillisecond);
