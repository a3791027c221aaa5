// The symbol view templates a machine's scene offers by name: a symbol whose configuration names its
// own view (SlotSymbol::overrideSymbolView) gets a copy of the template registered under that name.
// An engine service (Engine::Current().Service<SymbolViewTemplates>()), filled by the scene builder
// before the reels start; main thread only.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/Template.h"

namespace platform {
class Engine;
}

namespace game {

class KVSlotSymbolView;

class SymbolViewTemplates {
public:
    explicit SymbolViewTemplates(platform::Engine&) {}

    // Replaces a template registered earlier under the same name.
    void Register(const std::string& name, platform::Template<KVSlotSymbolView> viewTemplate);
    // None for a name nobody registered.
    const platform::Template<KVSlotSymbolView>* Find(const std::string& name) const;

    static SymbolViewTemplates& Current();

private:
    std::unordered_map<std::string, platform::Template<KVSlotSymbolView>> _templates;
};

}  // namespace game
