/*
 * Implements the number sources and the two generators that draw from them. Random and
 * SystemRandom hold a shared source and refuse a null one before changing anything. The
 * subtractive source advances a ring of 55 words by one step per draw, whatever the kind of draw.
 * The scripted source takes one queued entry per draw and checks its kind and then its range,
 * using a text of the draw for its errors.
 */
#include "platform/services/Random.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

std::string RangeText(std::int64_t min, std::int64_t maxExclusive) {
    return "Range(" + std::to_string(min) + ", " + std::to_string(maxExclusive) + ")";
}

// Gives the shortest text that reads back as the same double, which fits in 32 characters. A float
// arrives widened, so 0.1f shows as 0.10000000149011612. to_chars writes no terminator, so its end
// pointer sets the length.
std::string RealText(double value) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

std::string RangeText(float min, float max) { return "Range(" + RealText(min) + ", " + RealText(max) + ")"; }

}  // namespace

// --- SeededRandomSource ---------------------------------------------------------------------------

std::shared_ptr<SeededRandomSource> SeededRandomSource::FromTime() {
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::random_device device;
    // The entropy goes into the high half, leaving the clock's fast-changing low bits intact;
    // sources made in the same tick can still differ.
    return std::make_shared<SeededRandomSource>(now ^ (static_cast<std::uint64_t>(device()) << 32));
}

// --- SubtractiveRandomSource ----------------------------------------------------------------------

namespace {
constexpr std::int32_t kSubtractiveModulus = 2147483647;
constexpr std::int32_t kSubtractiveSeed = 161803398;
// a - b with 32-bit two's-complement wrap-around, as the published definition's integers behave.
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SubtractiveRandomSource::SubtractiveRandomSource(std::int32_t seed) {
    // The lowest int32 has no positive counterpart and negating it would overflow, so it takes the
    // modulus instead.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kSubtractiveModulus
                                                                                   : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrapSub(kSubtractiveSeed, magnitude);
    seeds_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1 to 54 fills each of the slots 1 to 54 once, in the
        // order 21, 42, 8 and so on; slot 0 stays unused. Each value is the difference of the two
        // before it: seed 0 stores 1, 161803397, 1985680251.
        const int ii = (21 * i) % 55;
        seeds_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk += kSubtractiveModulus;
        mj = seeds_[ii];
    }
    // Four mixing passes work in place. From i = 25 on, a slot subtracts one already changed in
    // the same pass, so the loop order is part of the sequence.
    for (int k = 1; k < 5; ++k)
        for (int i = 1; i < 56; ++i) {
            seeds_[i] = WrapSub(seeds_[i], seeds_[1 + (i + 30) % 55]);
            if (seeds_[i] < 0) seeds_[i] += kSubtractiveModulus;
        }
}

std::int32_t SubtractiveRandomSource::NextWord() {
    // The indices circle slots 1 to 55, a fixed distance apart: the first draw uses slots 1 and
    // 22, the 35th uses 35 and 1.
    if (++next_ >= 56) next_ = 1;
    if (++nextP_ >= 56) nextP_ = 1;
    std::int32_t word = WrapSub(seeds_[next_], seeds_[nextP_]);
    // The modulus itself lies outside the word's range and would bring NextDouble to its excluded
    // top.
    if (word == kSubtractiveModulus) --word;
    if (word < 0) word += kSubtractiveModulus;
    // The result replaces the first operand, so later draws build on it.
    seeds_[next_] = word;
    return word;
}

double SubtractiveRandomSource::NextDouble() { return NextWord() * (1.0 / kSubtractiveModulus); }

std::int64_t SubtractiveRandomSource::NextInt(std::int64_t min, std::int64_t maxExclusive) {
    // Converting each bound first avoids an integer overflow on very wide ranges. For 1 to 7, a
    // fraction of 0.75 gives offset 4 and result 5.
    const auto span = static_cast<double>(maxExclusive) - static_cast<double>(min);
    const auto offset = static_cast<std::int64_t>(NextDouble() * span);
    // Large bounds can round when converted to double, so the result is capped below the exclusive
    // top.
    return std::min(min + offset, maxExclusive - 1);
}

