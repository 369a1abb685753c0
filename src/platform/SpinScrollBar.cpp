#include "platform/SpinScrollBar.h"

SpinScrollBar::SpinScrollBar(int smallest, int largest, int start, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setRange(-largest, -smallest);
    setSingleStep(1);
    setPageStep(1);
    setValue(-start);
    // The wheel turned up counts up, as the upper arrow does.
    setInvertedControls(true);
    connect(this, &QScrollBar::valueChanged, this, &SpinScrollBar::Change);
}
