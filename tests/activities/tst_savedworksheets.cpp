// Composed worksheets as files for the teacher's word processor: what Save writes for each quiz format stays
// as it was apart from the page the sheet is laid out on, and LibreOffice lays every fixed-pitch row of the
// saved quiz sheets, the alphabetize sheet, the scramble, study sheet and riddle worksheet and the widest
// word search, and of their keys, out on one line, on the paper the tests run with, on Letter and on A4, as
// the program's own print does on the same page.
#include "LibreOffice.h"
#include "ListFileLines.h"
#include "PdfFiles.h"
#include "QuizRoad.h"
#include "activities/RiddleForm.h"
#include "activities/Scramble.h"
#include "activities/StudyGuideForm.h"
#include "editor/PageLayout.h"
#include "platform/RandomSource.h"
#include "puzzles/PuzzleSize.h"
#include "puzzles/WordSearchForm.h"
#include "state/Module1.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace QuizRoad;

Q_DECLARE_METATYPE(std::optional<QPageSize>)

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Long words, so that the fourth column of a row reaches far to the right.
const Pairs kCreatures = {
    {"caterpillar", "turns into a butterfly"},
    {"hedgehog", "rolls into a ball"},
    {"woodpecker", "drums on trees"},
    {"salamander", "lives near water"},
    {"grasshopper", "jumps in the grass"},
    {"porcupine", "has quills"},
    {"chimpanzee", "an ape"},
    {"nightingale", "sings at night"},
};

struct Format {
    const char* name;
    std::int16_t kind;
    std::int16_t format;
};

const Format kFormats[] = {
    {"choose-word", ActivityKindValue::Quiz, QuizFormatValue::ChooseWord},
    {"matching", ActivityKindValue::Quiz, QuizFormatValue::Matching},
    {"fill-in", ActivityKindValue::Quiz, QuizFormatValue::FillIn},
    {"word-bank", ActivityKindValue::Quiz, QuizFormatValue::FillInWordBank},
    {"choose-meaning", ActivityKindValue::Quiz, QuizFormatValue::ChooseMeaning},
    {"alphabetize", ActivityKindValue::Alphabetize, QuizFormatValue::Alphabetize},
};

// The other worksheets that the word picker opens.
const Format kWordGames[] = {
    {"scramble", ActivityKindValue::Scramble, 0},
    {"study-sheet", ActivityKindValue::StudySheet, 0},
    {"riddle", ActivityKindValue::RiddleWorksheet, 0},
};

// The worksheet window that the word picker opened, and its editor.
std::pair<QMainWindow*, WorksheetEditor*> openedWorksheet() {
    if (auto* w = Forms::find<QuizForm>())
        return {w, w->Editor};
    if (auto* w = Forms::find<Scramble>())
        return {w, w->Editor};
    if (auto* w = Forms::find<StudyGuideForm>())
        return {w, w->Editor};
    if (auto* w = Forms::find<RiddleForm>())
        return {w, w->Editor};
    return {nullptr, nullptr};
}

constexpr int kSeed = 2024;

// The words of the page group, as the writer puts them on a line of their own.
QByteArray pageWords(const PageLayout& page) {
    return "\\paperw" + QByteArray::number(page.paperWidth) + "\\paperh" +
           QByteArray::number(page.paperHeight) + "\\margl" + QByteArray::number(page.marginLeft) +
           "\\margr" + QByteArray::number(page.marginRight) + "\\margt" + QByteArray::number(page.marginTop) +
           "\\margb" + QByteArray::number(page.marginBottom) + "\n";
}

// A document's paragraphs as a PDF's text shows them: blank runs made one, empty lines left out.
QStringList paragraphLines(const QString& text) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        const QString line = paragraph.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// A saved file as LibreOffice lays it out, with the document it was saved from.
struct SavedFile {
    QString rtf;
    QString text;    // the document's text
    QString printed; // the program's own print of it
};

} // namespace

class TestSavedWorksheets : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filesAsBefore_data();
    void filesAsBefore();
    void rowsStayOnOneLine_data();
    void rowsStayOnOneLine();

private:
    // The worksheet of `format` over all of kCreatures, composed with a seeded source and saved as `name`
    // with its key; the window is left open.
    WorksheetEditor* composeAndSave(const Format& format, const QString& name);
    // The widest word search (a 36 x 36 grid, word-bank rows of 93 characters), saved as `name` with its
    // key; the window is left open.
    WordSearchForm* composeWordSearchAndSave(const QString& name);
    // Prints the worksheet of `editor` to `pdf` through the Print button, without the key.
    void print(WorksheetEditor* editor, const QString& pdf);
    QTemporaryDir work;
};

