/*
 * Builds the program options window: a heading, the title picture and five buttons. The buttons
 * open the QuickWord setting and the list-folder window, back up and restore the list file, and go
 * back. Backup and restore act on Module1.ListFilePath through ListFile, show any error and keep
 * the window open on failure. On success they, like the exit button, return to the title window
 * through ReturnToMainScreen. The list-folder button replaces this window with ChangeList, while
 * the QuickWord window opens on top of it.
 */
#include "app/ProgramOptions.h"

#include "app/ChangeList.h"
#include "app/ProgramFolder.h"
#include "app/QuickWordOption.h"
#include "app/Title.h"
#include "lists/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ProgramOptions::ProgramOptions() {
    setObjectName(QStringLiteral("ProgramOptions"));
    setWindowTitle(QStringLiteral("Program Options"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Program Options"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    // Six points above the label's default size, so the heading scales with the system font.
    heading.setPointSize(heading.pointSize() + 6);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1);

    // One table of member pointer, object name and caption creates the buttons in display order.
    // Each entry stores its new button in its member before the connects below use it.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
    } buttons[] = {
        {&Command5, "Command5", "Quick Word Processor Option"},
        {&Command3, "Command3", "Link to Alternate Vocabulary List File"},
        {&Command6, "Command6", "Word List Back-Up"},
        {&Command1, "Command1", "Word List Restore"},
        {&Command2, "Command2", "Exit Program Options"},
    };
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setMinimumHeight(32);
        layout->addWidget(*b.button);
    }
    connect(Command5, &QPushButton::clicked, this, &ProgramOptions::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &ProgramOptions::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &ProgramOptions::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &ProgramOptions::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ProgramOptions::Command2_Click);
    resize(560, 460);
}

void ProgramOptions::Form_Load() {
    Twips::centre(this);
    Pictures::show(Image1, ProgramFolder::file(QStringLiteral("titleback.jpg")));
}

void ProgramOptions::Command5_Click() {
    Forms::show<QuickWordOption>();
}

void ProgramOptions::Command3_Click() {
    Forms::show<ChangeList>();
    Forms::unload(this);
}

void ProgramOptions::Command6_Click() {
    if (Dialogs::yesNo(QStringLiteral("Make a backup copy of your default Vocabulary List?"),
                       QStringLiteral("Backup")) != Answer::Yes) {
        // Declining only beeps; the window stays open.
        Dialogs::beep();
        return;
    }
    // An empty string means success; anything else is the message shown to the user.
    const QString error = ListFile::BackupListFile(Module1.ListFilePath);
    if (!error.isEmpty()) {
        // The earlier backup, if any, is as it was.
        Dialogs::message(error, QStringLiteral("Error!"));
        return;
    }
    Dialogs::message(QStringLiteral("Backup successful. TheLists.dat has been saved as TheLists.bak"),
                     QStringLiteral("Backup Complete"));
    ReturnToMainScreen();
}

void ProgramOptions::Command1_Click() {
    if (Dialogs::yesNo(QStringLiteral("Restore backup copy of Vocabulary List?"),
                       QStringLiteral("Restore")) != Answer::Yes) {
        Dialogs::beep();
        return;
    }
    const ListFile::RestoreResult restored = ListFile::RestoreListFile(Module1.ListFilePath);
    // backupRead tells a missing or unreadable backup apart from one that was read but could not
    // be written back.
    if (!restored.ok()) {
        // A backup that was there but could not be put back (a full disk) is not reported as missing.
        Dialogs::message(restored.backupRead ? restored.error : QStringLiteral("No Backup file can be found"),
                         QStringLiteral("Error"));
        return;
    }
    Dialogs::message(QStringLiteral("Restore successful."), QStringLiteral("Restore Complete"));
    ReturnToMainScreen();
}

void ProgramOptions::Command2_Click() {
    ReturnToMainScreen();
}

// The title window is shown before this one unloads.
void ProgramOptions::ReturnToMainScreen() {
    Forms::show<Title>();
    Forms::unload(this);
}
