#pragma once

#include <QScrollBar>

// A vertical scroll bar used as a spin control: its top end is the largest value, so the upper arrow raises
// the value by a step and the lower arrow lowers it. Qt puts the smallest value at the top and does not
// swap the arrows when the bar is drawn upside down, so the bar runs over the negated range inside.
class SpinScrollBar : public QScrollBar {
    Q_OBJECT
public:
    SpinScrollBar(int smallest, int largest, int start, QWidget* parent = nullptr);

    int Value() const { return -value(); }

signals:
    // After every change of the value, by the arrows, the track, the wheel or the keys.
    void Change();
};
