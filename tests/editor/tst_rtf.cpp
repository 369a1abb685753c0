// Our RTF writer and reader: round trips of every format a worksheet uses, the RTF that other writers
// produce (code pages, Unicode with its stand-ins, skipped destinations, fields, tables, pictures), and
// damaged files that must fail cleanly.
#include "DocumentDump.h"
#include "TaggedFamilies.h"
#include "editor/RichTextDocument.h"
#include "editor/rtf/RtfPicture.h"
#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfWriter.h"

#include <QBuffer>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>

// Registers std::optional<PageLayout> with Qt's meta-type system. QTest::addColumn and QFETCH need
// this for the "page" column of readsPageLayout_data, and would not compile without it.
Q_DECLARE_METATYPE(std::optional<PageLayout>)

namespace {

// Builds a TextStyle in the order font, size, bold, italic, underline, colour, alignment, and any
// argument left as {} stays an empty optional. Colours are packed as 0xBBGGRR: writerOutput shows
// 0xFF0000 written as \red0\green0\blue255.
TextStyle style(std::optional<QString> font, std::optional<double> size, std::optional<bool> bold = {},
                std::optional<bool> italic = {}, std::optional<bool> underline = {},
                std::optional<std::uint32_t> color = {}, std::optional<int> alignment = {}) {
    return TextStyle{font, size, bold, italic, underline, color, alignment};
}

const QString tnr = QStringLiteral("Times New Roman");
const QString courier = QStringLiteral("Courier New");
// What the writer puts before the text of a document in Times New Roman without colours.
const QByteArray timesHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                               "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}\n"
                               "{\\colortbl;}\n";

// Encodes an RGB32 image of the given size in the Qt image format named by `format` and returns
// the encoded bytes. The bytes are empty if Qt cannot save that format. Besides the fill, each
// column gets one black pixel at row x % height, so in a 40x24 image column 30 has its black pixel
// at row 6.
QByteArray pictureBytes(const char* format, QSize size, QColor fill) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    for (int x = 0; x < size.width(); ++x)
        image.setPixelColor(x, x % size.height(), Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The CRC of a PNG chunk (type and data), big-endian.
QByteArray crc32(const QByteArray& bytes) {
    // Computes the reflected CRC-32 that PNG uses, one bit at a time. It starts from all ones,
    // folds in each byte low bit first and complements the result. `0u - (crc & 1)` is all ones
    // when the low bit is set and zero otherwise, so the polynomial is XORed in only on those
    // bits.
    quint32 crc = 0xFFFFFFFF;
    for (char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    crc = ~crc;
    // QByteArray::number gives lowercase hex without leading zeros, so the string is padded to
    // eight digits before fromHex. For example 0x0A1B2C3D gives "a1b2c3d", then "0a1b2c3d", then
    // the bytes 0a 1b 2c 3d, most significant first as PNG stores them.
    return QByteArray::fromHex(QByteArray::number(crc, 16).rightJustified(8, '0'));
}

// Turns parsed content into one string per paragraph, joining the spans' text and showing each
// picture span as "[picture]", so readsText can compare plain string lists.
QStringList texts(const Rtf::Content& content) {
    QStringList lines;
    for (const Rtf::Paragraph& p : content.paragraphs) {
        QString line;
        for (const Rtf::Span& span : p.spans)
            line += span.picture ? QStringLiteral("[picture]") : span.text;
        lines << line;
    }
    return lines;
}

// Reads the row's `rtf` into a document whose default font is Times New Roman 12, which must show as the
// row's `dump`.
void readsAsDumped() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, dump);
    QTextDocument doc;
    doc.setDefaultFont(QFont("Times New Roman", 12));
    Rtf::Reader reader;
    QVERIFY2(reader.read(rtf, &doc), qPrintable(reader.errorString()));
    QCOMPARE(dumpDocument(doc), dump);
}

// A missing or unreadable file gives an empty array, so a comparison against it fails instead of
// stopping the test run.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The font name of the document's first character.
std::optional<QString> firstFontName(RichTextDocument& doc) {
    // Selects exactly the first character, so SelFontName reports that character's font rather
    // than a mixed selection.
    doc.SetSelStart(0);
    doc.SetSelLength(1);
    return doc.SelFontName();
}

// Reads `rtf` into `doc`, in Times New Roman 12, which must be written as `body` after the tables of fonts
// and colours; `again`, read from what was written, must write the same file.
void writtenTwiceAlike(const QByteArray& rtf, const QByteArray& body, QTextDocument& doc,
                       QTextDocument& again) {
    // Both documents get Times New Roman 12 as their default. timesHeader can therefore precede
    // the expected body only when the text uses no other font and no colour.
    doc.setDefaultFont(QFont("Times New Roman", 12));
    // A failing QVERIFY or QCOMPARE in this helper returns only from the helper. A caller that
    // goes on afterwards must check QTest::currentTestFailed() itself, as writesFormatsAndTables
    // does.
    QVERIFY(Rtf::Reader().read(rtf, &doc));
    const QByteArray written = Rtf::write(doc);
    QCOMPARE(written, timesHeader + body + "}\n");
    again.setDefaultFont(QFont("Times New Roman", 12));
    QVERIFY(Rtf::Reader().read(written, &again));
    // Writing the re-read document must reproduce the first file byte for byte, so the reader has
    // to give back everything the writer put in.
    QCOMPARE(Rtf::write(again), written);
}

// Returns whatever content the reader holds, even after a failed parse, and logs a warning. A test
// that compares the result then reports the difference instead of stopping early.
Rtf::Content parsed(const QByteArray& rtf) {
    Rtf::Reader reader;
    if (!reader.parse(rtf))
        qWarning("parse failed: %s", qPrintable(reader.errorString()));
    return reader.content();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Each slot ending in _data adds
// rows, and the slot of the same name without the suffix runs once per row, fetching its columns
// by name.
class TestRtf : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void pictureRoundTrip_data();
    void pictureRoundTrip();
    void writerOutput();
    void writerEscapes_data();
    void writerEscapes();
    void fontNamesSaveTwiceAlike_data();
    void fontNamesSaveTwiceAlike();
    void documentFontNamesSaveTwiceAlike_data();
    void documentFontNamesSaveTwiceAlike();
    void taggedFamiliesShowAfterReopening();
    void readsText_data();
    void readsText();
    void readsFormats_data();
    void readsFormats();
    void readsPictures_data();
    void readsPictures();
    void readsParagraphFormats_data();
    void readsParagraphFormats();
    void readsTables_data();
    void readsTables();
    void tableFormats();
    void readsPageLayout_data();
    void readsPageLayout();
    void writesPageLayout();
    void writesFormatsAndTables_data();
    void writesFormatsAndTables();
    void savedAgainAlike_data();
    void savedAgainAlike();
    void readsLibreOfficeFiles_data();
    void readsLibreOfficeFiles();
    void damagedInputFails_data();
    void damagedInputFails();
    void failedReadLeavesDocument();
};

void TestRtf::roundTrip_data() {
    QTest::addColumn<StyledText>("runs");
    // writerOutput shows that a "\n" inside a run starts a new \pard paragraph. So in this row the
    // header line, the title and the directions each become their own centred paragraphs.
    QTest::addRow("worksheet header and body") << StyledText{
        {"", style(tnr, 10, false, false, false, 0, Alignment::Centre)},
        {"\nName_____________________________                            Date_______________\n", {}},
        {"\nVocabulary Quiz\n", style(tnr, 18, true, {}, {}, {}, Alignment::Centre)},
        {"\nDirections: Choose the word.\n\n\n", style(tnr, 12, true, true, {}, {}, Alignment::Centre)},
        {" 1) a meaning", style(tnr, 12, false, false, false, {}, Alignment::Left)},
        {"\n    a. one     b. two\n", style(courier, 12)}};
    // Because colours are 0xBBGGRR, 0xFF0000 is blue and 0xFF is red. Black (0) is written as its
    // own colour-table entry, not as the automatic colour \cf0, as writerOutput shows with \cf2.
    QTest::addRow("styles and colours")
        << StyledText{{"plain ", style(tnr, 12)},
                      {"bold ", style({}, {}, true)},
                      {"italic ", style({}, {}, false, true)},
                      {"underlined ", style({}, {}, false, false, true)},
                      {"all three ", style({}, {}, true, true, true)},
                      {"blue ", style({}, {}, false, false, false, 0xFF0000)},
                      {"red ", style({}, {}, {}, {}, {}, 0xFF)},
                      {"green ", style({}, {}, {}, {}, {}, 0xFF00)},
                      {"black", style({}, {}, {}, {}, {}, 0)},
                      {"\nright\n", style(courier, 9, {}, {}, {}, 0x123456, Alignment::Right)},
                      {"centred", style("Arial", 24, {}, {}, {}, {}, Alignment::Centre)}};
    // RTF \fs counts half-points, so 10.5 points must go out as \fs21 and come back as 10.5. The 6
    // and 200 point sizes test both ends of the range.
    QTest::addRow("sizes") << StyledText{{"six ", style(tnr, 6)},
                                         {"half ", style(tnr, 10.5)},
                                         {"eight ", style(tnr, 8)},
                                         {"big ", style(tnr, 72)},
                                         {"huge", style(tnr, 200)}};
    // Backslash and braces must be escaped and the tab becomes \tab, as writerEscapes shows.
    // Semicolons end entries only inside the font and colour tables, so in body text they pass
    // through unchanged.
    QTest::addRow("characters that RTF escapes")
        << StyledText{{"back\\slash {braces} and a\ttab; semi;colon", style(tnr, 12)}};
    // Every character here is in Windows-1252, which the header declares with \ansicpg1252, so all
    // of them can go out as \'hh codes, as writerEscapes shows for é and €.
    QTest::addRow("Windows-1252 characters")
        << StyledText{{QString::fromUtf8("é ü ñ Ä ß € “quotes” ‘single’ – — … © ½ ¿"), style(tnr, 12)}};
    QTest::addRow("other scripts and surrogate pairs")
        << StyledText{{QString::fromUtf8("Ελληνικά Кириллица 漢字 עברית 😀 𝄞 end"), style(tnr, 12)}};
    // The reader maps \~ to U+00A0 and \line to U+2028 (see readsText), so both characters must
    // survive being written and read back.
    QTest::addRow("no-break space and line separator")
        << StyledText{{QString::fromUtf8("a\u00A0b") + QChar(0x2028) + "c", style(tnr, 12)}};
    // Empty paragraphs hold no text to carry a size. This row checks that the 18 and 8 point sizes
    // still come back on them.
    QTest::addRow("empty lines keep their size")
        << StyledText{{"A\n\n", style(tnr, 18)}, {"\n\nB", style(tnr, 8)}};
    // Trailing empty paragraphs must neither be lost nor gain an extra one on the way back.
    QTest::addRow("ends with line feeds") << StyledText{{"last\n\n", style(tnr, 12)}};
    // Appends nothing at all, so the round trip covers only what the writer emits for a document
    // with no text.
    QTest::addRow("empty document") << StyledText{};
    // "ä" is outside ASCII but inside Windows-1252, so the font-table entry must carry an escaped
    // code and read back to the same name.
    QTest::addRow("font names outside ASCII")
        << StyledText{{"x", style(QString::fromUtf8("Zapf Dingbäts"), 12)}};
}

// The re-read document starts with Courier New 10 as its default, unlike the original. Equal dumps
// therefore show that the file itself names every font and size the text uses, instead of relying
// on the reader's default.
void TestRtf::roundTrip() {
    QFETCH(StyledText, runs);
    RichTextDocument original;
    original.SetDefaultFont(tnr, 12);
    original.AppendStyledText(runs);

    const QByteArray rtf = Rtf::write(*original.document());
    RichTextDocument reread;
    reread.SetDefaultFont(courier, 10);
    Rtf::Reader reader;
    QVERIFY2(reader.read(rtf, reread.document()), qPrintable(reader.errorString()));

    QCOMPARE(reread.Text(), original.Text());
    QCOMPARE(dumpDocument(*reread.document()), dumpDocument(*original.document()));
    // Writing what was read into a document like the first gives the same file.
    RichTextDocument again;
    again.SetDefaultFont(tnr, 12);
    QVERIFY(Rtf::Reader().read(rtf, again.document()));
    QCOMPARE(Rtf::write(*again.document()), rtf);
}

void TestRtf::pictureRoundTrip_data() {
    // `blip` is the picture keyword the writer must choose: PNG and JPEG keep their own kind, and
    // a BMP is written as PNG.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("blip");
    QTest::addRow("png") << QByteArray("png") << QByteArray("\\pngblip");
    QTest::addRow("jpeg") << QByteArray("jpeg") << QByteArray("\\jpegblip");
    QTest::addRow("bitmap, kept as png") << QByteArray("bmp") << QByteArray("\\pngblip");
}

void TestRtf::pictureRoundTrip() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, blip);
    // QTemporaryDir deletes its directory and files when it goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    const QString path = dir.filePath("picture." + format);
    const QByteArray bytes = pictureBytes(format.constData(), QSize(40, 24), Qt::yellow);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    RichTextDocument original;
    original.SetDefaultFont(tnr, 12);
    original.AppendStyledText({"before\n", style(tnr, 12, {}, {}, {}, {}, Alignment::Centre)});
    // The picture goes in after "before\n", so it starts the second paragraph and takes that
    // paragraph's centred alignment. The "\n" run that follows ends the paragraph.
    QVERIFY(original.InsertPictureAtCaret(path));
    original.AppendStyledText(StyledRun{"\n", {}});
    original.AppendStyledText({"after", style(tnr, 12, {}, {}, {}, {}, Alignment::Left)});

    const QByteArray rtf = Rtf::write(*original.document());
    // \picw and \pich are the pixel size. The goal sizes are in twips at 15 per pixel, so 40 × 15
    // = 600 and 24 × 15 = 360.
    QVERIFY(rtf.contains("{\\pict" + blip + "\\picw40\\pich24\\picwgoal600\\pichgoal360\n"));
    if (format != "bmp") // the picture's own bytes are written, not a new encoding of them
        QVERIFY(rtf.contains(bytes.left(48).toHex()));

    RichTextDocument reread;
    reread.SetDefaultFont(tnr, 12);
    QVERIFY(Rtf::Reader().read(rtf, reread.document()));
    QCOMPARE(dumpDocument(*reread.document()), dumpDocument(*original.document()));
    // value(1) is the second block: the picture's paragraph, centred and 40x24 pixels, between
    // "before" and "after".
    QCOMPARE(dumpDocument(*reread.document()).value(1), QString("centre|[picture 40x24]"));
    QCOMPARE(Rtf::write(*reread.document()), rtf);
}

