#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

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
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // Printing to a PDF file is how a sheet is printed where no printer is set up, or sent to others. The
    // page range and the other choices stay hidden.
    QAbstractPrintDialog::PrintDialogOptions allowed = QAbstractPrintDialog::PrintToFile;
    if (options.allowSelection)
        allowed |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(allowed);
    if (options.allowSelection && options.hasSelection)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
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
