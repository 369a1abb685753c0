// Composing the secret code of 300 words, and the coded riddles and the crypto-quip of 20 riddles with
// answers of 300 characters: the code, the body and the answer key, as the window's load composes them;
// and the same written into the worksheet and answer-key documents.
#include "BenchSupport.h"
#include "activities/CodeGenerators.h"
#include "editor/RichTextDocument.h"
#include "platform/RandomSource.h"

#include <benchmark/benchmark.h>

namespace {

// A riddle answer of exactly 300 characters: words, blanks and punctuation, every letter in both cases.
QString longAnswer(int i) {
    QString answer = QStringLiteral("Riddle %1 answers: ").arg(i);
    const QString words =
        QStringLiteral("The quick brown fox jumps over the lazy dog, then THE LAZY DOG naps! ");
    while (answer.size() < 300)
        answer += words;
    return answer.left(300);
}

CodeSheet codeSheet(int kind) {
    if (kind == ActivityKindValue::SecretCode) {
        CodeSheet sheet = fullSheet<CodeSheet>(kMaxWords, QStringLiteral("Vocabulary Secret Code Worksheet"));
        sheet.activityKind = kind;
        return sheet;
    }
    CodeSheet sheet;
    sheet.activityKind = kind;
    sheet.worksheetTitle = QStringLiteral("Coded Riddles Worksheet");
    sheet.riddleCount = kMaxRiddles;
    for (int i = 1; i <= kMaxRiddles; ++i) {
        sheet.riddleQuestions[i] =
            QStringLiteral("What is riddle number %1 about, if you think hard?").arg(i);
        sheet.riddleAnswers[i] = longAnswer(i);
    }
    return sheet;
}

void ComposeCodeSheet(benchmark::State& state) {
    const CodeSheet full = codeSheet(static_cast<int>(state.range(0)));
    RandomSource random;
    for (auto _ : state) {
        CodeSheet sheet = full;
        sheet.codeKey = MakeCodeKey(random);
        StyledText body = WriteCodeBody(sheet, random);
        StyledText key = WriteAnswerKey(sheet);
        benchmark::DoNotOptimize(body);
        benchmark::DoNotOptimize(key);
    }
}

void ComposeCodeSheetIntoDocuments(benchmark::State& state) {
    benchApplication();
    const CodeSheet full = codeSheet(static_cast<int>(state.range(0)));
    RandomSource random;
    RichTextDocument quizBox;
    RichTextDocument answerBox;
    for (auto _ : state) {
        CodeSheet sheet = full;
        sheet.codeKey = MakeCodeKey(random);
        quizBox.SetText(QString());
        quizBox.AppendStyledText(WriteDirections(sheet));
        quizBox.AppendStyledText(WriteCodeBody(sheet, random));
        answerBox.SetText(QString());
        answerBox.AppendStyledText(WriteAnswerKey(sheet));
        benchmark::DoNotOptimize(quizBox.document());
    }
}

} // namespace

// 5 secret code, 7 coded riddles, 8 crypto-quip.
BENCHMARK(ComposeCodeSheet)->ArgName("kind")->Arg(5)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeCodeSheetIntoDocuments)
    ->ArgName("kind")
    ->Arg(5)
    ->Arg(7)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);