void TestRtf::writerOutput() {
    RichTextDocument doc;
    doc.SetDefaultFont(courier, 9.75);
    doc.AppendStyledText({"Hi", style(tnr, 10, true, {}, {}, 0xFF0000, Alignment::Centre)});
    doc.AppendStyledText({"\nthere", style({}, {}, false, {}, {}, 0)});
    const QByteArray rtf = Rtf::write(*doc.document());
    QCOMPARE(rtf, QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                             "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}"
                             "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\n"
                             "{\\colortbl;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\n"
                             "\\pard\\qc\\f1\\fs20\\b\\i0\\ulnone\\cf1 Hi\\par\n"
                             "\\pard\\qc\\b0\\cf2 there\\par\n"
                             "}\n"));
}

// Each row's `written` is what follows \cf0, the last format word of the paragraph. It begins with
// the blank that ends that word, unless the text begins with an escape: " x" gives two blanks, one
// ending the word and one from the text.
void TestRtf::writerEscapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::addRow("braces and backslash") << QString("a\\b{c}d") << QByteArray(" a\\\\b\\{c\\}d\\par");
    QTest::addRow("leading blank after a control word") << QString(" x") << QByteArray("  x\\par");
    QTest::addRow("code page character") << QString::fromUtf8("é€") << QByteArray("\\'e9\\'80\\par");
    QTest::addRow("outside the code page") << QString::fromUtf8("Ω") << QByteArray("\\u937?\\par");
    // U+FF21 is 65313, which is above 32767, so it is written as a signed 16-bit number: 65313 −
    // 65536 = −223.
    QTest::addRow("above 32767 is negative") << QString::fromUtf8("\uFF21") << QByteArray("\\u-223?\\par");
    // U+1F600 splits into the surrogates 0xD83D (55357, written as 55357 − 65536 = −10179) and
    // 0xDE00 (56832, written as −8704).
    QTest::addRow("surrogate pair") << QString::fromUtf8("😀") << QByteArray("\\u-10179?\\u-8704?\\par");
    QTest::addRow("tab") << QString("a\tb") << QByteArray(" a\\tab b\\par");
    // The literal is split after \x1f because a C++ hex escape takes every hex digit that follows
    // it. "\x1fb" would be a single character, not \x1f followed by "b".
    QTest::addRow("control characters are dropped") << QString("a\x01\x1f"
                                                               "b")
                                                    << QByteArray(" ab\\par");
}

void TestRtf::writerEscapes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    RichTextDocument doc;
    doc.AppendStyledText({text, style(tnr, 12)});
    const QByteArray rtf = Rtf::write(*doc.document());
    // The run sets no colour, so \cf0 (automatic colour) ends the format words. On failure the
    // whole file is printed.
    QVERIFY2(rtf.contains("\\cf0" + written), rtf.constData());
    // Reading the file back must give the text minus exactly the two dropped control characters.
    // remove() changes its string in place, hence the QString copy.
    QCOMPARE(parsed(rtf).plainText(), QString(text).remove(QChar(1)).remove(QChar(0x1f)));
}

