// The clip-art chooser in both of its modes, driven through its controls: opened by every worksheet window's
// "Clipart" and, in crossword mode, for the grid pages' background; its folder, file and drive lists, the
// preview, the picture landing in the calling window's worksheet by the key table or on the grid pages,
// pictures far larger than a page, and the failures it survives: broken and unreadable pictures, drives and
// folders that cannot be read, and a caller that goes away while it is open.
#include "../activities/QuizRoad.h"
#include "Driving.h"
#include "HostWindow.h"
#include "LibreOffice.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "activities/StudyGuideForm.h"
#include "editor/AddPic.h"
#include "editor/CrosswordBackground.h"
#include "editor/LiveEditors.h"
#include "editor/PageLayout.h"
#include "platform/Volumes.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QToolBar>
#include <QTreeWidget>

// Registers WorksheetWindow with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry it through data rows, as opensFromEveryWorksheetWindow and keyTable do.
Q_DECLARE_METATYPE(WorksheetWindow)

using Driving::chooseEntry;
using Driving::clickButton;
using Driving::clickRow;
using Driving::clickTool;
using Driving::doubleClickTreeRow;
using Driving::rowTexts;
using Driving::treeTexts;

namespace {

// The message the chooser is expected to show, titled "Error:", whenever a chosen picture cannot
// be placed. In editor mode this covers a broken or vanished file; in crossword mode, an
// unreadable picture or a page that refuses it. Tests register it with dialogs->expectMessage
// before clicking "Add This Picture", so any other dialog fails the test.
const QString kInsertError =
    "This control uses Active X to add clipart to your worksheet. It appears that Active X is not properly "
    "installed on your computer. You have several other options. You can <copy and paste> clipart onto the "
    "worksheet, you can save the worksheet to open in another application, or you can use the <QuickWord> "
    "feature to open the worksheet directly in your word processor.";

// The seven worksheet windows that carry a "Clipart" tool. keyTable opens all of them at once, so
// a picture landing in the wrong window shows up as an unexpected size in that window's document.
const QList<WorksheetWindow> kAllWindows = {
    WorksheetWindow::QuizForm,           WorksheetWindow::Scramble,   WorksheetWindow::CodeForm,
    WorksheetWindow::WordSearchForm,     WorksheetWindow::RiddleForm, WorksheetWindow::StudyGuideForm,
    WorksheetWindow::CrosswordWorksheet,
};

// Encodes the image in memory in the named Qt image format and returns the bytes for writeBytes.
// The format is independent of the file name given later, which is how grid.bmp ends up holding
// PNG data and big.bmp holds PNG or JPEG.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with something drawn on it, so that a decoder that gets it wrong shows.
QImage drawing(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // Puts one black pixel in each column along the diagonal from the top-left corner. The row
    // x*height/width stays below height for every x < width; for example, 40 by 30 gives row
    // 39*30/40 = 29 at x = 39. std::max keeps the division defined for a zero width, where the
    // loop does not run anyway.
    for (int x = 0; x < width; ++x)
        image.setPixelColor(x, (x * height) / std::max(width, 1), Qt::black);
    return image;
}

// The pictures of a document, in order, with the size they are shown at.
QList<QSize> picturesIn(const RichTextDocument* document) {
    QList<QSize> sizes;
    // Walks every fragment of every block. An image fragment of length n holds n
    // object-replacement characters sharing one format, so it adds n sizes. Width and height are
    // truncated to whole pixels, so a picture shown 767.07 wide counts as 767.
    for (QTextBlock block = document->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    sizes << QSize(int(format.toImageFormat().width()), int(format.toImageFormat().height()));
    return sizes;
}

// Stands for the crossword's three grid pages: each keeps the picture handed to its CrossImage.
struct GridPage {
    // Only tells the pages apart; it is one of the three names attachPages uses.
    QString name;
    // Passed to CrosswordBackground::attach as the page's owner. Destroying the GridPage destroys
    // it, which is how crosswordPagesGone makes pages go away while the chooser is open.
    QObject owner;
    // The last picture the page accepted; it stays null until the callback succeeds, which is what
    // the failure tests check.
    QImage picture;
    QString path;
    // When set, the page's callback refuses every picture by returning false; crosswordPageFails
    // sets it on the middle page only.
    bool fails = false;
};

} // namespace

// Each test starts from init, which pins the paper to A4 and writes a fresh clip-art tree under
// the test case's folder. cleanup clears the paper and drive overrides so that no test sees
// another's settings.
class TestAddPic : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Opening, lists and preview
    void opensFromEveryWorksheetWindow_data();
    void opensFromEveryWorksheetWindow();
    void startsInClipArtOfAnyCase_data();
    void startsInClipArtOfAnyCase();
    void startsInProgramFolderWithoutClipart();
    void fileLists_data();
    void fileLists();
    void folderList();
    void addEnabledOnlyWhileAFileIsChosen();
    void previewKeepsProportions_data();
    void previewKeepsProportions();
    void drivesOfThisComputer();
    void driveChange();
    void showingAgainChangesNothing();

    // Editor mode
    void keyTable_data();
    void keyTable();
    void keyOfNoOpenWindow_data();
    void keyOfNoOpenWindow();
    void whileAnswerKeyIsShown();
    void cancelChangesNothing();
    void pictureKinds_data();
    void pictureKinds();
    void largePictureFitsThePage_data();
    void largePictureFitsThePage();

    // Crossword mode
    void crosswordBackgroundOnAllPages();
    void crosswordAfterClipart();
    void crosswordPicturesThatCannotBeRead_data();
    void crosswordPicturesThatCannotBeRead();
    void crosswordPageFails();

    // Failures it survives
    void unreadableDrive();
    void unreadableFolder();
    void pictureVanishedBeforeAdd();
    void callerClosed_data();
    void callerClosed();
    void crosswordPagesGone();

    // The whole road
    void clipArtOnAQuizPrintedAndInLibreOffice();
    void clipArtOnAStudySheet();

private:
    // The folder the chooser is expected to start in. Tests that rename or delete it compare
    // against folder->path() instead.
    QString clipart() const { return folder->filePath("clipart"); }
    void writePictures();
    // Opens the host window of `which` and its chooser with "Clipart".
    AddPic* openFrom(WorksheetWindow which, WorksheetEditor** editor = nullptr);
    // Opens the chooser as the crossword result window's "Choose picture..." does.
    AddPic* openForCrossword();
    // Attaches a picture receiver for each of three grid pages and hands ownership to the caller's
    // vector. The vector must stay in scope for as long as the chooser may deliver pictures.
    void attachPages(std::vector<std::unique_ptr<GridPage>>& pages);
};

