#include "Waits.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace Waits {

bool forTicks(QTimer* timer, int count) {
    const QPointer<QTimer> watched(timer);
    int seen = 0;
    // Connected after the timer's own handlers, so a counted tick has run them.
    const QMetaObject::Connection counting =
        watched ? QObject::connect(timer, &QTimer::timeout, [&seen] { ++seen; }) : QMetaObject::Connection();
    const bool done =
        QTest::qWaitFor([&] { return seen >= count || !watched || !watched->isActive(); }, kDeadline);
    if (watched)
        QObject::disconnect(counting);
    return done;
}

void dueEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Waits
