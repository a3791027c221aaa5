// The engine's uniform random generator and the general-purpose generator beside it. Game code draws
// through the engine service (Engine::Current().Service<Random>()); both generators take their numbers
// from an IRandomSource, which tests replace with a seeded or a scripted one, so no test depends on
// the time-based default seed. Integer ranges exclude their top and give the bottom when empty; the
// engine's real range includes both ends. Main thread only, unsynchronised, like the engine's.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

namespace platform {

class Engine;

// Where the numbers come from. Callers guarantee min < maxExclusive for NextInt (the generators below
// handle empty ranges before asking); NextFloat takes its ends in either order.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [min, maxExclusive).
    virtual std::int64_t NextInt(std::int64_t min, std::int64_t maxExclusive) = 0;
    // Uniform between min and max, both ends included.
    virtual float NextFloat(float min, float max) = 0;
    // Uniform in [0, 1).
    virtual double NextDouble() = 0;
};

// A reproducible source: the same seed gives the same numbers (a 64-bit Mersenne Twister mapped to
// ranges by our own code, not by the standard library's distributions, which vary between libraries).
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
    // Seeded from the clock and the device's entropy, as the engine does at start.
    static std::shared_ptr<SeededRandomSource> FromTime();

    std::int64_t NextInt(std::int64_t min, std::int64_t maxExclusive) override;
    float NextFloat(float min, float max) override;
    double NextDouble() override;

private:
    std::uint64_t Below(std::uint64_t bound);
    std::mt19937_64 engine_;
};

// Gives back exactly the values a test queued, in order. A draw whose queued value is of the other
// kind or outside the asked range, or a draw after the script ran out, throws std::logic_error naming
// the draw, so a test never silently draws something it did not mean.
class ScriptedRandomSource final : public IRandomSource {
public:
    ScriptedRandomSource& QueueInt(std::int64_t value);
    ScriptedRandomSource& QueueInts(std::initializer_list<std::int64_t> values);
    // For NextFloat and NextDouble.
    ScriptedRandomSource& QueueReal(double value);
    std::size_t Remaining() const { return script_.size(); }

    std::int64_t NextInt(std::int64_t min, std::int64_t maxExclusive) override;
    float NextFloat(float min, float max) override;
    double NextDouble() override;

private:
    struct Entry {
        bool isInt;
        std::int64_t i;
        double r;
    };
    Entry Pop(bool wantInt, const std::string& draw);
    std::deque<Entry> script_;
};

// The engine's generator (an engine service).
class Random {
public:
    // The engine's own: seeded from the time.
    explicit Random(Engine& engine);
    explicit Random(std::shared_ptr<IRandomSource> source);

    // Uniform in [min, maxExclusive); min when maxExclusive <= min, without drawing.
    int Range(int min, int maxExclusive);
    // The same rule over 64-bit bounds, for totals that outgrow the engine's 32-bit range.
    std::int64_t RangeInt64(std::int64_t min, std::int64_t maxExclusive);
    // Uniform between min and max, both included (either order).
    float Range(float min, float max);
    // Uniform in [0, 1], both included.
    float value();

    void SetSource(std::shared_ptr<IRandomSource> source);

private:
    std::shared_ptr<IRandomSource> source_;
};

// The platform's general-purpose generator: Next excludes its top and gives the bottom when the range
// is empty (a top below the bottom is refused with std::out_of_range); NextDouble is in [0, 1).
class SystemRandom {
public:
    // Seeded from the time, as the platform's default.
    SystemRandom();
    explicit SystemRandom(std::shared_ptr<IRandomSource> source);

    int Next(int minValue, int maxValue);
    std::int64_t NextInt64(std::int64_t minValue, std::int64_t maxValue);
    double NextDouble();

    // Returns the source it replaced, so a test can put it back.
    std::shared_ptr<IRandomSource> SetSource(std::shared_ptr<IRandomSource> source);

private:
    std::shared_ptr<IRandomSource> source_;
};

}  // namespace platform