void TestAddPic::init() {
    WindowTestCase::init();
    // Worksheets on A4 with 10 pt margins: a text area of 11506 by 16438 twips.
    PageLayout::setDefaultPaperForTesting(QPageSize(QPageSize::A4));
    // Writes the same fixture tree before every test, so each test can delete, lock or add files
    // without affecting the others.
    writePictures();
}

void TestAddPic::cleanup() {
    // Both overrides go back to the platform's own paper and drives before the base cleanup, so
    // the A4 paper or a setDrivesForTesting list does not leak into the next test.
    PageLayout::setDefaultPaperForTesting(std::nullopt);
    Volumes::setDrivesForTesting(std::nullopt);
    WindowTestCase::cleanup();
}

void TestAddPic::writePictures() {
    // The tree mixes several cases so that listing, filtering and decoding are all tried on the
    // same folder: upper- and lower-case extensions, a PNG named .bmp, an undecodable .bmp, files
    // only the crossword pattern lists, files neither pattern lists, and an animals subfolder with
    // its own birds subfolder.
    QDir(folder->path()).mkpath("clipart/animals/birds");
    folder->writeBytes("clipart/apple.bmp", encoded(drawing(40, 30, Qt::red), "BMP"));
    folder->writeBytes("clipart/SUN.BMP", encoded(drawing(24, 24, Qt::yellow), "BMP"));
    folder->writeBytes("clipart/photo.JPG", encoded(drawing(64, 48, Qt::green), "JPG"));
    folder->writeBytes("clipart/grid.bmp", encoded(drawing(50, 20, Qt::blue), "PNG")); // a PNG, misnamed
    // These bytes do not decode as a picture, yet the name matches *.bmp. The file therefore
    // drives the "No preview" case and the insert-error case in both modes.
    folder->writeBytes("clipart/broken.bmp", QByteArray("BM\x36\x00\x00\x00not a picture at all", 27));
    folder->writeBytes("clipart/icon.ico", encoded(drawing(32, 32, Qt::cyan), "ICO"));
    folder->writeBytes("clipart/old.dib", encoded(drawing(16, 12, Qt::magenta), "BMP"));
    // Kinds the platform cannot read: a metafile header and an enhanced metafile header.
    folder->writeBytes("clipart/drawing.wmf",
                       QByteArray::fromHex("d7cdc69a00000000000000000000e80300000000"));
    folder->writeBytes("clipart/shape.emf", QByteArray::fromHex("0100000084000000000000000000000020454d46"));
    folder->writeBytes("clipart/anim.gif", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14));
    folder->writeBytes("clipart/cursor.cur", QByteArray::fromHex("000002000100"));
    // Not in either pattern.
    folder->writeBytes("clipart/picture.png", encoded(drawing(10, 10, Qt::gray), "PNG"));
    folder->writeBytes("clipart/photo.jpeg", encoded(drawing(10, 10, Qt::gray), "JPG"));
    folder->writeBytes("clipart/notes.txt", "apple\r\n");
    // animals holds one bitmap and one JPEG, so editor mode lists only cat.bmp there.
    folder->writeBytes("clipart/animals/cat.bmp", encoded(drawing(30, 30, Qt::darkYellow), "BMP"));
    folder->writeBytes("clipart/animals/fish.jpg", encoded(drawing(30, 20, Qt::darkCyan), "JPG"));
}

AddPic* TestAddPic::openFrom(WorksheetWindow which, WorksheetEditor** editor) {
    // The host editor is handed back through the optional out-parameter for callers that check its
    // documents. The chooser is looked up by type after the click, not returned by the click.
    WorksheetEditor* host = showHost(which);
    if (editor)
        *editor = host;
    clickTool(host->Window, "Clipart");
    return Forms::find<AddPic>();
}

AddPic* TestAddPic::openForCrossword() {
    // Clearing ClipArtPending before showing the chooser selects crossword mode. "Clipart" sets
    // the flag and cancelling leaves it set (cancelChangesNothing checks this), so without this
    // reset a chooser opened later would still list only bitmaps.
    Module1.ClipArtPending = false;
    return Forms::show<AddPic>();
}

void TestAddPic::attachPages(std::vector<std::unique_ptr<GridPage>>& pages) {
    // The pages are attached in a fixed order. crosswordPageFails relies on that order: it expects
    // the first page loaded, the second refusing and the third never reached.
    for (const char* name : {"CrossWordFill", "CrossWord", "NewCross1"}) {
        auto page = std::make_unique<GridPage>();
        page->name = QString::fromLatin1(name);
        // Each page lives in its own unique_ptr, so the raw pointer captured by the callback stays
        // valid while the vector grows. Pages are only ever removed through the vector, as
        // crosswordPagesGone does.
        GridPage* p = page.get();
        CrosswordBackground::attach(&p->owner, [p](const CrosswordBackground::Picture& picture) {
            // Returning false reports the page as failed and leaves its previous picture and path
            // untouched.
            if (p->fails)
                return false;
            p->picture = picture.image;
            p->path = picture.path;
            return true;
        });
        pages.push_back(std::move(page));
    }
}

// --- Opening, lists and preview

void TestAddPic::opensFromEveryWorksheetWindow_data() {
    QTest::addColumn<WorksheetWindow>("window");
    // One row per worksheet window, named by its editorRow entry.
    for (WorksheetWindow w : kAllWindows)
        QTest::addRow("%s", editorRow(w).name) << w;
}

void TestAddPic::opensFromEveryWorksheetWindow() {
    QFETCH(WorksheetWindow, window);
    WorksheetEditor* editor = nullptr;
    AddPic* chooser = openFrom(window, &editor);
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    QVERIFY(editor->Window->isVisible()); // the caller stays open and usable
    QVERIFY(Forms::isLoaded(editor->Window));
    QCOMPARE(chooser->windowTitle(), QString("Add A Picture"));
    QCOMPARE(control<QLabel>(chooser, "Label1")->text(), QString("File Location:"));
    QCOMPARE(control<QLabel>(chooser, "Label2")->text(), QString("Pictures Available:"));
    QCOMPARE(control<QLabel>(chooser, "Label3")->text(), QString("Change Drive:"));
    QPushButton* add = control<QPushButton>(chooser, "Command1");
    QCOMPARE(add->text(), QString("Add This Picture"));
    QVERIFY(!add->isEnabled());
    QCOMPARE(control<QPushButton>(chooser, "Command2")->text(), QString("Cancel"));
    QVERIFY(control<QLabel>(chooser, "Image1")->isHidden());
    QVERIFY(control<QTreeWidget>(chooser, "Dir1"));
    QVERIFY(control<QComboBox>(chooser, "Drive1"));
    // It starts in the program folder's clip art.
    QCOMPARE(chooser->folder(), QDir(clipart()).canonicalPath());
    // Editor mode starts with the bitmap-only pattern; the crossword pattern is checked in
    // fileLists and in the crossword tests.
    QCOMPARE(chooser->pattern(), QString("*.bmp"));
    QVERIFY(chooser->minimumSize() == chooser->maximumSize()); // a window of fixed size
    // Opening through "Clipart" sets ClipArtPending. This is the flag openForCrossword clears to
    // get crossword mode.
    QVERIFY(Module1.ClipArtPending);
}

void TestAddPic::startsInClipArtOfAnyCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addRow("ClipArt") << "ClipArt";
    QTest::addRow("CLIPART") << "CLIPART";
}

// The clip-art folder is found whatever the case of its name, as a copy from another system may spell it.
void TestAddPic::startsInClipArtOfAnyCase() {
    QFETCH(QString, name);
    // Renames the fixture folder so that only the case of its name differs. The chooser must still
    // start in it and show the name as spelled on disk.
    QVERIFY(QDir(folder->path()).rename("clipart", name));
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    QCOMPARE(chooser->folder(), QDir(folder->filePath(name)).canonicalPath());
    QCOMPARE(chooser->Dir1->currentItem()->text(0), name);
    // Only .bmp names of any case are listed, sorted without regard to case, so SUN.BMP comes
    // after grid.bmp.
    QCOMPARE(rowTexts(chooser->File1), (QStringList{"apple.bmp", "broken.bmp", "grid.bmp", "SUN.BMP"}));
}

void TestAddPic::startsInProgramFolderWithoutClipart() {
    // With no clip-art folder at all, the chooser falls back to the program folder itself, where
    // top.bmp is the only bitmap.
    QVERIFY(QDir(clipart()).removeRecursively());
    folder->writeBytes("top.bmp", encoded(drawing(8, 8, Qt::red), "BMP"));
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    QCOMPARE(chooser->folder(), QDir(folder->path()).canonicalPath());
    QCOMPARE(rowTexts(chooser->File1), QStringList{"top.bmp"});
}

void TestAddPic::fileLists_data() {
    QTest::addColumn<bool>("editorMode");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("files");
    // Editor mode lists the four .bmp files, including the undecodable one; listing goes by name,
    // not content.
    QTest::addRow("editor mode: bitmaps only, any case")
        << true << "*.bmp" << QStringList{"apple.bmp", "broken.bmp", "grid.bmp", "SUN.BMP"};
    // Crossword mode lists eleven files. photo.jpeg, picture.png and notes.txt stay out, and the
    // case of the extension does not matter.
    QTest::addRow("crossword mode: the eight kinds, any case")
        << false << "*.jpg;*.bmp;*.wmf;*.gif;*.emf;*.ico;*.cur;*.dib"
        << QStringList{"anim.gif", "apple.bmp", "broken.bmp", "cursor.cur", "drawing.wmf", "grid.bmp",
                       "icon.ico", "old.dib",   "photo.JPG",  "shape.emf",  "SUN.BMP"};
}

void TestAddPic::fileLists() {
    QFETCH(bool, editorMode);
    QFETCH(QString, pattern);
    QFETCH(QStringList, files);
    // The empty subfolder is made only here, because folderList expects animals to be the last
    // subfolder under clipart.
    QDir(clipart()).mkdir("empty");
    AddPic* chooser = editorMode ? openFrom(WorksheetWindow::QuizForm) : openForCrossword();
    QVERIFY(chooser);
    QCOMPARE(chooser->pattern(), pattern);
    QCOMPARE(rowTexts(chooser->File1), files);

    // A folder without such files gives an empty list.
    doubleClickTreeRow(chooser->Dir1, "empty");
    QCOMPARE(chooser->folder(), QDir(clipart()).canonicalPath() + "/empty");
    QCOMPARE(chooser->File1->count(), 0);
    QVERIFY(!chooser->Command1->isEnabled());
}

void TestAddPic::folderList() {
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    // The folders from the drive down to the current one, then its subfolders.
    const QStringList start = treeTexts(chooser->Dir1);
    QCOMPARE(start.mid(start.size() - 2), QStringList({"clipart", "animals"}));
    QCOMPARE(chooser->Dir1->currentItem()->text(0), QString("clipart"));

    doubleClickTreeRow(chooser->Dir1, "animals");
    QCOMPARE(chooser->folder(), QDir(clipart()).canonicalPath() + "/animals");
    QCOMPARE(rowTexts(chooser->File1), QStringList{"cat.bmp"});
    const QStringList inAnimals = treeTexts(chooser->Dir1);
    // Inside animals, the tail is the two path levels followed by birds, the one subfolder of the
    // current folder.
    QCOMPARE(inAnimals.mid(inAnimals.size() - 3), QStringList({"clipart", "animals", "birds"}));
    QCOMPARE(chooser->Dir1->currentItem()->text(0), QString("animals"));

    // Back up to the program folder, which holds no bitmaps.
    const QString programFolder = QDir(folder->path()).dirName();
    doubleClickTreeRow(chooser->Dir1, programFolder);
    QCOMPARE(chooser->folder(), QDir(folder->path()).canonicalPath());
    // Back in the program folder, clipart is listed again as one of its subfolders.
    QVERIFY(treeTexts(chooser->Dir1).contains("clipart"));
    QCOMPARE(rowTexts(chooser->File1), QStringList());
}

void TestAddPic::addEnabledOnlyWhileAFileIsChosen() {
    QDir base;
    // A second drive with a subfolder lets the test show that changing drives also clears the
    // choice, just as changing folders does.
    QVERIFY(base.mkpath(folder->filePath("second drive/sub")));
    Volumes::setDrivesForTesting(
        QList<Volumes::Drive>{{"Home", QDir(folder->path()).canonicalPath()},
                              {"Second", QDir(folder->filePath("second drive")).canonicalPath()}});
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    QVERIFY(!chooser->Command1->isEnabled());
    // Giving the list the focus must not make a row current, so Add stays disabled.
    chooser->File1->setFocus(); // the list taking the focus chooses nothing
    QVERIFY(!chooser->Command1->isEnabled());

    clickRow(chooser->File1, "apple.bmp");
    QVERIFY(chooser->Command1->isEnabled());
    QVERIFY(chooser->Image1->isVisible());
    QCOMPARE(chooser->picturePath(), QDir(clipart()).canonicalPath() + "/apple.bmp");

    // A folder change hides the preview, and the file chosen in the folder left behind is no longer chosen.
    doubleClickTreeRow(chooser->Dir1, "animals");
    QVERIFY(!chooser->Image1->isVisible());
    QVERIFY(!chooser->Command1->isEnabled());

    // With no row current, the Down arrow makes the first row (cat.bmp) current. That counts as a
    // choice just as a click does.
    QTest::keyClick(chooser->File1, Qt::Key_Down); // the arrow keys choose a file too
    QVERIFY(chooser->Command1->isEnabled());
    QCOMPARE(chooser->picturePath(), QDir(clipart()).canonicalPath() + "/animals/cat.bmp");

    // So does a drive change.
    chooseEntry(chooser->Drive1, "Second");
    QCOMPARE(chooser->folder(), QDir(folder->filePath("second drive")).canonicalPath());
    QVERIFY(!chooser->Image1->isVisible());
    QVERIFY(!chooser->Command1->isEnabled());
}

