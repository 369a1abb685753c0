// "Edit as Worksheet" to "All done!": the grid pages laid out for their pictures, the chain of ticks that
// takes each picture and hands it to the worksheet, the worksheet's texts and pictures in their places, an
// empty picture reported and never pasted, keys, clicks and a window in front changing nothing; then Save,
// Print and LibreOffice on what was saved.
#include "CrosswordRoad.h"
#include "CrosswordTestWords.h"
#include "DocumentDump.h"
#include "LibreOffice.h"
#include "PdfFiles.h"
#include "Waits.h"
#include "editor/WorksheetEditor.h"
#include "puzzles/CrosswordLayout.h"
#include "puzzles/SquareText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainterPath>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QToolBar>

using namespace CrosswordRoad;

namespace {

const QString kNameLine = "Name_____________________________                            Date_______________";
const QString kDirections =
    "Directions: Use the clues below to fill in the words across and down in the puzzle.";
const QString kTitle = "Farm Animals Crossword";

// The size at which the first picture of a document stands, in pixels of 15 twips.
QSize shownSizeOf(RichTextDocument* document) {
    for (QTextBlock block = document->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat())
                return QSize(qRound(format.toImageFormat().width()), qRound(format.toImageFormat().height()));
    return {};
}

// The grid of a page as it stands on the screen: from the page's corner to just past its squares, in
// pixels.
QSize gridOnScreen(GridPage* page) {
    QRect grid;
    for (ClickableLabel* square : page->Square)
        if (!square->isHidden())
            grid = grid.united(square->geometry());
    return QSize(grid.right() + 1, grid.bottom() + 1 + 7);
}

// The height of a line of the answer key's heading: Times New Roman 16 pt bold, in pixels of 15 twips.
double headingLine() {
    QFont heading("Times New Roman");
    heading.setPointSizeF(16);
    heading.setBold(true);
    return QFontMetricsF(heading).lineSpacing();
}

// 47 ordinary vocabulary words of 4 to 13 letters, as a teacher's list has them.
const QStringList kVocabulary = {
    "abundant",   "benevolent", "candid",   "diligent",  "eloquent",   "frugal",  "gregarious", "humble",
    "inevitable", "jovial",     "keen",     "lucid",     "meticulous", "novice",  "obscure",    "prudent",
    "quaint",     "resilient",  "serene",   "tenacious", "ubiquitous", "vivid",   "wary",       "zealous",
    "ambiguous",  "brevity",    "coherent", "dormant",   "elated",     "fervent", "hinder",     "immerse",
    "lament",     "mundane",    "notion",   "ominous",   "placid",     "rigid",   "scrutinize", "tedious",
    "candor",     "vigilant",   "opaque",   "lenient",   "sparse",     "adept",   "blunt"};

// A line of `text` in `font` at `size` pixels to the em: its ink from the start of its baseline, the font's
// ascent and descent, and how far the text advances.
struct TextLine {
    QRectF ink;
    double ascent = 0;
    double descent = 0;
    double advance = 0;
};
TextLine textLine(QFont font, const QString& text, double size) {
    font.setPixelSize(1000);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double k = size / 1000;
    const QRectF ink = path.boundingRect();
    const QFontMetricsF metrics(font);
    return {QRectF(ink.topLeft() * k, ink.size() * k), metrics.ascent() * k, metrics.descent() * k,
            metrics.horizontalAdvance(text) * k};
}

// The pixels of `area` darker than mid-grey, as a rectangle in continuous coordinates (a pixel x spans x to
// x + 1); empty when there are none.
QRectF inkWithin(const QImage& picture, const QRect& area) {
    int left = area.right() + 1, top = area.bottom() + 1, right = area.left() - 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < left ? QRectF() : QRectF(left, top, right + 1 - left, bottom + 1 - top);
}

// A list of 100 made-up words that cross readily, with their meanings.
QList<QPair<QString, QString>> hundredWords() {
    QList<QPair<QString, QString>> words;
    const QStringList made = madeUpWords(19, 100, 10, 4, 12);
    for (int i = 0; i < made.size(); ++i)
        words.append({made[i], QString("meaning %1").arg(i + 1)});
    return words;
}

} // namespace

class TestCrosswordAssembly : public WindowTestCase {
    Q_OBJECT
private:
    // The result window of a five-word puzzle of the farm list.
    CrossPrint* buildPuzzle();
    // "Edit as Worksheet", its notice answered, then the chain until "All done!" (whose box `during`
    // looks at); the worksheet.
    CrosswordWorksheet* editAsWorksheet(CrossPrint* result, ScriptedDialogs::During during = {});
    // "Print", the worksheet and its key into PDF files in `folder`; their paths.
    QPair<QString, QString> printBoth(CrosswordWorksheet* sheet, const QString& folder);
    // "Save" as `name`, with the answer key; the paths of both files.
    QPair<QString, QString> saveBoth(CrosswordWorksheet* sheet, const QString& name);
    QString acrossText, downText;

private slots:
    void init();
    void cleanup();
    void editAsWorksheetLaysOutThePuzzlePage();
    void wholeAssembly();
    void fontListsAndTypingFollowTheFirstCharacter();
    void keysClicksAndAWindowInFrontChangeNothing();
    void emptyPictureIsReportedAndNotPasted_data();
    void emptyPictureIsReportedAndNotPasted();
    void longHeadingKeepsTheFirstCluesBlank();
    void picturesFitTheirPages_data();
    void picturesFitTheirPages();
    void bestPuzzlePrintsSharpAndUsesThePage();
    void squareTextPrintsAtItsSize_data();
    void squareTextPrintsAtItsSize();
    void savedAndPrintedWorksheetAndKey();
};

