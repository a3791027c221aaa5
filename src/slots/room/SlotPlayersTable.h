// The slot room's strip of seats: which player sits where. Players keep their seats while they stay;
// a members update frees the seats of those who left and seats newcomers in seat order and list order
// (those beyond the seat count are not shown), playing the entry or exit sound except on the first
// update. Members data older than a seat's is not applied to it. Taps on a seated player's applause
// button or avatar publish that player's id; an empty seat's do nothing. Every call addressed by
// player id does nothing when no seat holds that player. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/services/Audio.h"
#include "server/rest/SlotRoomsWS.h"
#include "slots/room/TablePlayerView.h"
#include "foundation/skins/SkinAssetsRepository.h"

namespace game {

enum class ActionCloudAction { APPLAUSE = 0, BIG_WIN = 1, MASSIVE_WIN = 2, LEGENDARY_WIN = 3 };

struct TablePlayer {
    std::optional<std::int64_t> PlayerId;
    platform::Ref<TablePlayerView> PlayerView;
    // Server time of the members data last applied to the seat, and of the coins shown.
    std::optional<std::int64_t> CurrentDataTime;
    std::optional<std::int64_t> CurrentCoinsDataTime;
};

class SlotPlayersTable : public platform::Component {
public:
    // Editor values, set before Init.
    std::vector<platform::Ref<TablePlayerView>> tablePlayerViews;
    // The player-title skins; none: SkinsManager's.
    std::shared_ptr<const TitleSkinAssetsRepository> titleSkinAssetsRepository;
    platform::Sprite bigWinIcon = "room_big_win";
    platform::Sprite massiveWinIcon = "room_massive_win";
    platform::Sprite legendaryWinIcon = "room_legendary_win";
    platform::Sprite applauseIcon = "room_applause";
    platform::AudioClipPtr userEntrySound;
    platform::AudioClipPtr userExitSound;
    platform::AudioClipPtr userBigWinSound;
    // Where the flying applause icons are made.
    platform::Ref<platform::GameObject> animationContainer;

    void Init();
    void UpdatePlayers(const std::vector<SlotRoomMember>& members, std::int64_t dataTime);
    void SetCoinsValue(std::int64_t playerId, std::int64_t coins, std::int64_t dataTime);
    void ShowApplauseButton(std::int64_t playerId);
    void HideApplauseButton(std::int64_t playerId);
    void ShowActionCloud(std::int64_t playerId, ActionCloudAction action);
    void SendApplause(std::int64_t fromPlayerId, std::int64_t toPlayerId);
    void ShowApplauseParticles(std::int64_t playerId);
    const platform::Sprite& GetActionCloudIconByAction(ActionCloudAction action) const;

    platform::Observable<std::int64_t> OnApplauseButtonClick() const { return _onApplauseButtonClick.AsObservable(); }
    platform::Observable<std::int64_t> OnPlayerAvatarClick() const { return _onPlayerAvatarClick.AsObservable(); }

    const std::vector<TablePlayer>& TablePlayers() const { return _tablePlayers; }
    // The seat view of the player; none when no seat holds them.
    platform::Ref<TablePlayerView> SeatOf(std::int64_t playerId) const;

private:
    void UpdatePlayerViewWithData(TablePlayer& seat, const SlotRoomMember& member, bool updateCoins);
    TablePlayer* Find(std::int64_t playerId);

    std::vector<TablePlayer> _tablePlayers;
    platform::Subject<std::int64_t> _onApplauseButtonClick;
    platform::Subject<std::int64_t> _onPlayerAvatarClick;
    bool _firstPlayersUpdate = true;
};

}  // namespace game
