// The small platform pieces: the random source, twips and centring, pictures, the tick guard, the order of
// sorted list boxes.
#include "TestProgramFolder.h"
#include "Waits.h"
#include "platform/ListBoxSort.h"
#include "platform/Pictures.h"
#include "platform/RandomSource.h"
#include "platform/ReentryGuard.h"
#include "platform/Twips.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <set>
#include <vector>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void rndStaysInHalfOpenRange();
    void drawCoversOneToN();
    void seededSourceRepeatsAndIgnoresRandomize();
    void randomizeNeverRestartsTheSequence();
    void screenSizeInTwips_data();
    void screenSizeInTwips();
    void centreUsesScreenAndWindowSize();
    void missingPictureShowsNothing();
    void pictureIsShown();
    void timerTicksNeverOverlap();
    void sortedListBoxOrder_data();
    void sortedListBoxOrder();
};

void TestPlatform::cleanup() {
    // Clears the screen-size override and the default locale. The screen tests and
    // sortedListBoxOrder change both process-wide.
    Twips::setScreenSizeForTesting(std::nullopt, std::nullopt);
    QLocale::setDefault(QLocale::system());
}

void TestPlatform::rndStaysInHalfOpenRange() {
    RandomSource source;
    for (int i = 0; i < 100000; ++i) {
        const double u = source.Rnd();
        // 0.0 is allowed but 1.0 never is.
        QVERIFY(u >= 0.0 && u < 1.0);
    }
}

void TestPlatform::drawCoversOneToN() {
    RandomSource source;
    // Seeded so the run repeats exactly. 2000 draws of draw(6) must stay within 1 to 6 and hit all
    // six values.
    source.setSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int d = source.draw(6);
        QVERIFY(d >= 1 && d <= 6);
        seen.insert(d);
    }
    QCOMPARE(seen.size(), std::size_t(6));
    // draw(1) has only one possible outcome.
    QCOMPARE(source.draw(1), 1);
}

void TestPlatform::seededSourceRepeatsAndIgnoresRandomize() {
    RandomSource a;
    RandomSource b;
    a.setSeed(42);
    b.setSeed(42);
    for (int i = 0; i < 100; ++i) {
        // Once b has a seed, calling Randomize on it does not move its sequence away from a's.
        b.Randomize();
        QCOMPARE(a.Rnd(), b.Rnd());
    }
}

void TestPlatform::randomizeNeverRestartsTheSequence() {
    // Reseeding before every draw, as generators do before every question, must not repeat draws.
    RandomSource source;
    std::vector<double> draws;
    for (int i = 0; i < 200; ++i) {
        source.Randomize();
        draws.push_back(source.Rnd());
    }
    const std::set<double> distinct(draws.begin(), draws.end());
    // More than 190 of the 200 draws must be distinct, which still allows a few chance repeats.
    QVERIFY(distinct.size() > 190);
}

void TestPlatform::screenSizeInTwips_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("twipsWide");
    QTest::addColumn<int>("twipsHigh");
    // In every row twips equal pixels times 15: 800 gives 12000 and 600 gives 9000.
    QTest::addRow("800x600") << 800 << 600 << 12000 << 9000;
    QTest::addRow("640x480") << 640 << 480 << 9600 << 7200;
    QTest::addRow("1920x1080") << 1920 << 1080 << 28800 << 16200;
}

void TestPlatform::screenSizeInTwips() {
    QFETCH(int, width);
    QFETCH(int, height);
    // The set size replaces the real screen size, so the results do not depend on the machine.
    Twips::setScreenSizeForTesting(width, height);
    QTEST(Twips::screenWidth(), "twipsWide");
    QTEST(Twips::screenHeight(), "twipsHigh");
}

void TestPlatform::centreUsesScreenAndWindowSize() {
    Twips::setScreenSizeForTesting(800, 600);
    QWidget window;
    window.setFixedSize(300, 200);
    Twips::centre(&window);
    const QSize frame = window.frameGeometry().size();
    // Centring uses the frame size, decorations included. With an 800x600 screen and a 300x200
    // frame, the window lands at (250, 200).
    QCOMPARE(window.pos(), QPoint((800 - frame.width()) / 2, (600 - frame.height()) / 2));
}

void TestPlatform::missingPictureShowsNothing() {
    TestProgramFolder folder;
    QLabel image;
    QWidget window;
    window.resize(200, 100);
    // Captures the untouched window so a failed setBackground can be shown to change nothing.
    const QImage plain = window.grab().toImage();
    // With the picture missing, show returns false and the label gets no pixmap.
    QVERIFY(!Pictures::show(&image, folder.filePath("titleback.jpg")));
    QVERIFY(image.pixmap().isNull());
    QVERIFY(!Pictures::setBackground(&window, folder.filePath("tavrelobackground.jpg")));
    QCOMPARE(window.grab().toImage(), plain);
}