float SubtractiveRandomSource::NextFloat(float min, float max) {
    // Narrowing to float can round a fraction just under 1 up to 1, which lets max itself come
    // out.
    return std::lerp(min, max, static_cast<float>(NextDouble()));
}

// --- ScriptedRandomSource -------------------------------------------------------------------------

ScriptedRandomSource& ScriptedRandomSource::QueueInt(std::int64_t value) {
    script_.push_back({true, value, 0});
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::QueueInts(std::initializer_list<std::int64_t> values) {
    for (auto v : values) QueueInt(v);
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::QueueReal(double value) {
    script_.push_back({false, 0, value});
    return *this;
}

// An entry of the wrong kind throws before removal and stays queued. The callers test the range
// after removal, so a value out of range is used up.
ScriptedRandomSource::Entry ScriptedRandomSource::Pop(bool wantInt, const std::string& draw) {
    if (script_.empty()) throw std::logic_error("The random script ran out: " + draw + " has no value queued");
    auto entry = script_.front();
    if (entry.isInt != wantInt)
        throw std::logic_error("The random script queued " + std::string(entry.isInt ? "an integer" : "a real") +
                               " for " + draw);
    script_.pop_front();
    return entry;
}

std::int64_t ScriptedRandomSource::NextInt(std::int64_t min, std::int64_t maxExclusive) {
    const auto draw = RangeText(min, maxExclusive);
    const auto entry = Pop(true, draw);
    if (entry.i < min || entry.i >= maxExclusive)
        throw std::logic_error("The random script queued " + std::to_string(entry.i) + " for " + draw);
    return entry.i;
}

float ScriptedRandomSource::NextFloat(float min, float max) {
    const auto draw = RangeText(min, max);
    const auto value = static_cast<float>(Pop(false, draw).r);
    const float lo = std::min(min, max), hi = std::max(min, max);
    // The negated test also refuses NaN, which fails both comparisons. The value is already
    // narrowed, so a queued 0.1 is accepted for a top of 0.1f.
    if (!(value >= lo && value <= hi))
        throw std::logic_error("The random script queued " + RealText(value) + " for " + draw);
    return value;
}

double ScriptedRandomSource::NextDouble() {
    const auto value = Pop(false, "NextDouble()").r;
    if (!(value >= 0 && value < 1))
        throw std::logic_error("The random script queued " + RealText(value) + " for NextDouble()");
    return value;
}

// --- Random ---------------------------------------------------------------------------------------

Random::Random(Engine&) : source_(SeededRandomSource::FromTime()) {}

Random::Random(std::shared_ptr<IRandomSource> source) { SetSource(std::move(source)); }

void Random::SetSource(std::shared_ptr<IRandomSource> source) {
    if (!source) throw std::invalid_argument("Random needs a source");
    source_ = std::move(source);
    // The cast is made once per source, not per draw. seeded_ owns nothing and relies on source_
    // to keep the object alive, so both must change together.
    seeded_ = dynamic_cast<SeededRandomSource*>(source_.get());
}

// --- SystemRandom ---------------------------------------------------------------------------------

SystemRandom::SystemRandom() : source_(SeededRandomSource::FromTime()) {}

SystemRandom::SystemRandom(std::shared_ptr<IRandomSource> source) { SetSource(std::move(source)); }

std::shared_ptr<IRandomSource> SystemRandom::SetSource(std::shared_ptr<IRandomSource> source) {
    if (!source) throw std::invalid_argument("SystemRandom needs a source");
    return std::exchange(source_, std::move(source));
}

// The result lies within two int bounds, so the narrowing loses nothing.
int SystemRandom::Next(int minValue, int maxValue) { return static_cast<int>(NextInt64(minValue, maxValue)); }

std::int64_t SystemRandom::NextInt64(std::int64_t minValue, std::int64_t maxValue) {
    if (maxValue < minValue)
        throw std::out_of_range("'minValue' " + std::to_string(minValue) + " cannot be greater than maxValue " +
                                std::to_string(maxValue));
    // Returning without a draw leaves the sequence where it was and uses up no scripted entry.
    if (maxValue == minValue) return minValue;
    return source_->NextInt(minValue, maxValue);
}

double SystemRandom::NextDouble() { return source_->NextDouble(); }

}  // namespace platform