void TestSavedWorksheets::init() {
    WindowTestCase::init();
    folder->writeLines("TheLists.dat", listFileLines({{"Creatures", kCreatures}}));
    Module1.ProgramPath = folder->path();
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    QDir().mkdir("worksheets");
}

void TestSavedWorksheets::cleanup() {
    PageLayout::setDefaultPaperForTesting(std::nullopt);
    WindowTestCase::cleanup();
}

WorksheetEditor* TestSavedWorksheets::composeAndSave(const Format& format, const QString& name) {
    Module1.CurrentListName = "Creatures";
    Module1.ActivityKind = format.kind;
    Module1.QuizFormat = format.format;
    Module1.WorksheetTitle = "Creatures Quiz";
    Module1.AnswerKeyWanted = 1;
    Module1.ScrambleHint = 1;
    Module1.ChosenRiddle = "What jumps in the grass?";
    Module1.ChosenAnswer = "a grasshopper";
    PickWords* picker = Forms::show<PickWords>();
    for (int row = 0; row < picker->TheWords->count(); ++row)
        Driving::clickRow(picker->TheWords, row);
    RandomSource::global().setSeed(kSeed);
    QTest::mouseClick(picker->Command2, Qt::LeftButton);
    WorksheetEditor* editor = openedWorksheet().second;
    if (!editor)
        return nullptr;
    dialogs->expectInput(name, "What would you like to call this file?", "Name Saved File");
    if (editor->Row.hasAnswerKey)
        dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage();
    clickTool(editor, "Save");
    return editor;
}

WordSearchForm* TestSavedWorksheets::composeWordSearchAndSave(const QString& name) {
    const QStringList words = {"abcdefghijklmnopq", "rstuvwxyzabcdefgh", "ijklmnopqrstuvwxy",
                               "zyxwvutsrqponmlkj", "abcdefghijklmnopqrstuvwxyzabcdefghi"};
    Module1.ActivityKind = ActivityKindValue::WordSearch;
    Module1.WorksheetTitle = "Letters Word Search";
    Module1.AnswerKeyWanted = 1;
    for (int i = 0; i < int(words.size()); ++i) {
        Module1.ListWords[i + 1] = words[i];
        Module1.ListMeanings[i + 1] = "m";
        Module1.ChosenFlags[i + 1] = 1;
    }
    Module1.ListWordCount = Module1.ChosenWordCount = std::int16_t(words.size());
    Module1.WordBankMode = 1;
    Module1.EasyPuzzle = false;
    RandomSource::global().setSeed(kSeed);
    Driving::clickButton(Forms::show<PuzzleSize>(), "Command1");
    WordSearchForm* search = Forms::find<WordSearchForm>();
    if (!search)
        return nullptr;
    dialogs->expectInput(name, "What would you like to call this file?", "Name Saved File");
    dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage();
    clickTool(search->Editor, "Save");
    return search;
}

void TestSavedWorksheets::print(WorksheetEditor* editor, const QString& pdf) {
    dialogs->expectPrinter(PrinterChoice{false}, pdf);
    if (editor->Row.hasAnswerKey) {
        dialogs->expectYesNo(Answer::No, "Also Print Answer Key?", "Print Answer Key?");
        dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    }
    clickTool(editor, "Print");
}

void TestSavedWorksheets::filesAsBefore_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kFormats)); ++i)
        QTest::addRow("%s", kFormats[i].name) << i;
}

// The files as the writer wrote them before it gave the page, kept in the test data: every byte is the same
// but for the line of the page group behind the colour table.
void TestSavedWorksheets::filesAsBefore() {
    QFETCH(int, index);
    const Format& format = kFormats[index];
    QVERIFY(composeAndSave(format, format.name));
    const QByteArray page = pageWords(PageLayout::standard());
    for (const QString& file : {QString(format.name) + ".rtf", QString(format.name) + "(Answer Key).rtf"}) {
        QByteArray saved = folder->readBytes("worksheets/" + file);
        const qsizetype at = saved.indexOf("}\n", saved.indexOf("{\\colortbl")) + 2;
        QCOMPARE(saved.mid(at, page.size()), page);
        saved.remove(at, page.size());
        QFile before(QString(TAVRELO_TEST_DATA) + "/composed/" + file);
        QVERIFY2(before.open(QIODevice::ReadOnly), qPrintable(before.fileName()));
        QCOMPARE(saved, before.readAll());
    }
}