void TestCrosswordAssembly::cleanup() {
    PageLayout::setDefaultPaperForTesting(std::nullopt);
    WindowTestCase::cleanup();
}

void TestCrosswordAssembly::init() {
    WindowTestCase::init();
    PageLayout::setDefaultPaperForTesting(QPageSize(QPageSize::A4));
    shortenTimers();
    folder->writeLines("TheLists.dat", listFileLines({{"Farm Animals", kFarm}}));
}

CrossPrint* TestCrosswordAssembly::buildPuzzle() {
    CrossPrint* result = ownChoice("Farm Animals", {"cow", "goat", "horse", "tractor", "rooster"});
    if (!result)
        return nullptr;
    CrossWordFill* fill = Forms::find<CrossWordFill>();
    acrossText = fill->ClueBox->Text();
    downText = fill->ClueBox2->Text();
    return result;
}

CrosswordWorksheet* TestCrosswordAssembly::editAsWorksheet(CrossPrint* result,
                                                           ScriptedDialogs::During during) {
    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    dialogs->expectMessage(kAllDone, "All done!", std::move(during));
    clickButton(result, "Command5");
    if (!QTest::qWaitFor([this] { return dialogs->pending() == 0; }, Waits::kDeadline)) {
        QTest::qFail("\"All done!\" never came", __FILE__, __LINE__);
        return nullptr;
    }
    return Forms::find<CrosswordWorksheet>();
}

QPair<QString, QString> TestCrosswordAssembly::printBoth(CrosswordWorksheet* sheet, const QString& folder) {
    const QString printed = QDir(folder).filePath("worksheet.pdf");
    const QString printedKey = QDir(folder).filePath("key.pdf");
    dialogs->expectPrinter(PrinterChoice{}, printed);
    dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
    dialogs->expectPrinter(PrinterChoice{}, printedKey);
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    Driving::clickTool(sheet, "Print");
    return {printed, printedKey};
}

QPair<QString, QString> TestCrosswordAssembly::saveBoth(CrosswordWorksheet* sheet, const QString& name) {
    dialogs->expectInput(name, "What would you like to call this file?", "Name Saved File");
    dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage(
        "This crossword worksheet has been saved in the \"worksheets\" folder of your Tavrelo "
        "directory as \"" +
            name + ".rtf\" . ",
        "Export Successful");
    Driving::clickTool(sheet, "Save");
    return {folder->filePath("worksheets/" + name + ".rtf"),
            folder->filePath("worksheets/" + name + "(Answer Key).rtf")};
}

