#pragma once

#include "platform/Forms.h"
#include "platform/Volumes.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class WorksheetEditor;

// The clip-art chooser "Add A Picture": browse drives and folders for a picture, see it, add it. A worksheet
// window's "Clipart" opens it with ClipArtPending true and its key in CallingForm: the picture goes into that
// window's worksheet at the caret. The crossword result window's "Choose picture..." opens it with
// ClipArtPending false: the picture becomes the background of the crossword's grid pages (through
// CrosswordBackground). It opens above its caller, which stays usable, and closes when its caller goes away.
class AddPic : public QWidget, public Form {
    Q_OBJECT
public:
    AddPic();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QTreeWidget* Dir1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Drive1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // The folder the folder and file lists show, and the file pattern of this opening.
    QString folder() const { return folder_; }
    QString pattern() const { return pattern_; }
    // The file list's folder joined with the chosen file's name.
    QString picturePath() const;

    static const QString kCrosswordPattern;
    static const QString kEditorPattern;

public slots:
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void PrepareChooser();
    void FollowDrive();
    void FollowFolder();
    void PreviewPicture();
    void InsertPicture();
    void CancelPicture();

    void buildControls();
    // Moves the folder list to `path` (and so the file list); false, with a message, when it cannot be read.
    bool moveTo(const QString& path);
    void fillFolderList();
    void hidePreview();
    // The window this opening serves went away: nothing is inserted, the chooser closes.
    void callerGone();
    bool insertIntoWorksheet(const QString& path);
    bool setCrosswordBackground(const QString& path);
    void showInsertError();

    QString pattern_;
    QString folder_;
    QList<Volumes::Drive> drives_;
    int drive_ = -1;
    QMap<int, QString> driveFolders_; // the folder last shown on each drive
    bool editorMode_ = false;
    QPointer<WorksheetEditor> caller_; // editor mode: the worksheet window that opened the chooser
};
