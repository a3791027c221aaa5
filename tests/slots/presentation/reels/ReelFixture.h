// Reels on a test scene: a configuration from symbol recipes, a provider whose strips the test
// writes (names around the drawn subset), the engine's random generator scripted or seeded, and
// helpers that read a reel's window as names and positions.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/Random.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/SlotTestSupport.h"
#include "slots/engine/SymbolsProvider.h"
#include "slots/presentation/reels/StandardReel.h"
#include "slots/presentation/symbols/SymbolViewFixture.h"
#include "support/FrameDriver.h"

namespace reeltest {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

// Strips from names: the spinning strip is `spinning`; a strip around a subset is `around` with the
// subset written over it from index `at` (at < 0 leaves the subset out, breaking the contract).
class NamedStripProvider : public game::KVSlotSymbolsProvider {
public:
    explicit NamedStripProvider(const game::BaseSlotConfig& config) : KVSlotSymbolsProvider(&config) {}

    std::string spinning = "ABCD";
    std::string around = "ABCDABCDAB";
    int at = 0;
    int stripsBuilt = 0;

    std::vector<game::KVSlotDrawnReel> DrawSymbols(const game::SymbolList&) override { return {}; }
    game::SlotSymbolInstance GetRandomSymbolForReel(std::int32_t, std::int32_t, const game::SymbolList&) override {
        return Instance(around.front());
    }
    std::vector<const game::SlotSymbol*> GetReelSymbols(std::int32_t) override {
        std::vector<const game::SlotSymbol*> symbols;
        for (const char c : spinning) symbols.push_back(Symbol(c));
        return symbols;
    }
    std::vector<game::SlotSymbolInstance> GetReelSymbolsIncludingSubset(
        std::int32_t, const std::vector<game::SlotSymbolInstance>& subset) override {
        ++stripsBuilt;
        std::vector<game::SlotSymbolInstance> strip;
        for (const char c : around) strip.push_back(Instance(c));
        if (at >= 0)
            for (std::size_t i = 0; i < subset.size(); ++i) strip.at(static_cast<std::size_t>(at) + i) = subset[i];
        return strip;
    }

    const game::SlotSymbol* Symbol(char name) const { return slotConfig->GetSymbolByName(std::string(1, name)); }
    game::SlotSymbolInstance Instance(char name) const { return game::SlotSymbolInstance(*Symbol(name)); }
    std::vector<game::SlotSymbolInstance> Instances(const std::string& names) const {
        std::vector<game::SlotSymbolInstance> out;
        for (const char c : names) out.push_back(Instance(c));
        return out;
    }
};

class ReelScene : public ::testing::Test {
protected:
    static constexpr Vector2 kRow{100, 80};

    testsupport::FrameDriver frames;
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    std::unique_ptr<game::BaseSlotConfig> config;
    std::unique_ptr<NamedStripProvider> provider;
    platform::Template<game::KVSlotSymbolView> view = symboltest::ViewTemplate(kRow);

    ReelScene() { frames.engine().Service<platform::Random>().SetSource(script); }

    void Configure(const std::vector<slotstest::SymbolRecipe>& recipes, std::vector<std::int32_t> reels = {3}) {
        config = slotstest::MakeConfig(recipes, std::move(reels));
        provider = std::make_unique<NamedStripProvider>(*config);
    }
    std::vector<const game::SlotSymbol*> Symbols() const {
        std::vector<const game::SlotSymbol*> out;
        for (const auto& symbol : config->Symbols()) out.push_back(symbol.get());
        return out;
    }

    // A reel object under a 100 x 240 rectangle, initialised with its first row at initialIndex.
    template <class Reel = game::StandardReel>
    Ref<Reel> MakeReel(int initialIndex = 0, std::int32_t reelIndex = 0,
                       game::BaseReel::ReelOrientation orientation = game::BaseReel::ReelOrientation::VERTICAL,
                       const std::type_identity_t<std::function<void(Reel&)>>& beforeInit = {}) {
        auto object = GameObject::Create("Reel");
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({kRow.x, kRow.y * 3});
        auto reel = object->AddComponent<Reel>();
        reel->reelIndex = reelIndex;
        reel->reelOrientation = orientation;
        if (beforeInit) beforeInit(*reel);
        script->QueueInt(initialIndex);
        reel->Init(kRow, view, provider.get(), config->ReelsSizes(), Symbols(), config->GetMaxSymbolSize());
        return reel;
    }

    // The symbol names of a list of views ('.' for a view bound to nothing).
    static std::string Names(const std::vector<Ref<game::KVSlotSymbolView>>& views) {
        std::string text;
        for (const auto& v : views) text += v->Symbol() ? v->Symbol()->symbolName : ".";
        return text;
    }
};

}  // namespace reeltest
