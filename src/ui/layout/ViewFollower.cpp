/*
 * Shows or hides a pinned row by comparing its height with the followed row's on each update.
 * _stayHidden outranks that comparison, and with neither it nor a followed row the pinned row
 * shows. The list's cell callback sets these states when the followed cell is recycled, and
 * SetViewToFollow starts afresh.
 */
#include "ui/layout/ViewFollower.h"

#include "platform/engine/GameObject.h"

namespace game {

void ViewFollower::Awake() {
    _isHidden = false;
    TryToChangeVisibility(true);
}

void ViewFollower::Start() {
    if (!listViewSupport || !scroller) return;
    auto self = RefAs<ViewFollower>();
    // The scroller keeps this callback and may outlive the follower, hence the check.
    scroller->SetCellVisibilityCallback([self](platform::GameObject& cell) {
        if (self) self->OnCellVisibilityChanged(cell);
    });
}

void ViewFollower::SetViewToFollow(platform::Ref<platform::RectTransform> followed) {
    _stayHidden = false;
    _isInitialized = true;
    _followedObject = std::move(followed);
}

platform::Vector2 ViewFollower::FollowerPosition() const {
    auto rect = GetComponent<platform::RectTransform>();
    return rect ? rect->position().xy() : platform::Vector2{};
}

void ViewFollower::Update() {
    if (_stayHidden) {
        TryToChangeVisibility(true);
    } else if (_followedObject) {
        // A larger y is higher: a real row at 300 hides a pinned row at 200.
        if (_isInitialized) TryToChangeVisibility(_followedObject->position().y >= FollowerPosition().y);
    } else {
        TryToChangeVisibility(false);
    }
}

void ViewFollower::TryToChangeVisibility(bool hide) {
    if (hide == _isHidden) return;
    _isHidden = hide;
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(hide ? 0 : 1);
    canvasGroup->SetBlocksRaycasts(!hide);
    canvasGroup->SetInteractable(!hide);
}

void ViewFollower::OnCellVisibilityChanged(platform::GameObject& cell) {
    if (!_followedObject || &_followedObject->gameObject() != &cell || cell.activeSelf()) return;
    // Read before the reference is dropped; the recycled cell may next show another row, so its
    // position can't be used later.
    const bool above = _followedObject->position().y > FollowerPosition().y;
    _followedObject = {};
    if (above) _stayHidden = true;
}

}  // namespace game