void TestAddPic::previewKeepsProportions_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("preview");
    // The preview box is 200 by 200 and never enlarges, so 40 by 30 stays as drawn.
    QTest::addRow("small: as it is") << QSize(40, 30) << QSize(40, 30);
    // The width limits the scale here: 900 by 300 scaled by 200/900 gives 200 by 66.7, which meets
    // 67 within the one-pixel tolerance.
    QTest::addRow("wide: shrunk to the box width") << QSize(900, 300) << QSize(200, 67);
    // The height limits the scale here: 100 by 1000 scaled by 200/1000 gives 20 by 200.
    QTest::addRow("tall: shrunk to the box height") << QSize(100, 1000) << QSize(20, 200);
}

void TestAddPic::previewKeepsProportions() {
    QFETCH(QSize, picture);
    QFETCH(QSize, preview);
    folder->writeBytes("clipart/sample.bmp",
                       encoded(drawing(picture.width(), picture.height(), Qt::red), "BMP"));
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    clickRow(chooser->File1, "sample.bmp");
    QCOMPARE(chooser->Image1->size(), QSize(200, 200));
    QVERIFY(chooser->Image1->isVisible());
    const QSize shown = chooser->Image1->pixmap().size();
    // The one-pixel tolerance accepts the scaled size rounded either way.
    QVERIFY2(qAbs(shown.width() - preview.width()) <= 1 && qAbs(shown.height() - preview.height()) <= 1,
             qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));

    // A file that is no picture shows no preview, and the chooser goes on.
    clickRow(chooser->File1, "broken.bmp");
    QVERIFY(chooser->Image1->pixmap().isNull());
    QCOMPARE(chooser->Image1->text(), QString("No preview"));
    // A file that cannot be decoded still counts as chosen, so Add stays enabled. The failure
    // shows only on insert, as pictureKinds' "broken" row checks.
    QVERIFY(chooser->Command1->isEnabled());
    clickRow(chooser->File1, "apple.bmp");
    // Choosing a readable file after the broken one brings the preview back at the picture's own
    // size.
    QCOMPARE(chooser->Image1->pixmap().size(), QSize(40, 30));
}

void TestAddPic::drivesOfThisComputer() {
    // Uses the platform's own drive list, since setDrivesForTesting has not been called in this
    // test.
    const QList<Volumes::Drive> drives = Volumes::drives();
    // The list holds at least the home folder and the root, which can be a single entry only when
    // home is the root.
    QVERIFY(drives.size() >= 2 || QDir::homePath() == "/");
    QCOMPARE(drives[0].root, QDir::cleanPath(QDir::homePath()));
    if (QDir::homePath() != "/")
        QCOMPARE(drives[1].root, QString("/"));
    QSet<QString> roots;
    for (const Volumes::Drive& drive : drives) {
        QVERIFY2(!roots.contains(drive.root), qPrintable(drive.root));
        roots.insert(drive.root);
        QVERIFY(!drive.label.isEmpty());
        // Every drive must have a unique root and a label, and none may be a /proc or /sys
        // pseudo-filesystem.
        QVERIFY(!drive.root.startsWith("/proc") && !drive.root.startsWith("/sys"));
    }

    // The chooser lists them, on the drive of its start folder.
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    QCOMPARE(chooser->Drive1->itemText(0), drives[0].label);
    // The drive selected at start is the one Volumes::driveOf assigns to the start folder.
    QCOMPARE(chooser->Drive1->currentIndex(), Volumes::driveOf(drives, QDir(clipart()).canonicalPath()));
    // The root maps to the root's own entry (1), while a path below home maps to entry 0. The home
    // entry therefore wins for paths under home, even though the root also contains them.
    QCOMPARE(Volumes::driveOf(drives, "/"), QDir::homePath() == "/" ? 0 : 1);
    QCOMPARE(Volumes::driveOf(drives, QDir::homePath() + "/pictures"), 0);
}

void TestAddPic::driveChange() {
    QDir base;
    QVERIFY(base.mkpath(folder->filePath("stick/holiday")));
    folder->writeBytes("stick/beach.BMP", encoded(drawing(20, 10, Qt::yellow), "BMP"));
    folder->writeBytes("stick/holiday/boat.bmp", encoded(drawing(20, 10, Qt::blue), "BMP"));
    const QString home = QDir(folder->path()).canonicalPath();
    const QString stick = QDir(folder->filePath("stick")).canonicalPath();
    // Two drives whose roots are folders under the test folder. The stick holds beach.BMP at its
    // root and boat.bmp in holiday.
    Volumes::setDrivesForTesting(QList<Volumes::Drive>{{"Home", home}, {"Stick", stick}});
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    QCOMPARE(chooser->Drive1->currentText(), QString("Home"));
    // The first tree row is the drive's root, shown as its full path.
    QCOMPARE(treeTexts(chooser->Dir1).first(), home);
    // Leaves Home in animals so that the later return to Home can show the folder was remembered.
    doubleClickTreeRow(chooser->Dir1, "animals");

    chooseEntry(chooser->Drive1, "Stick");
    QCOMPARE(chooser->folder(), stick);
    // After a drive change the tree starts again at that drive's root, followed by its subfolders.
    QCOMPARE(treeTexts(chooser->Dir1), QStringList({stick, "holiday"}));
    QCOMPARE(rowTexts(chooser->File1), QStringList{"beach.BMP"});
    doubleClickTreeRow(chooser->Dir1, "holiday");
    QCOMPARE(rowTexts(chooser->File1), QStringList{"boat.bmp"});

    // Each drive keeps the folder it was left in.
    chooseEntry(chooser->Drive1, "Home");
    QCOMPARE(chooser->folder(), QDir(clipart()).canonicalPath() + "/animals");
    chooseEntry(chooser->Drive1, "Stick");
    QCOMPARE(chooser->folder(), stick + "/holiday");
    clickRow(chooser->File1, "boat.bmp");
    clickButton(chooser, "Command1");
    // A picture from the second drive still lands in the quiz at 20 by 10, as drawn.
    QCOMPARE(picturesIn(LiveEditors::find(WorksheetWindow::QuizForm)->QuizBox), QList<QSize>{QSize(20, 10)});
}

void TestAddPic::showingAgainChangesNothing() {
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    doubleClickTreeRow(chooser->Dir1, "animals");
    clickRow(chooser->File1, "cat.bmp");
    // Clears the flag as openForCrossword would. Showing an already open chooser returns the same
    // instance and keeps its pattern, folder and chosen file, rather than switching to crossword
    // mode.
    Module1.ClipArtPending = false;
    QCOMPARE(Forms::show<AddPic>(), chooser);
    QCOMPARE(chooser->pattern(), QString("*.bmp"));
    QCOMPARE(chooser->folder(), QDir(clipart()).canonicalPath() + "/animals");
    QVERIFY(chooser->Command1->isEnabled());
}

