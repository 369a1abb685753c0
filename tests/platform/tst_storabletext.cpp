// The text-box filter that keeps out what the 8-bit line files cannot hold: line breaks from pasted text
// and characters outside the code page, with the beep and the notice that say why.
#include "ScriptedDialogs.h"
#include "platform/Dialogs.h"
#include "platform/StorableText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

// Exercises the filter two ways: StorableTextFilter::clean called directly on strings, and
// StorableText::install on a real QLineEdit driven by key events and the clipboard, with the
// scripted dialogs standing in for the beep and the notice.
class TestStorableText : public QObject {
    Q_OBJECT
private:
    // Points at the object that init hands to Dialogs::install; tests set their expected messages
    // on it and read its beeps and calls.
    ScriptedDialogs* dialogs = nullptr;

private slots:
    void init();
    void cleanup();
    void clean_data();
    void clean();
    void typingKeepsWhatTheFileHolds();
    void typingAForeignCharacterBeepsAndSaysWhy();
    void pasteLosesItsLineBreaks_data();
    void pasteLosesItsLineBreaks();
    void programTextIsLeftAlone();
    void enterStillWorks();
};

// A new scripted dialogs object is installed before every test, so each test reads only the beeps
// and notices it caused.
void TestStorableText::init() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    Dialogs::install(std::move(scripted));
}

void TestStorableText::cleanup() {
    // Notices can be posted to show after the current key is handled, so events must run before
    // the checks or a late notice would go unseen.
    QCoreApplication::processEvents();
    QVERIFY2(dialogs->failures().isEmpty(), qPrintable(dialogs->failures().join('\n')));
    // Each message a test said to expect must have been shown.
    QCOMPARE(dialogs->pending(), 0);
}

// Columns: the raw input, the text kept, and the refused characters in the order they appeared.
void TestStorableText::clean_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");
    QTest::addRow("plain") << "cat"
                           << "cat"
                           << "";
    QTest::addRow("blanks kept") << "  a  b  "
                                 << "  a  b  "
                                 << "";
    QTest::addRow("Latin-1 letters") << "\u00bf\u00e9\u00ff"
                                     << "\u00bf\u00e9\u00ff"
                                     << "";
    // These lie above Latin-1 yet are expected to be kept, so the code page holds more than
    // Latin-1.
    QTest::addRow("code-page extras") << "\u20ac\u2013\u201c"
                                      << "\u20ac\u2013\u201c"
                                      << "";
    QTest::addRow("tab kept") << "a\tb"
                              << "a\tb"
                              << "";
    // A line break becomes one blank, and so does a run of breaks; a break at either end leaves
    // nothing.
    QTest::addRow("line break inside") << "the colour of\nblood"
                                       << "the colour of blood"
                                       << "";
    QTest::addRow("CR LF inside") << "a\r\nb"
                                  << "a b"
                                  << "";
    QTest::addRow("several breaks") << "a\n\n\r\nb"
                                    << "a b"
                                    << "";
    QTest::addRow("breaks at the ends") << "\r\ncat\r\n"
                                        << "cat"
                                        << "";
    QTest::addRow("only breaks") << "\n\r\n"
                                 << ""
                                 << "";
    // U+2028, U+2029 and U+0085 count as line breaks as well.
    QTest::addRow("Unicode line separators") << "a\u2028b\u2029c\u0085d"
                                             << "a b c d"
                                             << "";
    QTest::addRow("Cyrillic") << "Rus\u0416s\u0416ian"
                              << "Russian"
                              << "\u0416";
    QTest::addRow("two kinds") << "\u0151x\u4e2d"
                               << "x"
                               << "\u0151\u4e2d";
    // The emoji is two UTF-16 units; both go from the text and both appear in refused, as one
    // character.
    QTest::addRow("outside the BMP") << "a\U0001F600b"
                                     << "ab"
                                     << "\U0001F600";
}

