#include "platform/services/Random.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

std::string RangeText(std::int64_t min, std::int64_t maxExclusive) {
    return "Range(" + std::to_string(min) + ", " + std::to_string(maxExclusive) + ")";
}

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
    return std::make_shared<SeededRandomSource>(now ^ (static_cast<std::uint64_t>(device()) << 32));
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
    seeded_ = dynamic_cast<SeededRandomSource*>(source_.get());
}

// --- SystemRandom ---------------------------------------------------------------------------------

SystemRandom::SystemRandom() : source_(SeededRandomSource::FromTime()) {}

SystemRandom::SystemRandom(std::shared_ptr<IRandomSource> source) { SetSource(std::move(source)); }

std::shared_ptr<IRandomSource> SystemRandom::SetSource(std::shared_ptr<IRandomSource> source) {
    if (!source) throw std::invalid_argument("SystemRandom needs a source");
    return std::exchange(source_, std::move(source));
}

int SystemRandom::Next(int minValue, int maxValue) { return static_cast<int>(NextInt64(minValue, maxValue)); }

std::int64_t SystemRandom::NextInt64(std::int64_t minValue, std::int64_t maxValue) {
    if (maxValue < minValue)
        throw std::out_of_range("'minValue' " + std::to_string(minValue) + " cannot be greater than maxValue " +
                                std::to_string(maxValue));
    if (maxValue == minValue) return minValue;
    return source_->NextInt(minValue, maxValue);
}

double SystemRandom::NextDouble() { return source_->NextDouble(); }

}  // namespace platform
