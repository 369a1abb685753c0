// What the X server shows of the windows a teacher opens over a reopened worksheet, read back by window id
// through a connection of the test's own, as a screen copy or a remote desktop reads them (XServer).
// It needs a real X server (the xcb platform): the test suite runs it under its own Xvfb.
//
// Each window is checked for what a teacher would see: the server's pixels match what the window paints
// (controls, captions), and are not one flat colour.
#include "Driving.h"
#include "ProgramRoads.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "XServer.h"
#include "activities/QuizForm.h"
#include "app/OpenWorksheet.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "platform/QtDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <functional>

using namespace Driving;

namespace {

QImage serverPixels(QWidget* window) {
    QString error;
    QImage pixels = XServer::pixels(window, &error);
    if (pixels.isNull())
        qWarning("%s", qPrintable(error));
    return pixels;
}

// What the window paints when asked.
QImage paintedPixels(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

double meanBrightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return image.isNull() ? 0 : sum / (255.0 * image.width() * image.height());
}

// The share of pixels of `shown` within a few levels of `painted`.
double agreement(const QImage& shown, const QImage& painted) {
    if (shown.size() != painted.size() || shown.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = painted.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) <=
                24)
                ++same;
        }
    }
    return double(same) / (qint64(shown.width()) * shown.height());
}

bool flat(const QImage& image) {
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// Waits until the server shows what `window` paints; a window left black or empty never does, and the
// returned text says what it showed instead.
QString shownAsPainted(QWidget* window) {
    if (!window)
        return QStringLiteral("no window");
    if (!QTest::qWaitForWindowExposed(window, Waits::kDeadline))
        return QStringLiteral("%1 never exposed").arg(window->metaObject()->className());
    QImage shown;
    double share = 0;
    QDeadlineTimer deadline(Waits::kDeadline);
    do {
        QTest::qWait(50);
        shown = serverPixels(window);
        share = agreement(shown, paintedPixels(window));
    } while ((share < 0.97 || flat(shown)) && !deadline.hasExpired());
    if (share >= 0.97 && !flat(shown))
        return {};
    const QString name =
        QStringLiteral("%1-%2.png").arg(window->metaObject()->className()).arg(window->winId());
    shown.save(name);
    return QStringLiteral("%1: the server shows %2% of what it paints, mean brightness %3 (%4)")
        .arg(window->metaObject()->className())
        .arg(share * 100, 0, 'f', 1)
        .arg(meanBrightness(shown), 0, 'f', 2)
        .arg(name);
}

// Runs `check` on the next modal window to open, while the dialog's own event loop runs; `check` closes it.
void onNextModal(std::function<void(QWidget*)> check) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        check(modal);
    });
    poll->start();
}

} // namespace

class TestScreenPixels : public WindowTestCase {
    Q_OBJECT
private:
    QuizForm* reopened();

private slots:
    void initTestCase();
    void init();
    void overAReopenedWorksheet_data();
    void overAReopenedWorksheet();
    void backToTheMainScreenShowsIt();
};

void TestScreenPixels::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "this test reads what an X server shows: run it with QT_QPA_PLATFORM=xcb on an X server");
}

void TestScreenPixels::init() {
    WindowTestCase::init();
    ProgramRoads::copyShippedData(*folder);
}

