/*
 * Runs the "Add A Picture" chooser: it browses drives and folders, previews a picture and hands
 * the chosen file either to the calling worksheet or to the crossword's grid pages. On load,
 * PrepareChooser fixes the mode from Module1.ClipArtPending, chooses the file pattern, finds the
 * start folder and drive, and fills both lists. Navigation passes through moveTo, which records
 * the folder per drive, rebuilds the folder tree and calls Dir1_Change; FollowFolder then refills
 * the file list and disables Add. Choosing a file previews it and enables Add, and Add inserts the
 * picture and closes the window whether or not the insertion worked. Signals from LiveEditors and
 * CrosswordBackground close the chooser when its caller goes away.
 */
#include "editor/AddPic.h"

#include "app/ProgramFolder.h"
#include "editor/CrosswordBackground.h"
#include "editor/LiveEditors.h"
#include "editor/WorksheetEditor.h"
#include "editor/rtf/RtfPicture.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

// These are ';'-separated name patterns, split in FollowFolder. The crossword background accepts
// several picture formats, while a worksheet takes only .bmp.
const QString AddPic::kCrosswordPattern = QStringLiteral("*.jpg;*.bmp;*.wmf;*.gif;*.emf;*.ico;*.cur;*.dib");
const QString AddPic::kEditorPattern = QStringLiteral("*.bmp");

namespace {

// This message is shown whenever the insertion or the background hand-off returns false.
const QString kInsertError = QStringLiteral(
    "This control uses Active X to add clipart to your worksheet. It appears that Active X is not properly "
    "installed on your computer. You have several other options. You can <copy and paste> clipart onto the "
    "worksheet, you can save the worksheet to open in another application, or you can use the <QuickWord> "
    "feature to open the worksheet directly in your word processor.");

// Each folder tree item stores its full path under this role, and itemActivated reads the path
// back from it.
constexpr int kFolderRole = Qt::UserRole;

// The folder the chooser starts in: the clip art shipped in the program folder, else the program folder.
QString startFolder() {
    // The "clipart" subfolder is matched without regard to case. The first match that can be
    // listed wins; otherwise the program folder itself is used.
    const QString programFolder = QDir::cleanPath(QDir(Module1.ProgramPath).absolutePath());
    const QDir program(programFolder);
    for (const QString& name : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.compare(QLatin1String("clipart"), Qt::CaseInsensitive) == 0 &&
            Volumes::canList(program.filePath(name)))
            return program.filePath(name);
    return programFolder;
}

QStringList subfolders(const QString& folder) {
    // Names are sorted alphabetically, ignoring case.
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// The folders from `root` down to `folder`, both included.
QStringList chainOf(const QString& root, const QString& folder) {
    // The chain is built upwards from folder. For example, root "/" and folder "/home/u" give
    // ["/", "/home", "/home/u"]. A folder outside root climbs to the top of the file system
    // instead.
    QStringList chain{folder};
    QString current = folder;
    while (current != root) {
        const QString parent = QFileInfo(current).path();
        if (parent == current) // the top of the file system
            break;
        chain.prepend(parent);
        current = parent;
    }
    return chain;
}

} // namespace

AddPic::AddPic() {
    setObjectName(QStringLiteral("AddPic"));
    setWindowTitle(QStringLiteral("Add A Picture"));
    buildControls();
    // In editor mode only the exact worksheet window that opened the chooser closes it.
    connect(&LiveEditors::notifier(), &LiveEditors::removed, this, [this](WorksheetEditor* editor) {
        if (editorMode_ && editor == caller_.data())
            callerGone();
    });
    connect(&CrosswordBackground::notifier(), &CrosswordBackground::detached, this, [this] {
        // In crossword mode one page detaching is not enough; the chooser closes only when no
        // receiver is left.
        if (!editorMode_ && !CrosswordBackground::attached())
            callerGone();
    });
}

void AddPic::buildControls() {
    auto label = [this](const char* name, const char* text, QRect place) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        return l;
    };
    Label1 = label("Label1", "File Location:", QRect(12, 8, 250, 20));
    Dir1 = new QTreeWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(12, 28, 260, 150);
    Dir1->setHeaderHidden(true);
    // The tree cannot be collapsed or expanded by the user. fillFolderList shows only the path
    // down to the current folder and that folder's children, all expanded.
    Dir1->setRootIsDecorated(false);
    Dir1->setItemsExpandable(false);
    Dir1->setExpandsOnDoubleClick(false);
    Dir1->setIndentation(14);
    Dir1->header()->setStretchLastSection(false);
    Dir1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A folder is opened as in a folder list: a double-click, or Enter on the chosen one.
    connect(Dir1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString path = item->data(0, kFolderRole).toString();
        // Activating the folder already shown does nothing, which avoids a needless rebuild.
        if (path != folder_)
            moveTo(path);
    });

    Label2 = label("Label2", "Pictures Available:", QRect(12, 186, 250, 20));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(12, 206, 260, 130);
    // A file is chosen by a click or with the arrow keys; a list that only takes the focus chooses nothing.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the list, or a selection that becomes empty, does not preview anything.
        if (!File1->selectedItems().isEmpty())
            File1_Click();
    });

    Label3 = label("Label3", "Change Drive:", QRect(12, 344, 250, 20));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(12, 364, 260, 26);
    // PrepareChooser and FollowDrive block this signal while they set the index, so only a user's
    // choice reaches Drive1_Change.
    connect(Drive1, &QComboBox::currentIndexChanged, this, &AddPic::Drive1_Change);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(288, 28, 200, 200);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAutoFillBackground(true);
    Image1->hide();

    Command1 = new QPushButton(QStringLiteral("Add This Picture"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(288, 246, 200, 34);
    // Add stays disabled until a file is chosen.
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &AddPic::Command1_Click);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(288, 290, 200, 34);
    connect(Command2, &QPushButton::clicked, this, &AddPic::Command2_Click);

    setFixedSize(500, 402);
}