// Each row is a file whose font f1 has an unusual name. `name` is the font the document then shows
// for the text, and `entry` is a piece of the saved font table. The documents that open these
// files default to Courier New, so every saved file lists Courier New as f0.
void TestRtf::fontNamesSaveTwiceAlike_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("name");     // what the document holds, opened and reopened
    QTest::addColumn<QByteArray>("entry"); // its font table entry in the saved file
    // f0 is Arial and \deff0 makes it the file's default font. The single letter of text is set in
    // \f1.
    const auto file = [](const QByteArray& entry) {
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}" + entry + "}\\f1 x}";
    };
    const QString times = "Times New Roman";
    const QByteArray timesEntry = "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}";
    // When f1's name is unusable, the text falls back to the file default Arial. The saved file
    // lists Arial as f1 after the document default, and the closing "}}" shows that no entry
    // follows it.
    const QByteArray arialOnly = "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}";
    const QString russian = QString::fromUtf8("Ариал");
    const QByteArray russianEntry = "\\fnil\\fcharset0 \\u1040?\\u1088?\\u1080?\\u1072?\\u1083?;}";

    QTest::addRow("real name") << file("{\\f1\\froman\\fcharset0 Times New Roman;}") << times << timesEntry;
    // The group closes without a semicolon and the name is still read. Because the text ends up in
    // Courier New, the document default, the saved file writes it as f0.
    QTest::addRow("entry closed by its brace")
        << file("{\\f1 Courier New}") << courier
        << QByteArray("{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}");
    // The raw tab becomes a blank. "Times Roman" then gets \fnil with no \fprq, unlike names that
    // receive a family.
    QTest::addRow("tab") << file("{\\f1 Times\tRoman;}") << QString("Times Roman")
                         << QByteArray("{\\f1\\fnil\\fcharset0 Times Roman;}");
    QTest::addRow("tab word") << file("{\\f1 Times\\tab New Roman;}") << times << timesEntry;
    QTest::addRow("no-break space as a code") << file("{\\f1 Times\\'a0New Roman;}") << times << timesEntry;
    QTest::addRow("no-break space symbol") << file("{\\f1 Times\\~New Roman;}") << times << timesEntry;
    QTest::addRow("blanks around and between")
        << file("{\\f1   Times  New \\line Roman ;}") << times << timesEntry;
    QTest::addRow("control character as \\u") << file("{\\f1 \\u0?Times New Roman;}") << times << timesEntry;
    QTest::addRow("control characters") << file("{\\f1 Ti\x01mes New Roman\x7f;}") << times << timesEntry;
    // The explicit length of 8 keeps the NUL byte, which would otherwise end the C string literal.
    QTest::addRow("NUL name is the default font")
        << file(QByteArray("{\\f1 \0;}", 8)) << "Arial" << arialOnly;
    QTest::addRow("empty name is the default font") << file("{\\f1 ;}") << "Arial" << arialOnly;
    QTest::addRow("blank name is the default font") << file("{\\f1 \\~\\tab ;}") << "Arial" << arialOnly;
    // The 24-byte file has no \deff and a font whose name is only a NUL byte, so the text falls
    // back to the document default, Courier New. The saved table then holds that single entry.
    QTest::addRow("NUL name without a default font")
        << QByteArray("{\\rtf\\f3\\fonttbl{\\f3\0};}", 24) << courier
        << QByteArray("{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}");
    // The coded semicolon neither ends the entry nor stays in the name, so the name reads as
    // "Arial Narrow".
    QTest::addRow("semicolon as a code") << file("{\\f1 Arial\\'3b Narrow;}") << QString("Arial Narrow")
                                         << QByteArray("\\fnil\\fcharset0 Arial Narrow;}");
    QTest::addRow("braces and backslash before the semicolon")
        << file("{\\f1 Odd\\{Name\\}\\\\;}") << QString("Odd{Name}\\")
        << QByteArray("\\fnil\\fcharset0 Odd\\{Name\\}\\\\;}");
    QTest::addRow("Windows-1252 letter")
        << file("{\\f1 Garamond Premi\\'e8r Pro;}") << QString::fromUtf8("Garamond Premièr Pro")
        << QByteArray("\\fnil\\fcharset0 Garamond Premi\\'e8r Pro;}");
    QTest::addRow("Windows-1252 letter as \\u")
        << file("{\\f1 Garamond Premi\\u232?r Pro;}") << QString::fromUtf8("Garamond Premièr Pro")
        << QByteArray("\\fnil\\fcharset0 Garamond Premi\\'e8r Pro;}");
    QTest::addRow("letters outside the code page")
        << file("{\\f1 \\u1040?\\u1088?\\u1080?\\u1072?\\u1083?;}") << russian << russianEntry;
    QTest::addRow("name in the font's code page")
        << file("{\\f1\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}") << russian << russianEntry;
    QTest::addRow("code page of \\cpg before a \\u")
        << file("{\\f1\\cpg1253 \\'e1\\u937?;}") << QString::fromUtf8("αΩ")
        << QByteArray("\\fnil\\fcharset0 \\u945?\\u937?;}");
    QTest::addRow("surrogate pair") << file("{\\f1 Emoji \\u-10179?\\u-8704?;}")
                                    << QString::fromUtf8("Emoji 😀")
                                    << QByteArray("\\fnil\\fcharset0 Emoji \\u-10179?\\u-8704?;}");
    // A lone high surrogate is dropped from a font name, whereas in body text it becomes U+FFFD
    // (see readsText).
    QTest::addRow("lone surrogate") << file("{\\f1 Lone\\u-10179? Half;}") << QString("Lone Half")
                                    << QByteArray("\\fnil\\fcharset0 Lone Half;}");
}

// A file opened, saved, reopened and saved again gives the same file twice, whose font table entries name the
// fonts the document holds, with families that fit those names.
void TestRtf::fontNamesSaveTwiceAlike() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, name);
    QFETCH(QByteArray, entry);
    QTemporaryDir dir;
    const QString given = dir.filePath("given.rtf");
    const QString first = dir.filePath("first.rtf");
    const QString second = dir.filePath("second.rtf");
    {
        QFile file(given);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rtf);
    }
    RichTextDocument opened;
    // The default font differs from every name in the rows, so a name that the reader loses shows
    // up as Courier New rather than as the expected name.
    opened.SetDefaultFont(courier, 10);
    QVERIFY2(opened.LoadFile(given), qPrintable(opened.LastError()));
    QCOMPARE(firstFontName(opened), std::optional(name));
    QVERIFY(opened.SaveFile(first));

    RichTextDocument reopened;
    reopened.SetDefaultFont(courier, 10);
    QVERIFY2(reopened.LoadFile(first), qPrintable(reopened.LastError()));
    QCOMPARE(firstFontName(reopened), std::optional(name));
    QVERIFY(reopened.SaveFile(second));

    const QByteArray saved = fileBytes(first);
    // Comparing the second save with the first shows that reading a saved file gives back exactly
    // what was saved.
    QCOMPARE(fileBytes(second), saved);
    QVERIFY2(saved.contains(entry), saved.constData());
    QVERIFY2(!saved.contains("\\fcharset0 ;"), saved.constData()); // no entry without a name
}

// The names in `given` are set straight on the text, not read from a file. The writer must clean
// them, and `name` is what reading the saved file gives back.
void TestRtf::documentFontNamesSaveTwiceAlike_data() {
    QTest::addColumn<QString>("defaultFont");
    QTest::addColumn<QString>("given"); // the font name set on the text
    QTest::addColumn<QString>("name");  // what the saved file gives back
    QTest::addColumn<QByteArray>("entry");
    QTest::addRow("real name") << tnr << courier << courier
                               << QByteArray("{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}");
    QTest::addRow("tab") << tnr << "Courier\tNew" << courier
                         << QByteArray("{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}");
    QTest::addRow("semicolon and blanks")
        << tnr << " Arial; "
        << "Arial" << QByteArray("{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}");
    // "\x01" cleans to an empty name, so the text falls back to the default Times New Roman and
    // the table holds only f0.
    QTest::addRow("only a control character is the default font")
        << tnr << "\x01" << tnr << QByteArray("{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}");
    QTest::addRow("object replacement character is written")
        << tnr << "A\uFFFC"
        << "A\uFFFC" << QByteArray("{\\f1\\fnil\\fcharset0 A\\u-4?;}}");
    QTest::addRow("default font without a name")
        << QString() << QString() << tnr
        << QByteArray("{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}");
    // Qt's font list tags a family that more than one maker supplies with the maker; word processors know
    // the family alone.
    const auto tagged = [](const char* given, const char* family) {
        // The saved family is the name before its trailing bracketed tag. Blanks around the tag
        // and inside its brackets are trimmed too, as the "[ URW ] " row shows.
        QTest::addRow("tagged %s", given) << tnr << QString(given) << QString(family)
                                          << "{\\f1\\fnil\\fcharset0 " + QByteArray(family) + ";}}";
    };
    tagged("URW Bookman [UKWN]", "URW Bookman");
    tagged("C059 [UKWN]", "C059");
    tagged("P052 [urw]", "P052");
    tagged("D050000L [URW ]", "D050000L");
    tagged("Nimbus Sans Narrow [UKWN]", "Nimbus Sans Narrow");
    tagged("Nimbus Sans Narrow  [ URW ] ", "Nimbus Sans Narrow");
    // Once the tag is removed, Courier New gets its usual \fmodern\fprq1 words.
    QTest::addRow("tagged Courier New") << tnr << "Courier New [Monotype]" << courier
                                        << QByteArray("{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}");
    QTest::addRow("tagged default font")
        << "Times New Roman [Monotype]" << courier << courier
        << QByteArray("{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
                      "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}");
    // Brackets that are not one trailing, blank-separated tag with text before it stay in the
    // name: in the middle, at the start, without a blank before them, as the whole name, or
    // nested.
    const auto kept = [](const char* name) {
        QTest::addRow("kept %s", name)
            << tnr << QString(name) << QString(name) << "{\\f1\\fnil\\fcharset0 " + QByteArray(name) + ";}}";
    };
    kept("Sans [Old] Style");
    kept("[Bracketed] Sans");
    kept("Sans[Bold]");
    kept("[UKWN]");
    kept("Sans [a [b]]");
}

