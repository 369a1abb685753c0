/*
 * Lets the user scroll through the codes kFirstCode to kLastCode and shows large the character
 * each code decodes to in the 8-bit code page. The two buttons only emit FLButton_Click with their
 * own index. The window that hosts the palette reads Letter() and decides where the letter goes.
 */
#include "lists/ForeignPalette.h"

#include "platform/TextCodec.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

ForeignPalette::ForeignPalette(QWidget* parent)
    : QGroupBox(QStringLiteral("Foreign Language Characters"), parent) {
    setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QGridLayout(this);
    LScroll = new QScrollBar(Qt::Horizontal, this);
    LScroll->setObjectName(QStringLiteral("LScroll"));
    LScroll->setRange(kFirstCode, kLastCode);
    // valueChanged is connected only afterwards, so setting the start value does not reach
    // ShowPaletteChar, and CharLabel keeps its "A".
    LScroll->setValue(kFirstCode);
    LScroll->setPageStep(8);
    layout->addWidget(LScroll, 0, 0, 1, 2);
    CharLabel = new QLabel(QStringLiteral("A"), this);
    CharLabel->setObjectName(QStringLiteral("CharLabel"));
    QFont big = CharLabel->font();
    big.setPointSize(28);
    big.setBold(true);
    CharLabel->setFont(big);
    CharLabel->setAlignment(Qt::AlignCenter);
    CharLabel->setMinimumHeight(56);
    layout->addWidget(CharLabel, 1, 0, 1, 2);
    const char* const captions[2] = {"Add to word", "Add to definition"};
    for (int i = 0; i < 2; ++i) {
        FLButton[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        FLButton[i]->setObjectName(QStringLiteral("FLButton_%1").arg(i));
        layout->addWidget(FLButton[i], 2, i);
        // i is captured by value, so each button reports its own index.
        connect(FLButton[i], &QPushButton::clicked, this, [this, i] { emit FLButton_Click(i); });
    }
    connect(LScroll, &QScrollBar::valueChanged, this, &ForeignPalette::LScroll_Change);
}

QString ForeignPalette::Letter() const {
    return CharLabel->text();
}

void ForeignPalette::LScroll_Change() {
    ShowPaletteChar();
}

void ForeignPalette::ShowPaletteChar() {
    // The scroll value, 191 to 255, fits in one byte; that byte is decoded by Cp1252::decode into
    // the letter shown.
    CharLabel->setText(Cp1252::decode(QByteArray(1, static_cast<char>(LScroll->value()))));
}
