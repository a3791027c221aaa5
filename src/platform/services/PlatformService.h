// Reaching a phone service that is an interface: the implementation the host or a test installed
// with InstallPlatformService, else the desktop implementation, made on first use. The slot lives
// as long as the engine. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"

namespace platform {

template <class Interface>
struct PlatformServiceSlot {
    explicit PlatformServiceSlot(Engine&) {}
    std::shared_ptr<Interface> implementation;
};

template <class Interface, class Desktop>
Interface& PlatformService(Engine& engine = Engine::Current()) {
    auto& slot = engine.Service<PlatformServiceSlot<Interface>>();
    if (!slot.implementation) slot.implementation = std::make_shared<Desktop>(engine);
    return *slot.implementation;
}

// Replaces the engine's implementation of the interface; returns the one installed, for scripting.
template <class Interface, class Implementation>
Implementation& InstallPlatformService(std::shared_ptr<Implementation> implementation,
                                       Engine& engine = Engine::Current()) {
    engine.Service<PlatformServiceSlot<Interface>>().implementation = implementation;
    return *implementation;
}

}  // namespace platform
