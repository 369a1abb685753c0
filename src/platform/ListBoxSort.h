#pragma once

#include <QStringList>

// The order of a sorted list box: alphabetical in the user's locale without regard to case; entries equal
// but for case keep one fixed order. Where no language is set for sorting (the C or POSIX locale), the
// common alphabet of all languages: accented letters stand with their base letter.
QStringList sortedAsListBox(QStringList entries);
