/*
 * Keeps a fixed row of seats, one per view, and matches them to the member lists it receives.
 * After Init has created the seats, UpdatePlayers is the only place where they change hands; the
 * other calls look up a seat by player id and pass the request to its view. Each seat carries two
 * times, one for its member data and one for its coins, because coins also arrive on their own
 * through SetCoinsValue.
 */
#include "slots/room/SlotPlayersTable.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "startup/profile/SkinsManager.h"

namespace game {

using platform::Ref;
using platform::Unit;

void SlotPlayersTable::Init() {
    _tablePlayers.clear();
    for (std::size_t i = 0; i < tablePlayerViews.size(); ++i) {
        const auto& view = tablePlayerViews[i];
        TablePlayer seat;
        seat.PlayerView = view;
        // A missing view still gets a seat, so index i means the same place in both lists.
        _tablePlayers.push_back(seat);
        if (!view) continue;
        view->SetVisibility(false);
        view->ResetForNewPlayer();
        auto bind = [this, i](const Ref<platform::Button>& button, platform::Subject<std::int64_t>& subject) {
            if (!button) return;
            button->onClick()
                .Subscribe([this, i, &subject](Unit) {
                    // The player is looked up at the moment of the tap, so the binding made once
                    // here serves whoever sits there later.
                    if (i < _tablePlayers.size() && _tablePlayers[i].PlayerId) subject.OnNext(*_tablePlayers[i].PlayerId);
                })
                .AddTo(*this);
        };
        bind(view->applauseButton, _onApplauseButtonClick);
        bind(view->avatarButton, _onPlayerAvatarClick);
    }
}

// An empty seat never matches, because an optional without a value is unequal to every number. The
// pointer is valid only until Init rebuilds the list.
TablePlayer* SlotPlayersTable::Find(std::int64_t playerId) {
    for (auto& seat : _tablePlayers)
        if (seat.PlayerId == playerId) return &seat;
    return nullptr;
}

Ref<TablePlayerView> SlotPlayersTable::SeatOf(std::int64_t playerId) const {
    for (const auto& seat : _tablePlayers)
        if (seat.PlayerId == playerId) return seat.PlayerView;
    return {};
}

// Seats are handled in order. With A, B and an empty third seat, and members B, C, D, A's seat
// goes to C, B stays and D takes the third. The seated check reads the live seats, so neither B
// nor the newly placed C is seated twice.
void SlotPlayersTable::UpdatePlayers(const std::vector<SlotRoomMember>& members, std::int64_t dataTime) {
    auto seated = [this](std::int64_t id) {
        return std::any_of(_tablePlayers.begin(), _tablePlayers.end(), [id](const TablePlayer& s) { return s.PlayerId == id; });
    };
    for (auto& seat : _tablePlayers) {
        const SlotRoomMember* staying = nullptr;
        if (seat.PlayerId)
            for (const auto& member : members)
                if (member.userId == *seat.PlayerId) staying = &member;
        if (staying) {
            if (seat.CurrentDataTime && *seat.CurrentDataTime > dataTime) return;
            seat.CurrentDataTime = dataTime;
            // Coins are overwritten only if this data is newer than the amount shown: with coins
            // from time 150, members data of time 120 can refresh the seat but leaves the coins
            // alone.
            const bool updateCoins = seat.CurrentCoinsDataTime && *seat.CurrentCoinsDataTime < dataTime;
            if (updateCoins) seat.CurrentCoinsDataTime = dataTime;
            UpdatePlayerViewWithData(seat, *staying, updateCoins);
            continue;
        }
        // Noted before the reset below, as the exit sound depends on it.
        const bool heldPlayer = seat.PlayerId.has_value();
        seat.PlayerId.reset();
        seat.CurrentDataTime.reset();
        seat.CurrentCoinsDataTime.reset();
        const SlotRoomMember* newcomer = nullptr;
        for (const auto& member : members)
            if (!seated(member.userId)) {
                newcomer = &member;
                break;
            }
        if (seat.PlayerView) {
            seat.PlayerView->SetVisibility(newcomer != nullptr);
            // The seat is changing hands, so the former player's applause animations are stopped
            // and the view is reset before new data goes in.
            seat.PlayerView->KillAllApplauseReceivingAnims();
            seat.PlayerView->ResetForNewPlayer();
        }
        if (newcomer) {
            seat.PlayerId = newcomer->userId;
            seat.CurrentDataTime = dataTime;
            seat.CurrentCoinsDataTime = dataTime;
            if (!_firstPlayersUpdate) SoundsExtensions::PlaySound(userEntrySound);
            UpdatePlayerViewWithData(seat, *newcomer, true);
        } else if (heldPlayer && !_firstPlayersUpdate) {
            // Played only when the seat stays empty; a direct replacement gives just the entry
            // sound.
            SoundsExtensions::PlaySound(userExitSound);
        }
    }
    _firstPlayersUpdate = false;
}

void SlotPlayersTable::UpdatePlayerViewWithData(TablePlayer& seat, const SlotRoomMember& member, bool updateCoins) {
    if (!seat.PlayerView) return;
    std::optional<platform::Sprite> flag;
    if (member.countryCode && !member.countryCode->empty() && CountriesManager::instanceExists()) {
        auto picture = CountriesManager::GetFlagSprite(*member.countryCode);
        if (!picture.empty()) flag = picture;
    }
    const TitleSkinAssetData* title = nullptr;
    auto titles = titleSkinAssetsRepository;
    if (!titles && SkinsManager::instanceExists()) titles = SkinsManager::instance()->titlesRepo;
    // The title pointer leads into the repository, which the local titles keeps alive until the
    // view's Init returns.
    if (titles) title = &titles->GetSkinAssetById(member.userDressedSkins.playerTitleId);
    seat.PlayerView->Init(member, title, flag, updateCoins);
}

void SlotPlayersTable::SetCoinsValue(std::int64_t playerId, std::int64_t coins, std::int64_t dataTime) {
    auto* seat = Find(playerId);
    if (!seat) return;
    // Coins older than the seat's member data or its last coins are dropped; an equal time is
    // accepted.
    if (seat->CurrentDataTime && *seat->CurrentDataTime > dataTime) return;
    if (seat->CurrentCoinsDataTime && *seat->CurrentCoinsDataTime > dataTime) return;
    seat->CurrentCoinsDataTime = dataTime;
    if (seat->PlayerView) seat->PlayerView->SetCoinsValue(coins);
}

void SlotPlayersTable::ShowApplauseButton(std::int64_t playerId) {
    if (auto view = SeatOf(playerId)) view->ShowApplauseButton();
}

void SlotPlayersTable::HideApplauseButton(std::int64_t playerId) {
    if (auto view = SeatOf(playerId)) view->HideApplauseButton();
}

const platform::Sprite& SlotPlayersTable::GetActionCloudIconByAction(ActionCloudAction action) const {
    switch (action) {
        case ActionCloudAction::BIG_WIN: return bigWinIcon;
        case ActionCloudAction::MASSIVE_WIN: return massiveWinIcon;
        case ActionCloudAction::LEGENDARY_WIN: return legendaryWinIcon;
        case ActionCloudAction::APPLAUSE: break;
    }
    // Applause, and any value not listed above, gets this icon.
    return applauseIcon;
}

void SlotPlayersTable::ShowActionCloud(std::int64_t playerId, ActionCloudAction action) {
    auto view = SeatOf(playerId);
    if (!view) return;
    view->DoActionCloudShowTween(GetActionCloudIconByAction(action));
    if (action == ActionCloudAction::APPLAUSE) return;
    view->ShowBigWinParticles();
    SoundsExtensions::PlaySound(userBigWinSound);
}

void SlotPlayersTable::SendApplause(std::int64_t fromPlayerId, std::int64_t toPlayerId) {
    auto from = SeatOf(fromPlayerId);
    auto to = SeatOf(toPlayerId);
    if (!from || !to) return;
    // The flight starts at the sender's applause button, or at the seat itself if it has no such
    // button.
    auto start = from->applauseButton ? from->applauseButton->GetComponent<platform::RectTransform>()
                                      : from->GetComponent<platform::RectTransform>();
    to->ReceiveApplause(start ? start->position() : platform::Vector3{}, animationContainer ? animationContainer : gameObject().ref());
}

void SlotPlayersTable::ShowApplauseParticles(std::int64_t playerId) {
    if (auto view = SeatOf(playerId)) view->ShowApplauseParticles();
}

}  // namespace game
