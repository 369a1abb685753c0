#pragma once

// How long a test waits for an event it needs (a window shown or gone, a dialog answered, a timer chain
// finished). A wait ends as soon as its event comes, so the deadline costs nothing when all is well; it is a
// minute so that a machine several times slower than a developer's, running sanitizers and other builds,
// still sees every event in time.
namespace Waits {
inline constexpr int kDeadline = 60000;
} // namespace Waits