void TestCrosswordAssembly::editAsWorksheetLaysOutThePuzzlePage() {
    CrossPrint* result = buildPuzzle();
    QVERIFY(result);
    CrosswordTiming::intervals().captureTick = 60000; // the pages stay as laid out
    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    clickButton(result, "Command5");
    NewCross1* empty = Forms::find<NewCross1>();
    CrossWord* solved = Forms::find<CrossWord>();
    QVERIFY(empty->isVisible());
    QVERIFY(!(empty->windowState() & Qt::WindowMaximized));
    QVERIFY(result->isHidden());
    QVERIFY(Forms::isLoaded<CrossPrint>());
    QVERIFY(Module1.CapturePending);
    QVERIFY(empty->Timer1->isActive());
    QVERIFY(!solved->Timer1->isActive());

    // Both grids in the same places: the leftmost column at the left edge, the first row at top 100.
    const CrosswordLayout::Shown shown = empty->shownSquares();
    const std::vector<TwipsRect> squares =
        CrosswordLayout::layOutGrid(shown, CrosswordLayout::captureSquareSize(12000, 9000));
    for (int index : shownSquares(empty)) {
        QCOMPARE(empty->Square[std::size_t(index)]->geometry(),
                 GridPage::pixelRect(squares[std::size_t(index)]));
        QCOMPARE(solved->Square[std::size_t(index)]->geometry(),
                 empty->Square[std::size_t(index)]->geometry());
    }
    int left = 1000, top = 1000;
    for (int index : shownSquares(empty)) {
        left = std::min(left, empty->Square[std::size_t(index)]->x());
        top = std::min(top, empty->Square[std::size_t(index)]->y());
    }
    QCOMPARE(left, 1); // 10 twips
    QCOMPARE(top, 7);  // 100 twips
    // The numbers: Courier New 6 pt at the top left of their squares.
    ClickableLabel* numbered = nullptr;
    for (int index : shownSquares(empty))
        if (!empty->Square[std::size_t(index)]->text().isEmpty())
            numbered = empty->Square[std::size_t(index)];
    QVERIFY(numbered);
    QVERIFY2(QRegularExpression("^ [1-9][0-9]*$").match(numbered->text()).hasMatch(),
             qPrintable(numbered->text()));
    QCOMPARE(numbered->font().family(), QString("Courier New"));
    QCOMPARE(numbered->font().pointSizeF(), 6.0);
    QCOMPARE(numbered->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The page: as high as its grid and 100 twips more, centred on the screen.
    QCOMPARE(empty->height(), Twips::toPixels(CrosswordLayout::pageHeight(squares, shown)));
    QVERIFY2(std::abs(empty->frameGeometry().center().y() - 300) <= 1,
             qPrintable(QString::number(empty->frameGeometry().center().y())));
    QCOMPARE(empty->CrossImage->geometry(), QRect(0, 0, 800, 600));
}

void TestCrosswordAssembly::wholeAssembly() {
    QApplication::clipboard()->setText("the teacher's clipboard");
    CrossPrint* result = buildPuzzle();
    QVERIFY(result);
    NewCross1* empty = Forms::find<NewCross1>();
    CrossWord* solved = Forms::find<CrossWord>();
    CrosswordWorksheet* sheet = editAsWorksheet(result, [] {
        // At "All done!" the worksheet is in view and the view button reads "Key".
        CrosswordWorksheet* w = Forms::find<CrosswordWorksheet>();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->Editor->QuizBox->isVisible());
        QVERIFY(w->Editor->AnswerBox1->isHidden());
        QCOMPARE(w->Editor->viewButton()->text(), QString("Key"));
        QVERIFY(!w->Timer1->isActive());
    });
    QVERIFY(sheet);
    QCOMPARE(sheet->windowTitle(), QString("Crossword Puzzle Worksheet"));
    QVERIFY(!Forms::isLoaded<CrossWordFill>());
    QVERIFY(empty->isHidden() && solved->isHidden());
    QVERIFY(!empty->Timer1->isActive() && !solved->Timer1->isActive());
    QVERIFY(result->isHidden());
    QVERIFY(!Module1.CapturePending);
    QCOMPARE(QApplication::clipboard()->text(), QString("the teacher's clipboard"));
    QVERIFY(sheet->Editor->isEnabled());

    // The worksheet: header, directions, the empty grid, then the clue lists.
    RichTextDocument* quiz = sheet->Editor->QuizBox;
    const QString across = acrossText.mid(1);
    QCOMPARE(quiz->Text(), "\n" + kNameLine + "\n\n" + kTitle + "\n\n" + kDirections + "\n" +
                               QChar(QChar::ObjectReplacementCharacter) + "\n\nAcross:\n" + across +
                               "\n\nDown:\n" + downText);
    const QStringList lines = dumpDocument(*quiz->document(), false);
    QCOMPARE(lines[3], "centre|{Times New Roman 18 B auto}" + kTitle);
    QCOMPARE(lines[5], "centre|{Times New Roman 12 BI auto}" + kDirections);
    QVERIFY2(lines[6].startsWith("centre|[picture "), qPrintable(lines[6]));
    QCOMPARE(lines[7], QString("centre|"));
    QCOMPARE(lines[8], QString("left|{Times New Roman 12 BU auto}Across:"));
    QVERIFY2(lines[9].startsWith("left|{Times New Roman 10 - auto}"), qPrintable(lines[9]));
    QCOMPARE(quiz->SelStart(), 0);

    // The empty grid is the puzzle page's picture; the key's is the solved page's.
    const QList<QImage> puzzle = picturesOf(quiz);
    QCOMPARE(puzzle.size(), 1);
    QCOMPARE(puzzle[0].convertToFormat(QImage::Format_RGB32),
             empty->picture().convertToFormat(QImage::Format_RGB32));
    RichTextDocument* key = sheet->Editor->AnswerBox1;
    QCOMPARE(key->Text(),
             "\n" + kTitle + " Answer Key\n\n" + QChar(QChar::ObjectReplacementCharacter) + "\n\n");
    const QStringList keyLines = dumpDocument(*key->document(), false);
    QCOMPARE(keyLines[1], "centre|{Times New Roman 16 BU auto}" + kTitle + " Answer Key");
    QVERIFY2(keyLines[3].startsWith("centre|[picture "), qPrintable(keyLines[3]));
    // The key's page, under its heading, leaves the grid less room than the page's text: the solved page
    // draws it again for the size it stands at.
    const QList<QImage> solvedPictures = picturesOf(key);
    QCOMPARE(solvedPictures.size(), 1);
    const QSize keyShown = shownSizeOf(key);
    QVERIFY2(keyShown.height() < solved->picture().deviceIndependentSize().height() - 1,
             qPrintable(QString::number(keyShown.height())));
    QCOMPARE(solvedPictures[0].convertToFormat(QImage::Format_RGB32),
             solved->picture(keyShown).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(key->SelStart(), 1);

    // "Key" shows the answer key with its heading and the solved grid.
    Driving::clickTool(sheet, "Key");
    QVERIFY(key->isVisible() && quiz->isHidden());
    QCOMPARE(sheet->Editor->viewButton()->text(), QString("Worksheet"));
}

// "All done!" leaves the caret at the start of the worksheet, on its first character: the break that ends the
// empty line above the name and date line, written in Times New Roman 10. The lists show that, and what the
// teacher types there takes it.
void TestCrosswordAssembly::fontListsAndTypingFollowTheFirstCharacter() {
    CrossPrint* result = buildPuzzle();
    QVERIFY(result);
    CrosswordWorksheet* sheet = editAsWorksheet(result);
    QVERIFY(sheet);
    WorksheetEditor* editor = sheet->Editor;
    RichTextDocument* quiz = editor->QuizBox;
    QCOMPARE(quiz->SelStart(), 0);
    QCOMPARE(quiz->SelLength(), 0);
    QCOMPARE(editor->cmbFontName->currentText(), QString("Times New Roman"));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("10"));

    QTest::keyClicks(quiz, "x");
    QVERIFY2(quiz->Text().startsWith("x\n" + kNameLine + "\n"), qPrintable(quiz->Text().left(100)));
    const QStringList lines = dumpDocument(*quiz->document(), false);
    QCOMPARE(lines.value(0), QString("centre|{Times New Roman 10 - auto}x"));
    QCOMPARE(lines.value(1), "centre|{Times New Roman 10 - auto}" + kNameLine);
    QCOMPARE(editor->cmbFontName->currentText(), QString("Times New Roman"));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("10"));
}

