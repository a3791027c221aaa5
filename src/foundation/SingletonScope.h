// The root of a persistent group of single-instance managers. The first root with a given object name
// survives scene loads (a duplicate brought by a reloaded scene destroys itself) until a scene named
// in onDestroyScenes loads; then the root goes with everything under it, and the managers that the
// newly loaded scene brings register themselves. Put the component on a root object.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"

namespace game {

class SingletonScope : public platform::Component {
public:
    SingletonScope() = default;
    explicit SingletonScope(std::vector<std::string> releasingScenes) : onDestroyScenes(std::move(releasingScenes)) {}

    // Scene names that release this root, read when the root wakes.
    std::vector<std::string> onDestroyScenes;

    bool IsReleasedBy(const std::string& scene) const { return _onDestroyScenesHashSet.contains(scene); }

    // The live roots by object name.
    static const std::map<std::string, platform::Ref<SingletonScope>>& Instances();

protected:
    void Awake() override;

private:
    std::set<std::string> _onDestroyScenesHashSet;
};

}  // namespace game