// --- Editor mode

void TestAddPic::keyTable_data() {
    QTest::addColumn<WorksheetWindow>("window");
    QTest::addColumn<QString>("key");
    // The shared rows give each window its key. The extra row's key differs from the quiz window's
    // stored key ("quizform") only in capitals, to show that the match ignores case.
    addClipArtKeyRows();
    QTest::addRow("a key in other capitals") << WorksheetWindow::QuizForm << "QuizForm";
}

void TestAddPic::keyTable() {
    QFETCH(WorksheetWindow, window);
    QFETCH(QString, key);
    // Every worksheet window open at once: only the one the key names receives the picture.
    QMap<WorksheetWindow, WorksheetEditor*> editors;
    for (WorksheetWindow w : kAllWindows)
        editors[w] = showHost(w);
    WorksheetEditor* target = editors[window];
    // Puts the caret at 5 so that the insertion point can be checked afterwards.
    target->QuizBox->SetSelStart(5);
    clickTool(target->Window, "Clipart");
    // Clicking "Clipart" stores the window's clip-art key in Module1.CallingForm.
    QCOMPARE(Module1.CallingForm, QString::fromLatin1(editorRow(window).clipArtKey));
    // Overwriting the key after the chooser opened shows that the target window is looked up from
    // CallingForm when Add is clicked, not when the chooser opens.
    Module1.CallingForm = key;
    AddPic* chooser = Forms::find<AddPic>();
    QVERIFY(chooser);
    clickRow(chooser->File1, "apple.bmp");
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    // Runs pending events before any document is compared.
    Waits::dueEvents();

    for (WorksheetWindow w : kAllWindows) {
        const QList<QSize> expected = w == window ? QList<QSize>{QSize(40, 30)} : QList<QSize>{};
        QCOMPARE(picturesIn(editors[w]->QuizBox), expected);
        // No window's answer document receives anything, including the target's.
        QCOMPARE(picturesIn(editors[w]->answerDocument()), QList<QSize>{});
    }
    // At the caret, which ends behind it.
    QCOMPARE(target->QuizBox->Text().at(5), QChar(QChar::ObjectReplacementCharacter));
    QCOMPARE(target->QuizBox->SelStart(), 6);
    QVERIFY(target->Window->isVisible());
    QVERIFY(Module1.ClipArtPending);
}

void TestAddPic::keyOfNoOpenWindow_data() {
    QTest::addColumn<QString>("key");
    // None of these keys names an open worksheet editor. "scramble" names the Scramble window,
    // which this test never opens.
    QTest::addRow("empty") << "";
    QTest::addRow("the palette's key") << "editword";
    QTest::addRow("the list-name dialog's key") << "create";
    QTest::addRow("a window that is not open") << "scramble";
}

void TestAddPic::keyOfNoOpenWindow() {
    QFETCH(QString, key);
    WorksheetEditor* editor = nullptr;
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm, &editor);
    QVERIFY(chooser);
    Module1.CallingForm = key;
    clickRow(chooser->File1, "apple.bmp");
    clickButton(chooser, "Command1");
    // Nothing inserted, and the chooser closes without a message.
    QVERIFY(!Forms::isLoaded<AddPic>());
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{});
    // The chooser closes quietly, with no dialog at all.
    QVERIFY(dialogs->calls().isEmpty());
}

void TestAddPic::whileAnswerKeyIsShown() {
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // Switches to the answer-key view first. The picture must still go into the worksheet
    // document, not the key that is on screen.
    clickTool(editor->Window, "Key");
    QVERIFY(editor->AnswerBox->isVisible());
    const QString key = editor->AnswerBox->Text();
    clickTool(editor->Window, "Clipart");
    AddPic* chooser = Forms::find<AddPic>();
    QVERIFY(chooser);
    clickRow(chooser->File1, "SUN.BMP");
    clickButton(chooser, "Command1");
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{QSize(24, 24)});
    QCOMPARE(picturesIn(editor->AnswerBox), QList<QSize>{});
    QCOMPARE(editor->AnswerBox->Text(), key);
    // The view stays on the answer key.
    QVERIFY(editor->AnswerBox->isVisible());
    QVERIFY(!editor->QuizBox->isVisible());
    // The view button reads "Worksheet" while the answer key is shown.
    QCOMPARE(editor->viewButton()->text(), QString("Worksheet"));
}

void TestAddPic::cancelChangesNothing() {
    WorksheetEditor* editor = nullptr;
    AddPic* chooser = openFrom(WorksheetWindow::WordSearchForm, &editor);
    QVERIFY(chooser);
    const QString sheet = editor->QuizBox->Text();
    clickRow(chooser->File1, "apple.bmp");
    clickButton(chooser, "Command2");
    QVERIFY(!Forms::isLoaded<AddPic>());
    QCOMPARE(editor->QuizBox->Text(), sheet);
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{});
    QVERIFY(Module1.ClipArtPending);
    // Cancel leaves both ClipArtPending and CallingForm exactly as "Clipart" set them.
    QCOMPARE(Module1.CallingForm, QString("WordSearchForm"));

    // Each opening starts afresh.
    clickTool(editor->Window, "Clipart");
    chooser = Forms::find<AddPic>();
    QVERIFY(chooser);
    QVERIFY(!chooser->Command1->isEnabled());
    QVERIFY(chooser->Image1->isHidden());
    QCOMPARE(chooser->folder(), QDir(clipart()).canonicalPath());
}

void TestAddPic::pictureKinds_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("shown");     // empty: the picture cannot be read
    QTest::addColumn<QByteArray>("kept"); // the format written into the saved worksheet
    // Every readable picture, a bitmap included, is written into the saved RTF as a PNG picture
    // (pngblip).
    QTest::addRow("bitmap") << "apple.bmp" << QSize(40, 30) << QByteArray("pngblip");
    QTest::addRow("bitmap, upper-case extension") << "SUN.BMP" << QSize(24, 24) << QByteArray("pngblip");
    QTest::addRow("a PNG named .bmp") << "grid.bmp" << QSize(50, 20) << QByteArray("pngblip");
    // An empty size marks the row whose picture cannot be read; it expects the insert error and no
    // change.
    QTest::addRow("broken") << "broken.bmp" << QSize() << QByteArray();
}