void TestCrosswordAssembly::keysClicksAndAWindowInFrontChangeNothing() {
    CrossPrint* result = buildPuzzle();
    QVERIFY(result);
    NewCross1* empty = Forms::find<NewCross1>();
    CrossWord* solved = Forms::find<CrossWord>();
    QWidget front;
    front.setAutoFillBackground(true);
    front.setPalette(QPalette(Qt::red));
    front.setGeometry(0, 0, 800, 600);

    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    dialogs->expectMessage(kAllDone, "All done!");
    clickButton(result, "Command5");
    front.show();
    front.raise();
    // Whatever is shown gets clicks and keys all along.
    int disturbed = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (dialogs->pending() == 0)
                return true; // "All done!": from here on the worksheet is the teacher's
            for (QWidget* w :
                 std::initializer_list<QWidget*>{empty, solved, Forms::find<CrosswordWorksheet>()}) {
                if (!w || !w->isVisible())
                    continue;
                QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
                QTest::keyClicks(w, "qxq");
                if (auto* sheet = Forms::find<CrosswordWorksheet>(); sheet && sheet->isVisible()) {
                    QTest::mouseClick(sheet->Editor->QuizBox->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
                    QTest::keyClicks(sheet->Editor->QuizBox, "qxq");
                }
                ++disturbed;
            }
            return false;
        },
        Waits::kDeadline));
    QVERIFY(disturbed >= 3);
    CrosswordWorksheet* sheet = Forms::find<CrosswordWorksheet>();
    QVERIFY(sheet);
    QVERIFY2(!sheet->Editor->QuizBox->Text().contains("qxq"), qPrintable(sheet->Editor->QuizBox->Text()));
    QVERIFY(!sheet->Editor->AnswerBox1->Text().contains("qxq"));
    QCOMPARE(picturesOf(sheet->Editor->QuizBox).value(0).convertToFormat(QImage::Format_RGB32),
             empty->picture().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(picturesOf(sheet->Editor->AnswerBox1).value(0).convertToFormat(QImage::Format_RGB32),
             solved->picture(shownSizeOf(sheet->Editor->AnswerBox1)).convertToFormat(QImage::Format_RGB32));
    QVERIFY(sheet->Editor->QuizBox->Text().contains("\nAcross:\n"));
}

void TestCrosswordAssembly::emptyPictureIsReportedAndNotPasted_data() {
    QTest::addColumn<bool>("puzzle");
    QTest::addColumn<QString>("message");
    QTest::addRow("the empty grid")
        << true
        << "The picture of the crossword grid could not be made, so the worksheet "
           "has no puzzle grid. The clues and the answer key are there; you can make "
           "the crossword again to get its grid.";
    QTest::addRow("the solved grid") << false
                                     << "The picture of the solved crossword grid could not be made, so the "
                                        "answer key has no grid. The worksheet itself is ready.";
}

void TestCrosswordAssembly::emptyPictureIsReportedAndNotPasted() {
    QFETCH(bool, puzzle);
    QFETCH(QString, message);
    CrossPrint* result = buildPuzzle();
    QVERIFY(result);
    // The page has nothing to show, so its picture comes out empty.
    GridPage* page = puzzle ? static_cast<GridPage*>(Forms::find<NewCross1>()) : Forms::find<CrossWord>();
    for (ClickableLabel* square : page->Square)
        square->hide();
    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    dialogs->expectMessage(message, "Error!");
    dialogs->expectMessage(kAllDone, "All done!");
    clickButton(result, "Command5");
    QVERIFY(QTest::qWaitFor([this] { return dialogs->pending() == 0; }, Waits::kDeadline));
    CrosswordWorksheet* sheet = Forms::find<CrosswordWorksheet>();
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(picturesOf(sheet->Editor->QuizBox).size(), puzzle ? 0 : 1);
    QCOMPARE(picturesOf(sheet->Editor->AnswerBox1).size(), puzzle ? 1 : 0);
    QVERIFY(sheet->Editor->QuizBox->Text().contains(kDirections + "\n\n\nAcross:\n") == puzzle);
    QVERIFY(sheet->Editor->QuizBox->Text().endsWith("Down:\n" + downText));
    // Still a usable worksheet.
    QVERIFY(sheet->Editor->isEnabled());
    QVERIFY(RichTextDocument::PastePicture().isNull());
    sheet->Editor->QuizBox->SetSelStart(0);
    QTest::keyClicks(sheet->Editor->QuizBox, "Hi");
    QVERIFY(sheet->Editor->QuizBox->Text().startsWith("Hi\n"));
}