QuizForm* TestScreenPixels::reopened() {
    // Saved along the quiz's road; then opened again with the mouse, as the teacher does: the server sees
    // these clicks.
    ProgramRoads::saveQuiz(*dialogs, QStringLiteral("Weather Quiz"));
    Title* title = ProgramRoads::mainWindow();
    if (!title || !QTest::qWaitForWindowExposed(title, Waits::kDeadline))
        return nullptr;
    auto* open = title->findChild<QWidget*>(QStringLiteral("Command2"));
    if (!open || !XServer::click(open, open->rect().center()) ||
        !QTest::qWaitFor([] { return ProgramRoads::opened<OpenWorksheet>() != nullptr; }, Waits::kDeadline))
        return nullptr;
    OpenWorksheet* chooser = ProgramRoads::opened<OpenWorksheet>();
    auto* files = chooser->findChild<QListWidget*>(QStringLiteral("File1"));
    if (!files || files->count() == 0 || !QTest::qWaitForWindowExposed(chooser, Waits::kDeadline))
        return nullptr;
    if (!XServer::click(files->viewport(), files->visualItemRect(files->item(0)).center(), 2) ||
        !QTest::qWaitFor([] { return ProgramRoads::opened<QuizForm>() != nullptr; }, Waits::kDeadline))
        return nullptr;
    QuizForm* sheet = ProgramRoads::opened<QuizForm>();
    return QTest::qWaitForWindowExposed(sheet, Waits::kDeadline) ? sheet : nullptr;
}

void TestScreenPixels::overAReopenedWorksheet_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("worksheet") << "worksheet";
    QTest::newRow("font list") << "font list";
    QTest::newRow("print dialog") << "print dialog";
    QTest::newRow("save question and message") << "save";
}

void TestScreenPixels::overAReopenedWorksheet() {
    QFETCH(QString, window);
    QuizForm* sheet = reopened();
    QVERIFY(sheet);
    QVERIFY(Forms::isLoaded<Title>()); // "Back to Main Screen" finds it

    if (window == QLatin1String("worksheet")) {
        const QString why = shownAsPainted(sheet);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        return;
    }
    if (window == QLatin1String("font list")) {
        QComboBox* fonts = control<QComboBox>(sheet, "cmbFontName");
        QVERIFY(fonts);
        fonts->showPopup();
        const QString why = shownAsPainted(fonts->view()->window());
        fonts->hidePopup();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        return;
    }

    // The real dialogs, as the teacher meets them; the scripted ones are put back for the checks at the end,
    // however this test ends.
    struct RealDialogs {
        std::unique_ptr<DialogService> scripted = Dialogs::install(std::make_unique<QtDialogs>());
        ~RealDialogs() { Dialogs::install(std::move(scripted)); }
    } real;
    QStringList problems;
    QStringList seen;
    if (window == QLatin1String("print dialog")) {
        onNextModal([&](QWidget* dialog) {
            seen << QString::fromLatin1(dialog->metaObject()->className());
            if (const QString why = shownAsPainted(dialog); !why.isEmpty())
                problems << why;
            static_cast<QDialog*>(dialog)->reject();
        });
        clickTool(sheet, "Print");
        QCOMPARE(seen, QStringList{"QPrintDialog"});
    } else {
        // Save asks for a name, then says where the file went.
        onNextModal([&](QWidget* question) {
            seen << QString::fromLatin1(question->metaObject()->className());
            if (const QString why = shownAsPainted(question); !why.isEmpty())
                problems << why;
            onNextModal([&](QWidget* message) {
                seen << static_cast<QMessageBox*>(message)->text();
                if (const QString why = shownAsPainted(message); !why.isEmpty())
                    problems << why;
                static_cast<QDialog*>(message)->accept();
            });
            static_cast<QInputDialog*>(question)->setTextValue(QStringLiteral("Weather Again"));
            static_cast<QDialog*>(question)->accept();
        });
        clickTool(sheet, "Save");
        QCOMPARE(seen.value(0), QStringLiteral("QInputDialog"));
        QVERIFY2(seen.value(1).startsWith("This quiz has been saved in the "), qPrintable(seen.join('\n')));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestScreenPixels::backToTheMainScreenShowsIt() {
    QuizForm* sheet = reopened();
    QVERIFY(sheet);
    Title* title = Forms::find<Title>();
    QVERIFY(title);
    sheet->Editor->Back->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<QuizForm>() && title->isVisible(), Waits::kDeadline);
    QCOMPARE(Forms::find<Title>(), title); // the same main window, not a new one
    const QString why = shownAsPainted(title);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TestScreenPixels)
#include "tst_screenpixels.moc"
