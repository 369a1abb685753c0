// The toolbar commands of the worksheet editor: the view switch, Save, Print, QuickWord, Clipart and Quit.
#include "editor/AddPic.h"
#include "editor/WorksheetEditor.h"
#include "editor/WorksheetFiles.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/PrintFailure.h"
#include "platform/Programs.h"
#include "state/Module1.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QPageRanges>
#include <QPrinter>

// Every toolbar action arrives here and is dispatched by its visible caption, so a caption changed
// in buildToolbar must also change in ToolbarCommand.
void WorksheetEditor::Toolbar1_ButtonClick(QAction* Button) {
    ToolbarCommand(Button->text());
}

void WorksheetEditor::ToolbarCommand(const QString& caption) {
    // Both "Key" and "Worksheet" go to SwitchKeyView because the view button's caption alternates
    // between them; a caption matching no branch does nothing.
    if (caption == QLatin1String("Key") || caption == QLatin1String("Worksheet"))
        SwitchKeyView();
    else if (caption == QLatin1String("Save"))
        SaveWorksheet();
    else if (caption == QLatin1String("Print"))
        PrintActivity();
    else if (caption == QLatin1String("QuickWord"))
        OpenInWordProcessor();
    else if (caption == QLatin1String("Clipart"))
        AddClipart();
    else if (caption == QLatin1String("Quit"))
        EndProgram();
}

bool WorksheetEditor::answerKeyOffered() const {
    // reopened_ is fixed in FinishEditorSetup, so a worksheet reopened from a file is never
    // offered a key, even when its row has one.
    return Row.hasAnswerKey && !reopened_;
}

void WorksheetEditor::SwitchKeyView() {
    if (!viewButton_)
        return;
    // The caption names the view the button would switch to: it reads "Worksheet" while the key is
    // shown, so pressing it then brings the worksheet back.
    const bool keyShown = viewButton_->text() == QLatin1String("Worksheet");
    showAnswerKey(!keyShown);
    viewButton_->setText(keyShown ? QStringLiteral("Key") : QStringLiteral("Worksheet"));
}

// Brings the worksheet into view and resets the caption to "Key" whatever was shown, which also
// enables the style controls; windows without a key have no view button and are left unchanged.
void WorksheetEditor::restoreWorksheetView() {
    if (!viewButton_)
        return;
    showAnswerKey(false);
    viewButton_->setText(QStringLiteral("Key"));
}

bool WorksheetEditor::writeDocument(RichTextDocument* document, const QString& path) {
    // A false result stops the caller before fileName_ changes or anything else is written.
    if (document->SaveFile(path, 0))
        return true;
    Dialogs::message(QStringLiteral("The file \"%1\" could not be saved: %2. The worksheet is still here, "
                                    "unchanged.")
                         .arg(path, document->LastError()),
                     QStringLiteral("Error!"));
    return false;
}

bool WorksheetEditor::writeAnswerKey(const QString& path, const QString& worksheetPath) {
    // The key is written from answerDocument, so crossword windows save AnswerBox1.
    RichTextDocument* key = answerDocument();
    if (key->SaveFile(path, 0))
        return true;
    Dialogs::message(
        QStringLiteral("The file \"%1\" could not be saved: %2. The worksheet was saved as \"%3\", "
                       "but its answer key was not; the answer key is still here, unchanged.")
            .arg(path, key->LastError(), worksheetPath),
        QStringLiteral("Error!"));
    return false;
}

void WorksheetEditor::SaveWorksheet() {
    // Saving starts from the worksheet view, whichever document was in view.
    restoreWorksheetView();
    const std::optional<QString> answer =
        Dialogs::input(QStringLiteral("What would you like to call this file?"),
                       QStringLiteral("Name Saved File"), Module1.WorksheetTitle);
    // Cancel gives no value, and an empty answer is treated the same way, so nothing is written.
    if (!answer || answer->isEmpty())
        return;
    const QString name = *answer;
    if (const QString problem = WorksheetFiles::nameProblem(name); !problem.isEmpty()) {
        Dialogs::message(problem, QStringLiteral("Oops!"));
        return;
    }
    // The title is updated before the write, so after a failed write the next prompt proposes the
    // name just typed; "Spelling" is written to Spelling.rtf in the worksheets folder.
    Module1.WorksheetTitle = name;
    const QString worksheet = WorksheetFiles::worksheetPath(name);
    if (!writeDocument(QuizBox, worksheet))
        return;
    // fileName_ changes only once the worksheet is on disk, and printName uses it from then on.
    fileName_ = name;
    if (answerKeyOffered() && Dialogs::yesNo(QStringLiteral("Also Save Answer Key?"),
                                             QStringLiteral("Save Answer Key?")) == Answer::Yes) {
        // A key that could not be saved is never reported as saved.
        if (!writeAnswerKey(WorksheetFiles::answerKeyPath(name), worksheet))
            return;
    }
    const QString quote = QStringLiteral("\"");
    // The confirmation wraps the quoted folder name and the quoted file name with ".rtf" between
    // the row's saveOpening and saveClosing texts.
    Dialogs::message(QString::fromLatin1(Row.saveOpening) + quote + QStringLiteral("worksheets") + quote +
                         QStringLiteral(" folder of your Tavrelo directory as ") + quote + name +
                         QStringLiteral(".rtf") + quote + QString::fromLatin1(Row.saveClosing),
                     QStringLiteral("Export Successful"));
}