void TestCrosswordAssembly::longHeadingKeepsTheFirstCluesBlank() {
    folder->writeLines("TheLists.dat", listFileLines({{QString(40, 'F'), kFarm}}));
    CrossOption1* options = openOptions(QString(40, 'F'));
    QVERIFY(options);
    QCOMPARE(Module1.WorksheetTitle.size(), 50);
    CrossOption2* choice = chooseQuality(options);
    clickButton(choice, "Command2");
    PickWords* picker = Forms::find<PickWords>();
    for (const QString& word : {"cow", "goat", "horse", "tractor", "rooster"})
        clickRow(picker->TheWords, word);
    clickButton(picker, "Command2");
    CrossPrint* result = waitForResult();
    QVERIFY(result);
    const QString across = Forms::find<CrossWordFill>()->ClueBox->Text();
    CrosswordWorksheet* sheet = editAsWorksheet(result);
    QVERIFY(sheet);
    const QString text = sheet->Editor->QuizBox->Text();
    const int start = text.indexOf("Across:\n") + 8;
    QCOMPARE(text.mid(start, across.size() - 1), across.mid(1));
    QVERIFY2(text.mid(start).startsWith(" 1) ") || text.mid(start).startsWith("\n"),
             qPrintable(text.mid(start, 20)));
}

void TestCrosswordAssembly::picturesFitTheirPages_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("autosize");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("puzzleLargerThanPage");
    // The smallest screen: the puzzle's grid is smaller than the page and stands at its own size.
    QTest::addRow("800 x 600, A4") << QSize(800, 600) << false << int(QPageSize::A4) << false;
    // A large screen gives a picture wider than the page's text: shown as wide as the text.
    QTest::addRow("1920 x 1080, autosized, A4") << QSize(1920, 1080) << true << int(QPageSize::A4) << true;
    QTest::addRow("1920 x 1080, autosized, Letter")
        << QSize(1920, 1080) << true << int(QPageSize::Letter) << true;
    // A screen turned on its side gives a picture higher than the page: it stands on the first page, under
    // the heading and the directions.
    QTest::addRow("1080 x 1920, autosized, A4") << QSize(1080, 1920) << true << int(QPageSize::A4) << true;
}

void TestCrosswordAssembly::picturesFitTheirPages() {
    QFETCH(QSize, screen);
    QFETCH(bool, autosize);
    QFETCH(int, paper);
    QFETCH(bool, puzzleLargerThanPage);
    Twips::setScreenSizeForTesting(screen.width(), screen.height());
    PageLayout::setDefaultPaperForTesting(QPageSize(QPageSize::PageSizeId(paper)));
    CrossPrint* result = ownChoice(
        "Farm Animals", {"tractor", "rooster", "farmer", "meadow", "horse", "sheep", "goat", "barn"});
    QVERIFY(result);
    if (autosize)
        clickButton(result, "AutoS");
    CrosswordWorksheet* sheet = editAsWorksheet(result);
    QVERIFY(sheet);
    RichTextDocument* quiz = sheet->Editor->QuizBox;
    RichTextDocument* key = sheet->Editor->AnswerBox1;
    QCOMPARE(quiz->Page(), PageLayout::standard());
    QCOMPARE(key->Page(), PageLayout::standard(true));

    for (RichTextDocument* document : {quiz, key}) {
        const QImage picture = picturesOf(document).value(0);
        const QSize shown = shownSizeOf(document);
        QVERIFY(!picture.isNull() && !shown.isEmpty());
        const QString sizes = QString("%1 x %2 pixels shown at %3 x %4")
                                  .arg(picture.width())
                                  .arg(picture.height())
                                  .arg(shown.width())
                                  .arg(shown.height());
        // Within the text area of the document's own page, in proportion, with pixels for 300 dpi.
        const QSizeF area = document->Page().textArea();
        QVERIFY2(shown.width() <= area.width() && shown.height() <= area.height(), qPrintable(sizes));
        QVERIFY2(std::abs(shown.width() / double(shown.height()) -
                          picture.width() / double(picture.height())) < 0.01,
                 qPrintable(sizes));
        QVERIFY2(picture.width() * 96.0 / shown.width() >= 300 &&
                     picture.height() * 96.0 / shown.height() >= 300,
                 qPrintable(sizes));
        // Printed: the picture on the first page; the key on that page alone.
        if (PdfFiles::available()) {
            QTemporaryDir work;
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir(work.path()).filePath("printed.pdf"));
            document->Page().applyTo(printer);
            QVERIFY(document->SelPrint(printer));
            const QList<PdfFiles::Picture> printed = PdfFiles::pictures(printer.outputFileName());
            QCOMPARE(printed.size(), 1);
            QCOMPARE(printed[0].page, 1);
            if (document == key)
                QCOMPARE(PdfFiles::pageCount(printer.outputFileName()), 1);
        }
        // As large as the page lets it: as wide as the text, or as high as the text under the heading
        // (at most five lines of 16 pt or less) and, on the key, the two lines after it.
        const double lines = 7 * headingLine();
        const bool fills = shown.width() == int(area.width()) || shown.height() >= area.height() - lines;
        if (document == key) {
            // The key's grid always fills its landscape page.
            QVERIFY2(fills, qPrintable(sizes));
            continue;
        }
        // The puzzle's grid at the size it has on the screen, or as large as the page lets it when it is
        // larger.
        const QSize grid = gridOnScreen(Forms::find<NewCross1>());
        const QString onScreen =
            sizes + QString(" for a grid of %1 x %2").arg(grid.width()).arg(grid.height());
        QCOMPARE(grid.width() > area.width() || grid.height() > area.height(), puzzleLargerThanPage);
        if (puzzleLargerThanPage)
            QVERIFY2(fills, qPrintable(onScreen));
        else
            QVERIFY2(std::abs(shown.width() - grid.width()) <= 1 &&
                         std::abs(shown.height() - grid.height()) <= 1,
                     qPrintable(onScreen));
    }
}