void TestAddPic::pictureKinds() {
    QFETCH(QString, file);
    QFETCH(QSize, shown);
    QFETCH(QByteArray, kept);
    WorksheetEditor* editor = nullptr;
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm, &editor);
    QVERIFY(chooser);
    const QString sheet = editor->QuizBox->Text();
    // The error message is expected only for the unreadable picture, and it must be registered
    // before the click that raises it.
    if (shown.isEmpty())
        dialogs->expectMessage(kInsertError, "Error:");
    clickRow(chooser->File1, file);
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    if (shown.isEmpty()) {
        // A failed insert leaves the worksheet's text exactly as it was.
        QCOMPARE(editor->QuizBox->Text(), sheet);
        QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{});
        return;
    }
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{shown});

    // Saved, the picture goes along; a PNG keeps its very bytes.
    const QString saved = folder->filePath("saved.rtf");
    QVERIFY(editor->QuizBox->SaveFile(saved));
    const QByteArray rtf = folder->readBytes("saved.rtf");
    QVERIFY(rtf.contains("{\\pict\\" + kept));
    // \picw and \pich carry the picture's own pixel size.
    QVERIFY(rtf.contains(QString("\\picw%1\\pich%2").arg(shown.width()).arg(shown.height()).toLatin1()));
    // grid.bmp already holds PNG data, so its embedded hex must decode to the file's exact bytes,
    // with no re-encoding. The extraction assumes the hex starts on the line after the {\pict
    // header and runs to the next closing brace, with line breaks removed.
    if (file == "grid.bmp") {
        QByteArray hex = rtf.mid(rtf.indexOf("{\\pict"));
        hex = hex.mid(hex.indexOf('\n') + 1);
        hex = hex.left(hex.indexOf('}')).replace("\n", "");
        QCOMPARE(QByteArray::fromHex(hex), folder->readBytes("clipart/grid.bmp"));
    }
}

void TestAddPic::largePictureFitsThePage_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("shown");
    // The worksheet's page has a text area of 767.07 by 1095.87 pixels of 15 twips.
    QTest::addRow("wide PNG") << "PNG" << QSize(3000, 2000) << QSize(767, 511);
    // 1000 × 767.07/4000 = 191.77 is expected as 191, so fractions are dropped rather than
    // rounded.
    QTest::addRow("wide JPEG") << "JPG" << QSize(4000, 1000) << QSize(767, 191);
    // The height limits the scale here: 400 × 1095.87/2400 = 182.6 wide, kept as 182, and 1095
    // high.
    QTest::addRow("tall bitmap") << "BMP" << QSize(400, 2400) << QSize(182, 1095);
    // A picture exactly the truncated size of the text area is left unchanged.
    QTest::addRow("just fits") << "BMP" << QSize(767, 1095) << QSize(767, 1095);
}

void TestAddPic::largePictureFitsThePage() {
    QFETCH(QString, format);
    QFETCH(QSize, pixels);
    QFETCH(QSize, shown);
    const QString name = "big.bmp"; // whatever it holds: only bitmaps are listed
    // The format sets the actual encoding; the .bmp name only gets the file listed.
    const QByteArray bytes = encoded(drawing(pixels.width(), pixels.height(), Qt::red), qPrintable(format));
    folder->writeBytes("clipart/" + name, bytes);
    WorksheetEditor* editor = nullptr;
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm, &editor);
    QVERIFY(chooser);
    clickRow(chooser->File1, name);
    clickButton(chooser, "Command1");
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{shown});

    // The saved file shows it at that size and holds all of its pixels; PNG and JPEG as their very bytes.
    QVERIFY(editor->QuizBox->SaveFile(folder->filePath("big.rtf")));
    const QByteArray rtf = folder->readBytes("big.rtf");
    // \picw and \pich are the source pixels, and the goal values are the shown size in twips at 15
    // per pixel. For the wide PNG that is 3000 by 2000 pixels shown at 11505 by 7665 twips.
    const QByteArray size = QString("\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4")
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(shown.width() * 15)
                                .arg(shown.height() * 15)
                                .toLatin1();
    // On failure, the message prints the 120 bytes ending at the line that holds the \pict header.
    QVERIFY2(rtf.contains(size),
             rtf.left(rtf.indexOf('\n', rtf.indexOf("{\\pict")) + 1).right(120).constData());
    // Bitmaps are re-encoded when saved, so only PNG and JPEG are compared byte for byte.
    if (format != "BMP") {
        QByteArray hex = rtf.mid(rtf.indexOf("{\\pict"));
        hex = hex.mid(hex.indexOf('\n') + 1);
        hex = hex.left(hex.indexOf('}')).replace("\n", "");
        QCOMPARE(QByteArray::fromHex(hex), bytes);
    }
}

// --- Crossword mode

void TestAddPic::crosswordBackgroundOnAllPages() {
    std::vector<std::unique_ptr<GridPage>> pages;
    // The pages are attached before the chooser opens, so its picture has receivers to go to.
    attachPages(pages);
    WorksheetEditor* editor = showHost(WorksheetWindow::CrosswordWorksheet);
    const QString sheet = editor->QuizBox->Text();
    AddPic* chooser = openForCrossword();
    QVERIFY(chooser);
    QCOMPARE(chooser->pattern(), QString("*.jpg;*.bmp;*.wmf;*.gif;*.emf;*.ico;*.cur;*.dib"));
    clickRow(chooser->File1, "photo.JPG");
    QVERIFY(chooser->Image1->isVisible());
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    for (const auto& page : pages) {
        QCOMPARE(page->picture.size(), QSize(64, 48));
        QCOMPARE(page->path, QDir(clipart()).canonicalPath() + "/photo.JPG");
        // All three pages get the same picture: the same size, the same path and the same corner
        // pixel.
        QCOMPARE(page->picture.pixelColor(0, 0), pages[0]->picture.pixelColor(0, 0));
    }
    // No worksheet gets anything.
    QCOMPARE(editor->QuizBox->Text(), sheet);
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{});
    // After a crossword insert the flag stays clear, and no dialog appears.
    QVERIFY(!Module1.ClipArtPending);
    QVERIFY(dialogs->calls().isEmpty());
}

void TestAddPic::crosswordAfterClipart() {
    std::vector<std::unique_ptr<GridPage>> pages;
    attachPages(pages);
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    // An editor-mode chooser is opened and cancelled first, which leaves ClipArtPending set from
    // the "Clipart" click.
    clickButton(chooser, "Command2");
    // Pending events run between closing the first chooser and opening the next.
    Waits::dueEvents();
    // "Choose picture..." later in the run opens it in crossword mode.
    chooser = openForCrossword();
    QVERIFY(chooser);
    // kCrosswordPattern holds the same eight-kind pattern that crosswordBackgroundOnAllPages
    // spells out.
    QCOMPARE(chooser->pattern(), AddPic::kCrosswordPattern);
    clickRow(chooser->File1, "icon.ico");
    clickButton(chooser, "Command1");
    for (const auto& page : pages)
        QCOMPARE(page->picture.size(), QSize(32, 32));
    // The quiz that opened the earlier chooser receives nothing from the crossword insert.
    QCOMPARE(picturesIn(LiveEditors::find(WorksheetWindow::QuizForm)->QuizBox), QList<QSize>{});
}

