#pragma once

// The quiz road driven as a teacher drives it, and checks that a composed quiz is consistent with the
// words that were marked. Shared by the quiz window's tests and the whole-road test.
#include "Driving.h"
#include "WindowTestCase.h"
#include "activities/QuizForm.h"
#include "activities/QuizOptions3.h"
#include "app/OpenWorksheet.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/Forms.h"

#include <QAction>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>
#include <algorithm>

namespace QuizRoad {

using Driving::clickButton;
using Driving::clickRow;

inline const QString kNameLine =
    "Name_____________________________                            Date_______________";

inline QAction* tool(WorksheetEditor* editor, const QString& caption) {
    for (QAction* action : editor->Toolbar1->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

inline void clickTool(WorksheetEditor* editor, const QString& caption) {
    QAction* action = tool(editor, caption);
    QVERIFY2(action, qPrintable("no toolbar button " + caption));
    QTest::mouseClick(editor->Toolbar1->widgetForAction(action), Qt::LeftButton);
}

// In the word picker: marks the rows and presses "Done".
inline void markAndFinish(const QStringList& marked) {
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    for (const QString& word : marked) {
        clickRow(picker->TheWords, word);
        if (QTest::currentTestFailed())
            return;
    }
    clickButton(picker, "Command2");
}

// From the main window's button (`activityButton`: "Command1_3" for a quiz, "Command4" for an alphabetize
// sheet) through the list chooser, the format step (the option button `formatButton`, quiz only) and the
// heading step to the word picker.
inline void driveToPicker(const QString& activityButton, const QString& listName,
                          const QString& formatButton) {
    Title* title = Forms::find<Title>();
    if (!title)
        title = Forms::show<Title>();
    QVERIFY(title && title->isVisible());
    clickButton(title, activityButton);
    ChooseList* chooser = Forms::find<ChooseList>();
    QVERIFY(chooser && chooser->isVisible());
    clickRow(chooser->TheLists, listName);
    clickButton(chooser, "Command1");
    if (!formatButton.isEmpty()) {
        QuizOptions3* format = Forms::find<QuizOptions3>();
        QVERIFY(format && format->isVisible());
        clickButton(format, formatButton);
        clickButton(format, "Command1");
    }
    QuizOptions5* heading = Forms::find<QuizOptions5>();
    QVERIFY(heading && heading->isVisible());
    clickButton(heading, "Command1");
}

// The same road on through the word picker, `marked` marked, to "Done".
inline void driveRoad(const QString& activityButton, const QString& listName, const QString& formatButton,
                      const QStringList& marked) {
    driveToPicker(activityButton, listName, formatButton);
    if (!QTest::currentTestFailed())
        markAndFinish(marked);
}

// In the saved-worksheet chooser opened from the visible main window: opens `fileName`.
inline void openSaved(const QString& fileName) {
    Title* title = Forms::find<Title>();
    QVERIFY(title && title->isVisible());
    clickButton(title, "Command2");
    OpenWorksheet* chooser = Forms::find<OpenWorksheet>();
    QVERIFY(chooser && chooser->isVisible());
    clickRow(control<QListWidget>(chooser, "File1"), fileName);
    clickButton(chooser, "Command1");
}

inline QString expectedHeader(const QString& title, const QString& directions) {
    QString header = "\n" + kNameLine + "\n\n" + title + "\n";
    if (!directions.isEmpty())
        header += "\n" + directions + "\n\n\n";
    return header;
}

inline QString expectedKeyHeading(const QString& title) {
    return "\n" + title + "\nAnswer Key\n\n";
}

// A composed "choose the word" quiz: every marked word is asked once, by its meaning, among four different
// choices of the list's words holding it exactly once, A and B, C and D on a line at columns 10 and 40,
// and each key line names the letter of the right word.
inline void checkChooseWordQuiz(const QString& body, const QString& keyLines,
                                const QMap<QString, QString>& wordOfMeaning, const QStringList& listWords,
                                const QStringList& marked) {
    const QStringList lines = body.split('\n');
    const QStringList key = keyLines.split('\n');
    const int n = int(marked.size());
    QCOMPARE(lines.size(), 4 * n + 1);
    QCOMPARE(key.size(), n + 1);
    QSet<QString> asked;
    const QRegularExpression question("^_____ (\\d+)\\)  (.*)$");
    const QRegularExpression choice("([A-D])\\) (\\S+)");
    for (int q = 1; q <= n; ++q) {
        const QRegularExpressionMatch m = question.match(lines[4 * (q - 1)]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[4 * (q - 1)]));
        QCOMPARE(m.captured(1).toInt(), q);
        const QString word = wordOfMeaning.value(m.captured(2));
        QVERIFY2(marked.contains(word), qPrintable(m.captured(2)));
        QVERIFY2(!asked.contains(word), qPrintable(word));
        asked.insert(word);

        const QString ab = lines[4 * q - 3], cd = lines[4 * q - 2];
        QCOMPARE(ab.indexOf("A) "), 10);
        QCOMPARE(ab.indexOf("B) "), 40);
        QCOMPARE(cd.indexOf("C) "), 10);
        QCOMPARE(cd.indexOf("D) "), 40);
        QCOMPARE(lines[4 * q - 1], QString());
        QStringList choices;
        QString letters, right;
        for (auto it = choice.globalMatch(ab + " " + cd); it.hasNext();) {
            const QRegularExpressionMatch c = it.next();
            letters += c.captured(1);
            choices << c.captured(2);
            if (c.captured(2) == word)
                right = c.captured(1);
        }
        QCOMPARE(letters, QString("ABCD"));
        QCOMPARE(int(QSet<QString>(choices.begin(), choices.end()).size()), 4);
        QCOMPARE(int(choices.count(word)), 1);
        for (const QString& c : choices)
            QVERIFY2(listWords.contains(c), qPrintable(c));
        QCOMPARE(key[q - 1], QString(" %1)  %2").arg(q).arg(right));
    }
    QCOMPARE(asked, QSet<QString>(marked.begin(), marked.end()));
}

// A composed alphabetize sheet: the marked words in the fixed-pitch block, the rule, one answer line per
// word; the key lists the words sorted without regard to case.
inline void checkAlphabetizeSheet(const QString& body, const QString& keyLines, const QStringList& marked) {
    const QStringList lines = body.split('\n');
    const int n = int(marked.size());
    const int blockRows = (n + 3) / 4;
    QCOMPARE(lines.size(), blockRows + 3 + 2 * n + 1);
    QStringList block;
    for (int r = 0; r < blockRows; ++r)
        block << lines[r].split(' ', Qt::SkipEmptyParts);
    QStringList sortedBlock = block, sortedMarked = marked;
    sortedBlock.sort();
    sortedMarked.sort();
    QCOMPARE(sortedBlock, sortedMarked);
    QCOMPARE(lines[blockRows], QString(70, '_'));
    QCOMPARE(lines[blockRows + 1], QString());
    QCOMPARE(lines[blockRows + 2], QString());
    for (int i = 1; i <= n; ++i) {
        QCOMPARE(lines[blockRows + 1 + 2 * i], QString(" %1) ").arg(i) + QString(22, '_'));
        QCOMPARE(lines[blockRows + 2 + 2 * i], QString());
    }

    QStringList expected = marked;
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString expectedKey;
    for (int j = 1; j <= n; ++j)
        expectedKey += QString(" %1)  %2\n\n").arg(j).arg(expected[j - 1]);
    QCOMPARE(keyLines, expectedKey);
}

} // namespace QuizRoad
