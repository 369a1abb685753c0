#pragma once

// The intervals of the crossword's timers, in milliseconds. The grid pictures are rendered from the pages
// themselves, so the assembly only waits for a page to be shown and laid out, not for the screen to be
// painted and copied; tests and the benchmark may shorten every interval further.
namespace CrosswordTiming {

struct Intervals {
    int resultTick = 1000;   // the result window: closing the progress window after a build
    int remakeTick = 100;    // the progress window: the remake
    int captureTick = 100;   // a grid page, from its timer's start to the picture
    int handOverTick = 50;   // a grid page, from the picture to the hand-over to the worksheet
    int worksheetTick = 100; // the crossword worksheet's passes
    int exposeWait = 2000;   // the longest a build waits for the progress window to be painted on the screen
};

Intervals& intervals();

} // namespace CrosswordTiming
