// The quest pass's small controls outside its window: the button that opens the window, the lobby's
// menu button that lights up while something waits to be collected, the badge with the number of
// waiting items, and the button that opens the premium purchase for a player without the pass. The
// two openers find the scene's windows spawner; without one nothing opens. Main thread only.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/toolkit/Text.h"

namespace game {

class BaseWindowScript;
class QuestPassWindow;

struct QuestPassWindows {
    // The quest pass window, newest of the windows; none without a spawner or its template.
    static platform::Ref<QuestPassWindow> OpenQuestPassWindow();
    // The premium purchase window.
    static platform::Ref<BaseWindowScript> OpenPurchaseWindow();
};

// A count badge at offset on parent, hidden until its indicator shows it; text is set to its label.
platform::Ref<platform::GameObject> BuildQuestPassBadge(const platform::Ref<platform::GameObject>& parent,
                                                        platform::Vector2 offset, platform::Ref<platform::Text>& text);

class QuestPassButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;

protected:
    void Start() override;
};

class QuestPassMenuButton : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::ShineEffect> shine;
    platform::Sprite buttonDefaultSprite;
    platform::Sprite buttonAvailableSprite;

protected:
    void Start() override;
    void Update() override;

private:
    bool _hasState = false;
    bool _somethingCollectable = false;
};

// The lobby button's badge; it follows the state only in a game started through its start-up chain.
class QuestPassActivityIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<platform::Text> indicatorText;

protected:
    void Start() override;
};

class QuestPassActivatePremiumButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;

protected:
    void Start() override;
};

}  // namespace game
