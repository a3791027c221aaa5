#include "foundation/random/RandomRobin.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"

namespace game {

namespace {
platform::Random& EngineRandom() { return platform::Engine::Current().Service<platform::Random>(); }
}  // namespace

RandomRobin::RandomRobin(int n) : _n(n) {
    if (n < 1) throw std::invalid_argument("RandomRobin needs at least 1 index, got " + std::to_string(n));
    _i = EngineRandom().Range(0, n);
}

int RandomRobin::Next() {
    // The top step is n - 2, not n - 1: stepping n - 1 would land just before the previous index.
    const int step = EngineRandom().Range(1, _n - 1);
    _i = static_cast<int>((static_cast<std::int64_t>(_i) + step) % _n);  // 64-bit: _i + step can pass INT_MAX
    return _i;
}

}  // namespace game
