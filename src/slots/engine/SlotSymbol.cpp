#include "slots/engine/SlotSymbol.h"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <random>
#include <stdexcept>
#include <unordered_map>

namespace game {
namespace {

bool IsBlank(std::string_view text) {
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A random per-run prefix keeps ids of different runs apart; the counter keeps them apart within one.
std::uint64_t RunPrefix() {
    static const std::uint64_t prefix = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    return prefix;
}

std::atomic<std::uint64_t> nextSerial{1};

// The serials a thread takes from the shared counter at a time.
constexpr std::uint64_t kSerialBlock = 4096;

}  // namespace

SlotSymbol::SlotSymbol(std::string name, std::string payoutsText, std::string matchingNameAlias)
    : symbolName(std::move(name)), matchingSymbolNameAlias(std::move(matchingNameAlias)), payouts(std::move(payoutsText)) {}

SlotSymbol::SlotSymbol(std::string name, std::string payoutsText, KVPayoutType type)
    : symbolName(std::move(name)), payoutType(type), payouts(std::move(payoutsText)) {}

const std::vector<std::int64_t>& SlotSymbol::Payouts() const {
    if (_payoutsList.empty()) RegeneratePayoutList();
    return _payoutsList;
}

void SlotSymbol::RegeneratePayoutList() const {
    _payoutsList.clear();
    UpdatePlainLineStart();  // while the parse has not succeeded, every chain looks its payout up
    if (IsBlank(payouts)) return;
    std::vector<std::int64_t> parsed;
    std::string_view rest = payouts;
    while (true) {
        const auto comma = rest.find(',');
        std::string_view part = Trim(rest.substr(0, comma));
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw std::invalid_argument("payout \"" + std::string(part) + "\" of symbol \"" + symbolName +
                                        "\" is not a 64-bit integer");
        parsed.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    _payoutsList = std::move(parsed);
    UpdatePlainLineStart();
}

void SlotSymbol::NumberForMatching() const {
    // Numbers by matching name for the whole run; configurations are loaded on several threads at
    // once (the simulator's workers), so the table is guarded.
    static std::mutex guard;
    static std::unordered_map<std::string, std::uint32_t> numbers;
    const std::lock_guard lock(guard);
    const auto [found, added] = numbers.try_emplace(std::string(MatchingName()), 0);
    if (added) found->second = static_cast<std::uint32_t>(numbers.size());
    _matchKey.value = found->second;
    _matchKey.plainLine = IsWild() ? 0 : found->second;
    UpdatePlainLineStart();
}

void SlotSymbol::UpdatePlainLineStart() const {
    std::int32_t start = kNoChain;
    if (matchType == KVMatchType::LINE) {
        if (_payoutsList.empty()) {
            start = 1;  // not parsed yet (or nothing to parse): every chain looks its payout up
        } else {
            for (std::size_t i = 0; i < _payoutsList.size() && start == kNoChain; ++i)
                if (_payoutsList[i] > 0) start = static_cast<std::int32_t>(i) + 1;
        }
    }
    _matchKey.plainStart = start;
}

std::string_view SlotSymbol::AliasOrName() const {
    if (!IsBlank(matchingSymbolNameAlias)) return matchingSymbolNameAlias;
    return symbolName;
}

SlotSymbolInstance::SlotSymbolInstance(const SlotSymbol& symbol)
    : _symbol(&symbol), _serial(TakeSerials(1)) {}

std::uint64_t SlotSymbolInstance::TakeSerialsFromNewBlock(std::uint64_t count) {
    if (count == 0) return 0;
    // A new block, large enough for the run (what was left of the old one is never handed out).
    SerialBlock& block = serialBlock;
    const std::uint64_t size = count > kSerialBlock ? count : kSerialBlock;
    block.next = nextSerial.fetch_add(size, std::memory_order_relaxed);
    block.end = block.next + size;
    const std::uint64_t first = block.next;
    block.next += count;
    return first;
}

std::string SlotSymbolInstance::InstanceId() const {
    const std::uint64_t high = RunPrefix();
    const std::uint64_t low = _serial;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(0x4000 | (high & 0x0fff)),
                  static_cast<unsigned>(0x8000 | ((low >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return std::string(text, 36);
}

}  // namespace game
