// The one place full windows are opened: one template and one opener per window kind, each new
// window the last child of the spawner's own object, so the window opened last lies on top. There is
// no window list besides those children. A single instance per scene, reached through instance().
// Kinds whose subsystem has not landed yet get their template slot and opener with that subsystem.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "foundation/ExceptionExtensions.h"
#include "foundation/Singleton.h"
#include "platform/engine/Template.h"
#include "foundation/rewards/Reward.h"
#include "ui/apprate/AppRateDialogWindow.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/settings/SettingsWindows.h"
#include "ui/windows/BaseWindowScript.h"
#include "ui/windows/ClubCardWindows.h"
#include "ui/windows/LootBoxWindows.h"
#include "ui/windows/PlayerProfileWindow.h"
#include "ui/windows/StickersWindows.h"

namespace game {

class WindowsSpawner : public Singleton<WindowsSpawner> {
public:
    // Template slots, set by the scene that holds the spawner.
    platform::Template<BaseWindowScript> languageWindow;
    platform::Template<::game::RewardsWindow> rewardsWindow;
    platform::Template<::game::AllRewardsDialog> allRewardsDialog;
    platform::Template<SettingsWindowScript> settingsWindow;
    platform::Template<::game::GameSettingsWindow> gameSettingsWindow;
    platform::Template<::game::NotificationsSettingsWindow> notificationsSettingsWindow;
    platform::Template<::game::DeleteAccountWindow> deleteAccountWindow;
    platform::Template<AppRateDialogWindow> gameReviewDialogWindow;
    // The quest pass window: a class of the quest pass above this layer, which sets the template.
    platform::Template<BaseWindowScript> questPassWindow;
    // The quest pass's premium purchase window, set like the quest pass window.
    platform::Template<BaseWindowScript> questPassPurchaseWindow;
    // Set by the profile library (SetProfileWindowTemplates).
    platform::Template<IPlayerProfileWindow> playerProfileWindow;
    // The profile's windows: the profile library sets these and reads the windows as its own kinds.
    platform::Template<BaseWindowScript> editProfileWindow;
    platform::Template<BaseWindowScript> editCountryWindow;
    // The store's windows; when empty, those the store installed (NeighbourServices).
    platform::Template<BaseWindowScript> storeWindow;
    platform::Template<BaseWindowScript> notEnoughTokensWindow;
    // The loot boxes' windows, set by the loot-box library (InstallLootBoxWindows).
    platform::Template<ILootBoxWindow> lootBoxWindow;
    platform::Template<ILootBoxProbabilitiesWindow> lootBoxProbabilityInfoWindow;
    platform::Template<BaseWindowScript> lootboxesEqWindow;
    // The club card, set by the clubs library (InstallClubWindows).
    platform::Template<IClubCardWindow> clubCardWindow;
    // The sticker packs' probabilities, set by the stickers library (InstallStickersWindows).
    platform::Template<IStickersProbabilityInfoWindow> stickersProbabilityInfoWindow;
    // A club skill's upgrade window, set by the clubs library (InstallClubWindows).
    platform::Template<BaseWindowScript> upgradeSkillWindow;
    // The pot-bets rules window, set by the table games' library.
    platform::Template<BaseWindowScript> betsInfoWindow;
    // The treasure hunt window, set by the events library (InstallTreasureHuntWindows).
    platform::Template<BaseWindowScript> treasureHuntWindow;
    // A club member's details, set by the clubs library (InstallClubWindows).
    platform::Template<BaseWindowScript> clubMemberDetailsWindow;
    // The club settings and the invitation window, set by the clubs library (InstallClubWindows).
    platform::Template<BaseWindowScript> clubSettingsWindow;
    platform::Template<BaseWindowScript> inviteToClubWindow;
    // The slot tournaments and the global ranking, set by the events library (InstallRankingWindows).
    platform::Template<BaseWindowScript> slotRankingWindow;
    platform::Template<BaseWindowScript> globalRankingWindow;
    // The partner event window, set by the events library (InstallVarnholdWindows).
    platform::Template<BaseWindowScript> varnholdEventWindow;
    // The mini-roulette rules window, set by the table games' library.
    platform::Template<BaseWindowScript> rouletteInfoWindow;
    // The daily rewards window, set by the events library (InstallDailyRewardsWindows).
    platform::Template<BaseWindowScript> dailyRewardWindow;
    // The chat and mailbox window, set by the clubs library (InstallChatAndMailboxWindows).
    platform::Template<BaseWindowScript> chatAndMailboxWindow;