void TestPlatform::pictureIsShown() {
    TestProgramFolder folder;
    folder.copyShipped("titleback.jpg");
    folder.copyShipped("tavrelobackground.jpg");
    QLabel image;
    QVERIFY(Pictures::show(&image, folder.filePath("titleback.jpg")));
    QVERIFY(!image.pixmap().isNull());

    // Tiled from the top left behind the controls, while the window colour that toolbars, menu bars and
    // frames paint from stays as it was.
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Over the picture"), &window);
    label->move(5, 5);
    window.resize(600, 400);
    const QColor windowColour = window.palette().color(QPalette::Window);
    QVERIFY(Pictures::setBackground(&window, folder.filePath("titleback.jpg")));
    QCOMPARE(window.palette().color(QPalette::Window), windowColour);
    const QImage picture = QImage(folder.filePath("titleback.jpg")).convertToFormat(QImage::Format_RGB32);
    QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Some points lie beyond the picture's width or height, which tests the tiling. The point
    // (width + 7, 30) must match the picture's (7, 30).
    for (const QPoint& p : {QPoint(300, 100), QPoint(10, 120), QPoint(picture.width() + 7, 30),
                            QPoint(20, picture.height() + 40)})
        QCOMPARE(shown.pixel(p), picture.pixel(p.x() % picture.width(), p.y() % picture.height()));

    // Another picture replaces it.
    QVERIFY(Pictures::setBackground(&window, folder.filePath("tavrelobackground.jpg")));
    const QImage other =
        QImage(folder.filePath("tavrelobackground.jpg")).convertToFormat(QImage::Format_RGB32);
    shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // After replacing it, a sample point matches the second picture tiled the same way.
    QCOMPARE(shown.pixel(300, 300), other.pixel(300 % other.width(), 300 % other.height()));
}

void TestPlatform::timerTicksNeverOverlap() {
    // A tick that waits in an event loop (as a message box does) must not let the next tick run inside it.
    QTimer timer;
    timer.setInterval(1);
    bool busy = false;
    int running = 0;
    int most = 0;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The guard is false when a tick is already running on busy, and the nested tick then
        // returns at once.
        ReentryGuard guard(busy);
        if (!guard)
            return;
        ++ticks;
        most = std::max(most, ++running);
        QElapsedTimer wait;
        wait.start();
        // Processes events for 20 ms, so the 1 ms timer fires again inside this tick. The guard
        // has to turn those ticks away.
        while (wait.elapsed() < 20)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        --running;
    });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, Waits::kDeadline);
    timer.stop();
    // most stays 1, so two ticks never ran at the same time.
    QCOMPARE(most, 1);
}

// The locale the program sorts in is the default one: the user's (LC_ALL, LC_COLLATE or LANG) unless the
// program sets another. C is what a session without a language has.
void TestPlatform::sortedListBoxOrder_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    const QLocale none = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::addRow("no language: accented letters with their base letter")
        << none << QStringList{"Zorro", "über", "éxito", "árbol", "apple"}
        << QStringList{"apple", "árbol", "éxito", "über", "Zorro"};
    QTest::addRow("no language: case ignored") << none << QStringList{"cherry", "banana", "Apple", "Date"}
                                               << QStringList{"Apple", "banana", "cherry", "Date"};
    // Equal letters order unaccented before accented and, within that, upper case first. arbolito
    // comes after, being the longer word.
    QTest::addRow("no language: ties in accent and case")
        << none << QStringList{"árbol", "arbol", "Árbol", "ARBOL", "Arbol", "arbolito"}
        << QStringList{"ARBOL", "Arbol", "arbol", "Árbol", "árbol", "arbolito"};
    QTest::addRow("no language: ñ with n, ø with o")
        << none << QStringList{"oso", "ñu", "nz", "øl", "oz"} << QStringList{"ñu", "nz", "øl", "oso", "oz"};
    QTest::addRow("no language: ß as ss")
        << none << QStringList{"Strasze", "Straße", "Strasse"} << QStringList{"Strasse", "Straße", "Strasze"};
    QTest::addRow("German: as the common alphabet")
        << german << QStringList{"Zorro", "über", "Ärger", "árbol", "Arzt"}
        << QStringList{"árbol", "Ärger", "Arzt", "über", "Zorro"};
    QTest::addRow("German: ties in accent and case")
        << german << QStringList{"árbol", "arbol", "Árbol", "Arbol"}
        << QStringList{"Arbol", "arbol", "Árbol", "árbol"};
    QTest::addRow("Spanish: ñ after n") << QLocale(QLocale::Spanish, QLocale::Spain)
                                        << QStringList{"oso", "ñu", "nz"} << QStringList{"nz", "ñu", "oso"};
    QTest::addRow("Swedish: ä after z, ü with y")
        << QLocale(QLocale::Swedish, QLocale::Sweden) << QStringList{"Ärger", "Zorro", "über", "apple", "yxa"}
        << QStringList{"apple", "über", "yxa", "Zorro", "Ärger"};
}

void TestPlatform::sortedListBoxOrder() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    // The default locale is the one sortedAsListBox sorts in.
    QLocale::setDefault(locale);
    QCOMPARE(sortedAsListBox(entries), expected);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
