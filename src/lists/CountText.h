#pragma once

#include <QString>

// A count as the labels show it: a non-negative number gets one leading blank where a minus sign would
// stand, so "Total words marked: " followed by CountText(3) reads "Total words marked:  3".
inline QString CountText(int n) {
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}
