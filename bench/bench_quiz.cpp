// Composing a quiz of 300 words in each format: the body and the answer key, as the quiz window does; and
// the same written into the worksheet and answer-key documents, as the window's load writes them.
#include "BenchSupport.h"
#include "activities/QuizGenerators.h"
#include "editor/RichTextDocument.h"
#include "platform/RandomSource.h"

#include <benchmark/benchmark.h>

namespace {

QuizSheet fullQuiz(int format) {
    QuizSheet sheet = fullSheet<QuizSheet>(kMaxWords, QStringLiteral("Vocabulary Quiz"));
    sheet.quizFormat = format;
    return sheet;
}

void ComposeQuiz(benchmark::State& state) {
    const QuizSheet full = fullQuiz(static_cast<int>(state.range(0)));
    RandomSource random;
    for (auto _ : state) {
        QuizSheet sheet = full;
        StyledText body = WriteQuizBody(sheet, random);
        StyledText key = WriteAnswerKey(sheet);
        benchmark::DoNotOptimize(body);
        benchmark::DoNotOptimize(key);
    }
}

void ComposeQuizIntoDocuments(benchmark::State& state) {
    benchApplication();
    const QuizSheet full = fullQuiz(static_cast<int>(state.range(0)));
    RandomSource random;
    RichTextDocument quizBox;
    RichTextDocument answerBox;
    TextStyle body;
    body.fontName = QStringLiteral("Times New Roman");
    body.fontSize = 12;
    body.bold = false;
    body.italic = false;
    body.alignment = Alignment::Left;
    for (auto _ : state) {
        QuizSheet sheet = full;
        quizBox.SetText(QString());
        quizBox.AppendStyledText(StyledRun{QString(), body});
        quizBox.AppendStyledText(WriteQuizBody(sheet, random));
        answerBox.SetText(QString());
        answerBox.AppendStyledText(WriteAnswerKey(sheet));
        benchmark::DoNotOptimize(quizBox.document());
    }
}

} // namespace

// 1 choose the word, 2 matching, 3 fill-in, 4 word bank, 5 choose the meaning, 6 alphabetize.
BENCHMARK(ComposeQuiz)->ArgName("format")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeQuizIntoDocuments)->ArgName("format")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