void TestAddPic::crosswordPicturesThatCannotBeRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addRow("metafile") << "drawing.wmf";
    QTest::addRow("enhanced metafile") << "shape.emf";
    QTest::addRow("broken bitmap") << "broken.bmp";
    // cursor.cur holds a header with no image in it.
    QTest::addRow("empty cursor") << "cursor.cur";
}

void TestAddPic::crosswordPicturesThatCannotBeRead() {
    QFETCH(QString, file);
    std::vector<std::unique_ptr<GridPage>> pages;
    attachPages(pages);
    AddPic* chooser = openForCrossword();
    QVERIFY(chooser);
    clickRow(chooser->File1, file); // listed as the pattern says
    // The preview also shows the file cannot be read, before Add is even tried.
    QCOMPARE(chooser->Image1->text(), QString("No preview"));
    dialogs->expectMessage(kInsertError, "Error:");
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    for (const auto& page : pages)
        QVERIFY(page->picture.isNull());
}

void TestAddPic::crosswordPageFails() {
    std::vector<std::unique_ptr<GridPage>> pages;
    attachPages(pages);
    // Only the middle page refuses, so the test shows how far loading gets before the failure.
    pages[1]->fails = true;
    AddPic* chooser = openForCrossword();
    QVERIFY(chooser);
    clickRow(chooser->File1, "apple.bmp");
    dialogs->expectMessage(kInsertError, "Error:");
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    // What was loaded before the failure stays.
    QCOMPARE(pages[0]->picture.size(), QSize(40, 30));
    QVERIFY(pages[1]->picture.isNull());
    QVERIFY(pages[2]->picture.isNull());
}

// --- Failures it survives

void TestAddPic::unreadableDrive() {
    const QString home = QDir(folder->path()).canonicalPath();
    // The second drive's root is a folder that was never created.
    Volumes::setDrivesForTesting(
        QList<Volumes::Drive>{{"Home", home}, {"Gone", folder->filePath("removed stick")}});
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    clickRow(chooser->File1, "apple.bmp");
    dialogs->expectMessage(
        "The drive \"Gone\" cannot be read. It may have been removed, or it is not ready yet.", "Oops!");
    // Choosing the missing drive raises the message and sets the combo back to the drive it was
    // on.
    chooseEntry(chooser->Drive1, "Gone");
    // Still on the drive and folder it was on, with the file still chosen.
    QCOMPARE(chooser->Drive1->currentText(), QString("Home"));
    QCOMPARE(chooser->folder(), QDir(clipart()).canonicalPath());
    // The file chosen before the failed drive change is still chosen, and it can still be added.
    QVERIFY(chooser->Command1->isEnabled());
    clickButton(chooser, "Command1");
    QCOMPARE(picturesIn(LiveEditors::find(WorksheetWindow::QuizForm)->QuizBox), QList<QSize>{QSize(40, 30)});
}

void TestAddPic::unreadableFolder() {
    QVERIFY(QDir(clipart()).mkdir("locked"));
    folder->writeBytes("clipart/locked/secret.bmp", encoded(drawing(8, 8, Qt::red), "BMP"));
    const QString locked = clipart() + "/locked";
    // Clears every permission so the folder cannot be listed.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // A process that can list the folder anyway cannot test this, so the permissions are restored
    // before skipping, letting the temporary folder be removed.
    if (Volumes::canList(locked)) {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("running with privileges that ignore folder permissions");
    }
    AddPic* chooser = openFrom(WorksheetWindow::QuizForm);
    QVERIFY(chooser);
    clickRow(chooser->File1, "apple.bmp");
    // The message shows the canonical clip-art path with native separators, followed by "/locked"
    // exactly as written here.
    dialogs->expectMessage("The folder \"" + QDir::toNativeSeparators(QDir(clipart()).canonicalPath()) +
                               "/locked\" cannot be opened. You may not have permission to look into it.",
                           "Oops!");
    doubleClickTreeRow(chooser->Dir1, "locked");
    // Results are captured here and compared only after the permissions are restored. A failing
    // QCOMPARE returns at once, and returning before the restore would leave the folder locked.
    const QString folderAfter = chooser->folder();
    const QStringList filesAfter = rowTexts(chooser->File1);
    const bool stillChosen = chooser->Command1->isEnabled();
    // Still usable.
    doubleClickTreeRow(chooser->Dir1, "animals");
    const QStringList animals = rowTexts(chooser->File1);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(folderAfter, QDir(clipart()).canonicalPath());
    QVERIFY(filesAfter.contains("apple.bmp"));
    QVERIFY(stillChosen);
    QCOMPARE(animals, QStringList{"cat.bmp"});
}

void TestAddPic::pictureVanishedBeforeAdd() {
    WorksheetEditor* editor = nullptr;
    AddPic* chooser = openFrom(WorksheetWindow::Scramble, &editor);
    QVERIFY(chooser);
    clickRow(chooser->File1, "apple.bmp");
    // The file is deleted after it was chosen but before Add, so reading it at insert time fails.
    QVERIFY(QFile::remove(clipart() + "/apple.bmp"));
    dialogs->expectMessage(kInsertError, "Error:");
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{});
}

void TestAddPic::callerClosed_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("title-bar close") << "close";
    QTest::addRow("Back to Main Screen") << "back";
    QTest::addRow("unloaded by another window") << "unload";
}

void TestAddPic::callerClosed() {
    QFETCH(QString, how);
    // A second open window shows that a picture meant for a closed caller goes nowhere else.
    WorksheetEditor* other = showHost(WorksheetWindow::Scramble);
    WorksheetEditor* editor = nullptr;
    AddPic* chooser = openFrom(WorksheetWindow::RiddleForm, &editor);
    QVERIFY(chooser);
    // A file is chosen first, so an unwanted insert would have a picture to place.
    clickRow(chooser->File1, "apple.bmp");
    QWidget* window = editor->Window;
    // The caller goes away in one of three ways: its close box, its "Back to Main Screen" action,
    // or being unloaded from outside.
    if (how == "close")
        window->close();
    else if (how == "back")
        editor->Back->trigger();
    else
        Forms::unload(window);
    Waits::dueEvents();
    // The chooser closed with its caller and inserted nothing; the program goes on.
    QVERIFY(!Forms::isLoaded<AddPic>());
    // Closing the caller closes only the chooser; the program keeps running.
    QVERIFY(!Forms::programEnded());
    QCOMPARE(picturesIn(other->QuizBox), QList<QSize>{});
    QVERIFY(dialogs->calls().isEmpty());
}

