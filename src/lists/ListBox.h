#pragma once

#include <QListWidget>
#include <functional>

// A list box that reports a double-click anywhere in it, on a row or not, once the list has handled the
// clicks (so the row under the mouse is already selected).
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);
    std::function<void()> onDoubleClick;

    // The selected row, or -1 when no row is selected.
    int selectedRow() const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
