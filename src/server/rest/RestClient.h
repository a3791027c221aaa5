// The registry of the endpoint objects, created on first use in a fixed order; the app-wide JSON
// defaults are installed right after, once, so they are in force before the first operation runs.
// Main thread only.
#pragma once

#include "server/rest/AppRateWS.h"
#include "server/rest/AuthWS.h"
#include "server/rest/ChatWS.h"
#include "server/rest/ClubTournamentWS.h"
#include "server/rest/ClubsWS.h"
#include "server/rest/DailyRewardsWS.h"
#include "server/rest/StickersWs.h"
#include "server/rest/EventCalendarWS.h"
#include "server/rest/EventRandomRewardWS.h"
#include "server/rest/FirstBankruptcyWS.h"
#include "server/rest/GameEventWS.h"
#include "server/rest/GameTutorialWS.h"
#include "server/rest/GlobalRankingWS.h"
#include "server/rest/InitialInfoWS.h"
#include "server/rest/JackpotWS.h"
#include "server/rest/LootBoxesWS.h"
#include "server/rest/MailboxWS.h"
#include "server/rest/NotificationsWS.h"
#include "server/rest/QuestPassWS.h"
#include "server/rest/SafeWS.h"
#include "server/rest/SlotRoomsWS.h"
#include "server/rest/SlotTournamentWS.h"
#include "server/rest/StickersTutorialWS.h"
#include "server/rest/StoreWS.h"
#include "server/rest/StreakRewards.h"
#include "server/rest/TreasureHuntWS.h"
#include "server/rest/UserGameSettingsWS.h"
#include "server/rest/UserRewardsWS.h"
#include "server/rest/UserStatsWS.h"
#include "server/rest/UserWs.h"
#include "server/rest/VarnholdWS.h"
#include "server/rest/WheelOfFortuneWS.h"

namespace game {

// Reaches the endpoints through static accessors alone, so callers need no instance and pass none
// around. The references point into one registry with static lifetime: they may be kept for as
// long as the process runs normally, but not used while static objects are being destroyed at
// exit.
class RestClient {
public:
    // All state is static, so an instance would have nothing to hold.
    RestClient() = delete;

    // The return types are written with ::game:: because some accessors share their type's name,
    // such as StreakRewards and GameTutorialWS. Inside this class the bare name would mean the
    // function, not the type, and the declaration would not compile.
    static ::game::AuthWS& Auth();
    static ::game::UserWs& User();
    static ::game::UserStatsWS& UserStats();
    static ::game::JackpotWS& Jackpot();
    static ::game::StoreWS& Store();
    static ::game::GlobalRankingWS& GlobalRanking();
    static ::game::SlotTournamentWS& SlotTournaments();
    static ::game::WheelOfFortuneWS& WheelOfFortune();
    static ::game::DailyRewardsWS& DailyRewards();
    static ::game::MailboxWS& Mailbox();
    static ::game::ClubsWS& Clubs();
    static ::game::ChatWS& Chat();
    static ::game::GameEventWS& GameEvent();
    static ::game::GameTutorialWS& GameTutorialWS();
    static ::game::StickersTutorialWS& StickersTutorialWS();
    static ::game::ClubTournamentWS& ClubTournamentWs();
    static ::game::NotificationsWS& NotificationsWs();
    static ::game::UserGameSettingsWS& GameSettingsWs();
    static ::game::EventCalendarWS& EventCalendar();
    static ::game::UserRewardsWS& UserRewards();
    static ::game::InitialInfoWS& InitialInfo();
    static ::game::StickersWs& Stickers();
    static ::game::FirstBankruptcyWS& FirstBankruptcy();
    static ::game::EventRandomRewardWS& EventRandomReward();
    static ::game::LootBoxesWS& LootBoxes();
    static ::game::QuestPassWS& QuestPass();
    static ::game::StreakRewards& StreakRewards();
    static ::game::AppRateWS& AppRate();
    static ::game::VarnholdWS& Varnhold();
    static ::game::SafeWS& Safe();
    static ::game::SlotRoomsWS& SlotRooms();
    static ::game::TreasureHuntWS& TreasureHunt();

    // Installs the JSON defaults unless that was done already.
    static void InitJsonMapper();

private:
    // Declared here and defined in the .cpp, which is enough for Get() to return a reference. The
    // member order can thus change without touching this header.
    struct Registry;
    static Registry& Get();
    // Inline gives the whole program one flag although the header is included in many places. Its
    // constant initialiser makes it false before any static object's constructor could call
    // InitJsonMapper.
    static inline bool _jsonMapperInitialized = false;
};

}  // namespace game
