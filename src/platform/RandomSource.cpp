#include "platform/RandomSource.h"

#include <chrono>

namespace {
std::uint64_t clockTicks() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

RandomSource::RandomSource() {
    std::random_device device;
    std::seed_seq seq{device(), device(), static_cast<unsigned>(clockTicks()),
                      static_cast<unsigned>(clockTicks() >> 32)};
    engine_.seed(seq);
}

double RandomSource::Rnd() {
    // 53 random bits scaled into [0, 1): exact in a double and never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RandomSource::Randomize() {
    if (seeded_)
        return;
    // The clock moves the running sequence on by a few draws: as unpredictable as a reseed, and cheap
    // enough for a call before every draw (a reseed rebuilds the engine's whole state).
    engine_.discard(1 + clockTicks() % 16);
}

int RandomSource::draw(int n) {
    return static_cast<int>(Rnd() * n) + 1;
}

void RandomSource::setSeed(std::uint64_t seed) {
    engine_.seed(seed);
    seeded_ = true;
}

RandomSource& RandomSource::global() {
    static RandomSource source;
    return source;
}