QString WorksheetEditor::printName() const {
    // Before the first save or reopen, fileName_ is empty and the window title is used instead.
    return fileName_.isEmpty() ? Window->windowTitle() : fileName_;
}

void WorksheetEditor::PrintActivity() {
    restoreWorksheetView();
    QPrinter printer;
    printer.setCopyCount(1);
    // Named in the printing queue as the teacher knows the worksheet, the key as its saved file is named.
    const QString name = printName();
    printer.setDocName(name);
    // The worksheet's page settings go to the printer before the dialog, so the dialog opens with
    // them.
    QuizBox->Page().applyTo(printer);
    const std::optional<PrinterChoice> choice = Dialogs::choosePrinter(printer, PrinterOptions{true, false});
    if (!choice)
        return;
    // Unless the dialog asked for the selection only, the selection is collapsed before SelPrint.
    if (!choice->selectionOnly)
        QuizBox->SetSelLength(0);
    if (!QuizBox->SelPrint(printer)) {
        // A failed print never looks like one that went to the printer.
        Dialogs::message(QStringLiteral("The worksheet could not be printed. ") + QuizBox->LastError(),
                         QStringLiteral("Error!"));
        return;
    }
    if (!Row.hasAnswerKey)
        return;
    if (answerKeyOffered() && Dialogs::yesNo(QStringLiteral("Also Print Answer Key?"),
                                             QStringLiteral("Print Answer Key?")) == Answer::Yes) {
        RichTextDocument* answer = answerDocument();
        showAnswerKey(true); // the view button keeps its caption "Key"
        // The same printer object is reused, so the copies, range and pages chosen for the
        // worksheet are reset before the key's dialog.
        printer.setCopyCount(1);
        // The worksheet's pages are no pages of the key: it prints whole unless its own dialog asks
        // otherwise.
        printer.setPrintRange(QPrinter::AllPages);
        printer.setPageRanges(QPageRanges());
        // The key's own page: the crossword's is turned sideways.
        answer->Page().applyTo(printer);
        // The key's queue name is derived from the worksheet's, so "Spelling" becomes
        // "Spelling(Answer Key)".
        printer.setDocName(WorksheetFiles::answerKeyName(name));
        // A worksheet printed into a file proposes its key's file beside it, not the worksheet's own file.
        if (PrintsToPdfFile(printer))
            printer.setOutputFileName(WorksheetFiles::answerKeyBeside(printer.outputFileName()));
        // Cancelling the key's dialog brings the worksheet back and skips the success message,
        // though the worksheet has already printed.
        if (!Dialogs::choosePrinter(printer, PrinterOptions{false, false})) {
            restoreWorksheetView();
            return;
        }
        answer->SetSelLength(0);
        const bool printed = answer->SelPrint(printer);
        // The worksheet view comes back whether or not the key printed.
        restoreWorksheetView();
        if (!printed) {
            Dialogs::message(QStringLiteral("The answer key could not be printed. ") + answer->LastError() +
                                 QStringLiteral(" The worksheet itself was printed."),
                             QStringLiteral("Error!"));
            return;
        }
    }
    Dialogs::message(QStringLiteral("This activity has been sent to your printer."),
                     QStringLiteral("Activity Printed"));
}

void WorksheetEditor::OpenInWordProcessor() {
    const bool reopened = reopened_;
    // A reopened worksheet is rewritten to the file it came from, reopenedFile_ being a file name
    // that pathOf takes as is, while a new one uses the title with ".rtf" appended.
    const QString name = reopened ? reopenedFile_ : Module1.WorksheetTitle;
    if (const QString problem = WorksheetFiles::nameProblem(name); !problem.isEmpty()) {
        Dialogs::message(problem + QStringLiteral(" Please save the worksheet under another name first."),
                         QStringLiteral("Oops!"));
        return;
    }
    const QString worksheet = reopened ? WorksheetFiles::pathOf(name) : WorksheetFiles::worksheetPath(name);
    if (!writeDocument(QuizBox, worksheet))
        return;
    // nameOf strips ".rtf", so fileName_ holds a name without an extension in both cases;
    // "Spelling.rtf" gives "Spelling".
    fileName_ = reopened ? WorksheetFiles::nameOf(name) : name;
    QStringList arguments;
    // The key goes along only for a new worksheet whose row has one and when
    // Module1.AnswerKeyWanted is 1; its path comes first in the arguments and the worksheet's
    // last.
    if (!reopened && Row.hasAnswerKey && Module1.AnswerKeyWanted == 1) {
        const QString answerKey = WorksheetFiles::answerKeyPath(name);
        // The word processor is not started on a worksheet whose key is missing.
        if (!writeAnswerKey(answerKey, worksheet))
            return;
        arguments << answerKey;
    }
    arguments << worksheet;
    // A failed start leaves the written files in place, and the message gives the program's path
    // in native separators.
    if (!Programs::start(Module1.QuickWordPath, arguments))
        Dialogs::message(
            QStringLiteral("The word processor \"%1\" could not be started. You can choose another "
                           "one in the program options; the worksheet has been saved as \"%2\".")
                .arg(QDir::toNativeSeparators(Module1.QuickWordPath), worksheet),
            QStringLiteral("Error!"));
}

void WorksheetEditor::AddClipart() {
    // Module1 records that clipart is pending, and which window asked for it through
    // Row.clipArtKey, before AddPic is shown.
    Module1.ClipArtPending = true;
    Module1.CallingForm = QString::fromLatin1(Row.clipArtKey);
    Forms::show<AddPic>();
}

void WorksheetEditor::EndProgram() {
    Forms::endProgram();
}
