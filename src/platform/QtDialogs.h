#pragma once

#include "platform/Dialogs.h"

// The real dialogs: Qt's message boxes, input box, printer and file dialogs, parented to the active window.
class QtDialogs : public DialogService {
public:
    void message(const QString& text, const QString& title) override;
    Answer yesNo(const QString& text, const QString& title) override;
    Answer yesNoCancel(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    void beep() override;
    std::optional<PrinterChoice> choosePrinter(QPrinter& printer, const PrinterOptions& options) override;
    std::optional<QString> chooseFile(const QString& title, const QString& filter,
                                      const QString& startFolder) override;
};
