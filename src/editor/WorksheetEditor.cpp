/*
 * Builds the editor that a worksheet window embeds, shaping it from the EditorRow chosen by its
 * WorksheetWindow. The constructor creates the documents, the toolbar, the style controls and the
 * menus, and registers the editor with LiveEditors until it is destroyed. The event filter sits on
 * the window and on the lists' text fields: it turns window resizes into Form_Resize and swallows
 * Return in the lists. The style controls write to QuizBox's selection, and QuizBox's SelChange
 * notification brings the lists back in line through SyncFontCombos. showAnswerKey swaps which of
 * QuizBox and the answer document is visible, and FinishEditorSetup ends set-up by clearing the
 * undo history.
 */
#include "editor/WorksheetEditor.h"

#include "app/AboutForm.h"
#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "editor/LiveEditors.h"
#include "editor/WorksheetFiles.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <algorithm>

namespace {

// One toolbar button: its caption, which ToolbarCommand dispatches on; the key kept as the
// action's data; its tool tip; and its icon resource path.
struct ToolButton {
    const char* caption;
    const char* key;
    const char* tip;
    const char* icon;
};

const ToolButton kPrint{"Print", "print", "Print Activity", ":/icons/print.png"};
const ToolButton kClipart{"Clipart", "clipart", "Add Clipart", ":/icons/clipart.png"};
const ToolButton kSave{"Save", "export", "Save as File", ":/icons/save.png"};
const ToolButton kQuickWord{"QuickWord", "qw", "Open in Word Processor", ":/icons/quickword.png"};
const ToolButton kKey{"Key", "", "", ":/icons/key.png"};
const ToolButton kQuit{"Quit", "quit", "Exit Tavrelo", ":/icons/quit.png"};

// The colour list's entries and the 0x00BBGGRR values they stand for.
struct ColorEntry {
    const char* name;
    std::uint32_t bgr;
};
// The order matters because ApplyFontColor uses the list's current index as an index into this
// array, so the list's entries and the array must stay in step; Blue is 0xFF0000 because blue is
// the highest byte.
const ColorEntry kColors[] = {{"Black", 0}, {"Blue", 0xFF0000}, {"Red", 0xFF}, {"Green", 0xFF00}};

// The toolbar's height in twips, which the constructor subtracts from the documents' designed
// height.
constexpr int kToolbarHeight = 870;
constexpr int kLargestFontSize = 72;

// The designed window before it is maximised, in twips.
constexpr int kDesignWidth = 11700;
constexpr int kDesignHeight = 8100;

// Ten digits repeated eight times, 80 characters, written into the documents until the window's
// Form_Load empties and writes them.
QString eightyDigits() {
    return QStringLiteral("1234567890").repeated(8);
}

// Lists that keep their entries sorted as text, as the font name and size lists do.
void addSorted(QComboBox* list, QStringList entries) {
    // The comparison ignores case and the sort is stable, so names that differ only in case keep
    // their given order; numbers sort as text, so "10" comes before "8".
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    list->addItems(entries);
}

QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    // Typing into the text field applies nothing, and never adds an entry.
    list->setInsertPolicy(QComboBox::NoInsert);
    // With no completer, typed text does not fill in or pick an entry either.
    list->setCompleter(nullptr);
    return list;
}

} // namespace

