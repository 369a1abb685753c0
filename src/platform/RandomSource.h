#pragma once

#include <cstdint>
#include <random>

// The program's one pseudo-random source. Seeded once from the system and the clock; Randomize() only stirs
// the clock into the running state, so reseeding before every question never makes draws repeat. Tests
// give it a fixed seed, after which Randomize() does nothing and every run draws the same.
class RandomSource {
public:
    RandomSource();

    // Uniform in [0, 1), never 1.0, so Int(Rnd() * n) + 1 stays within 1..n.
    double Rnd();
    void Randomize();
    // Int(Rnd() * n) + 1: uniform in 1..n (n >= 1).
    int draw(int n);

    void setSeed(std::uint64_t seed);
    bool isSeeded() const { return seeded_; }

    // The instance the windows use.
    static RandomSource& global();

private:
    std::mt19937_64 engine_;
    bool seeded_ = false;
};

inline double Rnd() {
    return RandomSource::global().Rnd();
}
inline void Randomize() {
    RandomSource::global().Randomize();
}
