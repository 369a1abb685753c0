#pragma once

#include <QStringList>

// The order of a sorted list box: alphabetical in the user's locale without regard to case; entries equal
// but for case keep one fixed order.
QStringList sortedAsListBox(QStringList entries);
