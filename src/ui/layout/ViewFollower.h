// The pinned copy of the current player's row below a ranking list: shown while the real row is
// further down (or not in the list at all), hidden once the real row is level with it or above.
// With list-view support it also hears the list recycling its cells: the followed cell recycled above
// the pinned row keeps it hidden until a new row is followed; recycled below, it leaves it shown.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class ViewFollower : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> canvasGroup;
    bool listViewSupport = false;
    platform::Ref<platform::RecyclingListView> scroller;

    bool ListViewSupport() const { return listViewSupport; }
    void SetViewToFollow(platform::Ref<platform::RectTransform> followed);
    void TryToChangeVisibility(bool hide);
    platform::Vector2 FollowerPosition() const;
    void OnCellVisibilityChanged(platform::GameObject& cell);
    bool IsHidden() const { return _isHidden; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool _isInitialized = false;
    bool _isHidden = false;
    bool _stayHidden = false;
    platform::Ref<platform::RectTransform> _followedObject;
};

}  // namespace game
