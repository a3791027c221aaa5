/*
 * Keeps one process-wide hook, empty until set and built on first call.
 */
#include "questpass/window/QuestPassTutorialTargets.h"

namespace game {

std::function<void(QuestPassTutorialTargets&)>& QuestPassTutorialTargets::Attach() {
    static std::function<void(QuestPassTutorialTargets&)> hook;
    return hook;
}

}  // namespace game
