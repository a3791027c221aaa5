// The engine's uniform random generator and the general-purpose generator beside it. Game code draws
// through the engine service (Engine::Current().Service<Random>()); both generators take their numbers
// from an IRandomSource, which tests replace with a seeded or a scripted one, so no test depends on
// the time-based default seed. Integer ranges exclude their top and give the bottom when empty; the
// engine's real range includes both ends. Main thread only, unsynchronised, like the engine's.
#pragma once

#include <cstdint>
#include <deque>
#include <cmath>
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

// A reproducible source: the same seed gives the same numbers. xoshiro256** seeded through
// SplitMix64, mapped to ranges by our own code (not by the standard library's distributions, which
// vary between libraries): integers by Lemire's multiply-and-reject, exactly uniform with no modulo
// bias and, for the slot engine's small ranges, almost never a second draw. Inline, because the slot
// engine draws one integer per cell and the engine's Random calls it without a virtual call.
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) {
        for (auto& word : state_) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }
    // Seeded from the clock and the device's entropy, as the engine does at start.
    static std::shared_ptr<SeededRandomSource> FromTime();

    std::int64_t NextInt(std::int64_t min, std::int64_t maxExclusive) override { return Int(min, maxExclusive); }
    float NextFloat(float min, float max) override { return Float(min, max); }
    double NextDouble() override { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    // The (2^64 mod bound) low words that Lemire's method rejects for a bound >= 1: a caller that
    // draws from one bound many times works it out once (a division) and passes it to Run::Below.
    static constexpr std::uint64_t RejectionThreshold(std::uint64_t bound) { return (0 - bound) % bound; }

    // The same draws, callable without the virtual call.
    std::int64_t Int(std::int64_t min, std::int64_t maxExclusive) {
        const auto span = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(min);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Below(span));
    }
    float Float(float min, float max) { return std::lerp(min, max, Unit()); }
    // Float(0, 1) without the lerp: lerp(0, 1, t) is t exactly for every t in [0, 1].
    float Unit() {
        // 2^24 + 1 equally likely steps, so both 0 and 1 are reachable exactly.
        constexpr std::uint64_t kSteps = std::uint64_t{1} << 24;
        constexpr std::uint64_t kThreshold = RejectionThreshold(kSteps + 1);
        return static_cast<float>(Below(state_, kSteps + 1, kThreshold)) * (1.0f / static_cast<float>(kSteps));
    }

    // count integers of Int(min, maxExclusive) into out: the numbers count calls of Int would give,
    // with the state kept in registers meanwhile (a slot reel's rows are drawn this way).
    void Ints(std::int64_t min, std::int64_t maxExclusive, std::int64_t* out, std::size_t count) {
        const auto span = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(min);
        std::uint64_t state[4] = {state_[0], state_[1], state_[2], state_[3]};
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Below(state, span));
        for (int i = 0; i < 4; ++i) state_[i] = state[i];
    }

    // The generator's next 64 bits.
    std::uint64_t Next() { return Step(state_); }

    // Draws with the state copied into locals, so that a loop of draws (a slot screen's cells) keeps
    // it in registers rather than storing it after every number; the state goes back to the source
    // when the run ends. The same numbers in the same order as the source's own draws; the source
    // must not be drawn from directly while a run of it is open.
    class Run {
    public:
        explicit Run(SeededRandomSource& source)
            : source_(source), state_{source.state_[0], source.state_[1], source.state_[2], source.state_[3]} {}
        ~Run() {
            for (int i = 0; i < 4; ++i) source_.state_[i] = state_[i];
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        // Uniform in [0, bound), bound >= 1: Int(0, bound).
        std::uint64_t Below(std::uint64_t bound) { return SeededRandomSource::Below(state_, bound); }
        // The same with the bound's RejectionThreshold worked out beforehand.
        std::uint64_t Below(std::uint64_t bound, std::uint64_t threshold) {
            return SeededRandomSource::Below(state_, bound, threshold);
        }
        // Count numbers uniform in [0, base) from one draw, into out: the base-`base` digits, most
        // significant first, of Below(bound) for bound = base^Count (Lemire's method, exactly
        // uniform, so every digit is uniform and independent of the others). Each digit is the high
        // word of the last product's low word times the base, so no division is made; the last low
        // word is the low word of x * bound, which the rejection tests as Below does.
        template <std::size_t Count>
        [[gnu::always_inline]] void Digits(std::uint64_t base, std::uint64_t bound, std::uint64_t (&out)[Count]) {
            Digits(base, bound, out, Count);
        }
        // The same for count digits (base^count = bound, which fits in 64 bits).
        [[gnu::always_inline]] void Digits(std::uint64_t base, std::uint64_t bound, std::uint64_t* out,
                                           std::size_t count) {
            std::uint64_t low = DigitsOf(Step(state_), base, out, count);
            if (low < bound) [[unlikely]] {
                const std::uint64_t threshold = (0 - bound) % bound;
                while (low < threshold) low = DigitsOf(Step(state_), base, out, count);
            }
        }

    private:
        [[gnu::always_inline]] static std::uint64_t DigitsOf(std::uint64_t low, std::uint64_t base, std::uint64_t* out,
                                                             std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const Wide product = static_cast<Wide>(low) * base;
                out[i] = static_cast<std::uint64_t>(product >> 64);
                low = static_cast<std::uint64_t>(product);
            }
            return low;
        }

        SeededRandomSource& source_;
        std::uint64_t state_[4];
    };

