#pragma once

#include <QGroupBox>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

// The foreign-character palette: a scroll bar over the codes 191 to 255 of the 8-bit code page, the chosen
// letter shown large, and the buttons "Add to word" (FLButton index 0) and "Add to definition" (index 1).
// FLForm and AddWord both carry one; each decides where the letter goes.
class ForeignPalette : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kFirstCode = 191;
    static constexpr int kLastCode = 255;

    explicit ForeignPalette(QWidget* parent = nullptr);

    QScrollBar* LScroll = nullptr;
    QLabel* CharLabel = nullptr; // "A" until the scroll bar first moves
    std::array<QPushButton*, 2> FLButton{};

    // The letter shown in CharLabel.
    QString Letter() const;

signals:
    void FLButton_Click(int Index);

public slots:
    void LScroll_Change();

private:
    void ShowPaletteChar();
};