void TestCrosswordAssembly::bestPuzzlePrintsSharpAndUsesThePage() {
    if (!PdfFiles::available())
        QSKIP("poppler-utils (pdfimages) is not installed; ./test.sh installs it");
    // A teacher's screen and a 100-word list made into the best puzzle.
    Twips::setScreenSizeForTesting(1920, 1080);
    folder->writeLines("TheLists.dat", listFileLines({{"Hundred Words", hundredWords()}}));
    CrossPrint* result = bestPuzzle("Hundred Words");
    QVERIFY(result);
    CrosswordWorksheet* sheet = editAsWorksheet(result);
    QVERIFY(sheet);

    QTemporaryDir work;
    const auto [printed, printedKey] = printBoth(sheet, work.path());
    const auto [saved, savedKey] = saveBoth(sheet, "Hundred Words Crossword");

    // Each grid stands at 300 dpi or more, as wide as the text of its page; the key's may instead be as high
    // as its heading (three lines of 16 pt) and the two lines after it leave it on its one page. We print
    // without lossy compression; LibreOffice prints at its own 300 dpi.
    const double headingPoints = 6 * headingLine() * 72 / 96;
    const auto check = [headingPoints](const QString& pdf, const PageLayout& page, bool ours) {
        const QList<PdfFiles::Picture> pictures = PdfFiles::pictures(pdf);
        QCOMPARE(pictures.size(), 1);
        const PdfFiles::Picture& grid = pictures[0];
        const QSizeF text((page.paperWidth - page.marginLeft - page.marginRight) / 20.0,
                          (page.paperHeight - page.marginTop - page.marginBottom) / 20.0);
        const QSizeF shown = grid.shownPoints();
        const QString what = QString("%1: %2 x %3 pixels at %4 x %5 ppi, %6 x %7 pt for a text of %8 x %9 pt")
                                 .arg(QFileInfo(pdf).fileName())
                                 .arg(grid.pixels.width())
                                 .arg(grid.pixels.height())
                                 .arg(grid.xPpi)
                                 .arg(grid.yPpi)
                                 .arg(shown.width())
                                 .arg(shown.height())
                                 .arg(text.width())
                                 .arg(text.height());
        const double least = ours ? 300 : 295;
        QVERIFY2(grid.xPpi >= least && grid.yPpi >= least, qPrintable(what));
        if (ours)
            QVERIFY2(grid.encoding != "jpeg", qPrintable(what));
        const bool width = std::abs(shown.width() - text.width()) <= 0.03 * text.width();
        const bool height = page.landscape && shown.height() >= text.height() - headingPoints;
        QVERIFY2(width || height, qPrintable(what));
        QVERIFY2(shown.width() <= text.width() * 1.01 && shown.height() <= text.height() * 1.01,
                 qPrintable(what));
        if (page.landscape)
            QCOMPARE(PdfFiles::pageCount(pdf), 1);
    };
    check(printed, PageLayout::standard(), true);
    if (QTest::currentTestFailed())
        return;
    check(printedKey, PageLayout::standard(true), true);
    if (QTest::currentTestFailed())
        return;

    // The saved files hold every pixel and the size they stand at, and read back with it.
    for (const auto& [file, document] :
         {std::pair{saved, sheet->Editor->QuizBox}, std::pair{savedKey, sheet->Editor->AnswerBox1}}) {
        QFile rtf(file);
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        const QByteArray bytes = rtf.readAll();
        const QImage picture = picturesOf(document).value(0);
        const QSize shown = shownSizeOf(document);
        const QByteArray words = QString("\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4")
                                     .arg(picture.width())
                                     .arg(picture.height())
                                     .arg(shown.width() * 15)
                                     .arg(shown.height() * 15)
                                     .toLatin1();
        QVERIFY2(bytes.contains(words), bytes.left(200).constData());
        RichTextDocument reread;
        QVERIFY(reread.LoadFile(file));
        QCOMPARE(shownSizeOf(&reread), shown);
        QCOMPARE(picturesOf(&reread).value(0).size(), picture.size());
    }

    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
    // LibreOffice prints the saved grids as we do: as wide as the text, with every pixel.
    QString error;
    const QStringList converted = LibreOffice::convertAll(work.path(), {saved, savedKey}, "pdf", "pdf",
                                                          QDir(work.path()).filePath("lo"), error);
    QVERIFY2(converted.size() == 2, qPrintable(error));
    check(converted[0], PageLayout::standard(), false);
    if (QTest::currentTestFailed())
        return;
    check(converted[1], PageLayout::standard(true), false);
}

