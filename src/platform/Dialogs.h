#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// Every message box, question, input box, beep, printer dialog and file dialog of the program goes through
// here, so tests can answer them from a script and check their exact texts.
enum class Answer { Ok, Yes, No, Cancel };

struct PrinterOptions {
    bool allowSelection = true; // offer "Selection" (the worksheet); the answer key prints whole
    bool hasSelection = false;  // start with "Selection" chosen
};

struct PrinterChoice {
    bool selectionOnly = false;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual void message(const QString& text, const QString& title) = 0;
    virtual Answer yesNo(const QString& text, const QString& title) = 0;
    virtual Answer yesNoCancel(const QString& text, const QString& title) = 0;
    // An empty optional when the user cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    virtual void beep() = 0;
    // Sets up `printer`; an empty optional when the user cancels.
    virtual std::optional<PrinterChoice> choosePrinter(QPrinter& printer, const PrinterOptions& options) = 0;
    // An empty optional when the user cancels.
    virtual std::optional<QString> chooseFile(const QString& title, const QString& filter,
                                              const QString& startFolder) = 0;
};

namespace Dialogs {

DialogService& service();
// Installs a service (tests install their scripted one); returns the one it replaces.
std::unique_ptr<DialogService> install(std::unique_ptr<DialogService> service);

inline void message(const QString& text, const QString& title) {
    service().message(text, title);
}
inline Answer yesNo(const QString& text, const QString& title) {
    return service().yesNo(text, title);
}
inline Answer yesNoCancel(const QString& text, const QString& title) {
    return service().yesNoCancel(text, title);
}
inline std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) {
    return service().input(prompt, title, defaultText);
}
inline void beep() {
    service().beep();
}
inline std::optional<PrinterChoice> choosePrinter(QPrinter& printer, const PrinterOptions& options) {
    return service().choosePrinter(printer, options);
}
inline std::optional<QString> chooseFile(const QString& title, const QString& filter,
                                         const QString& startFolder) {
    return service().chooseFile(title, filter, startFolder);
}

} // namespace Dialogs
