// One collapsible group of statistics rows. It starts closed; its button opens it (the arrow flips, the
// row container grows to the start height plus row height x (rows + 0.2) over 0.3 s) and closes it
// again. A scene component of the statistics page; main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "profile/stats/UserProfileStatsItem.h"

namespace game {

class UserProfileStatsItemGroup : public platform::Component {
public:
    static constexpr double kArrowSeconds = 0.25;
    static constexpr double kResizeSeconds = 0.3;

    platform::Template<UserProfileStatsItem> itemView;
    // The height of one row of itemView.
    float itemHeight = 60;
    platform::Ref<platform::RectTransform> statItemsContainer;
    platform::Ref<platform::CanvasGroup> containerCanvasGroup;
    platform::Ref<platform::CanvasGroup> backgroundCanvasGroup;
    platform::Ref<platform::Text> statGroupNameText;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::RectTransform> dropdownIcon;

    void Init(const std::string& groupName, const std::vector<StatRow>& rows, PlayerProfileVisibilityMode mode);
    bool Revealed() const { return _revealed; }
    float StartHeight() const { return _startHeight; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Toggle();

    bool _revealed = false;
    float _startHeight = 0;
    std::size_t _rows = 0;
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Tween _arrow;
    platform::Tween _resize;
};

}  // namespace game