WorksheetEditor::WorksheetEditor(QMainWindow* window, WorksheetWindow which)
    : QWidget(window), Row(editorRow(which)), Window(window), LineWidth(Row.lineWidth) {
    setObjectName(QStringLiteral("WorksheetEditor"));
    // An object name the window already has is kept.
    if (Window->objectName().isEmpty())
        Window->setObjectName(QString::fromLatin1(Row.name));
    Window->setWindowTitle(QString::fromLatin1(Row.caption));
    Window->setCentralWidget(this);
    // The designed size is set first; FinishEditorSetup maximises the window later.
    Window->resize(Twips::toPixels(kDesignWidth), Twips::toPixels(kDesignHeight));

    QuizBox = new RichTextDocument(this);
    QuizBox->setObjectName(QStringLiteral("QuizBox"));
    QuizBox->SetDefaultFont(QStringLiteral("Courier New"), 9.75);
    QuizBox->SetText(eightyDigits());

    AnswerBox = new RichTextDocument(this);
    AnswerBox->setObjectName(QStringLiteral("AnswerBox"));
    // When the row's key is AnswerBox1, AnswerBox only gets a fixed font and placeholder text and
    // stays hidden, while AnswerBox1 takes the row's font and becomes the answer document.
    AnswerBox->SetDefaultFont(
        QString::fromLatin1(Row.answerIsAnswerBox1 ? "Times New Roman" : Row.answerFontName),
        Row.answerIsAnswerBox1 ? 14.25 : Row.answerFontSize);
    AnswerBox->SetText(QStringLiteral("RichTextBox1"));
    AnswerBox->hide();
    if (Row.answerIsAnswerBox1) {
        AnswerBox1 = new RichTextDocument(this);
        AnswerBox1->setObjectName(QStringLiteral("AnswerBox1"));
        AnswerBox1->SetDefaultFont(QString::fromLatin1(Row.answerFontName), Row.answerFontSize);
        AnswerBox1->SetText(eightyDigits());
    }
    QuizBox->SetPage(documentPage(Row.window, false));
    // answerDocument returns AnswerBox1 when it exists, so the key's page goes to whichever
    // document holds the key.
    answerDocument()->SetPage(documentPage(Row.window, true));

    // The documents as designed: the worksheet below the toolbar, the key hidden in its place.
    const int designWidth = kDesignWidth - 50;
    // Example: with a resize margin of 600, each document is 11700 − 50 = 11650 twips wide and
    // 8100 − 870 − 600 = 6630 twips high.
    const int designHeight = kDesignHeight - kToolbarHeight - Row.resizeMargin;
    // AnswerBox1 is null unless the row asks for it, so the loop skips it.
    for (RichTextDocument* document : {QuizBox, AnswerBox, AnswerBox1}) {
        if (!document)
            continue;
        document->SetLeft(Row.quizBox.left);
        document->SetTop(Row.quizBox.top);
        document->SetWidth(designWidth);
        document->SetHeight(designHeight);
    }

    // The toolbar is built before the style controls so that they can be raised over it.
    buildToolbar();
    buildStyleControls();
    if (Row.hasMenuBar)
        buildMenus();

    connect(QuizBox, &RichTextDocument::SelChange, this, &WorksheetEditor::QuizBox_SelChange);
    // This filter on the window is how resize events reach Form_Resize.
    Window->installEventFilter(this);
    LiveEditors::add(this);
}

WorksheetEditor::~WorksheetEditor() {
    LiveEditors::remove(this);
}

void WorksheetEditor::buildToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // A strip of its own, as the toolbars of the other windows: the background picture's letters would
    // stand behind the captions.
    Toolbar1->setAutoFillBackground(true);
    Toolbar1->setGeometry(0, 0, width(), Twips::toPixels(kToolbarHeight));

    // This order fixes the indices that toolbarButton uses: Print 1, Clipart 2, Save 3, QuickWord
    // 4, then Key when the row has an answer key, and Quit last.
    std::vector<ToolButton> buttons{kPrint, kClipart, kSave, kQuickWord};
    if (Row.hasAnswerKey)
        buttons.push_back(kKey);
    buttons.push_back(kQuit);
    for (const ToolButton& b : buttons) {
        QAction* action =
            Toolbar1->addAction(QIcon(QString::fromLatin1(b.icon)), QString::fromLatin1(b.caption));
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.tip));
        // Only the Key button becomes viewButton_; without an answer key it stays null, which
        // SwitchKeyView and restoreWorksheetView check for.
        if (QString::fromLatin1(b.caption) == QLatin1String("Key")) {
            action->setToolTip(QString::fromLatin1(Row.viewButtonTip));
            viewButton_ = action;
        }
    }
    toolbarButton(4)->setEnabled(false); // QuickWord waits for FinishEditorSetup
    // actionTriggered passes the clicked action, and Toolbar1_ButtonClick dispatches on its text.
    connect(Toolbar1, &QToolBar::actionTriggered, this, &WorksheetEditor::Toolbar1_ButtonClick);
}