// --- Handlers

void AddPic::Form_Load() {
    PrepareChooser();
}

void AddPic::Drive1_Change() {
    FollowDrive();
}

void AddPic::Dir1_Change() {
    FollowFolder();
}

void AddPic::File1_Click() {
    PreviewPicture();
}

void AddPic::Command1_Click() {
    InsertPicture();
}

void AddPic::Command2_Click() {
    CancelPicture();
}

// --- Operations

void AddPic::PrepareChooser() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // The mode is fixed for this opening; the connections made in the constructor rely on
    // editorMode_.
    editorMode_ = Module1.ClipArtPending;
    pattern_ = editorMode_ ? kEditorPattern : kCrosswordPattern;
    if (editorMode_)
        caller_ = LiveEditors::findByClipArtKey(Module1.CallingForm);

    const QString start = startFolder();
    drives_ = Volumes::drives();
    drive_ = Volumes::driveOf(drives_, start);
    // Such a folder is added as a drive whose label and root are both the start folder.
    if (drive_ < 0) { // a program folder on no listed drive: it becomes a drive of its own
        drives_.append({start, start});
        drive_ = int(drives_.size()) - 1;
    }
    {
        // Without the blocker, the first addItem would move the current index and start
        // FollowDrive before folder_ is set.
        const QSignalBlocker quiet(Drive1);
        for (const Volumes::Drive& drive : drives_)
            Drive1->addItem(drive.label);
        Drive1->setCurrentIndex(drive_);
    }
    folder_ = start;
    driveFolders_[drive_] = start;
    fillFolderList();
    // The file list is filled directly rather than through moveTo, so the start folder is not
    // checked again and no message can appear while loading.
    FollowFolder();
}

void AddPic::FollowDrive() {
    const int chosen = Drive1->currentIndex();
    // Reselecting the current drive, or the index reverting after a failed switch, changes
    // nothing.
    if (chosen < 0 || chosen == drive_)
        return;
    const QString root = drives_[chosen].root;
    // The folder last shown there, or the nearest one above it that still exists.
    QString target = driveFolders_.value(chosen, root);
    while (target != root && !QFileInfo(target).isDir())
        target = QFileInfo(target).path();
    // An unreadable drive puts the combo box back on the previous drive without running this
    // handler again, and drive_ is left unchanged.
    if (!Volumes::canList(target)) {
        {
            const QSignalBlocker quiet(Drive1);
            Drive1->setCurrentIndex(drive_);
        }
        Dialogs::message(QStringLiteral("The drive \"%1\" cannot be read. It may have been removed, or it is "
                                        "not ready yet.")
                             .arg(drives_[chosen].label),
                         QStringLiteral("Oops!"));
        return;
    }
    // drive_ must be set before moveTo, which records the folder under driveFolders_[drive_] and
    // builds the tree from that drive's root.
    drive_ = chosen;
    hidePreview();
    moveTo(target);
}