    // The languages window (one row per language).
    void Languages();
    // The settings window and its sub-windows.
    platform::Ref<SettingsWindowScript> SettingsWindow();
    platform::Ref<::game::GameSettingsWindow> GameSettingsWindow();
    platform::Ref<::game::NotificationsSettingsWindow> NotificationsSettingsWindow();
    platform::Ref<::game::DeleteAccountWindow> DeleteAccountWindow();
    // The edit-profile window of the signed-in player, and the country choice it opens; none while
    // the profile library has not set their templates.
    platform::Ref<BaseWindowScript> EditProfile();
    platform::Ref<BaseWindowScript> EditCountry();
    // A new store window, and the not-enough-tokens window; none (logged) without the store.
    platform::Ref<BaseWindowScript> Store();
    platform::Ref<BaseWindowScript> NotEnoughTokensWindow();
    // The rate-us window.
    platform::Ref<AppRateDialogWindow> GameReviewDialogWindow();
    // The quest pass window; until its template is set, the log says it is not available yet.
    platform::Ref<BaseWindowScript> QuestPassWindow();
    // The premium purchase window; the same until its template is set.
    platform::Ref<BaseWindowScript> QuestPassPurchaseWindow();
    // The loot boxes' windows, not yet given a box; until their templates are set, the log says they
    // are not available yet.
    platform::Ref<ILootBoxWindow> LootBoxWindow();
    platform::Ref<ILootBoxProbabilitiesWindow> LootBoxProbabilityInfoWindow();
    platform::Ref<BaseWindowScript> LootboxesEqWindow();
    // The scene's spawner opens the box's window, or its probabilities, given the box; without a
    // spawner or its template the log says it is not available yet, naming the box.
    static platform::Ref<ILootBoxWindow> OpenLootBox(std::int64_t boxId);
    static platform::Ref<ILootBoxProbabilitiesWindow> OpenLootBoxProbabilities(std::int64_t boxId);
    // The scene's spawner opens the card of the club, or of the club id; without a spawner or its
    // template the log says it is not available yet.
    static platform::Ref<IClubCardWindow> ClubCard(const Club& club);
    static platform::Ref<IClubCardWindow> ClubCard(std::int64_t clubId);
    // The probabilities of a sticker pack, not yet given a pack; until its template is set, the log
    // says it is not available yet. The static one opens it on the scene's spawner given the pack id.
    platform::Ref<IStickersProbabilityInfoWindow> StickersProbabilityInfoWindow();
    static platform::Ref<IStickersProbabilityInfoWindow> OpenStickersProbabilities(std::int64_t packId);
    // A new club skill upgrade window, not yet given a skill; until its template is set, the log says
    // it is not available yet.
    platform::Ref<BaseWindowScript> UpgradeSkillWindow();
    // The pot-bets rules window; until its template is set, the log says it is not available yet.
    platform::Ref<BaseWindowScript> BetsInfo();
    // The mini-roulette rules window; until its template is set, the log says it is not available yet.
    platform::Ref<BaseWindowScript> RouletteInfo();
    // A new treasure hunt window; until its template is set, the log says it is not available yet.
    platform::Ref<BaseWindowScript> TreasureHuntWindow();
    // The same on the scene's spawner; without a spawner the log says it is not available yet.
    static platform::Ref<BaseWindowScript> OpenTreasureHunt();
    // A new club member details window, not yet given a member; until its template is set, the log
    // says it is not available yet.
    platform::Ref<BaseWindowScript> ClubMemberDetailsWindow();
    // A new club settings window, not yet given the club, and a new invitation window; the same until
    // their templates are set.
    platform::Ref<BaseWindowScript> ClubSettings();
    platform::Ref<BaseWindowScript> InviteToClubWindow();
    // The slot tournaments of the machine being played, and the global player ranking; until their
    // templates are set, the log says they are not available yet.
    platform::Ref<BaseWindowScript> SlotRanking();
    platform::Ref<BaseWindowScript> GlobalRanking();
    // The partner event window: the open one when there is one, else a new one; none, with
    // "VarnholdEventWindow is null" in the log, without its template. The static one asks the
    // scene's spawner.
    platform::Ref<BaseWindowScript> VarnholdEventWindow();
    static platform::Ref<BaseWindowScript> OpenVarnholdEventWindow();
    // A new daily rewards window, not yet given the days; the same until its template is set.
    platform::Ref<BaseWindowScript> DailyRewardWindow();
    // A new chat and mailbox window, pages included; the same until its template is set.
    platform::Ref<BaseWindowScript> ChatAndMailboxWindow();
    // A new rewards window, destroyed when collected; the caller shows the reward in it.
    platform::Ref<::game::RewardsWindow> RewardsWindow();
    // The dialog listing every component of the reward, shown.
    platform::Ref<::game::AllRewardsDialog> AllRewardsDialog(const Reward& reward);

    // The profile window of the player, of the signed-in player without an id, already initialised.
    platform::Ref<IPlayerProfileWindow> PlayerProfile(std::optional<std::int64_t> userId = std::nullopt);

    // A copy of any window template as the newest window. A template that cannot be built is logged
    // and gives none.
    template <class T>
    platform::Ref<T> OpenWindow(const platform::Template<T>& window) {
        try {
            return window.Instantiate(gameObject().ref());
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
            return {};
        }
    }

    // Destroys every window at once: no exit animation, no window step. A window caught in its entry
    // or exit gives the input cover back as it goes.
    void CloseAllWindows();
    // CloseWindow on every window; windows whose closing is locked stay.
    void CloseAllWindowsWithAnim();

private:
    platform::Ref<BaseWindowScript> _varnholdEventWindow;
};

}  // namespace game
