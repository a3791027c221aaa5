/*
 * Shows a club's picture and league frame, asking two lookup functions shared by all views for the
 * sprites. The lookups are replaced together by InstallLookups, and each update consults them
 * afresh. The view remembers the last avatar id and tier it was given, even when the image to show
 * them on is absent.
 */
#include "ui/clubs/ClubAvatarView.h"

#include "platform/engine/GameObject.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {
// A static inside a function is created on first use, so the lookup exists however early it is
// asked for; until installed it is empty and tests false.
ClubAvatarView::PictureLookup& Pictures() {
    static ClubAvatarView::PictureLookup lookup;
    return lookup;
}
ClubAvatarView::FrameLookup& Frames() {
    static ClubAvatarView::FrameLookup lookup;
    return lookup;
}
}  // namespace

// Views already on screen are not redrawn; they use the new lookups at their next update.
void ClubAvatarView::InstallLookups(PictureLookup picture, FrameLookup frame) {
    Pictures() = std::move(picture);
    Frames() = std::move(frame);
}

platform::Ref<ClubAvatarView> ClubAvatarView::Build(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                                   platform::Vector2 size, platform::Vector2 offset) {
    auto o = platform::GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto view = o->AddComponent<ClubAvatarView>();
    view->avatarImage = o->AddComponent<platform::Image>();
    view->avatarButton = o->AddComponent<KvButton>();
    auto frame = platform::GameObject::Create("Frame", o);
    ui::Stretch(frame);
    view->avatarFrameImage = frame->AddComponent<platform::Image>();
    // The frame covers the picture, so it lets pointer events through to the button beneath.
    view->avatarFrameImage->SetRaycastTarget(false);
    return view;
}

void ClubAvatarView::Initialize(std::int32_t avatarId, std::optional<ClubLeagueKey> league) {
    UpdateAvatar(avatarId);
    if (league) UpdateFrame(*league);
}

void ClubAvatarView::UpdateAvatar(std::int32_t avatarId) {
    _avatarId = avatarId;
    if (avatarImage) avatarImage->SetSprite(Pictures() ? Pictures()(avatarId) : platform::Sprite(kDefaultClubPicture));
}

void ClubAvatarView::UpdateFrame(const ClubLeagueKey& league) {
    _league = league;
    if (!avatarFrameImage) return;
    const auto frame = Frames() ? Frames()(league) : std::nullopt;
    avatarFrameImage->SetSprite(frame.value_or(platform::Sprite()));
    // Without a frame for the tier the whole frame object is hidden, so no blank image covers the
    // picture; a later tier that has one shows it again.
    avatarFrameImage->gameObject().SetActive(frame.has_value());
}

platform::Observable<platform::Unit> ClubAvatarView::OnAvatarClick() const {
    return avatarButton ? avatarButton->onClick() : platform::Observable<platform::Unit>::Never();
}

}  // namespace game
