/*
 * Builds the slot room's strip of seats as scene objects and returns the controller that drives
 * it. Build makes the strip and its table, fills the table with one Seat after another, then wires
 * the table, the UI and the slot id into the controller. Seat creates the child objects of a
 * single player's place and stores them in the fields of its TablePlayerView, which works on them
 * later.
 */
#include "slots/room/SlotRoomStrip.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

namespace {

// With the raycast target off, a picture laid over a button, such as the avatar's frame, lets the
// taps through to the button.
Ref<platform::Image> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                             const std::string& sprite) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto image = o->AddComponent<platform::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

Ref<platform::ParticleSystem> Particles(const std::string& name, const Ref<GameObject>& parent) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, {10, 10});
    return o->AddComponent<platform::ParticleSystem>();
}

Ref<TablePlayerView> Seat(int number, const Ref<GameObject>& strip, Vector2 offset) {
    const std::string n = std::to_string(number);
    auto seat = GameObject::Create("Seat" + n, strip);
    ui::Centred(seat, {260, 140}, offset);
    auto view = seat->AddComponent<TablePlayerView>();
    // The widgets hang below this child and not directly below the seat, so SetVisibility can
    // switch them all off and leave the seat object itself untouched.
    view->container = GameObject::Create("Content", seat);
    ui::Stretch(view->container);
    const auto& content = view->container;
    view->avatarButton = ui::MakeButton("Avatar" + n, content, {110, 110}, {-70, 0});
    // The button's own picture serves as the avatar: the seat view and the avatar view share this
    // one Image, so darkening avatarImage tints the same picture the player taps.
    view->avatarImage = view->avatarButton->GetComponent<platform::Image>();
    view->playerAvatarView = view->avatarButton->gameObject().AddComponent<PlayerAvatarView>();
    view->playerAvatarView->avatarImage = view->avatarImage;
    view->playerAvatarView->frameImage = Picture("Frame", view->avatarButton->gameObject().ref(), {120, 120}, {}, "");
    view->nicknameText = ui::Label("Nickname", content, {140, 40}, {60, 30});
    view->nicknameFrame = view->nicknameText->gameObject().AddComponent<PlayerTitleFrame>();
    // The player's title frame behind the nickname.
    view->nicknameFrame->titleSkinFrame = Picture("TitleFrame", view->nicknameText->gameObject().ref(), {150, 44}, {}, "");
    view->coinsText = ui::Label("Coins", content, {140, 40}, {60, -20});
    view->coinsFrame = view->coinsText->gameObject().AddComponent<PlayerTitleFrame>();
    auto flag = GameObject::Create("Flag", content);
    ui::Centred(flag, {40, 28}, {-110, -45});
    view->countryFlagView = flag->AddComponent<CountryFlagView>();
    view->countryFlagView->flagIconImage = flag->AddComponent<platform::Image>();
    view->countryFlagView->flagIconImage->SetRaycastTarget(false);
    // Over the avatar, which cannot be tapped while it shows.
    view->applauseButton = ui::MakeButton("Applause" + n, content, {90, 90}, {-70, 0});
    // ReceiveApplause copies this sprite onto the flying icon, so changing it here changes the
    // icon that flies as well.
    view->applauseButton->GetComponent<platform::Image>()->SetSprite("room_applause_button");
    view->actionCloud = GameObject::Create("Cloud", content);
    ui::Centred(view->actionCloud, {100, 80}, {-70, 90});
    view->actionCloud->AddComponent<platform::Image>()->SetRaycastTarget(false);
    view->actionCloudIcon = Picture("CloudIcon", view->actionCloud, {60, 60}, {}, "");
    view->applauseParticles = Particles("ApplauseParticles", content);
    view->bigWinParticles = Particles("BigWinParticles", content);
    return view;
}

}  // namespace

Ref<SlotPlayersTableController> SlotRoomStrip::Build(const Ref<GameObject>& parent, const Ref<BaseSlotUI>& ui,
                                                     std::int64_t slotId) {
    auto strip = GameObject::Create("SlotRoom", parent);
    ui::Centred(strip, {280, 640}, {820, 80});
    auto table = strip->AddComponent<SlotPlayersTable>();
    // Seats step down by 160 from 240, which puts the four at 240, 80, -80 and -240. At 140 high
    // each, that leaves gaps of 20 and keeps the column within the strip's height of 640.
    for (int i = 0; i < kSeats; ++i)
        table->tablePlayerViews.push_back(Seat(i + 1, strip, {0, 240 - 160.0f * static_cast<float>(i)}));
    table->animationContainer = strip;
    table->userEntrySound = platform::MakeClip("room_user_entry");
    table->userExitSound = platform::MakeClip("room_user_exit");
    table->userBigWinSound = platform::MakeClip("room_user_big_win");
    auto controller = strip->AddComponent<SlotPlayersTableController>();
    controller->playersTable = table;
    controller->slotUi = ui;
    controller->slotId = slotId;
    return controller;
}

}  // namespace game
