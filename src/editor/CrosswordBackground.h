#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

// The crossword's grid pages (CrossWordFill, CrossWord, NewCross1) take their background picture from the
// clip-art chooser, which the result window's "Choose picture..." opens. The chooser knows nothing of those
// windows: whoever holds the pages attaches a receiver here while they are loaded (each page for itself, or
// the result window once for all three), and the chooser hands the chosen picture to the receivers.
//
// A receiver is attached for as long as its owner lives, or until it is detached; the chooser closes without
// inserting anything when the last receiver goes away while it is open (the pages were unloaded by a remake,
// the assembly or the end of the program).
class CrosswordBackground : public QObject {
    Q_OBJECT
public:
    struct Picture {
        QString path; // the file as chosen, for a page that wants to show where its picture came from
        QImage image; // already loaded and never null: a receiver only puts it into its CrossImage
    };

    // Puts the picture into the page's (or pages') CrossImage; false when it could not. The chooser then
    // shows its error message; pages that took the picture before keep it.
    using Receiver = std::function<bool(const Picture& picture)>;

    // Attaching again for the same owner replaces its receiver and keeps its place in the order.
    static void attach(QObject* owner, Receiver receiver);
    static void detach(QObject* owner);
    static bool attached();

    // Hands `picture` to every receiver in the order they were first attached, stopping at the first that
    // fails; false then, and false when none is attached.
    static bool hand(const Picture& picture);

    // Emits detached() whenever a receiver goes away.
    static CrosswordBackground& notifier();

signals:
    void detached();

private:
    CrosswordBackground() = default;
};
