#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

// Answers the program's dialogs from a script. Every call is recorded; each dialog except the beep takes
// the next queued expectation, whose kind (and text and title, when given) must match. A dialog nothing
// was queued for, or one that does not match, is written to failures() and answered with the safe
// default (OK, No, Cancel).
class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, YesNo, YesNoCancel, Input, Printer, File };

    struct Call {
        Kind kind;
        QString text;
        QString title;
        QString defaultText; // input boxes: the proposed answer; printer dialogs: the proposed output file;
                             // file dialogs: the filter
        QString folder;      // file dialogs: the start folder
        PrinterOptions printerOptions;
    };

    // `during` runs while the dialog is "open", before it returns its answer.
    using During = std::function<void()>;

    void expectMessage(const QString& text = {}, const QString& title = {}, During during = {});
    void expectYesNo(Answer answer, const QString& text = {}, const QString& title = {}, During during = {});
    void expectYesNoCancel(Answer answer, const QString& text = {}, const QString& title = {});
    void expectInput(std::optional<QString> answer, const QString& prompt = {}, const QString& title = {});
    // Sets the printer as the user does in the printer dialog: range, copies, collate, page order.
    using ChoosePrinting = std::function<void(QPrinter&)>;

    // Accepts by printing into the PDF file `pdfPath`, with the choices `choose` makes; nullopt cancels.
    void expectPrinter(std::optional<PrinterChoice> answer, const QString& pdfPath = {}, During during = {},
                       ChoosePrinting choose = {});
    void expectFile(std::optional<QString> answer);

    const QList<Call>& calls() const { return calls_; }
    QStringList messageTexts() const;
    int beeps() const { return beeps_; }
    int pending() const { return int(queue_.size()); }
    const QStringList& failures() const { return failures_; }
    void clear();

    // DialogService
    void message(const QString& text, const QString& title) override;
    Answer yesNo(const QString& text, const QString& title) override;
    Answer yesNoCancel(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    void beep() override { ++beeps_; }
    std::optional<PrinterChoice> choosePrinter(QPrinter& printer, const PrinterOptions& options) override;
    std::optional<QString> chooseFile(const QString& title, const QString& filter,
                                      const QString& startFolder) override;

private:
    struct Expectation {
        Kind kind;
        QString text;
        QString title;
        Answer answer = Answer::Ok;
        std::optional<QString> textAnswer;
        std::optional<PrinterChoice> printerAnswer;
        QString pdfPath;
        During during;
        ChoosePrinting choose;
    };

    // The expectation for a call just recorded, or nullopt when the call does not match the script.
    std::optional<Expectation> take(const Call& call);

    std::deque<Expectation> queue_;
    QList<Call> calls_;
    QStringList failures_;
    int beeps_ = 0;
};