// Names a document holds that no file gave it are written in the form the reader gives back.
void TestRtf::documentFontNamesSaveTwiceAlike() {
    QFETCH(QString, defaultFont);
    QFETCH(QString, given);
    QFETCH(QString, name);
    QFETCH(QByteArray, entry);
    RichTextDocument doc;
    doc.SetDefaultFont(defaultFont, 12);
    // The run sets 12 points to match the default, so the font name is the only thing that differs
    // from the default format.
    doc.AppendStyledText({"x", style(given, 12)});
    const QByteArray first = Rtf::write(*doc.document());
    QVERIFY2(first.contains(entry), first.constData());

    RichTextDocument reopened;
    reopened.SetDefaultFont(defaultFont, 12);
    QVERIFY(Rtf::Reader().read(first, reopened.document()));
    QCOMPARE(firstFontName(reopened), std::optional(name));
    QCOMPARE(Rtf::write(*reopened.document()), first);
}

// A line in a family that Qt lists with its maker's tag shows in that family once its saved file is opened
// again, though the file names the family alone.
void TestRtf::taggedFamiliesShowAfterReopening() {
    // Each TaggedFamily pairs the name Qt lists (`listed`) with the family alone (`name`). The
    // test is skipped when Qt lists no tagged family.
    const QList<TaggedFamily> tagged = taggedFamilies();
    if (tagged.isEmpty())
        QSKIP(kNoTaggedFamily);
    QTemporaryDir dir;
    const QString path = dir.filePath("tagged.rtf");
    for (const auto& [listed, name] : tagged) {
        RichTextDocument doc;
        doc.AppendStyledText({"Spelling words", style(listed, 12)});
        QVERIFY(doc.SaveFile(path));
        // The saved file names the family without its tag, and the failure message shows which
        // listed name was being tested.
        QVERIFY2(fileBytes(path).contains("\\fcharset0 " + name.toLatin1() + ";}"), qPrintable(listed));

        RichTextDocument reopened;
        QVERIFY(reopened.LoadFile(path));
        QCOMPARE(firstFontName(reopened), std::optional(name));
        // Putting the caret after the first character makes the cursor's char format that
        // character's format.
        reopened.SetSelStart(1);
        // The font shown is that family, from whichever maker Qt matches.
        const QString shown = QFontInfo(reopened.textCursor().charFormat().font()).family();
        QVERIFY2(shown == name || shown.startsWith(name + " ["), qPrintable(shown + " for " + listed));
    }
}

void TestRtf::readsText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addRow("plain paragraphs")
        << QByteArray("{\\rtf1 one\\par two\\par}") << QStringList{"one", "two"};
    QTest::addRow("last paragraph without a mark")
        << QByteArray("{\\rtf1 one\\par two}") << QStringList{"one", "two"};
    QTest::addRow("empty paragraph before the end")
        << QByteArray("{\\rtf1 one\\par\\par}") << QStringList{"one", ""};
    // Line ends in the body are ignored, so "on\r\ne" reads as "one".
    QTest::addRow("line ends in the file mean nothing")
        << QByteArray("{\\rtf1 on\r\ne\n\\par}") << QStringList{"one"};
    // A backslash followed by a line end acts as \par.
    QTest::addRow("backslash before a line end is a paragraph")
        << QByteArray("{\\rtf1 a\\\nb}") << QStringList{"a", "b"};
    // \~ is a no-break space, \_ a non-breaking hyphen (U+2011) and \- a soft hyphen (U+00AD).
    QTest::addRow("control symbols") << QByteArray("{\\rtf1 \\{\\}\\\\ a\\~b\\_c\\-d}")
                                     << QStringList{QString::fromUtf8("{}\\ a\u00A0b\u2011c\u00ADd")};
    QTest::addRow("character words")
        << QByteArray(
               "{\\rtf1 a\\tab b\\line c\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}")
        << QStringList{QString::fromUtf8("a\tb\u2028c—–‘’“”•")};
    QTest::addRow("hex in the default code page")
        << QByteArray("{\\rtf1\\ansi \\'e9\\'80\\'93}") << QStringList{QString::fromUtf8("é€“")};
    // A raw byte above 0x7F is decoded in the document code page, as a \'hh code would be.
    QTest::addRow("raw 8-bit bytes") << QByteArray("{\\rtf1\\ansi caf\xe9}")
                                     << QStringList{QString::fromUtf8("café")};
    QTest::addRow("ansicpg 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}")
                                  << QStringList{QString::fromUtf8("При")};
    // \fcharset161 gives f1 a code page of its own, so the same code \'e1 reads differently under
    // f0 and under f1.
    QTest::addRow("font charset chooses the code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Greek;}}"
                      "\\f0\\'e1 \\f1\\'e1}")
        << QStringList{QString::fromUtf8("á α")};
    // \fcharset128 selects a double-byte code page, where each pair of \'hh codes is one
    // character: four codes give two characters.
    QTest::addRow("double-byte code page")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0\\'93\\'fa\\'96\\'7b}")
        << QStringList{QString::fromUtf8("日本")};
    QTest::addRow("mac code page") << QByteArray("{\\rtf1\\mac \\'8e}")
                                   << QStringList{QString::fromUtf8("é")};
    QTest::addRow("unicode with one stand-in")
        << QByteArray("{\\rtf1 \\u937?x}") << QStringList{QString::fromUtf8("Ωx")};
    // The fallback character can itself be a \'hh code, and the reader skips it just as it skips a
    // plain "?".
    QTest::addRow("unicode with a hex stand-in")
        << QByteArray("{\\rtf1 \\u937\\'3fx}") << QStringList{QString::fromUtf8("Ωx")};
    QTest::addRow("uc0 has no stand-in")
        << QByteArray("{\\rtf1\\uc0 \\u937 x}") << QStringList{QString::fromUtf8("Ωx")};
    QTest::addRow("uc2 skips two") << QByteArray("{\\rtf1\\uc2 \\u937 abx}")
                                   << QStringList{QString::fromUtf8("Ωx")};
    QTest::addRow("stand-in cut short by a group end")
        << QByteArray("{\\rtf1\\uc3 {\\u937 a}bc}") << QStringList{QString::fromUtf8("Ωbc")};
    QTest::addRow("uc is kept per group")
        << QByteArray("{\\rtf1 {\\uc0 \\u937 }\\u937 xy}") << QStringList{QString::fromUtf8("ΩΩy")};
    // A negative value has 65536 added to it: −4064 + 65536 = 61472, which is U+F020.
    QTest::addRow("negative unicode")
        << QByteArray("{\\rtf1 \\u-4064?}") << QStringList{QString::fromUtf8("\uF020")};
    QTest::addRow("surrogate pair, negative")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QStringList{QString::fromUtf8("😀")};
    QTest::addRow("surrogate pair, unsigned")
        << QByteArray("{\\rtf1\\uc0 \\u55357\\uc1 \\u56832\\'3f}") << QStringList{QString::fromUtf8("😀")};
    QTest::addRow("lone surrogate is replaced")
        << QByteArray("{\\rtf1 a\\u-10179?b}") << QStringList{QString::fromUtf8("a\uFFFDb")};
    // 70000 does not fit in 16 bits, so the character is dropped while its "?" is still skipped.
    QTest::addRow("out of range unicode is dropped")
        << QByteArray("{\\rtf1 a\\u70000?b}") << QStringList{"ab"};
    QTest::addRow("upr keeps the unicode copy")
        << QByteArray("{\\rtf1 {\\upr{ansi}{\\*\\ud{\\u937?}}}}") << QStringList{QString::fromUtf8("Ω")};
    // A \* group with an unknown word is skipped together with all of its nested groups.
    QTest::addRow("ignorable destinations are skipped")
        << QByteArray("{\\rtf1 a{\\*\\unknownthing b{c}}d{\\*\\generator Writer;}e}") << QStringList{"ade"};
    QTest::addRow("header groups are skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\header H}{\\footer F}"
                      "{\\*\\listtable{\\list x}}body}")
        << QStringList{"body"};
    // A field shows only its result. The instruction inside \*\fldinst is skipped.
    QTest::addRow("fields by their result")
        << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt the link}} now "
                      "{\\field{\\fldinst PAGE}{\\fldrslt 3}}}")
        << QStringList{"see the link now 3"};
    // parse() gives each cell its own paragraph, an empty cell an empty one, and \row closes the
    // row.
    QTest::addRow("table cells are paragraphs")
        << QByteArray(
               "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl one\\cell two\\cell\\cell\\row"
               "\\trowd\\cellx1000\\pard\\intbl three\\cell\\row\\pard after}")
        << QStringList{"one", "two", "", "three", "after"};
    QTest::addRow("footnotes and annotations are skipped")
        << QByteArray("{\\rtf1 a{\\footnote note}b{\\*\\annotation c}d}") << QStringList{"abd"};
    // \v hides text until \v0 or the end of its group.
    QTest::addRow("hidden text is skipped")
        << QByteArray("{\\rtf1 a{\\v hidden}b\\v c\\v0 d}") << QStringList{"abd"};
    QTest::addRow("list numbers are text")
        << QByteArray("{\\rtf1 {\\listtext 1.\\tab}item}") << QStringList{"1.\titem"};
    // \bin4 and its delimiting blank are followed by four bytes of data, "{}\b". Those bytes are
    // skipped without opening a group, and "c" is then text.
    QTest::addRow("binary data outside pictures")
        << QByteArray("{\\rtf1 a\\bin4 {}\\bc}") << QStringList{"ac"};
    // The length of 18 keeps the trailing NUL. Anything after the outer group closes is ignored.
    QTest::addRow("text after the last group") << QByteArray("{\\rtf1 a}trailing\0", 18) << QStringList{"a"};
    // A file with no text still gives one empty paragraph.
    QTest::addRow("empty document") << QByteArray("{\\rtf1}") << QStringList{""};
}