void WorksheetEditor::buildStyleControls() {
    const char* names[] = {"BoldButton", "ItalicButton", "UnderlineButton"};
    const char* letters[] = {"B", "I", "U"};
    std::array<QPushButton**, 3> buttons{&BoldButton, &ItalicButton, &UnderlineButton};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(letters[i]), this);
        button->setObjectName(QString::fromLatin1(names[i]));
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        font.setItalic(i == 1);
        font.setUnderline(i == 2);
        button->setFont(font);
        place(button, Row.styleButtons[std::size_t(i)]);
        *buttons[std::size_t(i)] = button;
    }
    connect(BoldButton, &QPushButton::clicked, this, &WorksheetEditor::BoldButton_Click);
    connect(ItalicButton, &QPushButton::clicked, this, &WorksheetEditor::ItalicButton_Click);
    connect(UnderlineButton, &QPushButton::clicked, this, &WorksheetEditor::UnderlineButton_Click);

    cmbFontName = makeList(this, "cmbFontName");
    cmbFontColor = makeList(this, "cmbFontColor");
    cmbFontSize = makeList(this, "cmbFontSize");
    place(cmbFontName, Row.fontName);
    place(cmbFontColor, Row.fontColor);
    place(cmbFontSize, Row.fontSize);
    // The filter on each list's text field is what lets eventFilter drop Return there.
    for (QComboBox* list : {cmbFontName, cmbFontColor, cmbFontSize})
        list->lineEdit()->installEventFilter(this);
    // Only an entry chosen from the drop-down applies anything.
    connect(cmbFontName, &QComboBox::activated, this, &WorksheetEditor::cmbFontName_Click);
    connect(cmbFontSize, &QComboBox::activated, this, &WorksheetEditor::cmbFontSize_Click);
    connect(cmbFontColor, &QComboBox::activated, this, &WorksheetEditor::cmbFontColor_Click);
    for (QWidget* w : {static_cast<QWidget*>(BoldButton), static_cast<QWidget*>(ItalicButton),
                       static_cast<QWidget*>(UnderlineButton), static_cast<QWidget*>(cmbFontName),
                       static_cast<QWidget*>(cmbFontColor), static_cast<QWidget*>(cmbFontSize)})
        w->raise(); // they stand on the toolbar
}

void WorksheetEditor::buildMenus() {
    QMenuBar* bar = Window->menuBar();
    Go = bar->addMenu(QStringLiteral("Go"));
    Go->setObjectName(QStringLiteral("Go"));
    // QZBack is created only on rows that ask for it and stays null otherwise.
    if (Row.backToQuizOptions) {
        QZBack = Go->addAction(QStringLiteral("Back to Quiz Options"));
        QZBack->setObjectName(QStringLiteral("QZBack"));
        connect(QZBack, &QAction::triggered, this, &WorksheetEditor::QZBack_Click);
    }
    Back = Go->addAction(QStringLiteral("Back to Main Screen"));
    Back->setObjectName(QStringLiteral("Back"));
    Quit = Go->addAction(QStringLiteral("Quit"));
    Quit->setObjectName(QStringLiteral("Quit"));
    Help = bar->addMenu(QStringLiteral("Help"));
    Help->setObjectName(QStringLiteral("Help"));
    About = Help->addAction(QString::fromLatin1(Row.aboutCaption));
    About->setObjectName(QStringLiteral("About"));
    connect(Back, &QAction::triggered, this, &WorksheetEditor::Back_Click);
    connect(Quit, &QAction::triggered, this, &WorksheetEditor::Quit_Click);
    // On other rows About still appears in the menu but is connected to nothing.
    if (Row.aboutShowsAboutForm)
        connect(About, &QAction::triggered, this, &WorksheetEditor::About_Click);
}

