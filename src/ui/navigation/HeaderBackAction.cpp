/*
 * Keeps one finder on the current engine's service: Install replaces the earlier one, and Find
 * runs it afresh on every call.
 */
#include "ui/navigation/HeaderBackAction.h"

#include "platform/engine/Engine.h"

namespace game {

IHeaderBackAction* HeaderBackAction::Find() {
    auto finder = platform::Engine::Current().Service<HeaderBackAction>().find;
    return finder ? finder() : nullptr;
}

void HeaderBackAction::Install(std::function<IHeaderBackAction*()> finder) {
    platform::Engine::Current().Service<HeaderBackAction>().find = std::move(finder);
}

}  // namespace game
