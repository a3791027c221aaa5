/*
 * Holds the one set of endpoint objects behind RestClient's accessors. Each accessor goes through
 * Get(), which on the first call builds the whole registry, not just the endpoint asked for, then
 * installs the JSON defaults and returns the registry for the accessor to pick its member from.
 * Later calls skip both steps, so a caller gets the same object each time. A new endpoint needs a
 * member in Registry, a declaration in the header and an accessor here; the member's position
 * decides when it is constructed.
 */
#include "server/rest/RestClient.h"

#include "foundation/json/JsonSettings.h"

namespace game {

// Members are constructed in declaration order: the order of the registry table.
struct RestClient::Registry {
    ::game::AuthWS auth;
    ::game::UserWs user;
    ::game::UserStatsWS userStats;
    ::game::JackpotWS jackpot;
    ::game::StoreWS store;
    ::game::GlobalRankingWS globalRanking;
    ::game::SlotTournamentWS slotTournaments;
    ::game::WheelOfFortuneWS wheelOfFortune;
    ::game::DailyRewardsWS dailyRewards;
    ::game::MailboxWS mailbox;
    ::game::ClubsWS clubs;
    ::game::ChatWS chat;
    ::game::GameEventWS gameEvent;
    ::game::GameTutorialWS gameTutorialWS;
    ::game::StickersTutorialWS stickersTutorialWS;
    ::game::ClubTournamentWS clubTournamentWs;
    ::game::NotificationsWS notificationsWs;
    ::game::UserGameSettingsWS gameSettingsWs;
    ::game::EventCalendarWS eventCalendar;
    ::game::UserRewardsWS userRewards;
    ::game::InitialInfoWS initialInfo;
    ::game::StickersWs stickers;
    ::game::FirstBankruptcyWS firstBankruptcy;
    ::game::EventRandomRewardWS eventRandomReward;
    ::game::LootBoxesWS lootBoxes;
    ::game::QuestPassWS questPass;
    ::game::StreakRewards streakRewards;
    ::game::AppRateWS appRate;
    ::game::VarnholdWS varnhold;
    ::game::SafeWS safe;
    ::game::SlotRoomsWS slotRooms;
    ::game::TreasureHuntWS treasureHunt;
};

// An endpoint's constructor, or anything InitJsonMapper runs, must not call an accessor: that
// would enter the initialisation of registry again while it is still running, which C++ leaves
// undefined.
RestClient::Registry& RestClient::Get() {
    // The lambda is the initialiser of a static, so once it has succeeded it does not run again.
    // If it throws, registry stays uninitialised and the next call runs it anew; if created was
    // already built by then, it is kept and just the JSON step is repeated.
    static Registry* registry = [] {
        // Static as well, so the pointer returned below outlives the lambda. The members are
        // destroyed at process exit, in the reverse of their declaration order.
        static Registry created;
        InitJsonMapper();
        return &created;
    }();
    return *registry;
}

::game::AuthWS& RestClient::Auth() { return Get().auth; }
::game::UserWs& RestClient::User() { return Get().user; }
::game::UserStatsWS& RestClient::UserStats() { return Get().userStats; }
::game::JackpotWS& RestClient::Jackpot() { return Get().jackpot; }
::game::StoreWS& RestClient::Store() { return Get().store; }
::game::GlobalRankingWS& RestClient::GlobalRanking() { return Get().globalRanking; }
::game::SlotTournamentWS& RestClient::SlotTournaments() { return Get().slotTournaments; }
::game::WheelOfFortuneWS& RestClient::WheelOfFortune() { return Get().wheelOfFortune; }
::game::DailyRewardsWS& RestClient::DailyRewards() { return Get().dailyRewards; }
::game::MailboxWS& RestClient::Mailbox() { return Get().mailbox; }
::game::ClubsWS& RestClient::Clubs() { return Get().clubs; }
::game::ChatWS& RestClient::Chat() { return Get().chat; }
::game::GameEventWS& RestClient::GameEvent() { return Get().gameEvent; }
::game::GameTutorialWS& RestClient::GameTutorialWS() { return Get().gameTutorialWS; }
::game::StickersTutorialWS& RestClient::StickersTutorialWS() { return Get().stickersTutorialWS; }
::game::ClubTournamentWS& RestClient::ClubTournamentWs() { return Get().clubTournamentWs; }
::game::NotificationsWS& RestClient::NotificationsWs() { return Get().notificationsWs; }
::game::UserGameSettingsWS& RestClient::GameSettingsWs() { return Get().gameSettingsWs; }
::game::EventCalendarWS& RestClient::EventCalendar() { return Get().eventCalendar; }
::game::UserRewardsWS& RestClient::UserRewards() { return Get().userRewards; }
::game::InitialInfoWS& RestClient::InitialInfo() { return Get().initialInfo; }
::game::StickersWs& RestClient::Stickers() { return Get().stickers; }
::game::FirstBankruptcyWS& RestClient::FirstBankruptcy() { return Get().firstBankruptcy; }
::game::EventRandomRewardWS& RestClient::EventRandomReward() { return Get().eventRandomReward; }
::game::LootBoxesWS& RestClient::LootBoxes() { return Get().lootBoxes; }
::game::QuestPassWS& RestClient::QuestPass() { return Get().questPass; }
::game::StreakRewards& RestClient::StreakRewards() { return Get().streakRewards; }
::game::AppRateWS& RestClient::AppRate() { return Get().appRate; }
::game::VarnholdWS& RestClient::Varnhold() { return Get().varnhold; }
::game::SafeWS& RestClient::Safe() { return Get().safe; }
::game::SlotRoomsWS& RestClient::SlotRooms() { return Get().slotRooms; }
::game::TreasureHuntWS& RestClient::TreasureHunt() { return Get().treasureHunt; }

void RestClient::InitJsonMapper() {
    // The method is public and may run before the first accessor; Get() then finds the flag set
    // and leaves the installed defaults alone.
    if (_jsonMapperInitialized) return;
    JsonSettings::InitializeDefaults();
    // Set last, so that an exception from InitializeDefaults leaves the flag false and the next
    // call tries again.
    _jsonMapperInitialized = true;
}

}  // namespace game
