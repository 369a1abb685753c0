#include "app/QuickWordOption.h"

#include "app/ProgramFolder.h"
#include "platform/ClickableLabel.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Programs.h"
#include "platform/TextCodec.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Index into the settings lines; it is read or written only after at least kSettingsLines lines
// have been loaded.
constexpr qsizetype kQuickWordEntry = 2; // line 3
constexpr qsizetype kSettingsLines = 4;
// The text stored in place of a path while QuickWord is off.
const QString kQuickWordOff = QStringLiteral("*****");

} // namespace

QuickWordOption::QuickWordOption() {
    setObjectName(QStringLiteral("QuickWordOption"));
    setWindowTitle(QStringLiteral("Quick Word Option"));
    auto* layout = new QVBoxLayout(this);
    Label2 = new QLabel(
        QStringLiteral(
            "The \"Quick Word\" option, if enabled, will automatically open your worksheets in the word "
            "processor of your choice for instant editing. It makes quiz and worksheet creation much "
            "easier and more versatile. If you have trouble with this option on, return here to turn "
            "it off again."),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    layout->addWidget(Label2);
    auto* option = new QHBoxLayout;
    Checks1 = new QCheckBox(this);
    Checks1->setObjectName(QStringLiteral("Checks1"));
    // Ticked by default; only a loaded entry equal to the marker clears it.
    Checks1->setChecked(true);
    Label1 = new ClickableLabel(QStringLiteral("Enable Quick Word Option"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    option->addWidget(Checks1);
    option->addWidget(Label1, 1);
    layout->addLayout(option);
    Command1 = new QPushButton(QStringLiteral("Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1, 0, Qt::AlignHCenter);

    connect(Checks1, &QCheckBox::clicked, this, &QuickWordOption::Checks1_Click);
    connect(Label1, &ClickableLabel::clicked, this, &QuickWordOption::Label1_Click);
    connect(Command1, &QPushButton::clicked, this, &QuickWordOption::Command1_Click);
    resize(420, 220);
}

void QuickWordOption::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    LoadQuickWordSetting();
}

void QuickWordOption::LoadQuickWordSetting() {
    const LineFile::ReadResult settings = LoadSettingsLines();
    // On failure OptionsList stays empty and SettingsLoaded stays false, so Done refuses to save
    // rather than write a short file.
    if (!settings.ok || settings.lines.size() < kSettingsLines) {
        Dialogs::message(
            QStringLiteral("The settings file could not be read, so the QuickWord option cannot be "
                           "changed.\n%1")
                .arg(settings.ok ? QStringLiteral("It has fewer than four lines.") : settings.error),
            QStringLiteral("Error!"));
        return;
    }
    OptionsList = settings.lines;
    SettingsLoaded = true;
    if (OptionsList[kQuickWordEntry] == kQuickWordOff)
        Checks1->setChecked(false);
    // If the box is left as loaded and no new file is chosen, Done saves this same entry back,
    // whether a path or the marker.
    WordProcessorPath = OptionsList[kQuickWordEntry];
}

void QuickWordOption::Label1_Click() {
    // The label flips the box and then calls the same handler, because setChecked does not emit
    // clicked.
    Checks1->setChecked(!Checks1->isChecked());
    Checks1_Click();
}

void QuickWordOption::Checks1_Click() {
    if (Checks1->isChecked()) {
        Dialogs::message(QStringLiteral("Enter the path of your word processor program."),
                         QStringLiteral("Find the program"));
        FindWord();
    }
    // This runs whatever the new state is. The box stays ticked only once a file has been chosen
    // in this window, so cancelling the dialog after an earlier choice still keeps it ticked.
    if (FindWordFileName.isEmpty())
        Checks1->setChecked(false);
}

// The file dialog FindWord. Cancelling keeps what an earlier choice in this window left in it.
void QuickWordOption::FindWord() {
    const std::optional<QString> chosen = Dialogs::chooseFile(
        QStringLiteral("Find Word processor"), Programs::chooserFilter(), Programs::startFolder());
    // A cancelled dialog (no value) or an empty name leaves FindWordFileName as it was.
    if (!chosen || chosen->isEmpty())
        return;
    if (!IsUsableProgram(*chosen))
        return;
    FindWordFileName = *chosen;
}

bool QuickWordOption::IsUsableProgram(const QString& path) const {
    if (!Programs::isProgramFile(path)) {
        Dialogs::message(QStringLiteral("%1 is not a program that can be started. Please choose the word "
                                        "processor's program file.")
                             .arg(path),
                         QStringLiteral("Find the program"));
        return false;
    }
    // The path is kept as one line of the 8-bit settings file.
    if (!Cp1252::canEncode(path) || path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
        Dialogs::message(QStringLiteral("The settings file cannot hold the path %1. Please choose a program "
                                        "whose path has no line breaks or unusual characters.")
                             .arg(path),
                         QStringLiteral("Find the program"));
        return false;
    }
    return true;
}

void QuickWordOption::Command1_Click() {
    // Only a file chosen in this window counts as a new program, and the user must still confirm
    // it.
    if (Checks1->isChecked() && !FindWordFileName.isEmpty()) {
        if (Dialogs::yesNo(QStringLiteral("Do you want to set ") + FindWordFileName +
                               QStringLiteral(" as your default word processor for Tavrelo?"),
                           QStringLiteral("Enable QuickWord option?")) != Answer::Yes) {
            Dialogs::beep();
            return;
        }
        WordProcessorPath = FindWordFileName;
        // A failed save has already shown its message; the window stays open and the program keeps
        // running.
        if (!SaveQuickWordSetting())
            return;
        Dialogs::message(
            QStringLiteral("Change Successful. You must now restart Tavrelo for the change to take effect."),
            QStringLiteral("Success!"));
        Forms::endProgram();
        return;
    }
    // Reached when the box is off or no new file was chosen. The entry is rewritten as the marker
    // or as the loaded path, and the program still ends.
    if (!SaveQuickWordSetting())
        return;
    Dialogs::message(QStringLiteral("You must now restart Tavrelo for the change to take effect."),
                     QStringLiteral("Restart"));
    Forms::endProgram();
}

bool QuickWordOption::SaveQuickWordSetting() {
    if (!SettingsLoaded) {
        Dialogs::message(
            QStringLiteral("The settings file could not be read, so the QuickWord option was not "
                           "changed."),
            QStringLiteral("Error!"));
        return false;
    }
    // When the box is unticked the marker replaces any path, and WordProcessorPath itself changes
    // too.
    if (!Checks1->isChecked())
        WordProcessorPath = kQuickWordOff;
    // Saved from a copy so OptionsList keeps matching the file until the write succeeds.
    QStringList lines = OptionsList;
    lines[kQuickWordEntry] = WordProcessorPath;
    const QString error = SaveSettingsLines(lines);
    if (!error.isEmpty()) {
        Dialogs::message(QStringLiteral("The settings file could not be saved, so it was left as it was and "
                                        "the QuickWord option was not changed.\n%1")
                             .arg(error),
                         QStringLiteral("Error!"));
        return false;
    }
    OptionsList = lines;
    return true;
}
