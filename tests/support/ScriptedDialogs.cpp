/*
 * Answers the program's message boxes, questions, input boxes, printer and file dialogs from a
 * queue of expected ones set up by the test. Each expect call appends an Expectation; each dialog
 * call records what was asked and hands it to take, which pops the front expectation and compares
 * kind, text and title. A mismatch or an empty queue is written to failures_, and the dialog then
 * gets a fallback answer: No, Cancel, or no value. An expectation may carry a callback run while
 * its dialog stands, and a printer expectation sends the printing to a PDF file.
 */
#include "ScriptedDialogs.h"

#include <QPrinter>

namespace {
// The kind's name for failure messages; "?" only for a value outside the enum.
const char* kindName(ScriptedDialogs::Kind kind) {
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return "message";
    case ScriptedDialogs::Kind::YesNo:
        return "yes/no question";
    case ScriptedDialogs::Kind::YesNoCancel:
        return "yes/no/cancel question";
    case ScriptedDialogs::Kind::Input:
        return "input box";
    case ScriptedDialogs::Kind::Printer:
        return "printer dialog";
    case ScriptedDialogs::Kind::File:
        return "file dialog";
    }
    return "?";
}
} // namespace

void ScriptedDialogs::expectMessage(const QString& text, const QString& title, During during) {
    // A message offers no choice, so its answer is Ok.
    queue_.push_back({Kind::Message, text, title, Answer::Ok, {}, {}, {}, std::move(during), {}});
}

void ScriptedDialogs::expectYesNo(Answer answer, const QString& text, const QString& title, During during) {
    queue_.push_back({Kind::YesNo, text, title, answer, {}, {}, {}, std::move(during), {}});
}

void ScriptedDialogs::expectYesNoCancel(Answer answer, const QString& text, const QString& title) {
    queue_.push_back({Kind::YesNoCancel, text, title, answer, {}, {}, {}, {}, {}});
}

void ScriptedDialogs::expectInput(std::optional<QString> answer, const QString& prompt,
                                  const QString& title) {
    // The prompt is what is compared with the box's text; an empty answer makes input give
    // std::nullopt.
    queue_.push_back({Kind::Input, prompt, title, Answer::Ok, std::move(answer), {}, {}, {}, {}});
}

void ScriptedDialogs::expectPrinter(std::optional<PrinterChoice> answer, const QString& pdfPath,
                                    During during, ChoosePrinting choose) {
    // pdfPath is where choosePrinter sends the printing; choose may change the printer further
    // after that.
    queue_.push_back(
        {Kind::Printer, {}, {}, Answer::Ok, {}, answer, pdfPath, std::move(during), std::move(choose)});
}

void ScriptedDialogs::expectFile(std::optional<QString> answer) {
    queue_.push_back({Kind::File, {}, {}, Answer::Ok, std::move(answer), {}, {}, {}, {}});
}

// What every dialog so far said, expected or not, in order; for a file dialog that is its title.
QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Call& call : calls_)
        texts << call.text;
    return texts;
}

// Drops the queued answers together with the history, so one object can serve a fresh start.
void ScriptedDialogs::clear() {
    queue_.clear();
    calls_.clear();
    failures_.clear();
    beeps_ = 0;
}

// The call is recorded before it is checked, so the history also holds the unexpected ones. A null
// expected text or title matches anything, an empty one only an empty one:
// expectMessage(QString(), "Export Successful") takes any text under that title.
std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::take(const Call& call) {
    calls_.append(call);
    const QString shown =
        QStringLiteral("%1 \"%2\" (title \"%3\")").arg(kindName(call.kind), call.text, call.title);
    if (queue_.empty()) {
        failures_ << QStringLiteral("unexpected %1").arg(shown);
        return std::nullopt;
    }
    Expectation e = queue_.front();
    queue_.pop_front();
    if (e.kind != call.kind || (!e.text.isNull() && e.text != call.text) ||
        (!e.title.isNull() && e.title != call.title)) {
        failures_ << QStringLiteral("expected %1 \"%2\" (title \"%3\"), got %4")
                         .arg(kindName(e.kind), e.text, e.title, shown);
        return std::nullopt;
    }
    // Runs after the expectation is off the queue, so a dialog raised inside it is matched against
    // the next one.
    if (e.during)
        e.during();
    return e;
}

void ScriptedDialogs::message(const QString& text, const QString& title) {
    take({Kind::Message, text, title, {}, {}, {}});
}

Answer ScriptedDialogs::yesNo(const QString& text, const QString& title) {
    const auto e = take({Kind::YesNo, text, title, {}, {}, {}});
    return e ? e->answer : Answer::No;
}

Answer ScriptedDialogs::yesNoCancel(const QString& text, const QString& title) {
    const auto e = take({Kind::YesNoCancel, text, title, {}, {}, {}});
    return e ? e->answer : Answer::Cancel;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    const auto e = take({Kind::Input, prompt, title, defaultText, {}, {}});
    return e ? e->textAnswer : std::nullopt;
}

std::optional<PrinterChoice> ScriptedDialogs::choosePrinter(QPrinter& printer,
                                                            const PrinterOptions& options) {
    const auto e = take({Kind::Printer, {}, {}, printer.outputFileName(), {}, options});
    // No printing when the expectation failed or was queued without an answer; the printer is then
    // left as it was.
    if (!e || !e->printerAnswer)
        return std::nullopt;
    // The output is set to PDF at pdfPath before choose runs, so choose can still change either.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(e->pdfPath);
    if (e->choose)
        e->choose(printer);
    return e->printerAnswer;
}

std::optional<QString> ScriptedDialogs::chooseFile(const QString& title, const QString& filter,
                                                   const QString& startFolder) {
    // The title serves as both text and title, so expectFile's null text and title match any file
    // dialog.
    const auto e = take({Kind::File, title, title, filter, startFolder, {}});
    return e ? e->textAnswer : std::nullopt;
}