void TestSavedWorksheets::rowsStayOnOneLine_data() {
    QTest::addColumn<std::optional<QPageSize>>("paper");
    QTest::addRow("the system's paper") << std::optional<QPageSize>();
    QTest::addRow("Letter") << std::optional(QPageSize(QPageSize::Letter));
    QTest::addRow("A4") << std::optional(QPageSize(QPageSize::A4));
}

void TestSavedWorksheets::rowsStayOnOneLine() {
    QFETCH(std::optional<QPageSize>, paper);
    if (LibreOffice::soffice().isEmpty() || !PdfFiles::available())
        QSKIP("LibreOffice or poppler-utils is not installed; ./test.sh installs them");
    PageLayout::setDefaultPaperForTesting(paper);
    const PageLayout page = PageLayout::standard();

    QList<SavedFile> files;
    auto keep = [&](QMainWindow* window, WorksheetEditor* editor, const QString& name) {
        const QString printed = QDir(work.path()).filePath(name + "-printed.pdf");
        print(editor, printed);
        files << SavedFile{folder->filePath("worksheets/" + name + ".rtf"), editor->QuizBox->Text(), printed};
        if (editor->Row.hasAnswerKey)
            files << SavedFile{folder->filePath("worksheets/" + name + "(Answer Key).rtf"),
                               editor->answerDocument()->Text(), QString()};
        Forms::unload(window);
        Waits::dueEvents();
    };
    QList<Format> sheets(std::begin(kFormats), std::end(kFormats));
    sheets.append(QList<Format>(std::begin(kWordGames), std::end(kWordGames)));
    for (const Format& format : sheets) {
        QVERIFY2(composeAndSave(format, format.name), format.name);
        const auto [window, editor] = openedWorksheet();
        keep(window, editor, format.name);
    }
    WordSearchForm* search = composeWordSearchAndSave("word-search");
    QVERIFY(search);
    QCOMPARE(Module1.PuzzleAcross, std::int16_t(36));
    keep(search, search->Editor, "word-search");

    QStringList rtfs;
    for (const SavedFile& file : files)
        rtfs << file.rtf;
    QString error;
    const QString outDir = QDir(work.path()).filePath(QTest::currentDataTag());
    const QStringList pdfs = LibreOffice::convertAll(work.path(), rtfs, "pdf", "pdf", outDir, error);
    QVERIFY2(!pdfs.isEmpty(), qPrintable(error));
    const QStringList texts =
        LibreOffice::convertAll(work.path(), rtfs, "txt:Text (encoded):UTF8", "txt", outDir, error);
    QVERIFY2(!texts.isEmpty(), qPrintable(error));

    const QSizeF paperPoints(page.paperWidth / 20.0, page.paperHeight / 20.0);
    for (int i = 0; i < files.size(); ++i) {
        const SavedFile& file = files[i];
        const QString name = QFileInfo(file.rtf).fileName();
        // The same text, paragraph by paragraph.
        QString text = LibreOffice::blanksAsSpaces(LibreOffice::readUtf8(texts[i]));
        if (text == file.text + "\n")
            text.chop(1);
        QCOMPARE(text, file.text);
        // On the paper the file asks for, each paragraph on one line: no row wraps.
        const QSizeF size = PdfFiles::pageSize(pdfs[i]);
        QVERIFY2(qAbs(size.width() - paperPoints.width()) < 1 &&
                     qAbs(size.height() - paperPoints.height()) < 1,
                 qPrintable(QString("%1: %2 x %3").arg(name).arg(size.width()).arg(size.height())));
        QCOMPARE(PdfFiles::lines(pdfs[i]), paragraphLines(file.text));
        // The program prints on the same page, with the same lines.
        if (file.printed.isEmpty())
            continue;
        const QSizeF printedSize = PdfFiles::pageSize(file.printed);
        QVERIFY2(
            qAbs(printedSize.width() - size.width()) < 1 && qAbs(printedSize.height() - size.height()) < 1,
            qPrintable(
                QString("%1 printed: %2 x %3").arg(name).arg(printedSize.width()).arg(printedSize.height())));
        QCOMPARE(PdfFiles::lines(file.printed), paragraphLines(file.text));
    }
}

QTEST_MAIN(TestSavedWorksheets)
#include "tst_savedworksheets.moc"