void TestRtf::readsText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);
    Rtf::Reader reader;
    // parse() fills the reader's content without touching a document. readsAsDumped uses read()
    // for the rows that need a QTextDocument.
    QVERIFY2(reader.parse(rtf), qPrintable(reader.errorString()));
    QCOMPARE(texts(reader.content()), paragraphs);
}

void TestRtf::readsFormats_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("dump");
    // \deff1 makes Times New Roman the default font, and the \*\falt group inside its entry is
    // ignored. f2 ends without a semicolon. Colour 0 is the empty automatic entry, 1 is red and 2
    // is blue.
    const QByteArray tables =
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset0 Times New "
        "Roman{\\*\\falt Liberation Serif};}{\\f2 Courier New}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    QTest::addRow("default font and size")
        << tables + "x}" << QStringList{"left|{Times New Roman 12 - auto}x"};
    // \fs20 is 10 points, and \cf1 is red. Closing the group brings back the format from before
    // it.
    QTest::addRow("groups restore the format")
        << tables + "a{\\b\\i\\ul\\f0\\fs20\\cf1 b}c}"
        << QStringList{
               "left|{Times New Roman 12 - auto}a{Arial 10 BIU #ff0000}b{Times New Roman 12 - auto}c"};
    QTest::addRow("off forms") << tables + "\\b\\i\\ul a\\b0 b\\i0 c\\ul0 d\\ul e\\ulnone f\\uldb g}"
                               << QStringList{
                                      "left|{Times New Roman 12 BIU auto}a{Times New Roman 12 IU auto}b"
                                      "{Times New Roman 12 U auto}c{Times New Roman 12 - auto}d"
                                      "{Times New Roman 12 U auto}e{Times New Roman 12 - auto}f"
                                      "{Times New Roman 12 U auto}g"};
    // \plain returns to the default font f1 at 12 points with no bold and automatic colour.
    QTest::addRow("plain resets to the default font")
        << tables + "\\f0\\fs40\\b\\cf2 a\\plain b}"
        << QStringList{"left|{Arial 20 B #0000ff}a{Times New Roman 12 - auto}b"};
    // \cf9 points past the three colour-table entries, so it counts as automatic.
    QTest::addRow("colour 0 and unknown colours are automatic")
        << tables + "\\cf0 a\\cf9 b}" << QStringList{"left|{Times New Roman 12 - auto}ab"};
    QTest::addRow("font entry without a semicolon")
        << tables + "\\f2 x}" << QStringList{"left|{Courier New 12 - auto}x"};
    QTest::addRow("unknown font is the default font")
        << tables + "\\f7 x}" << QStringList{"left|{Times New Roman 12 - auto}x"};
    // Alignment belongs to the whole paragraph even when it is set after the text, as with
    // "b\qr\par", which comes out right-aligned.
    QTest::addRow("alignment belongs to the paragraph")
        << tables + "\\qc a\\par\\pard b\\qr\\par\\pard\\qj c\\par\\ql d}"
        << QStringList{"centre|{Times New Roman 12 - auto}a", "right|{Times New Roman 12 - auto}b",
                       "justify|{Times New Roman 12 - auto}c", "left|{Times New Roman 12 - auto}d"};
    QTest::addRow("empty paragraph keeps its mark's size")
        << tables + "a\\par\\fs36\\par b}"
        << QStringList{"left|{Times New Roman 12 - auto}a", "left|{Times New Roman 18 - auto}",
                       "left|{Times New Roman 18 - auto}b"};
    QTest::addRow("font names in their code page")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}}\\f0 x}")
        << QStringList{QString::fromUtf8("left|{Ариал 12 - auto}x")};
}

void TestRtf::readsFormats() {
    readsAsDumped();
}

void TestRtf::readsPictures_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("dump");
    const QByteArray png = pictureBytes("png", QSize(30, 20), Qt::red).toHex();
    const QByteArray jpeg = pictureBytes("jpeg", QSize(30, 20), Qt::red).toHex();
    const QByteArray raw = pictureBytes("png", QSize(30, 20), Qt::red);
    QTest::addRow("png with goal size")
        << "{\\rtf1 a{\\pict\\pngblip\\picw30\\pich20\\picwgoal900\\pichgoal600 " + png + "}b}"
        << QStringList{"left|{Times New Roman 12 - auto}a[picture 60x40]{Times New Roman 12 - auto}b"};
    // The scale percentages apply to the 30x20 image: 30 × 50% = 15 and 20 × 200% = 40.
    QTest::addRow("jpeg scaled") << "{\\rtf1{\\pict\\jpegblip\\picscalex50\\picscaley200 " + jpeg + "}}"
                                 << QStringList{"left|[picture 15x40]"};
    // The bytes are JPEG although the keyword says PNG, and they are still read. Line ends around
    // the hex are ignored.
    QTest::addRow("format told by the bytes")
        << "{\\rtf1{\\pict\\pngblip\n" + jpeg + "\n}}" << QStringList{"left|[picture 30x20]"};
    // After \bin and its count come that many raw bytes, so the count is taken from the encoded
    // image's length.
    QTest::addRow("binary picture data")
        << "{\\rtf1{\\pict\\pngblip\\bin" + QByteArray::number(raw.size()) + " " + raw + "}}"
        << QStringList{"left|[picture 30x20]"};
    // A metafile is dropped, and the text around it stays.
    QTest::addRow("metafiles are left out") << QByteArray("{\\rtf1 a{\\pict\\wmetafile8 0100090000}b}")
                                            << QStringList{"left|{Times New Roman 12 - auto}ab"};
    QTest::addRow("shppict read once, nonshppict skipped")
        << "{\\rtf1{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv x}}}\\pngblip " + png +
               "}}{\\nonshppict{\\pict\\wmetafile8 " + png + "}}}"
        << QStringList{"left|[picture 30x20]"};
    QTest::addRow("shape picture, its stand-in skipped")
        << "{\\rtf1{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn pib}{\\sv{\\pict\\pngblip " + png +
               "}}}{\\sp{\\sn fFlipH}{\\sv 0}}}{\\shprslt{\\*\\do text}{\\pict\\pngblip " + png + "}}}}"
        << QStringList{"left|[picture 30x20]"};
    const QByteArray fill = pictureBytes("png", QSize(8, 8), Qt::blue).toHex();
    QTest::addRow("shape with a picture and a fill: the picture once")
        << "{\\rtf1{\\field{\\*\\fldinst SHAPE }{\\fldrslt{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn "
           "shapeType}{\\sv "
           "75}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw30\\pich20 " +
               png + "}}}{\\sp{\\sn fillType}{\\sv 2}}{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + fill +
               "}}}{\\sp{\\sn wzName}{\\sv Pic1}}}}}}}"
        << QStringList{"left|[picture 30x20]"};
    QTest::addRow("shape with only a fill: its stand-in")
        << "{\\rtf1{\\shp{\\*\\shpinst{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + fill +
               "}}}}{\\shprslt{\\pict\\pngblip " + png + "}}}}"
        << QStringList{"left|[picture 30x20]"};
    // The hex here is valid but the image is incomplete, so the picture is left out, unlike
    // invalid hex, which fails the whole read (damagedInputFails).
    QTest::addRow("damaged picture bytes are left out") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}b}")
                                                        << QStringList{"left|{Times New Roman 12 - auto}ab"};
}

void TestRtf::readsPictures() {
    readsAsDumped();
}

void TestRtf::readsParagraphFormats_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("dump");
    const QString tnr12 = "{Times New Roman 12 - auto}";
    QTest::addRow("spacing and indents, until pard")
        << QByteArray(R"({\rtf1 \li1440\ri720\fi-360\sb360\sa180\sl360\slmult1 a\par b\par\pard c})")
        << QStringList{"left li1440 ri720 fi-360 sb360 sa180 sl360m|" + tnr12 + "a",
                       "left li1440 ri720 fi-360 sb360 sa180 sl360m|" + tnr12 + "b", "left|" + tnr12 + "c"};
    QTest::addRow("line spacing at least and exactly")
        << QByteArray(R"({\rtf1 \sl300 a\par\sl-300 b\par\sl0 c})")
        << QStringList{"left sl300|" + tnr12 + "a", "left sl-300|" + tnr12 + "b", "left|" + tnr12 + "c"};
    QTest::addRow("the format of the paragraph's end counts")
        << QByteArray(R"({\rtf1 a\li720\par b})")
        << QStringList{"left li720|" + tnr12 + "a", "left li720|" + tnr12 + "b"};
    QTest::addRow("groups keep their own spacing")
        << QByteArray(R"({\rtf1 {\sb240 a\par}b})")
        << QStringList{"left sb240|" + tnr12 + "a", "left|" + tnr12 + "b"};
    QTest::addRow("page break before a paragraph")
        << QByteArray(R"({\rtf1 a\par\pagebb b\par\pard c})")
        << QStringList{"left|" + tnr12 + "a", "left pagebb|" + tnr12 + "b", "left|" + tnr12 + "c"};
    QTest::addRow("page break between paragraphs")
        << QByteArray(R"({\rtf1 a\par\page b\par c})")
        << QStringList{"left|" + tnr12 + "a", "left pagebb|" + tnr12 + "b", "left|" + tnr12 + "c"};
    QTest::addRow("page break inside a paragraph ends it")
        << QByteArray(R"({\rtf1 \qc a\page b\par c})")
        << QStringList{"centre|" + tnr12 + "a", "centre pagebb|" + tnr12 + "b", "centre|" + tnr12 + "c"};
    QTest::addRow("a new section starts a page")
        << QByteArray(R"({\rtf1 \sectd\sbknone a\sect\sectd b\sect\sectd\sbkpage c})")
        << QStringList{"left|" + tnr12 + "a", "left pagebb|" + tnr12 + "b", "left pagebb|" + tnr12 + "c"};
    QTest::addRow("a continuous section does not")
        << QByteArray(R"({\rtf1 a\sect\sectd\sbknone b\sect\sectd\sbkcol c})")
        << QStringList{"left|" + tnr12 + "a", "left|" + tnr12 + "b", "left|" + tnr12 + "c"};
    QTest::addRow("page break right after a table")
        << QByteArray(R"({\rtf1 \trowd\cellx1000\pard\intbl a\cell\row\pard\page b})")
        << QStringList{"left|" + tnr12, "[cell 0,0]left|" + tnr12 + "a", "left pagebb|" + tnr12 + "b"};
    QTest::addRow("page break inside a table is left out")
        << QByteArray(R"({\rtf1 \trowd\cellx1000\pard\intbl a\page b\cell\row\pard c})")
        << QStringList{"left|" + tnr12, "[cell 0,0]left|" + tnr12 + "ab", "left|" + tnr12 + "c"};
}

