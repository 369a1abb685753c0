#pragma once

#include <QLabel>

// A label that reports clicks, for the texts beside option buttons and check boxes, which select or toggle
// their button when clicked.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
