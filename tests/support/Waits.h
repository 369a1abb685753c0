#pragma once

class QTimer;

// How long a test waits for an event it needs (a window shown or gone, a dialog answered, a timer chain
// finished). A wait ends as soon as its event comes, so the deadline costs nothing when all is well; it is a
// minute so that a machine several times slower than a developer's, running sanitizers and other builds,
// still sees every event in time.
namespace Waits {

inline constexpr int kDeadline = 60000;

// Waits until `timer` has timed out `count` more times, so that whatever its ticks would do has been done:
// the event a test needs before it checks that something did not happen. A timer that stops or goes away
// meanwhile has no tick left to come. False only when the deadline passed first.
bool forTicks(QTimer* timer, int count);

// Runs what is already due: posted events, timers of 0 ms (such as the check that ends the program once no
// window is left) and the deletion of unloaded windows.
void dueEvents();

} // namespace Waits