void TestAddPic::crosswordPagesGone() {
    std::vector<std::unique_ptr<GridPage>> pages;
    attachPages(pages);
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    AddPic* chooser = openForCrossword();
    QVERIFY(chooser);
    clickRow(chooser->File1, "apple.bmp");
    pages.pop_back(); // some pages go: the chooser stays while any is left
    Waits::dueEvents();
    QVERIFY(Forms::isLoaded<AddPic>());
    // Removing the last page closes the chooser once events have run.
    pages.clear();
    Waits::dueEvents();
    QVERIFY(!Forms::isLoaded<AddPic>());
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>{});
    // No picture receiver is left attached after the pages are gone.
    QVERIFY(!CrosswordBackground::attached());
}

// --- The whole road

namespace {

// The pictures of a PDF as poppler lists them: width x height, one entry each.
QStringList pdfPictures(const QString& pdf) {
    QProcess process;
    // Runs pdfimages with -list, waiting at most Waits::kDeadline. If the run fails, the output is
    // empty and no sizes are returned.
    process.start("pdfimages", {"-list", pdf});
    process.waitForFinished(Waits::kDeadline);
    QStringList sizes;
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The first two lines of the listing are the column heading and its rule.
    for (const QString& line : lines.mid(2)) {
        // After simplified, the columns are separated by single spaces: the third is the entry
        // type, and the fourth and fifth are width and height.
        const QStringList columns = line.simplified().split(' ');
        if (columns.value(2) == "image") // masks of the same picture are listed apart
            sizes << columns.value(3) + "x" + columns.value(4);
    }
    return sizes;
}

} // namespace

void TestAddPic::clipArtOnAQuizPrintedAndInLibreOffice() {
    // Six word-and-definition pairs; driveRoad picks four of them for the quiz.
    const QList<QPair<QString, QString>> fruit = {{"apple", "red or green"},    {"pear", "green and soft"},
                                                  {"plum", "small and purple"}, {"lime", "sour and green"},
                                                  {"fig", "sweet and soft"},    {"kiwi", "brown and furry"}};
    folder->writeLines("TheLists.dat", listFileLines({{"Fruit", fruit}}));
    // wide.bmp holds PNG data of 1800 by 600. Fitted to the page it becomes 767 by 600 ×
    // 767.07/1800 = 255.7, kept as 255.
    folder->writeBytes("clipart/wide.bmp", encoded(drawing(1800, 600, Qt::red), "PNG"));
    QuizRoad::driveRoad("Command1_3", "Fruit", "MC", {"apple", "pear", "plum", "lime"});
    // A failure inside driveRoad ends only the helper, so the test stops here once it has failed.
    if (QTest::currentTestFailed())
        return;
    QuizForm* quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz->isVisible());
    WorksheetEditor* editor = quiz->Editor;

    // "Clipart" on the quiz window opens the chooser above it; the quiz stays.
    editor->QuizBox->SetSelStart(editor->QuizBox->Text().indexOf("Directions:"));
    clickTool(quiz, "Clipart");
    AddPic* chooser = Forms::find<AddPic>();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(quiz->isVisible() && Forms::isLoaded<QuizForm>());
    // The quiz window's clip-art key is stored in lower case.
    QCOMPARE(Module1.CallingForm, QString("quizform"));
    clickRow(chooser->File1, "apple.bmp");
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    // The caret moves to the end of the text, so the wide picture comes after everything else.
    editor->QuizBox->SetSelStart(editor->QuizBox->Text().size());
    clickTool(quiz, "Clipart");
    chooser = Forms::find<AddPic>();
    QVERIFY(chooser);
    clickRow(chooser->File1, "wide.bmp");
    clickButton(chooser, "Command1");
    // The pictures appear in document order: the apple as drawn, then the wide picture fitted to
    // the page.
    QCOMPARE(picturesIn(editor->QuizBox), QList<QSize>({QSize(40, 30), QSize(767, 255)}));

    // Printed, both pictures are on the page.
    if (QStandardPaths::findExecutable("pdfimages").isEmpty())
        QSKIP("pdfimages (poppler-utils) is not installed");
    const QString printed = folder->filePath("printed.pdf");
    // The print dialog is answered with output to a PDF file, and the answer key is declined.
    dialogs->expectPrinter(PrinterChoice{false}, printed);
    dialogs->expectYesNo(Answer::No, "Also Print Answer Key?", "Print Answer Key?");
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(quiz, "Print");
    // Both pictures reach the printed PDF.
    QCOMPARE(pdfPictures(printed).size(), 2);

    // Saved and opened by LibreOffice, both pictures are on its page too, with all their pixels.
    dialogs->expectInput("Fruit Quiz", "What would you like to call this file?", "Name Saved File");
    dialogs->expectYesNo(Answer::No, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage(
        "This quiz has been saved in the \"worksheets\" folder of your Tavrelo directory as "
        "\"Fruit Quiz.rtf\".",
        "Export Successful");
    clickTool(quiz, "Save");
    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
    QTemporaryDir work;
    QString error;
    const QString pdf = LibreOffice::convert(work.path(), folder->filePath("worksheets/Fruit Quiz.rtf"),
                                             "pdf", "pdf", QDir(work.path()).filePath("pdf"), error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    // LibreOffice keeps all the pixels: the wide picture arrives at 1800 by 600, not at the 767 by
    // 255 it is shown at.
    QCOMPARE(pdfPictures(pdf), QStringList({"40x30", "1800x600"}));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished(Waits::kDeadline);
    // The directions text survives alongside the pictures.
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("Directions: Choose the word"));
}

void TestAddPic::clipArtOnAStudySheet() {
    // A three-word list, all of which driveRoad uses.
    folder->writeLines(
        "TheLists.dat",
        listFileLines(
            {{"Weather",
              {{"rain", "falls from clouds"}, {"snow", "white and cold"}, {"wind", "moving air"}}}}));
    QuizRoad::driveRoad("Command1_4", "Weather", "", {"rain", "snow", "wind"});
    if (QTest::currentTestFailed())
        return;
    StudyGuideForm* study = Forms::find<StudyGuideForm>();
    QVERIFY(study && study->isVisible());
    // The study editor is registered under the key "studyform", the key its "Clipart" tool stores.
    QCOMPARE(LiveEditors::findByClipArtKey("studyform"), study->Editor);
    clickTool(study, "Clipart");
    AddPic* chooser = Forms::find<AddPic>();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(study->isVisible());
    QCOMPARE(Module1.CallingForm, QString("studyform"));
    clickRow(chooser->File1, "SUN.BMP");
    clickButton(chooser, "Command1");
    QVERIFY(!Forms::isLoaded<AddPic>());
    // The bitmap lands in the study sheet at its drawn 24 by 24.
    QCOMPARE(picturesIn(study->Editor->QuizBox), QList<QSize>{QSize(24, 24)});
}

QTEST_MAIN(TestAddPic)
#include "tst_addpic.moc"