private:
    __extension__ typedef unsigned __int128 Wide;
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t Step(std::uint64_t (&state)[4]) {
        const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = Rotl(state[3], 45);
        return result;
    }
    // Uniform in [0, bound), bound >= 1: the high word of x * bound, drawing again while the low word
    // falls in the (2^64 mod bound) values that would favour some results.
    static std::uint64_t Below(std::uint64_t (&state)[4], std::uint64_t bound) {
        Wide product = static_cast<Wide>(Step(state)) * bound;
        auto low = static_cast<std::uint64_t>(product);
        if (low < bound) [[unlikely]] {
            const std::uint64_t threshold = (0 - bound) % bound;
            while (low < threshold) {
                product = static_cast<Wide>(Step(state)) * bound;
                low = static_cast<std::uint64_t>(product);
            }
        }
        return static_cast<std::uint64_t>(product >> 64);
    }
    // The same given RejectionThreshold(bound): a low word below it is below the bound too, so this
    // rejects exactly the draws the test above rejects.
    static std::uint64_t Below(std::uint64_t (&state)[4], std::uint64_t bound, std::uint64_t threshold) {
        Wide product = static_cast<Wide>(Step(state)) * bound;
        if (static_cast<std::uint64_t>(product) < threshold) [[unlikely]] {
            do product = static_cast<Wide>(Step(state)) * bound;
            while (static_cast<std::uint64_t>(product) < threshold);
        }
        return static_cast<std::uint64_t>(product >> 64);
    }
    std::uint64_t Below(std::uint64_t bound) { return Below(state_, bound); }
    std::uint64_t state_[4];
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

// Knuth's subtractive generator in its classic seeded form (55 words, lags 55 and 24, modulus
// 2^31 - 1): the same seed gives the same numbers on every platform and run, which features rely on to
// lay things out alike for one player everywhere. A negative seed counts as its magnitude (the lowest
// int32 as the highest), and its integers wrap around as 32-bit ones. NextDouble is a word divided
// by 2^31 - 1, in [0, 1).
class SubtractiveRandomSource final : public IRandomSource {
public:
    explicit SubtractiveRandomSource(std::int32_t seed);

    std::int64_t NextInt(std::int64_t min, std::int64_t maxExclusive) override;
    float NextFloat(float min, float max) override;
    double NextDouble() override;
    // The next word, in [0, 2^31 - 1).
    std::int32_t NextWord();

private:
    std::int32_t seeds_[56] = {};
    int next_ = 0;
    int nextP_ = 21;
};

// The engine's generator (an engine service).
class Random {
public:
    // The engine's own: seeded from the time.
    explicit Random(Engine& engine);
    explicit Random(std::shared_ptr<IRandomSource> source);

    // Uniform in [min, maxExclusive); min when maxExclusive <= min, without drawing.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return static_cast<int>(seeded_ ? seeded_->Int(min, maxExclusive) : source_->NextInt(min, maxExclusive));
    }
    // The same rule over 64-bit bounds, for totals that outgrow the engine's 32-bit range.
    std::int64_t RangeInt64(std::int64_t min, std::int64_t maxExclusive) {
        if (maxExclusive <= min) return min;
        return seeded_ ? seeded_->Int(min, maxExclusive) : source_->NextInt(min, maxExclusive);
    }
    // count draws of RangeInt64(min, maxExclusive) into out, in order.
    void RangeInt64s(std::int64_t min, std::int64_t maxExclusive, std::int64_t* out, std::size_t count) {
        if (maxExclusive <= min) {
            for (std::size_t i = 0; i < count; ++i) out[i] = min;
        } else if (seeded_) {
            seeded_->Ints(min, maxExclusive, out, count);
        } else {
            for (std::size_t i = 0; i < count; ++i) out[i] = source_->NextInt(min, maxExclusive);
        }
    }
    // Uniform between min and max, both included (either order).
    float Range(float min, float max) {
        if (min == max) return min;
        return seeded_ ? seeded_->Float(min, max) : source_->NextFloat(min, max);
    }
    // Uniform in [0, 1], both included.
    [[gnu::always_inline]] float value() { return seeded_ ? seeded_->Unit() : source_->NextFloat(0.0f, 1.0f); }

    // The source when it is the seeded one (its draws can then run inline, see SeededRandomSource::Run),
    // else null.
    SeededRandomSource* Seeded() const { return seeded_; }

    void SetSource(std::shared_ptr<IRandomSource> source);

private:
    std::shared_ptr<IRandomSource> source_;
    // The source itself when it is the seeded one, drawn from without a virtual call.
    SeededRandomSource* seeded_ = nullptr;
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