void WorksheetEditor::place(QWidget* widget, const TwipsRect& rect) {
    Twips::place(widget, rect);
}

RichTextDocument* WorksheetEditor::answerDocument() const {
    return AnswerBox1 ? AnswerBox1 : AnswerBox;
}

QAction* WorksheetEditor::toolbarButton(int index) const {
    const QList<QAction*> actions = Toolbar1->actions();
    // Indices count from 1, and 0 or anything past the last action gives null; for example,
    // toolbarButton(4) returns actions[3], which is QuickWord.
    return index >= 1 && index <= actions.size() ? actions[index - 1] : nullptr;
}

bool WorksheetEditor::eventFilter(QObject* watched, QEvent* event) {
    // The resize is not consumed; the event still goes on to the base filter below.
    if (watched == Window && event->type() == QEvent::Resize)
        Form_Resize();
    // Return in a list's text field would choose the entry it names; typed text applies nothing.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key press; other keys pass through.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Set-up steps

void WorksheetEditor::PrepareEditorWindow() {
    Twips::centre(Window);
    Pictures::setBackground(Window, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    RichTextDocument* answer = answerDocument();
    // TakeLeftTop moves the key to QuizBox's corner and keeps its own size; TakeAllAndHide also
    // takes QuizBox's size and hides the key; Leave keeps the designed geometry.
    switch (Row.answerPlacement) {
    case EditorRow::AnswerPlacement::TakeLeftTop:
        answer->SetLeft(QuizBox->Left());
        answer->SetTop(QuizBox->Top());
        break;
    case EditorRow::AnswerPlacement::TakeAllAndHide:
        answer->SetLeft(QuizBox->Left());
        answer->SetTop(QuizBox->Top());
        answer->SetHeight(QuizBox->Height());
        answer->SetWidth(QuizBox->Width());
        answer->hide();
        break;
    case EditorRow::AnswerPlacement::Leave:
        break;
    }
}

void WorksheetEditor::WriteNameDateLine() {
    // Example: with 10 spaces the line is 4 + 29 + 10 + 4 + 15 = 62 characters, and the newlines
    // on both sides set it on a line of its own at the caret.
    const QString line = QStringLiteral("Name") + QString(29, QLatin1Char('_')) +
                         QString(Row.nameDateSpaces, QLatin1Char(' ')) + QStringLiteral("Date") +
                         QString(15, QLatin1Char('_'));
    QuizBox->SetSelText(QLatin1Char('\n') + line + QLatin1Char('\n'));
}

void WorksheetEditor::FinishEditorSetup() {
    // Otherwise QuickWord stays disabled, as buildToolbar left it.
    if (Module1.QuickWordOn)
        toolbarButton(4)->setEnabled(true);
    // A reopened worksheet has no answer key to show.
    reopened_ = Row.offersReopenedWorksheet && Module1.ActivityKind == ActivityKindValue::OpenSaved;
    reopenedFile_ = reopened_ ? Module1.SavedWorksheetName : QString();
    fileName_ = reopened_ ? WorksheetFiles::nameOf(reopenedFile_) : QString();
    if (reopened_ && viewButton_)
        viewButton_->setEnabled(false);
    // FillFontCombos applies its first entries to QuizBox, which is why it runs before
    // forgetComposition clears those edits from the undo history.
    FillFontCombos();
    // The lists follow the caret's new place; a caret already there raises no notification.
    const int target = std::min(1, int(QuizBox->Text().size()));
    const bool alreadyThere = QuizBox->SelLength() == 0 && QuizBox->SelStart() == target;
    QuizBox->SetSelStart(1);
    if (alreadyThere)
        SyncFontCombos();
    // The key was written up to its end; "Key" shows it from its heading, as the worksheet is shown.
    answerDocument()->SetSelStart(0);
    // This changes only the field's text; nothing is applied.
    cmbFontColor->setEditText(QStringLiteral("Black"));
    // Maximising resizes the window, and the resulting Resize event sizes the documents through
    // Form_Resize.
    Window->showMaximized();
    // Runs last, so every set-up edit, including the font and colour FillFontCombos applied, falls
    // outside the undo history.
    forgetComposition();
}

void WorksheetEditor::forgetComposition() {
    for (RichTextDocument* document : {QuizBox, answerDocument()})
        document->document()->clearUndoRedoStacks();
}

void WorksheetEditor::FillFontCombos() {
    for (const ColorEntry& entry : kColors)
        cmbFontColor->addItem(QString::fromLatin1(entry.name));
    // Black, at index 0, is applied to QuizBox at once.
    cmbFontColor->setCurrentIndex(0);
    cmbFontColor_Click();

    addSorted(cmbFontName, QFontDatabase::families());
    // If there are no font families, no font is applied.
    if (cmbFontName->count() > 0) {
        cmbFontName->setCurrentIndex(0);
        cmbFontName_Click();
    }
    // Only the field's text changes; the family actually applied is the first one in sorted order.
    cmbFontName->setEditText(QStringLiteral("Courier New"));

    QStringList sizes;
    // Sizes go up in steps of two to 72; for example, a smallest size of 8 gives "8" to "72",
    // which sort as text as "10", "12", … "8", so index 1 applies 12.
    for (int size = Row.smallestFontSize; size <= kLargestFontSize; size += 2)
        sizes << QString::number(size);
    addSorted(cmbFontSize, sizes);
    cmbFontSize->setCurrentIndex(1);
    cmbFontSize_Click();
}

void WorksheetEditor::Form_Resize() {
    // The toolbar is made at least as wide as the window, so it spans the window even before the
    // central widget follows.
    Toolbar1->setGeometry(0, 0, std::max(width(), Window->width()), Twips::toPixels(kToolbarHeight));
    ResizeBoxes();
}

void WorksheetEditor::ResizeBoxes() {
    // The window's outer size, as the margins of the table reckon with it.
    const QRect frame = Window->frameGeometry();
    const int height = Twips::fromPixels(frame.height());
    const int width = Twips::fromPixels(frame.width());
    // A frame of 2000 twips high or less, or 1000 twips wide or less, leaves the documents as they
    // are.
    if (!(height > 2000 && width > 1000))
        return;
    // Example: a 12000 × 9000 twip frame with an 870 twip toolbar and a 600 margin gives QuizBox a
    // height of 7530 and a width of 11950.
    QuizBox->SetHeight(height - Twips::fromPixels(Toolbar1->height()) - Row.resizeMargin);
    QuizBox->SetWidth(width - 50);
    if (!Row.resizeAnswer)
        return;
    RichTextDocument* answer = answerDocument();
    answer->SetHeight(QuizBox->Height());
    answer->SetWidth(QuizBox->Width());
    // Only TakeAllAndHide also makes the key follow QuizBox's position.
    if (Row.answerPlacement == EditorRow::AnswerPlacement::TakeAllAndHide) {
        answer->SetTop(QuizBox->Top());
        answer->SetLeft(QuizBox->Left());
    }
}

void WorksheetEditor::SyncFontCombos() {
    // Each list changes only when QuizBox reports a value; with none, the list keeps its text.
    if (const auto size = QuizBox->SelFontSize())
        cmbFontSize->setEditText(QString::number(*size));
    if (const auto name = QuizBox->SelFontName())
        cmbFontName->setEditText(*name);
    const auto color = QuizBox->SelColor();
    if (!color)
        return;
    // Black (0) leaves the colour list with no entry chosen and empty text, so ApplyFontColor
    // applies nothing until an entry is picked.
    if (*color == 0) {
        cmbFontColor->setCurrentIndex(-1);
        cmbFontColor->setEditText(QString());
        return;
    }
    // A colour not in kColors leaves the list as it was; a listed colour is chosen and applied
    // again to the selection, which also returns focus to QuizBox.
    for (const ColorEntry& entry : kColors) {
        if (entry.bgr != *color || entry.bgr == 0)
            continue;
        // Before FillFontCombos the list has no entries yet; then there is nothing to choose.
        const int index = cmbFontColor->findText(QString::fromLatin1(entry.name));
        if (index < 0)
            return;
        cmbFontColor->setCurrentIndex(index);
        ApplyFontColor();
        return;
    }
}

// --- Lists and style buttons

void WorksheetEditor::cmbFontName_Click() {
    ApplyFontName();
}
void WorksheetEditor::cmbFontSize_Click() {
    ApplyFontSize();
}
void WorksheetEditor::cmbFontColor_Click() {
    ApplyFontColor();
}
void WorksheetEditor::BoldButton_Click() {
    ToggleBold();
}
void WorksheetEditor::ItalicButton_Click() {
    ToggleItalic();
}
void WorksheetEditor::UnderlineButton_Click() {
    ToggleUnderline();
}
void WorksheetEditor::QuizBox_SelChange() {
    SyncFontCombos();
}

void WorksheetEditor::ApplyFontName() {
    QuizBox->SetSelFontName(cmbFontName->currentText());
    QuizBox->SetFocus();
}

void WorksheetEditor::ApplyFontSize() {
    QuizBox->SetSelFontSize(cmbFontSize->currentText());
    QuizBox->SetFocus();
}

void WorksheetEditor::ApplyFontColor() {
    Window->show();
    const int index = cmbFontColor->currentIndex();
    // An index of -1, as SyncFontCombos leaves for black, or one beyond kColors applies nothing.
    if (index >= 0 && index < int(std::size(kColors)))
        QuizBox->SetSelColor(kColors[index].bgr);
    QuizBox->SetFocus();
}

void WorksheetEditor::ToggleBold() {
    // Only a reported true turns bold off; any other value turns it on.
    QuizBox->SetSelBold(QuizBox->SelBold() != true);
}

void WorksheetEditor::ToggleItalic() {
    QuizBox->SetSelItalic(QuizBox->SelItalic() != true);
}

void WorksheetEditor::ToggleUnderline() {
    QuizBox->SetSelUnderline(QuizBox->SelUnderline() != true);
}

void WorksheetEditor::showAnswerKey(bool shown) {
    RichTextDocument* inView = shown ? answerDocument() : QuizBox;
    RichTextDocument* away = shown ? QuizBox : answerDocument();
    // The document coming into view takes the keyboard focus before the other goes: an editable text that
    // is hidden with the focus would keep it, and what the teacher types next would go into it unseen.
    const bool switching = inView->isHidden();
    inView->setVisible(true);
    if (switching)
        inView->SetFocus();
    away->setVisible(false);
    // The style controls are enabled exactly when the worksheet is in view.
    for (QWidget* w : {static_cast<QWidget*>(BoldButton), static_cast<QWidget*>(ItalicButton),
                       static_cast<QWidget*>(UnderlineButton), static_cast<QWidget*>(cmbFontName),
                       static_cast<QWidget*>(cmbFontColor), static_cast<QWidget*>(cmbFontSize)})
        w->setEnabled(!shown);
}

// --- Menus

void WorksheetEditor::Back_Click() {
    // The main window is shown before this one unloads, so a window is always open.
    Forms::show<Title>();
    Forms::unload(Window);
}

void WorksheetEditor::QZBack_Click() {
    // Never leave the teacher without a window: without the options window, the main window.
    if (ShowQuizOptions)
        ShowQuizOptions();
    else
        Forms::show<Title>();
    Forms::unload(Window);
}

void WorksheetEditor::Quit_Click() {
    EndProgram();
}

void WorksheetEditor::About_Click() {
    Forms::show<AboutForm>();
}
