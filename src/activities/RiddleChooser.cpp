/*
 * Holds the controls and state shared by the riddle choosers. The constructor builds a heading,
 * riddle and answer boxes, and a paging row of pictures and captions. It then leaves an empty
 * lower layout where each subclass adds its own controls. LoadRiddles fills the paired lists
 * RiddleList and PunchList from the riddle file. StepForward and StepBack move RiddleIndex within
 * those lists, and ShowRiddleAt copies the entry at RiddleIndex into the two boxes.
 * AnswerLengthRefusal holds the one answer-length limit both choosers apply.
 */
#include "activities/RiddleChooser.h"

#include "activities/RiddleFile.h"
#include "app/ProgramFolder.h"
#include "platform/ClickableLabel.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/StorableText.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {

// A fixed 36 by 36 clickable label that shows `icon` centred and gives `tip` on hover; its clicks
// are wired by the caller.
ClickableLabel* picture(const QString& name, const QString& icon, const QString& tip, QWidget* parent) {
    auto* image = new ClickableLabel(QString(), parent);
    image->setObjectName(name);
    image->setPixmap(QPixmap(icon));
    image->setToolTip(tip);
    image->setFixedSize(36, 36);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

QLineEdit* textBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A riddle is one line of the riddle file, however long.
    box->setMaxLength(std::numeric_limits<int>::max());
    StorableText::install(box);
    return box;
}

} // namespace

// The length is counted in QString characters. An answer exactly kMaxRiddleAnswer long passes with
// an empty result. A longer one gets the message, with its own length filled into %1 and the limit
// into %2.
QString RiddleChooser::AnswerLengthRefusal(const QString& answer) {
    if (answer.size() <= kMaxRiddleAnswer)
        return {};
    return QStringLiteral(
               "This answer is %1 characters long. A riddle worksheet can use an answer of at most "
               "%2 characters: please shorten it or choose another riddle.")
        .arg(answer.size())
        .arg(kMaxRiddleAnswer);
}

RiddleChooser::RiddleChooser(const QString& name, const QString& caption) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Choose a riddle for this activity or type your own..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont large = Label1->font();
    // The heading is drawn 1.2 times the label's default point size, in bold.
    large.setPointSizeF(large.pointSizeF() * 1.2);
    large.setBold(true);
    Label1->setFont(large);
    layout->addWidget(Label1);

    auto* boxes = new QGridLayout;
    auto* riddleLabel = new QLabel(QStringLiteral("Riddle:"), this);
    riddleLabel->setObjectName(QStringLiteral("Label2"));
    auto* answerLabel = new QLabel(QStringLiteral("Answer:"), this);
    answerLabel->setObjectName(QStringLiteral("Label3"));
    RiddleBox = textBox(QStringLiteral("RiddleBox"), this);
    Punchbox = textBox(QStringLiteral("Punchbox"), this);
    boxes->addWidget(riddleLabel, 0, 0);
    boxes->addWidget(RiddleBox, 0, 1);
    boxes->addWidget(answerLabel, 1, 0);
    boxes->addWidget(Punchbox, 1, 1);
    layout->addLayout(boxes);

    auto* paging = new QHBoxLayout;
    Image2 = picture(QStringLiteral("Image2"), QStringLiteral(":/icons/previous.png"),
                     QStringLiteral("Previous Riddle"), this);
    Label5 = new ClickableLabel(QStringLiteral("Previous Riddle"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label4 = new ClickableLabel(QStringLiteral("Next Riddle"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Image1 = picture(QStringLiteral("Image1"), QStringLiteral(":/icons/next.png"),
                     QStringLiteral("Next Riddle"), this);
    paging->addWidget(Image2);
    paging->addWidget(Label5);
    paging->addStretch();
    paging->addWidget(Label4);
    paging->addWidget(Image1);
    layout->addLayout(paging);

    // Added to the main layout last, so whatever a subclass puts here sits below the paging row.
    lowerArea_ = new QVBoxLayout;
    layout->addLayout(lowerArea_);
}

// The button is owned by this window, at least 30 pixels tall, and added to the end of `row`; the
// caller connects its click.
QPushButton* RiddleChooser::addButton(const QString& name, const QString& caption, QBoxLayout* row) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setMinimumHeight(30);
    row->addWidget(button);
    return button;
}

void RiddleChooser::PlaceWindow() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
}

void RiddleChooser::LoadRiddles() {
    // The loaded lists replace any earlier ones. On a problem they come back empty, and
    // RiddleIndex is left as it was.
    RiddleFile::LoadResult loaded = RiddleFile::LoadRiddles(RiddleFile::path());
    RiddleList = std::move(loaded.riddles.riddles);
    PunchList = std::move(loaded.riddles.answers);
    if (!loaded.problem.isEmpty())
        Dialogs::message(loaded.problem, QStringLiteral("Oops!"));
}

void RiddleChooser::ShowRiddleAt() {
    // QStringList::value gives an empty string for an index outside the list, so an empty list or
    // a stale index clears the boxes instead of failing.
    RiddleBox->setText(RiddleList.value(RiddleIndex));
    Punchbox->setText(PunchList.value(RiddleIndex));
}

void RiddleChooser::StepForward() {
    // With no riddles there is nothing to show, so the boxes keep whatever the teacher typed.
    if (RiddleList.isEmpty()) {
        RiddleIndex = 0;
        Dialogs::beep();
        return;
    }
    ++RiddleIndex;
    // With 3 riddles and RiddleIndex 2, the step makes it 3, which is past 2, so it returns to 2
    // with a beep. The last riddle is still shown again, replacing any typed text.
    if (RiddleIndex > RiddleList.size() - 1) {
        RiddleIndex = static_cast<int>(RiddleList.size()) - 1;
        Dialogs::beep();
    }
    ShowRiddleAt();
}

void RiddleChooser::StepBack() {
    if (RiddleList.isEmpty()) {
        RiddleIndex = 0;
        Dialogs::beep();
        return;
    }
    --RiddleIndex;
    // At entry 0 the step gives -1, which is set back to 0 with a beep. Entry 0 is then shown
    // again over the boxes.
    if (RiddleIndex < 0) {
        RiddleIndex = 0;
        Dialogs::beep();
    }
    ShowRiddleAt();
}
