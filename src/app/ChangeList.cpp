#include "app/ChangeList.h"

#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/StorableText.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Index into the settings lines; Data[3] is read or written only after the file is known to have
// at least kSettingsLines lines.
constexpr qsizetype kListFolderEntry = 3; // line 4
constexpr qsizetype kSettingsLines = 4;

// Shared wording for both refusals; Command1_Click passes an empty detail and trims off the line
// feed this format leaves at the end.
QString settingsUnreadable(const QString& detail) {
    return QStringLiteral("The settings file could not be read, so the list folder cannot be changed.\n%1")
        .arg(detail);
}

} // namespace

ChangeList::ChangeList() {
    setObjectName(QStringLiteral("ChangeList"));
    setWindowTitle(QStringLiteral("Change List File"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Type the directory path for the file you want to use. For example: "
                                       "C:\\Lexibank\\"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    StorableText::install(Text1);
    layout->addWidget(Text1);
    Label2 =
        new QLabel(QStringLiteral("WARNING: Entering a directory that does not exist or does not contain a "
                                  "list file (\"TheLists.dat\") will result in program errors."),
                   this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    QPalette warning = Label2->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(warning);
    layout->addWidget(Label2);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    TestPath = new QListWidget(this);
    TestPath->setObjectName(QStringLiteral("TestPath"));
    TestPath->hide();

    connect(Command1, &QPushButton::clicked, this, &ChangeList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ChangeList::Command2_Click);
    // Wide enough that the example path stands on one line.
    resize(520, 200);
}

void ChangeList::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // Reset on each load so a result from an earlier folder test does not carry over.
    ListFileFound = 0;
    const LineFile::ReadResult settings = LoadSettingsLines();
    // Returning here leaves Text1 empty and SettingsLoaded false, so OK can still test a folder
    // but will not save it.
    if (!settings.ok || settings.lines.size() < kSettingsLines) {
        Dialogs::message(settingsUnreadable(settings.ok ? QStringLiteral("It has fewer than four lines.")
                                                        : settings.error),
                         QStringLiteral("Error!"));
        return;
    }
    Data = settings.lines;
    SettingsLoaded = true;
    const QString entry = Data[kListFolderEntry];
    Text1->setText(entry.compare(QLatin1String("listpath"), Qt::CaseInsensitive) == 0 ? Module1.ProgramPath
                                                                                      : entry);
}

bool ChangeList::ListFolder(const QString& folder) {
    // Cleared first so a failed test leaves no names from a previous folder for the search in
    // Command1_Click.
    TestPath->clear();
    const QFileInfo info(folder);
    // An empty path is refused outright, since QDir would take it as the current directory; the
    // folder must also be readable and searchable to be listed.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    // Hidden and system files are included so a list file with those attributes is still found.
    TestPath->addItems(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name));
    return true;
}

void ChangeList::Command1_Click() {
    ListFileFound = 0;
    const QString folder = Text1->text();
    if (!ListFolder(folder)) {
        Dialogs::message(QStringLiteral("The directory you have chosen is invalid."),
                         QStringLiteral("Tavrelo"));
        return;
    }
    // Each name is lowered before comparing, so THELISTS.DAT also counts; further matches just
    // leave the flag at 1.
    for (int i = 0; i < TestPath->count(); ++i)
        if (TestPath->item(i)->text().toLower() == QLatin1String("thelists.dat"))
            ListFileFound = 1;
    if (ListFileFound == 0) {
        Dialogs::beep();
        Dialogs::message(
            QStringLiteral("A valid List File was not found at this location. Please check the path "
                           "carefully and try again."),
            QStringLiteral("Nope..."));
        return;
    }
    Dialogs::beep();
    if (Dialogs::yesNo(
            QStringLiteral("A list file was found here. Do you want to make it the default Vocabulary "
                           "List file?"),
            QStringLiteral("Success!")) != Answer::Yes)
        return;
    // Reached when Form_Load could not read the settings; writing Data back then would replace the
    // file with too few lines.
    if (!SettingsLoaded) {
        Dialogs::message(settingsUnreadable(QString()).trimmed(), QStringLiteral("Error!"));
        return;
    }
    // The change goes into a copy so that Data still matches the file on disk if the save fails.
    QStringList lines = Data;
    // The folder is stored exactly as typed; ProgramFolder::listFilePathFromSetting later drops
    // one trailing separator and appends TheLists.dat.
    lines[kListFolderEntry] = folder;
    const QString error = SaveSettingsLines(lines);
    if (!error.isEmpty()) {
        Dialogs::message(QStringLiteral("The settings file could not be saved, so it was left as it was and "
                                        "the list folder was not changed.\n%1")
                             .arg(error),
                         QStringLiteral("Error!"));
        return;
    }
    Data = lines;
    Forms::show<Title>();
    Forms::unload(this);
}

void ChangeList::Command2_Click() {
    Forms::show<Title>();
    Forms::unload(this);
}
