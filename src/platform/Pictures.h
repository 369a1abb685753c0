#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// Pictures from the program folder. A missing or unreadable picture shows no picture and no error.
namespace Pictures {

// Paints `path` as the window's background, tiled from the top left as the picture stands, behind its
// controls; the window's colours stay as they are, so toolbars and menu bars keep theirs. Replaces a
// picture set before.
bool setBackground(QWidget* window, const QString& path);

// Shows `path` in a picture control; the control is cleared when the picture cannot be loaded.
bool show(QLabel* image, const QString& path);

// Reads a picture file of any kind the platform reads, recognised by its content rather than its name. A
// picture whose header gives more than `maxSide` pixels a side or `maxPixels` in all is refused before it
// is decoded. With `fitInto` valid, a larger picture comes scaled down into it, keeping its proportions.
// A null image when the file cannot be read as a picture.
QImage read(const QString& path, int maxSide, qint64 maxPixels, QSize fitInto = {});

} // namespace Pictures