void AddPic::FollowFolder() {
    // The blocker keeps clear() from emitting a selection change that would run File1_Click on an
    // empty list.
    const QSignalBlocker quiet(File1);
    File1->clear();
    const QStringList filters = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // QDir matches name filters without regard to case unless told otherwise.
    File1->addItems(QDir(folder_).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
    hidePreview();
    // What was chosen was in the folder left behind.
    Command1->setEnabled(false);
}

void AddPic::PreviewPicture() {
    Command1->setEnabled(true);
    // The picture is read within the RTF picture limits and scaled to the preview box. Add stays
    // enabled even when no preview can be made.
    const QImage picture =
        Pictures::read(picturePath(), Rtf::Pictures::kMaxSide, Rtf::Pictures::kMaxPixels, Image1->size());
    if (picture.isNull()) {
        Image1->setPixmap(QPixmap());
        Image1->setText(QStringLiteral("No preview"));
    } else {
        Image1->setPixmap(QPixmap::fromImage(picture));
    }
    Image1->show();
}

void AddPic::InsertPicture() {
    const QString path = picturePath();
    // The target is chosen by ClipArtPending as it stands at the moment of the click.
    const bool inserted = Module1.ClipArtPending ? insertIntoWorksheet(path) : setCrosswordBackground(path);
    if (!inserted)
        showInsertError();
    // The chooser closes after every attempt, whether it succeeded or failed.
    Forms::unload(this);
}

void AddPic::CancelPicture() {
    Forms::unload(this);
}

// --- Helpers

QString AddPic::picturePath() const {
    const QList<QListWidgetItem*> chosen = File1->selectedItems();
    return QDir(folder_).filePath(chosen.isEmpty() ? QString() : chosen.first()->text());
}

bool AddPic::moveTo(const QString& path) {
    // The cleaned form is what gets stored in folder_ and compared in the itemActivated handler.
    const QString clean = QDir::cleanPath(path);
    if (!Volumes::canList(clean)) {
        Dialogs::message(QStringLiteral("The folder \"%1\" cannot be opened. You may not have permission to "
                                        "look into it.")
                             .arg(QDir::toNativeSeparators(clean)),
                         QStringLiteral("Oops!"));
        return false;
    }
    folder_ = clean;
    driveFolders_[drive_] = clean;
    fillFolderList();
    // This refreshes the file list for the new folder, which also hides the preview and disables
    // Add.
    Dir1_Change();
    return true;
}

void AddPic::fillFolderList() {
    Dir1->clear();
    const QString root = drives_[drive_].root;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* parent = nullptr;
    // The first item shows the full native path and each item below it shows only its folder name.
    // The last item in the chain is the current folder, which receives the subfolders as children
    // and becomes the current item.
    for (const QString& path : chainOf(root, folder_)) {
        const QString text = parent ? QFileInfo(path).fileName() : QDir::toNativeSeparators(path);
        auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(Dir1, {text});
        item->setIcon(0, open);
        item->setData(0, kFolderRole, path);
        item->setExpanded(true);
        parent = item;
    }
    for (const QString& name : subfolders(folder_)) {
        auto* item = new QTreeWidgetItem(parent, {name});
        item->setIcon(0, closed);
        item->setData(0, kFolderRole, QDir(folder_).filePath(name));
    }
    Dir1->expandAll();
    Dir1->setCurrentItem(parent);
    Dir1->scrollToItem(parent, QAbstractItemView::PositionAtTop);
}

void AddPic::hidePreview() {
    Image1->hide();
    Image1->setPixmap(QPixmap());
    Image1->clear();
}

void AddPic::callerGone() {
    // The check keeps a second notification from unloading a window that is already gone.
    if (Forms::isLoaded(this))
        Forms::unload(this);
}

bool AddPic::insertIntoWorksheet(const QString& path) {
    // The editor is looked up again at insertion time. If none is found, the result is true, so no
    // error message is shown for a window that has closed.
    WorksheetEditor* editor = LiveEditors::findByClipArtKey(Module1.CallingForm);
    if (!editor) // no such window, or it is no longer open: nothing to insert into
        return true;
    // Into the worksheet, also while the window shows its answer key.
    return editor->QuizBox->InsertPictureAtCaret(path);
}

bool AddPic::setCrosswordBackground(const QString& path) {
    // With no receiver left there is nothing to set, and true suppresses the error message.
    if (!CrosswordBackground::attached()) // the grid pages are gone
        return true;
    // This read has no target size, so the picture keeps its own size within the limits.
    const QImage picture = Pictures::read(path, Rtf::Pictures::kMaxSide, Rtf::Pictures::kMaxPixels);
    if (picture.isNull())
        return false;
    // The result is false if any receiver fails; receivers that already took the picture keep it.
    return CrosswordBackground::hand({path, picture});
}

void AddPic::showInsertError() {
    Dialogs::message(kInsertError, QStringLiteral("Error:"));
}