void TestCrosswordAssembly::squareTextPrintsAtItsSize_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("best");
    QTest::addColumn<QString>("picture");
    for (const QSize screen :
         {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440)})
        for (const bool best : {true, false})
            for (const char* picture : {"puzzle", "autosized puzzle", "key"})
                QTest::addRow("%d x %d, %s, %s", screen.width(), screen.height(),
                              best ? "47 words made the best puzzle" : "20 words of the teacher's choice",
                              picture)
                    << screen << best << QString(picture);
}

// The grid's picture as it stands in its document: in every square the clue number's or letter's ink is as
// high as the text at the size the page gives it on paper (6 pt numbers, 10 pt letters) wherever the square
// holds that, and at the size rule's smaller size only where it does not; inside its square, a number at the
// top left at its label's indent and in the upper half, a letter centred within the middle three quarters.
void TestCrosswordAssembly::squareTextPrintsAtItsSize() {
    QFETCH(QSize, screen);
    QFETCH(bool, best);
    QFETCH(QString, picture);
    const bool key = picture == "key";
    const bool autosize = picture == "autosized puzzle";
    Twips::setScreenSizeForTesting(screen.width(), screen.height());
    QList<QPair<QString, QString>> words;
    for (int i = 0; i < kVocabulary.size(); ++i)
        words.append({kVocabulary[i], QString("meaning %1").arg(i + 1)});
    folder->writeLines("TheLists.dat", listFileLines({{"Vocabulary", words}}));
    CrossPrint* result = best ? bestPuzzle("Vocabulary") : ownChoice("Vocabulary", kVocabulary.mid(0, 20));
    QVERIFY(result);
    if (autosize)
        clickButton(result, "AutoS");
    CrosswordWorksheet* sheet = editAsWorksheet(result);
    QVERIFY(sheet);
    GridPage* page = key ? static_cast<GridPage*>(Forms::find<CrossWord>()) : Forms::find<NewCross1>();
    RichTextDocument* document = key ? sheet->Editor->AnswerBox1 : sheet->Editor->QuizBox;
    const QImage image = picturesOf(document).value(0).convertToFormat(QImage::Format_RGB32);
    const QSize shown = shownSizeOf(document);
    QVERIFY(!image.isNull() && !shown.isEmpty());

    // The squares where the layout put them, in twips and in the picture's pixels; the picture's pixels in
    // points as it prints.
    const int sw = Twips::screenWidth(), sh = Twips::screenHeight();
    const CrosswordLayout::Shown visible = page->shownSquares();
    const std::vector<TwipsRect> twips =
        CrosswordLayout::layOutGrid(visible, autosize ? CrosswordLayout::autoSize(visible, sw, sh).size
                                                      : CrosswordLayout::captureSquareSize(sw, sh));
    int right = 0;
    for (int index : shownSquares(page))
        right = std::max(right, twips[std::size_t(index)].right());
    const double perTwip = image.width() / double(right + 10);
    const double scale = perTwip * Twips::kPerPixel;
    const double pointsPerPixel = 72.0 / 96 * shown.width() / image.width();
    const int frame = std::max(1, int(std::lround(scale)));

    QStringList faults;
    int withText = 0;
    for (int index : shownSquares(page)) {
        const ClickableLabel* label = page->Square[std::size_t(index)];
        if (label->text().isEmpty())
            continue;
        ++withText;
        const QRect box = GridPage::scaledRect(twips[std::size_t(index)], perTwip);
        // The label's own indent: half an "x" of its font, on the screen, grown with the picture.
        const double indent = key ? 0 : label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 * scale;
        // Where the label puts a line: a number's from its indent at the top left, a letter's centred.
        const auto originOf = [&](const TextLine& line) {
            return key ? QPointF(box.left() + (box.width() - line.advance) / 2,
                                 box.top() + (box.height() + line.ascent - line.descent) / 2)
                       : QPointF(box.left() + frame + indent, box.top() + frame + indent + line.ascent);
        };
        // Inside the frame (the square's edges found from the layout may be a pixel off where the picture
        // rounded them).
        const QRect inner = box.adjusted(frame + 1, frame + 1, -frame - 1, -frame - 1);
        // The text's room: inside its square, clear of the frame; a number's the upper half, a letter's the
        // middle three quarters.
        const QRectF clear = QRectF(inner).adjusted(1, 1, -1, -1);
        const QRectF room =
            key ? QRectF(clear.left(), box.top() + box.height() / 8.0, clear.width(), box.height() * 3 / 4.0)
                : QRectF(clear.left(), clear.top(), clear.width(),
                         box.top() + box.height() / 2.0 - clear.top());
        // Within a pixel either side, as the ink's edges are whole pixels; its place also within the pixel
        // the square's edges may be off.
        constexpr double kSlack = 1.25;
        constexpr double kPlace = 1.75;

        // The size it prints at: the page's own (its label's font) where the square holds the text at that
        // size (a number with room for three digits), judged a little within the room; the rule only where
        // it does not. Never less than the label's size grown or shrunk with the picture.
        const double pagePoints = label->font().pointSizeF();
        const double scaledPoints = pagePoints * scale * pointsPerPixel * 96 / 72;
        const TextLine widest =
            textLine(label->font(), key ? label->text() : QStringLiteral("000"), pagePoints / pointsPerPixel);
        const QPointF widestOrigin = originOf(widest);
        QRectF reach = widest.ink.translated(widestOrigin);
        if (!key)
            reach.setRight(std::max(reach.right(), widestOrigin.x() + widest.advance));
        const bool holdsPageSize = room.adjusted(kSlack, kSlack, -kSlack, -kSlack).contains(reach);
        const double points =
            holdsPageSize
                ? std::max(pagePoints, scaledPoints)
                : SquareText::pointSize(label->font(), label->text(),
                                        key ? SquareText::Place::Centre : SquareText::Place::TopLeft,
                                        SquareText::Square{QSizeF(box.size()) * pointsPerPixel,
                                                           frame * pointsPerPixel, indent * pointsPerPixel},
                                        scaledPoints);
        const TextLine line = textLine(label->font(), label->text(), points / pointsPerPixel);
        const QRectF expected = line.ink.translated(originOf(line));
        const QRectF ink = inkWithin(image, inner);
        const QString where =
            QString("square %1 \"%2\" (%3 x %4 pt) at %5 pt (%6): ink %7,%8 %9 x %10 px, expected "
                    "%11,%12 %13 x %14")
                .arg(index)
                .arg(label->text())
                .arg(box.width() * pointsPerPixel, 0, 'f', 1)
                .arg(box.height() * pointsPerPixel, 0, 'f', 1)
                .arg(points, 0, 'f', 2)
                .arg(holdsPageSize ? "the page's size" : "the rule's size")
                .arg(ink.left())
                .arg(ink.top())
                .arg(ink.width())
                .arg(ink.height())
                .arg(expected.left(), 0, 'f', 1)
                .arg(expected.top(), 0, 'f', 1)
                .arg(expected.width(), 0, 'f', 1)
                .arg(expected.height(), 0, 'f', 1);
        if (ink.isEmpty() || ink.height() < expected.height() - kSlack) {
            faults << "too low: " + where;
            continue;
        }
        if (!room.adjusted(-kSlack, -kSlack, kSlack, kSlack).intersected(clear).contains(ink))
            faults << "outside its room: " + where;
        // Where the label puts it: a number from its indent at the top left, a letter centred.
        if (std::abs(ink.left() - expected.left()) > kPlace ||
            std::abs(ink.top() - expected.top()) > kPlace ||
            std::abs(ink.right() - expected.right()) > kPlace ||
            std::abs(ink.bottom() - expected.bottom()) > kPlace)
            faults << "out of place: " + where;
    }
    QVERIFY(withText > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 squares:\n").arg(faults.size()).arg(withText) +
                                          faults.mid(0, 5).join('\n')));
}

