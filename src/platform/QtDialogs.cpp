#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRadioButton>

namespace {

Answer ask(const QString& text, const QString& title, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Question, title, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // list names and paths are never markup
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

// The pages typed into the dialog's "Pages:" field (offered for printers of the printing system) reach the
// printer's range and, through the options Qt's print engine passes on with the job, the printing system. The
// program prints the printer's range itself, in the order asked (which the printing system is never told), so
// the printing system's copy of the range is taken back: else it would pick pages from pages already picked.
void withdrawPrintingSystemRange(QPrinter& printer) {
    // Where Qt's print engine for the printing system keeps those options (PPK_CupsOptions in Qt's private
    // headers): name, value, name, value...
    const auto jobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QPrintEngine* engine = printer.printEngine();
    QStringList pairs = engine->property(jobOptions).toStringList();
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == QLatin1String("page-ranges")) {
            pairs.remove(i, 2);
            engine->setProperty(jobOptions, pairs);
            return;
        }
    }
}

// Qt's print dialog (6.4) judges the "Pages:" field, offered for printers of the printing system, by the
// range the printer held before the dialog rather than by what was typed: a printer with no range refuses any
// typed pages, one with a range takes any text, even none, and keeps printing its old range. The typed pages
// are put on the printer before the dialog judges them, so that it judges what was typed.
class PrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void accept() override {
        auto* pages = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
        auto* typed = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
        if (pages && typed && pages->isChecked())
            printer()->setPageRanges(QPageRanges::fromString(typed->text()));
        QPrintDialog::accept();
    }
};

} // namespace

void QtDialogs::message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Answer QtDialogs::yesNo(const QString& text, const QString& title) {
    const Answer answer = ask(text, title, QMessageBox::Yes | QMessageBox::No);
    return answer == Answer::Cancel ? Answer::No : answer; // the title-bar close of a Yes/No box means No
}

Answer QtDialogs::yesNoCancel(const QString& text, const QString& title) {
    return ask(text, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

void QtDialogs::beep() {
    QApplication::beep();
}

std::optional<PrinterChoice> QtDialogs::choosePrinter(QPrinter& printer, const PrinterOptions& options) {
    const QPageRanges earlier = printer.pageRanges();
    PrintDialog dialog(&printer, QApplication::activeWindow());
    // Printing to a PDF file is how a sheet is printed where no printer is set up, or sent to others. The
    // range and the collating of copies are asked here, so that the printing honours them for a PDF file too.
    QAbstractPrintDialog::PrintDialogOptions allowed = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintPageRange |
                                                       QAbstractPrintDialog::PrintCollateCopies;
    if (options.allowSelection)
        allowed |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(allowed);
    if (options.allowSelection && options.hasSelection)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted) {
        printer.setPageRanges(earlier);
        return std::nullopt;
    }
    withdrawPrintingSystemRange(printer);
    return PrinterChoice{dialog.printRange() == QAbstractPrintDialog::Selection};
}

std::optional<QString> QtDialogs::chooseFile(const QString& title, const QString& filter,
                                             const QString& startFolder) {
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startFolder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