void TestRtf::readsParagraphFormats() {
    readsAsDumped();
}

void TestRtf::readsTables_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("dump");
    const QString tnr = "{Times New Roman 12 - auto}";
    QTest::addRow("rows of different lengths")
        << QByteArray(
               R"({\rtf1 x\par\trowd\cellx1000\cellx2000\cellx3000\pard\intbl one\cell two\cell\cell\row)"
               R"(\trowd\cellx1000\pard\intbl three\cell\row\pard after})")
        << QStringList{"left|" + tnr + "x",
                       "[cell 0,0]left|" + tnr + "one",
                       "[cell 0,1]left|" + tnr + "two",
                       "[cell 0,2]left|" + tnr,
                       "[cell 1,0]left|" + tnr + "three",
                       "[cell 1,1]left|" + tnr,
                       "[cell 1,2]left|" + tnr,
                       "left|" + tnr + "after"};
    // As LibreOffice writes merged cells: wider cells across, clvmgf and clvmrg down.
    QTest::addRow("cells merged across and down")
        << QByteArray(
               R"({\rtf1 x\par\trowd\cellx4800\cellx8640\pard\intbl\qc wide\cell\pard\intbl c1\cell\row)"
               R"(\trowd\clvmgf\cellx2880\cellx4800\cellx8640\pard\intbl tall\cell b2\cell c2\par c2 again\cell\row)"
               R"(\trowd\clvmrg\cellx2880\cellx4800\cellx8640\pard\intbl\cell b3\cell c3\cell\row\pard after})")
        << QStringList{"left|" + tnr + "x",
                       "[cell 0,0 1x2]centre|" + tnr + "wide",
                       "[cell 0,2]left|" + tnr + "c1",
                       "[cell 1,0 2x1]left|" + tnr + "tall",
                       "[cell 1,1]left|" + tnr + "b2",
                       "[cell 1,2]left|" + tnr + "c2",
                       "[cell 1,2]left|" + tnr + "c2 again",
                       "[cell 2,1]left|" + tnr + "b3",
                       "[cell 2,2]left|" + tnr + "c3",
                       "left|" + tnr + "after"};
    QTest::addRow("cells merged with clmgf and clmrg")
        << QByteArray(R"({\rtf1 x\par\trowd\clmgf\cellx1000\clmrg\cellx2000\cellx3000)"
                      R"(\pard\intbl a\cell\cell c\cell\row\pard after})")
        << QStringList{"left|" + tnr + "x", "[cell 0,0 1x2]left|" + tnr + "a", "[cell 0,2]left|" + tnr + "c",
                       "left|" + tnr + "after"};
    QTest::addRow("edges a few twips apart are one")
        << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell\row)"
                      R"(\trowd\cellx1004\cellx1995\pard\intbl c\cell d\cell\row\pard after})")
        << QStringList{"left|" + tnr + "x",           "[cell 0,0]left|" + tnr + "a",
                       "[cell 0,1]left|" + tnr + "b", "[cell 1,0]left|" + tnr + "c",
                       "[cell 1,1]left|" + tnr + "d", "left|" + tnr + "after"};
    QTest::addRow("alignment stays in its cell")
        << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\pard\intbl\qr right\cell\row\pard after\par})")
        << QStringList{"left|" + tnr + "x", "[cell 0,0]right|" + tnr + "right", "left|" + tnr + "after"};
    QTest::addRow("text after the last cell is a cell")
        << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\cellx2000\pard\intbl a\cell b\row\pard after})")
        << QStringList{"left|" + tnr + "x", "[cell 0,0]left|" + tnr + "a", "[cell 0,1]left|" + tnr + "b",
                       "left|" + tnr + "after"};
    QTest::addRow("a row without its end")
        << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\pard\intbl a\cell\pard after})")
        << QStringList{"left|" + tnr + "x", "[cell 0,0]left|" + tnr + "a", "left|" + tnr + "after"};
    QTest::addRow("cells without edges")
        << QByteArray(R"({\rtf1 x\par\pard\intbl a\cell b\cell\row\pard after})")
        << QStringList{"left|" + tnr + "x", "[cell 0,0]left|" + tnr + "a", "[cell 0,1]left|" + tnr + "b",
                       "left|" + tnr + "after"};
    QTest::addRow("a nested table gives paragraphs of its cell")
        << QByteArray(
               R"({\rtf1 x\par\trowd\cellx4000\pard\intbl outer\par\itap2 in1\nestcell in2\nestcell)"
               R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}\itap1 end\cell\row\pard after})")
        << QStringList{"left|" + tnr + "x",
                       "[cell 0,0]left|" + tnr + "outer",
                       "[cell 0,0]left|" + tnr + "in1",
                       "[cell 0,0]left|" + tnr + "in2",
                       "[cell 0,0]left|" + tnr + "end",
                       "left|" + tnr + "after"};
    QTest::addRow("two tables") << QByteArray(
                                       R"({\rtf1 \trowd\cellx1000\pard\intbl a\cell\row\pard between\par)"
                                       R"(\trowd\cellx1000\pard\intbl b\cell\row\pard after})")
                                << QStringList{"left|" + tnr, "[cell 0,0]left|" + tnr + "a",
                                               "left|" + tnr + "between", "[cell 0,0]left|" + tnr + "b",
                                               "left|" + tnr + "after"};
    QTest::addRow("a table too wide for a grid gives paragraphs")
        << "{\\rtf1 x\\par\\pard\\intbl " + QByteArray("y\\cell ").repeated(101) + "\\row\\pard after}"
        << QStringList{"left|" + tnr + "x"} + QStringList(101, "left|" + tnr + "y") +
               QStringList{"left|" + tnr + "after"};
    QTest::addRow("a table too large for a grid gives paragraphs")
        << "{\\rtf1 "
           "x\\par\\trowd\\cellx100\\cellx200\\cellx300\\cellx400\\cellx500\\cellx600\\cellx700\\cellx800"
           "\\cellx900\\cellx1000\\pard\\intbl y" +
               QByteArray("\\cell\\row").repeated(5001) + "\\pard after}"
        << QStringList{"left|" + tnr + "x", "left|" + tnr + "y"} + QStringList(5000, "left|" + tnr) +
               QStringList{"left|" + tnr + "after"};
    QTest::addRow("a table at the end")
        << QByteArray(R"({\rtf1 x\par\trowd\cellx1000\pard\intbl a\cell\row})")
        << QStringList{"left|" + tnr + "x", "[cell 0,0]left|" + tnr + "a", "left|" + tnr};
}

void TestRtf::readsTables() {
    readsAsDumped();
}

