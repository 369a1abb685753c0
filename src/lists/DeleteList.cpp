/*
 * Runs the window that deletes one word list from Module1.ListFilePath. Form_Load reads the whole
 * file into Data once and lists the names found in it. Delete remembers the chosen row in
 * PendingRow and swaps the buttons for a Yes/No confirmation. Yes passes Data and that row's name
 * to ListFile::DeleteChosenList. After a successful delete, only the matching row leaves the box.
 * Both Delete and Yes check DataLoaded, so after a failed read nothing is deleted.
 */
#include "lists/DeleteList.h"

#include "app/ChooseReminder.h"
#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "lists/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a word-wrapped label with red text by changing only the WindowText colour of its palette.
QLabel* redLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

} // namespace

DeleteList::DeleteList() {
    setObjectName(QStringLiteral("DeleteList"));
    setWindowTitle(QStringLiteral("Delete A Word List"));
    auto* layout = new QVBoxLayout(this);
    Label1 = redLabel(QStringLiteral("To Delete A List:"), QStringLiteral("Label1"), this);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    layout->addWidget(Label1);
    Label2 = new QLabel(
        QStringLiteral("Choose the List Name in the Box Below and Click the \"Delete\" Button."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    layout->addWidget(Label2);
    TheLists = new QListWidget(this);
    TheLists->setObjectName(QStringLiteral("TheLists"));
    TheLists->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(TheLists);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Delete"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Finished"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    Sure = redLabel(QStringLiteral("Are you sure you want to permenantly delete this list?"),
                    QStringLiteral("Sure"), this);
    layout->addWidget(Sure);
    auto* answers = new QHBoxLayout;
    Yes = new QPushButton(QStringLiteral("Yes"), this);
    Yes->setObjectName(QStringLiteral("Yes"));
    No = new QPushButton(QStringLiteral("No"), this);
    No->setObjectName(QStringLiteral("No"));
    answers->addWidget(Yes);
    answers->addWidget(No);
    layout->addLayout(answers);
    // The confirmation row starts hidden; only ShowConfirmation shows it.
    Sure->hide();
    Yes->hide();
    No->hide();

    connect(Command1, &QPushButton::clicked, this, &DeleteList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DeleteList::Command2_Click);
    connect(Yes, &QPushButton::clicked, this, &DeleteList::Yes_Click);
    connect(No, &QPushButton::clicked, this, &DeleteList::No_Click);
    resize(380, 440);
}

void DeleteList::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    const ListFile::LinesResult read = ListFile::LoadFileIntoData(Module1.ListFilePath);
    if (!read.ok()) {
        Dialogs::message(read.error, QStringLiteral("Error!"));
        // After a failed read, Delete is disabled, Data stays empty and DataLoaded stays false.
        Command1->setEnabled(false);
        return;
    }
    Data = read.lines;
    DataLoaded = true;
    // The names come from the same read as Data, so every row stands for a list in it.
    TheLists->addItems(ListFile::ListNames(Data));
}

// Switches between the normal buttons and the confirmation row. The list is disabled while
// confirming, so the selection cannot change while the question is open.
void DeleteList::ShowConfirmation(bool confirming) {
    Command1->setVisible(!confirming);
    Command2->setVisible(!confirming);
    Sure->setVisible(confirming);
    Yes->setVisible(confirming);
    No->setVisible(confirming);
    TheLists->setEnabled(!confirming);
}

void DeleteList::Command1_Click() {
    const QList<QListWidgetItem*> selected = TheLists->selectedItems();
    if (selected.isEmpty()) {
        Forms::show<ChooseReminder>();
        return;
    }
    // Without a loaded file a selection does nothing, but the reminder above still appears when
    // nothing is selected.
    if (!DataLoaded)
        return;
    // The row number is kept rather than the item, and Yes looks the row up again.
    PendingRow = TheLists->row(selected.first());
    ShowConfirmation(true);
    Dialogs::beep();
}

void DeleteList::Yes_Click() {
    // item() returns null for a PendingRow of -1 or a row past the end, and that case is handled
    // like No.
    QListWidgetItem* item = TheLists->item(PendingRow);
    if (!DataLoaded || !item) {
        No_Click();
        return;
    }
    // An empty error string means the delete succeeded.
    const QString error = ListFile::DeleteChosenList(Module1.ListFilePath, Data, item->text());
    // The confirmation closes whether or not the delete worked.
    ShowConfirmation(false);
    PendingRow = -1;
    if (!error.isEmpty()) {
        Dialogs::message(error, QStringLiteral("Error!"));
        return;
    }
    // With namesakes the file lost the first of them, so that is the row that goes.
    const QString name = item->text();
    // For example, with rows A, B, B and the second B chosen, the file loses the first B, so row 1
    // is removed rather than row 2.
    for (int row = 0; row < TheLists->count(); ++row)
        if (TheLists->item(row)->text() == name) {
            delete TheLists->takeItem(row);
            break;
        }
}

void DeleteList::No_Click() {
    ShowConfirmation(false);
    PendingRow = -1;
}

void DeleteList::Command2_Click() {
    Forms::show<Title>();
    Forms::unload(this);
}
