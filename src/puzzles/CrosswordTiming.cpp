/*
 * Keeps the crossword's timer intervals in one shared set, made on first use.
 */
#include "puzzles/CrosswordTiming.h"

namespace CrosswordTiming {

Intervals& intervals() {
    static Intervals values;
    return values;
}

} // namespace CrosswordTiming