void TestRtf::tableFormats() {
    QTextDocument doc;
    Rtf::Reader reader;
    // Block 0 is "x" and block 1 is the first cell, which is how the table is found. Row 1 turns
    // its second cell's bottom border off.
    QVERIFY(reader.read(R"({\rtf1 x\par\trowd\trqc\trgaph108\clbrdrt\brdrs\brdrw10\cellx1440\cellx4320)"
                        R"(\pard\intbl a\cell b\cell\row)"
                        R"(\trowd\cellx1440\clbrdrb\brdrnone\cellx4320\pard\intbl c\cell d\cell\row\pard y})",
                        &doc));
    QTextTable* table = QTextCursor(doc.findBlockByNumber(1)).currentTable();
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    const QTextTableFormat format = table->format();
    // Widths are twips at 15 per pixel: 1440 / 15 = 96 and (4320 − 1440) / 15 = 192.
    QCOMPARE(format.columnWidthConstraints(),
             QList<QTextLength>(
                 {QTextLength(QTextLength::FixedLength, 96), QTextLength(QTextLength::FixedLength, 192)}));
    QCOMPARE(format.border(), 1.0);
    // \trgaph108 is 108 twips, which is 7.2 pixels of cell padding.
    QCOMPARE(format.cellPadding(), 108 / 15.0);
    QCOMPARE(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // No border word with a line style: no border.
    QVERIFY(reader.read(
        R"({\rtf1 x\par\trowd\clbrdrt\brdrnone\brdrw10\cellx1440\pard\intbl a\cell\row\pard y})", &doc));
    table = QTextCursor(doc.findBlockByNumber(1)).currentTable();
    QVERIFY(table);
    QCOMPARE(table->format().border(), 0.0);
}

void TestRtf::readsPageLayout_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<std::optional<PageLayout>>("page");
    // Without page words the layout is empty, not a default page.
    QTest::addRow("no page words") << QByteArray(R"({\rtf1 x})") << std::optional<PageLayout>();
    QTest::addRow("the document's page")
        << QByteArray(R"({\rtf1\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134 x})")
        << std::optional(PageLayout{11906, 16838, 1134, 1134, 1134, 1134, false});
    QTest::addRow("landscape")
        << QByteArray(R"({\rtf1\paperw15840\paperh12240\landscape\margl200\margr200\margt200\margb200 x})")
        << std::optional(PageLayout{15840, 12240, 200, 200, 200, 200, true});
    QTest::addRow("the first section's page counts")
        << QByteArray(R"({\rtf1\paperw12240\paperh15840\margl1000\sectd\pgwsxn11906\pghsxn16838\marglsxn500)"
                      R"(\lndscpsxn x\sect\sectd\pgwsxn20000\marglsxn9 y})")
        << std::optional(PageLayout{11906, 16838, 500, 1800, 1440, 1440, true});
    QTest::addRow("what is not given is Letter with its margins")
        << QByteArray(R"({\rtf1\margl720 x})")
        << std::optional(PageLayout{12240, 15840, 720, 1800, 1440, 1440, false});
    QTest::addRow("a page too small for any text is none")
        << QByteArray(R"({\rtf1\paperw100\paperh100\margl0\margr0 x})") << std::optional<PageLayout>();
    QTest::addRow("margins wider than the paper are none")
        << QByteArray(R"({\rtf1\paperw12240\margl7000\margr7000 x})") << std::optional<PageLayout>();
    QTest::addRow("negative margins are none")
        << QByteArray(R"({\rtf1\margt-100 x})") << std::optional<PageLayout>();
}

void TestRtf::readsPageLayout() {
    QFETCH(QByteArray, rtf);
    QFETCH(std::optional<PageLayout>, page);
    Rtf::Reader reader;
    QVERIFY2(reader.parse(rtf), qPrintable(reader.errorString()));
    QCOMPARE(reader.content().page, page);
    // Even when the layout is rejected, the text is still read.
    QCOMPARE(reader.content().plainText().left(1), QString("x"));
}

void TestRtf::writesPageLayout() {
    RichTextDocument doc;
    doc.SetDefaultFont(tnr, 12);
    doc.AppendStyledText({"x", style(tnr, 12)});
    // The page words go on one line of their own after the colour table. Without a layout nothing
    // is written there.
    const QByteArray& header = timesHeader;
    const QByteArray body = "\\pard\\ql\\f0\\fs24\\b0\\i0\\ulnone\\cf0 x\\par\n}\n";
    QCOMPARE(Rtf::write(*doc.document(), PageLayout{12240, 15840, 200, 300, 400, 500, false}),
             header + "\\paperw12240\\paperh15840\\margl200\\margr300\\margt400\\margb500\n" + body);
    QCOMPARE(Rtf::write(*doc.document(), PageLayout{16838, 11906, 200, 200, 200, 200, true}),
             header + "\\paperw16838\\paperh11906\\landscape\\margl200\\margr200\\margt200\\margb200\n" +
                 body);
    QCOMPARE(Rtf::write(*doc.document()), header + body);

    // What is written is read back.
    for (const PageLayout& page : {PageLayout{12240, 15840, 200, 300, 400, 500, false},
                                   PageLayout{16838, 11906, 200, 200, 200, 200, true}}) {
        Rtf::Reader reader;
        QVERIFY(reader.parse(Rtf::write(*doc.document(), page)));
        QCOMPARE(reader.content().page, std::optional(page));
    }
}

void TestRtf::writesFormatsAndTables_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("body"); // what is written after the tables of fonts and colours
    QTest::addRow("spacing, indents and line spacing")
        << QByteArray(
               R"({\rtf1 \li1440\ri720\fi-360\sb360\sa180\sl360\slmult1 a\par\pard\sl-300 b\par\pard\sl280 c})")
        << QByteArray("\\pard\\ql\\li1440\\ri720\\fi-"
                      "360\\sb360\\sa180\\sl360\\slmult1\\f0\\fs24\\b0\\i0\\ulnone\\cf0 "
                      "a\\par\n"
                      "\\pard\\ql\\sl-300\\slmult0 b\\par\n"
                      "\\pard\\ql\\sl280\\slmult0 c\\par\n");
    QTest::addRow("page break")
        << QByteArray(R"({\rtf1 a\par\page b})")
        << QByteArray("\\pard\\ql\\f0\\fs24\\b0\\i0\\ulnone\\cf0 a\\par\n\\pard\\ql\\pagebb b\\par\n");
    QTest::addRow("table with merged cells and borders")
        << QByteArray(
               R"({\rtf1 x\par\trowd\trgaph108\clbrdrt\brdrs\cellx2000\cellx3000\pard\intbl\qc wide\cell c\cell\row)"
               R"(\trowd\clvmgf\cellx1000\cellx2000\cellx3000\pard\intbl tall\cell b\cell c\par d\cell\row)"
               R"(\trowd\clvmrg\cellx1000\cellx2000\cellx3000\pard\intbl\cell e\cell f\cell\row\pard after})")
        << QByteArray("\\pard\\ql\\f0\\fs24\\b0\\i0\\ulnone\\cf0 x\\par\n"
                      "\\trowd\\trgaph108"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx2000"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx3000\n"
                      "\\pard\\intbl\\qc wide\\cell\n"
                      "\\pard\\intbl\\qc c\\cell\n"
                      "\\row\n"
                      "\\trowd\\trgaph108\\clvmgf"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx1000"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx2000"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx3000\n"
                      "\\pard\\intbl\\ql tall\\cell\n"
                      "\\pard\\intbl\\ql b\\cell\n"
                      "\\pard\\intbl\\ql c\\par\n"
                      "\\pard\\intbl\\ql d\\cell\n"
                      "\\row\n"
                      "\\trowd\\trgaph108\\clvmrg"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx1000"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx2000"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\"
                      "brdrs\\brdrw10"
                      "\\cellx3000\n"
                      "\\pard\\intbl\\cell\n"
                      "\\pard\\intbl\\ql e\\cell\n"
                      "\\pard\\intbl\\ql f\\cell\n"
                      "\\row\n"
                      "\\pard\\ql after\\par\n");
    // Wider than 44 inches: every edge is written as far out as it is, and read back from there, so the
    // cell across the last two columns keeps its span.
    QTest::addRow("a table wider than 63,360 twips")
        << QByteArray(
               R"({\rtf1 x\par\trowd\trleft-40000\cellx20000\cellx50000\cellx63360)"
               R"(\pard\intbl a\cell b\cell c\cell\row)"
               R"(\trowd\trleft-40000\cellx20000\cellx63360\pard\intbl d\cell wide\cell\row\pard after})")
        << QByteArray("\\pard\\ql\\f0\\fs24\\b0\\i0\\ulnone\\cf0 x\\par\n"
                      "\\trowd\\cellx60000\\cellx90000\\cellx103360\n"
                      "\\pard\\intbl\\ql a\\cell\n"
                      "\\pard\\intbl\\ql b\\cell\n"
                      "\\pard\\intbl\\ql c\\cell\n"
                      "\\row\n"
                      "\\trowd\\cellx60000\\cellx103360\n"
                      "\\pard\\intbl\\ql d\\cell\n"
                      "\\pard\\intbl\\ql wide\\cell\n"
                      "\\row\n"
                      "\\pard\\ql after\\par\n");
    QTest::addRow("a column wider than 44 inches is written 44 inches wide")
        << QByteArray(R"({\rtf1 \trowd\cellx200000\pard\intbl a\cell\row\pard b})")
        << QByteArray("\\trowd\\cellx63360\n"
                      "\\pard\\intbl\\ql\\f0\\fs24\\b0\\i0\\ulnone\\cf0 a\\cell\n"
                      "\\row\n"
                      "\\pard\\ql b\\par\n");
    QTest::addRow("a table first in the file")
        << QByteArray(R"({\rtf1 \trowd\cellx1000\pard\intbl a\cell\row\pard b})")
        << QByteArray("\\trowd\\cellx1000\n"
                      "\\pard\\intbl\\ql\\f0\\fs24\\b0\\i0\\ulnone\\cf0 a\\cell\n"
                      "\\row\n"
                      "\\pard\\ql b\\par\n");
}

void TestRtf::writesFormatsAndTables() {
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, body);
    QTextDocument doc, again;
    writtenTwiceAlike(rtf, body, doc, again);
    // If writtenTwiceAlike failed, `again` may never have been read, so comparing the dumps would
    // add nothing.
    if (QTest::currentTestFailed())
        return;
    // Read again, the document is the same.
    QCOMPARE(dumpDocument(again), dumpDocument(doc));
}

