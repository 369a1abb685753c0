/*
 * Lists the .rtf files in the worksheets folder and opens the chosen one. Form_Load fills File1 in
 * list-box order and unloads the window at once when there are no files. Selecting a row enables
 * the open button, and both that button and a double-click go through OpenChosenFile.
 * OpenChosenFile records the file name and the OpenSaved kind in Module1, shows a fresh QuizForm
 * and unloads this window.
 */
#include "app/OpenWorksheet.h"

#include "activities/QuizForm.h"
#include "app/ProgramFolder.h"
#include "platform/Dialogs.h"
#include "platform/ListBoxSort.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

OpenWorksheet::OpenWorksheet() {
    setObjectName(QStringLiteral("OpenWorksheet"));
    setWindowTitle(QStringLiteral("Open Saved Worksheet"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Worksheets Saved:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(File1);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Open Worksheet"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Disabled until a row is selected, so the button cannot act with nothing chosen.
    Command1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &OpenWorksheet::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &OpenWorksheet::Command2_Click);
    // A file is chosen by a click or from the keyboard, as in the other lists.
    connect(File1, &QListWidget::itemSelectionChanged, this, &OpenWorksheet::File1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this, &OpenWorksheet::File1_DblClick);
    resize(420, 380);
}

void OpenWorksheet::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));

    File1->addItems(
        sortedAsListBox(QDir(ProgramFolder::worksheetsPath())
                            .entryList({QStringLiteral("*.rtf")}, QDir::Files | QDir::Hidden, QDir::NoSort)));

    // An empty or missing worksheets folder yields no rows, so the user is told and the window
    // closes without waiting for Cancel.
    if (File1->count() == 0) {
        Dialogs::message(QStringLiteral("There are no saved worksheets to open."),
                         QStringLiteral("No files found!"));
        Forms::unload(this);
    }
}

void OpenWorksheet::File1_Click() {
    Command1->setEnabled(!File1->selectedItems().isEmpty());
}

void OpenWorksheet::Command1_Click() {
    OpenChosenFile();
}

void OpenWorksheet::File1_DblClick() {
    OpenChosenFile();
}

void OpenWorksheet::Command2_Click() {
    Forms::unload(this);
}

void OpenWorksheet::OpenChosenFile() {
    // The chosen file: the row under the keyboard focus is only chosen once it is selected.
    const QList<QListWidgetItem*> selected = File1->selectedItems();
    // Nothing happens with no selection; the list allows single selection only, so first() is the
    // one chosen file.
    if (selected.isEmpty())
        return;
    // Only the bare file name is stored, not the worksheets folder path.
    Module1.SavedWorksheetName = selected.first()->text();
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    // A quiz window still open from before makes way, so that this file is loaded. The main window stays
    // loaded behind.
    Forms::showFresh<QuizForm>();
    Forms::unload(this);
}
