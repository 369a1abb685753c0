#pragma once

#include "activities/CodeGenerators.h"
#include "platform/Forms.h"

#include <QMainWindow>

class WorksheetEditor;

// The worksheet window of the secret code (ActivityKind 5), the coded riddles (7) and the crypto-quip (8):
// Form_Load draws a fresh letter code and composes the worksheet and its answer key, before the window is
// first seen; a new sheet needs a new load.
class CodeForm : public QMainWindow, public Form {
    Q_OBJECT
public:
    CodeForm();
    void Form_Load() override;

    WorksheetEditor* const Editor;

    // The code of this sheet, drawn anew at every load.
    CodeKeyTable CodeKey{};

private:
    void WriteHeader(const CodeSheet& sheet);
    void WriteBodyAndKey(CodeSheet& sheet);
};
