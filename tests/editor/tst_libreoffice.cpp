// Saved worksheets in a real word processor: LibreOffice Writer (headless) opens what we write with the
// same text, formats and pictures, and we read the RTF that LibreOffice writes, also from a file of ours
// that it opened and saved again. Skipped only where LibreOffice is not installed (./test.sh installs it).
#include "DocumentDump.h"
#include "LibreOffice.h"
#include "PdfFiles.h"
#include "TaggedFamilies.h"
#include "Waits.h"
#include "editor/RichTextDocument.h"
#include "editor/rtf/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

using LibreOffice::blanksAsSpaces;
using LibreOffice::convert;
using LibreOffice::readUtf8;
using LibreOffice::soffice;

// The rows and cells of every table of an HTML page as LibreOffice writes it, with their spans.
QStringList tableStructure(const QString& html) {
    QStringList tags;
    const QRegularExpression tag("<(table|tr|td|th)\\b([^>]*)>", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression span("(colspan|rowspan)=\"?(\\d+)", QRegularExpression::CaseInsensitiveOption);
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString entry = m.captured(1).toLower();
        for (auto s = span.globalMatch(m.captured(2)); s.hasNext();) {
            const QRegularExpressionMatch a = s.next();
            entry += " " + a.captured(1).toLower() + "=" + a.captured(2);
        }
        tags << entry;
    }
    return tags;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(Waits::kDeadline);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TextStyle style(const QString& font, double size, bool bold = false, bool italic = false,
                bool underline = false, std::optional<std::uint32_t> color = std::nullopt,
                std::optional<int> alignment = std::nullopt) {
    return TextStyle{font, size, bold, italic, underline, color, alignment};
}

// A worksheet with every style, size, colour and alignment the editor offers, characters that RTF escapes
// or cannot hold in its code page, and a picture.
void writeWorksheet(RichTextDocument& doc, const QString& picture) {
    const QString tnr = "Times New Roman", courier = "Courier New";
    doc.SetDefaultFont(courier, 9.75);
    doc.SetText(QString());
    doc.AppendStyledText(StyledRun{"", style(tnr, 10, false, false, false, 0, Alignment::Centre)});
    doc.AppendStyledText(
        StyledRun{"Name_____________________________                            Date_______________\n", {}});
    doc.AppendStyledText(
        StyledRun{"\nAnimals and Plants\n", style(tnr, 18, true, false, false, 0, Alignment::Centre)});
    doc.AppendStyledText(
        StyledRun{"Directions: Choose the word.\n", style(tnr, 12, true, true, false, 0, Alignment::Centre)});
    doc.AppendStyledText(StyledRun{"", style(tnr, 12, false, false, false, 0, Alignment::Left)});
    doc.AppendStyledText(StyledRun{" 1) plain ", {}});
    doc.AppendStyledText(StyledRun{"bold ", style(tnr, 12, true)});
    doc.AppendStyledText(StyledRun{"italic ", style(tnr, 12, false, true)});
    doc.AppendStyledText(StyledRun{"underlined ", style(tnr, 12, false, false, true)});
    doc.AppendStyledText(StyledRun{"all three", style(tnr, 12, true, true, true)});
    doc.AppendStyledText(StyledRun{"\n", style(tnr, 12, false, false, false)});
    doc.AppendStyledText(StyledRun{"blue ", style(tnr, 12, false, false, false, 0xFF0000)});
    doc.AppendStyledText(StyledRun{"red ", style(tnr, 12, false, false, false, 0xFF)});
    doc.AppendStyledText(StyledRun{"green ", style(tnr, 12, false, false, false, 0xFF00)});
    doc.AppendStyledText(StyledRun{"black\n", style(tnr, 12, false, false, false, 0)});
    for (int size : {8, 10, 14, 24, 36, 72})
        doc.AppendStyledText(StyledRun{QString("size %1 ").arg(size), style("Arial", size)});
    doc.AppendStyledText(StyledRun{"\n", style("Arial", 12)});
    doc.AppendStyledText(
        StyledRun{"right aligned\n", style(courier, 12, false, false, false, 0, Alignment::Right)});
    doc.AppendStyledText(StyledRun{"    a. back\\slash   b. {braces}   c. tab\there\n",
                                   style(courier, 12, false, false, false, 0, Alignment::Left)});
    doc.AppendStyledText(StyledRun{QString::fromUtf8("café € “quoted” – ½ Ärger Øre ñ ¿\n"), style(tnr, 12)});
    doc.AppendStyledText(StyledRun{QString::fromUtf8("Кириллица Ελληνικά\n\n"), style(tnr, 12)});
    doc.AppendStyledText(StyledRun{"", style(tnr, 12, false, false, false, 0, Alignment::Centre)});
    QVERIFY(doc.InsertPictureAtCaret(picture));
    doc.AppendStyledText(StyledRun{"\nthe end", style(tnr, 12, false, false, false, 0, Alignment::Left)});
}

} // namespace

