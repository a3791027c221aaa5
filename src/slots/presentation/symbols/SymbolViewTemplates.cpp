/*
 * Keeps view templates by name, replacing on repeat registration, and reaches the shared registry
 * through the current engine.
 */
#include "slots/presentation/symbols/SymbolViewTemplates.h"

#include "platform/engine/Engine.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

void SymbolViewTemplates::Register(const std::string& name, platform::Template<KVSlotSymbolView> viewTemplate) {
    _templates[name] = std::move(viewTemplate);
}

const platform::Template<KVSlotSymbolView>* SymbolViewTemplates::Find(const std::string& name) const {
    const auto found = _templates.find(name);
    // An empty template counts as unregistered. The pointer survives later registrations of other
    // names, since map elements do not move.
    return found == _templates.end() || !found->second ? nullptr : &found->second;
}

SymbolViewTemplates& SymbolViewTemplates::Current() {
    return platform::Engine::Current().Service<SymbolViewTemplates>();
}

}  // namespace game