void TestStorableText::clean() {
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QString, refused);
    const StorableTextFilter::Cleaned cleaned = StorableTextFilter::clean(input);
    QCOMPARE(cleaned.text, text);
    QCOMPARE(cleaned.refused, refused);
}

void TestStorableText::typingKeepsWhatTheFileHolds() {
    QLineEdit box;
    StorableText::install(&box);
    QTest::keyClicks(&box, "caf");
    // A key event carrying é with no Qt key code stands for typed text outside plain ASCII.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(QChar(0xe9)), Qt::NoModifier);
    QCOMPARE(box.text(), QString("caf\u00e9"));
    QCoreApplication::processEvents();
    QCOMPARE(dialogs->beeps(), 0);
    QVERIFY(dialogs->calls().isEmpty());
}

void TestStorableText::typingAForeignCharacterBeepsAndSaysWhy() {
    QLineEdit box;
    StorableText::install(&box);
    QTest::keyClicks(&box, "ab");
    // The cursor now sits between a and b, at position 1.
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(QChar(0x0416)), Qt::NoModifier);
    QCOMPARE(box.text(), QString("ab"));
    // The refused key leaves the cursor where it was, so later typing lands in the same place.
    QCOMPARE(box.cursorPosition(), 1);
    QCOMPARE(dialogs->beeps(), 1);
    // The beep comes at once, but the notice is not shown while the key event is still being
    // handled.
    QVERIFY(dialogs->calls().isEmpty()); // the notice waits until the key is done
    dialogs->expectMessage("Tavrelo's files cannot hold these characters, so they were left out: \u0416",
                           "Hey!");
    QCoreApplication::processEvents();
    QCOMPARE(dialogs->calls().size(), 1);
    QTest::keyClicks(&box, "x");
    // x goes in at position 1, giving axb.
    QCOMPARE(box.text(), QString("axb"));
}

// The box already holds "word" and the paste goes in after it. In the last row the é and the blank
// are kept, Ж is refused, and the trailing break is dropped, giving "wordcafé ".
void TestStorableText::pasteLosesItsLineBreaks_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");
    QTest::addRow("copied line") << "the colour of blood\r\n"
                                 << "wordthe colour of blood"
                                 << "";
    QTest::addRow("wrapped text") << "a small\npet"
                                  << "worda small pet"
                                  << "";
    QTest::addRow("with a character left out")
        << "caf\u00e9 \u0416\n"
        << "wordcaf\u00e9 "
        << "Tavrelo's files cannot hold these characters, so they were left out: \u0416";
}

void TestStorableText::pasteLosesItsLineBreaks() {
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    QLineEdit box;
    StorableText::install(&box);
    QTest::keyClicks(&box, "word");
    QApplication::clipboard()->setText(clipboard);
    // A notice is expected only where something is refused; if it is never set, a notice that does
    // appear is caught by cleanup.
    if (!notice.isEmpty())
        dialogs->expectMessage(notice, "Hey!");
    box.paste();
    QCoreApplication::processEvents();
    QCOMPARE(box.text(), text);
    QCOMPARE(dialogs->beeps(), notice.isEmpty() ? 0 : 1);
}

// Text set by the program skips the filter: no beep, and the box still reports its text as
// acceptable.
void TestStorableText::programTextIsLeftAlone() {
    QLineEdit box;
    StorableText::install(&box);
    box.setText("\u00bfQu\u00e9?");
    QCOMPARE(box.text(), QString("\u00bfQu\u00e9?"));
    QVERIFY(box.hasAcceptableInput());
    QCOMPARE(dialogs->beeps(), 0);
}

// Return and Enter must still reach the box and emit returnPressed, even on an empty box.
void TestStorableText::enterStillWorks() {
    QLineEdit box;
    StorableText::install(&box);
    int entered = 0;
    connect(&box, &QLineEdit::returnPressed, this, [&] { ++entered; });
    QTest::keyClick(&box, Qt::Key_Return); // empty text is acceptable too
    QTest::keyClicks(&box, "x");
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(entered, 2);
}

QTEST_MAIN(TestStorableText)
#include "tst_storabletext.moc"