void TestCrosswordAssembly::savedAndPrintedWorksheetAndKey() {
    CrossPrint* result = buildPuzzle();
    QVERIFY(result);
    CrosswordWorksheet* sheet = editAsWorksheet(result);
    QVERIFY(sheet);
    const QString worksheetText = sheet->Editor->QuizBox->Text();
    const QString keyText = sheet->Editor->AnswerBox1->Text();

    const auto [saved, savedKey] = saveBoth(sheet, "Farm Crossword");
    QVERIFY(QFile::exists(saved) && QFile::exists(savedKey));

    // Read back by the program: the same text and one picture each.
    RichTextDocument reread;
    QVERIFY(reread.LoadFile(saved));
    QCOMPARE(reread.Text(), worksheetText);
    QCOMPARE(picturesOf(&reread).size(), 1);
    QVERIFY(reread.LoadFile(savedKey));
    QCOMPARE(reread.Text(), keyText);
    QCOMPARE(picturesOf(&reread).size(), 1);

    // Printed: one picture on the worksheet's pages and one on the key's.
    QTemporaryDir work;
    const auto [printed, printedKey] = printBoth(sheet, work.path());
    const bool poppler = PdfFiles::available();
    if (poppler) {
        QCOMPARE(PdfFiles::pictureCount(printed), 1);
        QCOMPARE(PdfFiles::pictureCount(printedKey), 1);
    }

    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
    for (const auto& [file, expected] : {std::pair{saved, worksheetText}, std::pair{savedKey, keyText}}) {
        // The same text (a picture is no character there), and one picture in the PDF LibreOffice makes.
        QString wanted = expected;
        wanted.remove(QChar::ObjectReplacementCharacter);
        LibreOffice::compareText(work.path(), file, wanted);
        if (QTest::currentTestFailed() || !poppler)
            return;
        QString error;
        const QString pdf =
            LibreOffice::convert(work.path(), file, "pdf", "pdf", QDir(work.path()).filePath("lo"), error);
        QVERIFY2(!pdf.isEmpty(), qPrintable(error));
        QCOMPARE(PdfFiles::pictureCount(pdf), 1);
    }
}

QTEST_MAIN(TestCrosswordAssembly)
#include "tst_crosswordassembly.moc"