void TestRtf::savedAgainAlike_data() {
    QTest::addColumn<QByteArray>("rtf");
    // The first two columns, always merged, become one column 70060 wide, which is written at
    // 63360. The third column is 71000 − 70060 = 940 wide, so its edge is 63360 + 940 = 64300.
    // Reading that file and saving it again gives the same edges.
    QTest::addColumn<QByteArray>("body"); // what the first save writes after the tables of fonts and colours
    // Every row merges the first two columns, so the file has no edge between them and they come back as one
    // column, which may be no wider than the widest column written.
    QTest::addRow("a column edge that no cell ends at, beside a column wider than 44 inches")
        << QByteArray(R"({\rtf1 \trowd\clmgf\cellx70000\clmrg\cellx70060\cellx71000)"
                      R"(\pard\intbl a\cell\cell b\cell\row\pard c})")
        << QByteArray("\\trowd\\cellx63360\\cellx64300\n"
                      "\\pard\\intbl\\ql\\f0\\fs24\\b0\\i0\\ulnone\\cf0 a\\cell\n"
                      "\\pard\\intbl\\ql b\\cell\n"
                      "\\row\n"
                      "\\pard\\ql c\\par\n");
}

// A file opened and saved, then reopened and saved again, gives the same file twice, even where the first
// save cannot keep all that the file gave.
void TestRtf::savedAgainAlike() {
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, body);
    QTextDocument doc, again;
    // This checks only that the two saves match; the body shows where the first save trims the
    // table.
    writtenTwiceAlike(rtf, body, doc, again);
}

void TestRtf::readsLibreOfficeFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("dump");
    // Every paragraph in these files is in Liberation Serif 12 unless its dump says otherwise.
    const QString serif = "{Liberation Serif 12 - auto}";
    QTest::addRow("pictures in frames with fills, each once")
        << "libreoffice-shapes.rtf"
        << QStringList{"centre|" + serif + "Fruit and Leaves",
                       "left|" + serif + "An apple in a frame with a dotted fill:",
                       "left|[picture 48x32]" + serif + "Below the apple.",
                       "left|" + serif + "A leaf in the line [picture 32x32]" + serif +
                           " with a yellow fill.",
                       "left|" + serif + "The end."};
    QTest::addRow("page breaks") << "libreoffice-pagebreaks.rtf"
                                 << QStringList{"left|{Liberation Serif 18 B auto}Page one",
                                                "left|" + serif + "A short first page.",
                                                "centre pagebb|{Liberation Serif 18 B auto}Page two",
                                                "left|" + serif +
                                                    "The second page starts with a centred heading.",
                                                "left pagebb|" + serif +
                                                    "Page three, which follows a page break before it.",
                                                "left|" + serif,
                                                "left|" + serif + "After an empty line."};
    QTest::addRow("table with merged cells")
        << "libreoffice-table.rtf"
        << QStringList{"left|" + serif + "The words of the week:",
                       "[cell 0,0 1x2]centre|{Liberation Serif 12 B auto}Word and meaning",
                       "[cell 0,2]right|" + serif + "Week 1",
                       "[cell 1,0 2x1]left|" + serif + "Animals",
                       "[cell 1,1]left|{Courier New 10 - auto}hedgehog",
                       "[cell 1,2]left|" + serif + "rolls into a ball",
                       "[cell 1,2]left|" + serif + "when frightened",
                       "[cell 2,1]left|{Courier New 10 - auto}woodpecker",
                       "[cell 2,2]left|" + serif + "drums on trees",
                       "left|" + serif + "After the table, on the left."};
    QTest::addRow("indents and spacing")
        << "libreoffice-spacing.rtf"
        << QStringList{"left|" + serif + "A plain paragraph to start with.",
                       "left li1440 ri720 fi-360 sb360 sa180 sl360m|" + serif +
                           "A paragraph with a hanging first line, indented one inch on the left and half an "
                           "inch on the "
                           "right, with space above and below it and one and a half lines between its lines, "
                           "long enough "
                           "to run over several lines of the page.",
                       "left li720 sl-400|" + serif +
                           "Lines exactly twenty points apart, indented half an inch, again long enough to "
                           "run over more "
                           "than one line of the page so that the spacing shows.",
                       "left fi720 sa360 sl360|" + serif +
                           "A first line indented half an inch, lines at least eighteen points apart and a "
                           "quarter inch of "
                           "space below, long enough to wrap onto a second line.",
                       "justify sl480m|" + serif +
                           "Double spaced and justified text that runs on long enough to wrap onto a second "
                           "and a third "
                           "line, so that both the spacing and the justification show on the page.",
                       "left|" + serif + "A plain paragraph at the end."};
}

// Files LibreOffice wrote from documents of ours, kept in the test data: their paragraphs with spacing and
// page breaks, tables with merged cells and pictures, on LibreOffice's A4 page.
void TestRtf::readsLibreOfficeFiles() {
    QFETCH(QString, file);
    QFETCH(QStringList, dump);
    // The files are read from the test-data directory that TAVRELO_TEST_DATA names at build time.
    QFile rtf(QString(TAVRELO_TEST_DATA) + "/libreoffice/" + file);
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    const QByteArray bytes = rtf.readAll();
    QTextDocument doc;
    Rtf::Reader reader;
    QVERIFY2(reader.read(bytes, &doc), qPrintable(reader.errorString()));
    QCOMPARE(dumpDocument(doc), dump);
    // Every one of these files has the same page: 11906 × 16838 twips with 1134 twip margins all
    // round.
    QCOMPARE(reader.content().page, std::optional(PageLayout{11906, 16838, 1134, 1134, 1134, 1134, false}));

    // Written and read again, nothing changes, not even in the file written again.
    QTextDocument again;
    // Writing with the layout just read keeps the page words in the output.
    const QByteArray written = Rtf::write(doc, reader.content().page);
    QVERIFY(Rtf::Reader().read(written, &again));
    QCOMPARE(dumpDocument(again), dump);
    QCOMPARE(Rtf::write(again, reader.content().page), written);
}

void TestRtf::damagedInputFails_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("error");
    const QString notRtf = "The file is not a Rich Text Format file.";
    const QString unclosed = "The file is damaged: it ends before all of its groups are closed.";
    // An empty, plain-text or \rtf-less input is not treated as RTF at all.
    QTest::addRow("empty") << QByteArray() << notRtf;
    QTest::addRow("plain text") << QByteArray("Hello world") << notRtf;
    QTest::addRow("group without rtf") << QByteArray("{\\pard x}") << notRtf;
    QTest::addRow("truncated") << QByteArray("{\\rtf1 some text\\par more") << unclosed;
    QTest::addRow("missing closing braces") << QByteArray("{\\rtf1 {\\b x}{{") << unclosed;
    QTest::addRow("ends inside a control word")
        << QByteArray("{\\rtf1 x\\") << QString("The file ends in the middle of a control word.");
    QTest::addRow("huge number") << QByteArray("{\\rtf1\\fs99999999999 x}")
                                 << QString("The file holds a number that is too large.");
    // 4294967296 is 2^32, just past what 32 bits can hold.
    QTest::addRow("number over 32 bits")
        << QByteArray("{\\rtf1\\fs4294967296 x}") << QString("The file holds a number that is too large.");
    // A control word of 100 letters is rejected for its length.
    QTest::addRow("endless control word") << "{\\rtf1\\" + QByteArray(100, 'a') + "}"
                                          << QString("The file holds a control word that is too long.");
    // 100000 open braces exceed the nesting limit before the unclosed-group check is reached.
    QTest::addRow("deep nesting") << "{\\rtf1 " + QByteArray(100000, '{')
                                  << QString("The file is damaged: its groups are nested too deeply.");
    QTest::addRow("bad hex") << QByteArray("{\\rtf1 \\'zz}")
                             << QString("The file holds a character code that is not hexadecimal.");
    QTest::addRow("hex cut short") << QByteArray("{\\rtf1 \\'4")
                                   << QString("The file ends in the middle of a character code.");
    // Invalid hex inside a picture fails the whole read, unlike valid hex that decodes to a bad
    // image.
    QTest::addRow("bad picture data")
        << QByteArray("{\\rtf1{\\pict\\pngblip 89504xyz}}")
        << QString("The file is damaged: a picture in it holds data that is not hexadecimal.");
    // \bin500 asks for more bytes than are left in the file.
    QTest::addRow("binary data past the end") << QByteArray("{\\rtf1{\\pict\\bin500 abc}}")
                                              << QString("The file ends in the middle of binary data.");
    // A PNG header that claims 30000 x 30000 pixels.
    QByteArray huge = pictureBytes("png", QSize(1, 1), Qt::red);
    // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
    // so bytes 16 to 23 are its width and height. Both are set to 0x7530.
    huge.replace(16, 8, QByteArray::fromHex("0000753000007530"));
    // The IHDR CRC sits at bytes 29 to 32 and covers the chunk type and its 13 data bytes, bytes
    // 12 to 28, which is 17 bytes. It is recomputed so that only the size is wrong.
    huge.replace(29, 4, crc32(huge.mid(12, 17)));
    QTest::addRow("picture too large") << "{\\rtf1{\\pict\\pngblip " + huge.toHex() + "}}"
                                       << QString("The file holds a picture that is too large.");
}

void TestRtf::damagedInputFails() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, error);
    Rtf::Reader reader;
    QVERIFY(!reader.parse(rtf));
    QCOMPARE(reader.errorString(), error);
    // After a failure the reader holds no paragraphs from the part it had read.
    QVERIFY(reader.content().paragraphs.empty());
}

void TestRtf::failedReadLeavesDocument() {
    QTextDocument doc;
    doc.setPlainText("keep me");
    Rtf::Reader reader;
    // The group left open at the end makes the read fail after "replaced" has already been parsed,
    // and the document must still hold its old text.
    QVERIFY(!reader.read("{\\rtf1 replaced\\par {", &doc));
    QCOMPARE(doc.toPlainText(), QString("keep me"));
}

// QTEST_MAIN creates the application object and runs every test slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