class TestLibreOffice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void savedWorksheetOpensInLibreOffice();
    void readsWhatLibreOfficeWrites();
    void taggedFamiliesPrintInTheirFont();
    void libreOfficeFilesSurviveOpenAndSave_data();
    void libreOfficeFilesSurviveOpenAndSave();

private:
    // What LibreOffice makes of a file.
    struct Converted {
        QString text, pdf, html;
    };
    // Each source of our own made into RTF by LibreOffice, opened here and saved again; both files converted.
    void convertCorpus();
    QMap<QString, std::pair<Converted, Converted>> corpus_;
    QTemporaryDir work;
};

void TestLibreOffice::init() {
    if (soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
}

void TestLibreOffice::savedWorksheetOpensInLibreOffice() {
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(QColor(30, 140, 60));
    for (int x = 0; x < 64; ++x)
        image.setPixelColor(x, x * 40 / 64, Qt::yellow);
    const QString picture = QDir(work.path()).filePath("grid.png");
    QVERIFY(image.save(picture));

    RichTextDocument doc;
    writeWorksheet(doc, picture);
    if (QTest::currentTestFailed())
        return;
    const QString saved = QDir(work.path()).filePath("worksheet.rtf");
    QVERIFY(doc.SaveFile(saved));

    // The same text.
    QString error;
    const QString text = convert(work.path(), saved, "txt:Text (encoded):UTF8", "txt",
                                 QDir(work.path()).filePath("text"), error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    QString expected = doc.Text();
    expected.remove(QChar::ObjectReplacementCharacter);
    QString converted = blanksAsSpaces(readUtf8(text));
    if (converted.endsWith('\n') && !expected.endsWith('\n'))
        converted.chop(1);
    QCOMPARE(converted, expected);

    // The picture in the PDF, at its size.
    const QString pdf = convert(work.path(), saved, "pdf", "pdf", QDir(work.path()).filePath("pdf"), error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    const QStringList images = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(images.size(), 1);
    const QStringList columns = images[0].simplified().split(' ');
    QCOMPARE(columns.value(3), QString("64")); // width
    QCOMPARE(columns.value(4), QString("40")); // height
    const QString pdfText = run("pdftotext", {pdf, "-"});
    QVERIFY(pdfText.contains("Animals and Plants"));
    QVERIFY(pdfText.contains(QString::fromUtf8("Кириллица Ελληνικά")));

    // LibreOffice keeps the formats: its own RTF of our file reads back as what we wrote.
    const QString resaved =
        convert(work.path(), saved, "rtf", "rtf", QDir(work.path()).filePath("rtf"), error);
    QVERIFY2(!resaved.isEmpty(), qPrintable(error));
    RichTextDocument reread;
    QVERIFY2(reread.LoadFile(resaved), qPrintable(reread.LastError()));
    QCOMPARE(blanksAsSpaces(reread.Text()), doc.Text());
    QCOMPARE(blanksAsSpaces(dumpDocument(*reread.document(), false).join('\n')),
             dumpDocument(*doc.document(), false).join('\n'));
}

// A line set in a family that Qt's font list shows with its maker's tag ("URW Bookman [UKWN]") prints in
// that font from LibreOffice, which knows the family by its name alone.
void TestLibreOffice::taggedFamiliesPrintInTheirFont() {
    const QList<TaggedFamily> tagged = taggedFamilies();
    if (tagged.isEmpty())
        QSKIP(kNoTaggedFamily);
    RichTextDocument doc;
    for (const TaggedFamily& family : tagged)
        doc.AppendStyledText({family.listed + "\n", TextStyle{family.listed, 12, {}, {}, {}, {}, {}}});
    const QString saved = QDir(work.path()).filePath("tagged.rtf");
    QVERIFY(doc.SaveFile(saved));
    QString error;
    const QString pdf =
        convert(work.path(), saved, "pdf", "pdf", QDir(work.path()).filePath("tagged"), error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    // pdffonts: two heading lines, then a font a line, its PostScript name first (after a subset's prefix).
    QStringList fonts;
    for (const QString& line : run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2))
        fonts << line.section(' ', 0, 0).section('+', -1);
    for (const TaggedFamily& family : tagged) {
        const QString name = QString(family.name).remove(' ');
        const bool used = std::any_of(fonts.cbegin(), fonts.cend(),
                                      [&](const QString& font) { return font.startsWith(name); });
        QVERIFY2(used, qPrintable(family.listed + " is printed in none of: " + fonts.join(", ")));
    }
}

void TestLibreOffice::readsWhatLibreOfficeWrites() {
    // Our own page, which LibreOffice turns into its RTF: fonts, sizes, styles, colours, alignment, a
    // table, a hyperlink field and characters outside the code page.
    const QString html = QDir(work.path()).filePath("page.html");
    QFile file(html);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<p align="center" style="font-family:'Times New Roman'; font-size:18pt"><b>Vocabulary Quiz</b></p>
<p style="font-family:Arial; font-size:12pt">Plain <i>italic</i> <u>under</u> <span style="color:#0000ff">blue</span> <span style="color:#ff0000">red</span></p>
<p align="right" style="font-family:'Courier New'; font-size:10pt">Right Кириллица Ελληνικά 漢字 😀 café €</p>
<table border="1"><tr><td>one</td><td>two</td></tr><tr><td>three</td><td>four</td></tr></table>
<p style="font-family:Arial; font-size:12pt">See <a href="http://example.com/">the link</a> here.</p>
</body></html>
)");
    file.close();
    QString error;
    const QString rtf = convert(work.path(), html, "rtf", "rtf", QDir(work.path()).filePath("out"), error,
                                "HTML (StarWriter)");
    QVERIFY2(!rtf.isEmpty(), qPrintable(error));

    RichTextDocument doc;
    QVERIFY2(doc.LoadFile(rtf), qPrintable(doc.LastError()));
    QStringList paragraphs = doc.Text().split('\n');
    paragraphs.removeAll(QString());
    QCOMPARE(paragraphs, QStringList({"Vocabulary Quiz", "Plain italic under blue red",
                                      QString::fromUtf8("Right Кириллица Ελληνικά 漢字 😀 café €"), "one",
                                      "two", "three", "four", "See the link here."}));
    QStringList dump = dumpDocument(*doc.document(), false);
    dump.removeIf([](const QString& line) { return line.endsWith('|'); });
    // LibreOffice's paragraphs have space below them and lines a little apart; the table is a table.
    QCOMPARE(dump.value(0), QString("centre sa140 sl276m|{Times New Roman 18 B auto}Vocabulary Quiz"));
    QVERIFY2(dump.value(1).startsWith(
                 "left sa140 sl276m|{Arial 12 - auto}Plain {Arial 12 I auto}italic{Arial 12 - auto} "
                 "{Arial 12 U auto}under{Arial 12 - auto} {Arial 12 - #0000ff}blue"
                 "{Arial 12 - auto} {Arial 12 - #ff0000}red"),
             qPrintable(dump.value(1)));
    QVERIFY2(dump.value(2).startsWith("right sa140 sl276m|{Courier New 10 - auto}Right"),
             qPrintable(dump.value(2)));
    QCOMPARE(dump.mid(3, 4), QStringList({"[cell 0,0]left|{Liberation Serif 12 - auto}one",
                                          "[cell 0,1]left|{Liberation Serif 12 - auto}two",
                                          "[cell 1,0]left|{Liberation Serif 12 - auto}three",
                                          "[cell 1,1]left|{Liberation Serif 12 - auto}four"}));
}

const QStringList kLibreOfficeSources = {"libreoffice-shapes", "libreoffice-pagebreaks", "libreoffice-table",
                                         "libreoffice-spacing"};

void TestLibreOffice::convertCorpus() {
    if (!corpus_.isEmpty())
        return;
    // LibreOffice takes seconds to start: every file goes through one run for each conversion.
    const QDir dir(QDir(work.path()).filePath("corpus"));
    QVERIFY(dir.mkpath("."));
    QStringList sources;
    for (const QString& name : kLibreOfficeSources) {
        QVERIFY(QFile::copy(QString(TAVRELO_TEST_DATA) + "/libreoffice/" + name + ".fodt",
                            dir.filePath(name + ".fodt")));
        sources << dir.filePath(name + ".fodt");
    }
    QString error;
    const QStringList originals =
        LibreOffice::convertAll(work.path(), sources, "rtf", "rtf", dir.path(), error);
    QVERIFY2(!originals.isEmpty(), qPrintable(error));
    QStringList both;
    for (int i = 0; i < originals.size(); ++i) {
        RichTextDocument doc;
        QVERIFY2(doc.LoadFile(originals[i]), qPrintable(doc.LastError()));
        const QString saved = dir.filePath(kLibreOfficeSources[i] + "-saved.rtf");
        QVERIFY(doc.SaveFile(saved));
        both << originals[i] << saved;
    }
    const QString out = dir.filePath("out");
    const QStringList texts =
        LibreOffice::convertAll(work.path(), both, "txt:Text (encoded):UTF8", "txt", out, error);
    QVERIFY2(!texts.isEmpty(), qPrintable(error));
    const QStringList pdfs = LibreOffice::convertAll(work.path(), both, "pdf", "pdf", out, error);
    QVERIFY2(!pdfs.isEmpty(), qPrintable(error));
    const QStringList pages = LibreOffice::convertAll(work.path(), both, "html", "html", out, error);
    QVERIFY2(!pages.isEmpty(), qPrintable(error));
    for (int i = 0; i < kLibreOfficeSources.size(); ++i)
        corpus_[kLibreOfficeSources[i]] = {Converted{texts[2 * i], pdfs[2 * i], pages[2 * i]},
                                           Converted{texts[2 * i + 1], pdfs[2 * i + 1], pages[2 * i + 1]}};
}

void TestLibreOffice::libreOfficeFilesSurviveOpenAndSave_data() {
    QTest::addColumn<QString>("source"); // our own page, which LibreOffice makes into its RTF
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("tables");
    QTest::addRow("pictures in frames with fills") << "libreoffice-shapes" << 2 << 1 << 0;
    QTest::addRow("page breaks") << "libreoffice-pagebreaks" << 0 << 3 << 0;
    QTest::addRow("table with merged cells") << "libreoffice-table" << 0 << 1 << 1;
    QTest::addRow("indents and spacing") << "libreoffice-spacing" << 0 << 1 << 0;
}

// A file that LibreOffice wrote, opened here and saved again, is the same file to LibreOffice: the same text,
// the same pages, each picture once, the tables with their merged cells.
void TestLibreOffice::libreOfficeFilesSurviveOpenAndSave() {
    QFETCH(QString, source);
    QFETCH(int, pictures);
    QFETCH(int, pages);
    QFETCH(int, tables);
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed; ./test.sh installs it");
    convertCorpus();
    if (QTest::currentTestFailed())
        return;
    const auto [original, saved] = corpus_.value(source);
    QCOMPARE(readUtf8(saved.text), readUtf8(original.text));
    QCOMPARE(PdfFiles::pageCount(original.pdf), pages);
    QCOMPARE(PdfFiles::pageCount(saved.pdf), pages);
    QCOMPARE(PdfFiles::pageSize(saved.pdf), PdfFiles::pageSize(original.pdf));
    QCOMPARE(PdfFiles::pictureCount(original.pdf), pictures);
    QCOMPARE(PdfFiles::pictureCount(saved.pdf), pictures);
    const QStringList structure = tableStructure(readUtf8(original.html));
    QCOMPARE(int(structure.count("table")), tables);
    QCOMPARE(tableStructure(readUtf8(saved.html)), structure);
    // The PDF shows the same lines: paragraphs break their lines where they did.
    QCOMPARE(PdfFiles::lines(saved.pdf), PdfFiles::lines(original.pdf));
}

QTEST_MAIN(TestLibreOffice)
#include "tst_libreoffice.moc"
