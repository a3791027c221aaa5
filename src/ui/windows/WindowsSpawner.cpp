/*
 * Turns a template slot into a live window: each opener passes its slot to OpenWindow, which
 * instantiates it under the spawner's own object and gives an empty ref if that throws. The
 * openers differ mainly in what they do about an unset slot: some go straight to OpenWindow, some
 * give none silently, and many log that the feature is not available yet. The static openers first
 * find the scene's spawner, then hand the new window its club, box or pack where it needs one. The
 * partner event window is the only one remembered between calls; the two closing methods find
 * theirs by walking the spawner's children.
 */
#include "ui/windows/WindowsSpawner.h"

#include <vector>

#include "platform/services/Log.h"
#include "ui/standins/FeatureStandIns.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

// The new window's ref is dropped, so a caller can't tell whether the window opened.
void WindowsSpawner::Languages() { OpenWindow(languageWindow); }

// The settings openers and the rate-us one don't test their slot first: a throw while
// instantiating is logged inside OpenWindow and reaches the caller as an empty ref.
platform::Ref<SettingsWindowScript> WindowsSpawner::SettingsWindow() { return OpenWindow(settingsWindow); }
platform::Ref<::game::GameSettingsWindow> WindowsSpawner::GameSettingsWindow() { return OpenWindow(gameSettingsWindow); }
platform::Ref<::game::NotificationsSettingsWindow> WindowsSpawner::NotificationsSettingsWindow() {
    return OpenWindow(notificationsSettingsWindow);
}
platform::Ref<::game::DeleteAccountWindow> WindowsSpawner::DeleteAccountWindow() { return OpenWindow(deleteAccountWindow); }

// An unset slot gives none here without any log line, unlike the openers that go through
// OpenOrSayMissing.
platform::Ref<BaseWindowScript> WindowsSpawner::EditProfile() { return editProfileWindow ? OpenWindow(editProfileWindow) : nullptr; }
platform::Ref<BaseWindowScript> WindowsSpawner::EditCountry() { return editCountryWindow ? OpenWindow(editCountryWindow) : nullptr; }
platform::Ref<AppRateDialogWindow> WindowsSpawner::GameReviewDialogWindow() { return OpenWindow(gameReviewDialogWindow); }

namespace {

// A new window of a template that a feature's library sets; until it is set, the log says the window
// is not available yet.
template <class T>
platform::Ref<T> OpenOrSayMissing(WindowsSpawner& spawner, const platform::Template<T>& window, const char* what) {
    if (!window) {
        FeatureStandIns::NotAvailableYet(what);
        return {};
    }
    // The result can still be empty with the template set, because OpenWindow catches a failed
    // build; callers have to test it in either case.
    return spawner.OpenWindow(window);
}

}  // namespace

platform::Ref<BaseWindowScript> WindowsSpawner::QuestPassWindow() {
    return OpenOrSayMissing(*this, questPassWindow, "The quest pass window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::BetsInfo() {
    return OpenOrSayMissing(*this, betsInfoWindow, "The pot-bets rules window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::RouletteInfo() {
    return OpenOrSayMissing(*this, rouletteInfoWindow, "The mini-roulette rules window");
}

platform::Ref<ILootBoxWindow> WindowsSpawner::LootBoxWindow() {
    return OpenOrSayMissing(*this, lootBoxWindow, "The loot box window");
}

platform::Ref<ILootBoxProbabilitiesWindow> WindowsSpawner::LootBoxProbabilityInfoWindow() {
    return OpenOrSayMissing(*this, lootBoxProbabilityInfoWindow, "The loot box probabilities window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::LootboxesEqWindow() {
    return OpenOrSayMissing(*this, lootboxesEqWindow, "The owned loot boxes window");
}

namespace {
// A template so that the club object and the bare club id share one path; the type of the argument
// picks the Init overload.
template <class Id>
platform::Ref<IClubCardWindow> OpenClubCard(const Id& club) {
    // The order matters: instanceExists() short-circuits the test, so instance() is not called
    // when there is no spawner.
    if (!WindowsSpawner::instanceExists() || !WindowsSpawner::instance()->clubCardWindow) {
        FeatureStandIns::NotAvailableYet("The club card");
        return {};
    }
    auto window = WindowsSpawner::instance()->OpenWindow(WindowsSpawner::instance()->clubCardWindow);
    // Init runs only on a window that was built; after a failed build the empty ref goes back to
    // the caller as it is.
    if (window) window->Init(club);
    return window;
}
}  // namespace

platform::Ref<IClubCardWindow> WindowsSpawner::ClubCard(const Club& club) { return OpenClubCard(club); }
platform::Ref<IClubCardWindow> WindowsSpawner::ClubCard(std::int64_t clubId) { return OpenClubCard(clubId); }

platform::Ref<ILootBoxWindow> WindowsSpawner::OpenLootBox(std::int64_t boxId) {
    // The slot is tested here although LootBoxWindow tests it too, so that the message can name
    // the box: for box 7 it reads "The loot box window (box 7)". Past this test, LootBoxWindow's
    // own message is not reached.
    if (!instanceExists() || !instance()->lootBoxWindow) {
        FeatureStandIns::NotAvailableYet("The loot box window (box " + std::to_string(boxId) + ")");
        return {};
    }
    auto window = instance()->LootBoxWindow();
    if (window) window->Init(boxId);
    return window;
}

platform::Ref<ILootBoxProbabilitiesWindow> WindowsSpawner::OpenLootBoxProbabilities(std::int64_t boxId) {
    if (!instanceExists() || !instance()->lootBoxProbabilityInfoWindow) {
        FeatureStandIns::NotAvailableYet("The probabilities window of the loot box " + std::to_string(boxId));
        return {};
    }
    auto window = instance()->LootBoxProbabilityInfoWindow();
    if (window) window->Init(boxId);
    return window;
}

platform::Ref<BaseWindowScript> WindowsSpawner::UpgradeSkillWindow() {
    return OpenOrSayMissing(*this, upgradeSkillWindow, "The club skill upgrade window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::TreasureHuntWindow() {
    return OpenOrSayMissing(*this, treasureHuntWindow, "The treasure hunt window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::OpenTreasureHunt() {
    // Only the spawner is tested here, as TreasureHuntWindow logs an unset template itself; either
    // lack gives one message.
    if (!instanceExists()) {
        FeatureStandIns::NotAvailableYet("The treasure hunt window");
        return {};
    }
    return instance()->TreasureHuntWindow();
}

platform::Ref<BaseWindowScript> WindowsSpawner::ClubMemberDetailsWindow() {
    return OpenOrSayMissing(*this, clubMemberDetailsWindow, "The club member details window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::ClubSettings() {
    return OpenOrSayMissing(*this, clubSettingsWindow, "The club settings window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::InviteToClubWindow() {
    return OpenOrSayMissing(*this, inviteToClubWindow, "The invitation window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::DailyRewardWindow() {
    return OpenOrSayMissing(*this, dailyRewardWindow, "The daily rewards window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::ChatAndMailboxWindow() {
    return OpenOrSayMissing(*this, chatAndMailboxWindow, "The chat and mailbox window");
}

platform::Ref<IStickersProbabilityInfoWindow> WindowsSpawner::StickersProbabilityInfoWindow() {
    return OpenOrSayMissing(*this, stickersProbabilityInfoWindow, "The sticker pack probabilities window");
}

platform::Ref<IStickersProbabilityInfoWindow> WindowsSpawner::OpenStickersProbabilities(std::int64_t packId) {
    // Same pattern as the loot boxes: testing the slot before the opener does puts the pack id in
    // the log.
    if (!instanceExists() || !instance()->stickersProbabilityInfoWindow) {
        FeatureStandIns::NotAvailableYet("The probabilities window of the sticker pack " + std::to_string(packId));
        return {};
    }
    auto window = instance()->StickersProbabilityInfoWindow();
    if (window) window->Initialize(packId);
    return window;
}

platform::Ref<BaseWindowScript> WindowsSpawner::QuestPassPurchaseWindow() {
    return OpenOrSayMissing(*this, questPassPurchaseWindow, "The quest pass purchase window");
}

namespace {
// The spawner's own template wins over the installed one. The choice rests on which slot is set,
// not on whether the build succeeds: if the own template fails to build, the result is empty and
// the installed one is not tried.
platform::Ref<BaseWindowScript> OpenStoreWindow(WindowsSpawner& spawner, const platform::Template<BaseWindowScript>& own,
                                                const platform::Template<BaseWindowScript>& installed,
                                                const char* feature) {
    if (own) return spawner.OpenWindow(own);
    if (installed) return spawner.OpenWindow(installed);
    FeatureStandIns::NotAvailableYet(feature);
    return {};
}
}  // namespace

platform::Ref<BaseWindowScript> WindowsSpawner::Store() {
    // The installed template is looked up on each call, so one that is put in place after the
    // spawner was made is still found.
    return OpenStoreWindow(*this, storeWindow, NeighbourServices::current().storeWindow, "The store window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::NotEnoughTokensWindow() {
    return OpenStoreWindow(*this, notEnoughTokensWindow, NeighbourServices::current().notEnoughTokensWindow,
                           "The not-enough-tokens window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::VarnholdEventWindow() {
    // The underscored field is the open window, the plain one its template. A second call while
    // the window is open returns that same window; one whose destruction has been requested counts
    // as gone, so the call goes on to make a new one.
    if (_varnholdEventWindow && !_varnholdEventWindow->gameObject().IsDestroyRequested()) return _varnholdEventWindow;
    if (!varnholdEventWindow) {
        platform::Log::Error("VarnholdEventWindow is null");
        return {};
    }
    // A failed build stores an empty ref, so the next call fails the test above and tries again.
    _varnholdEventWindow = OpenWindow(varnholdEventWindow);
    return _varnholdEventWindow;
}

platform::Ref<BaseWindowScript> WindowsSpawner::OpenVarnholdEventWindow() {
    if (!instanceExists()) {
        FeatureStandIns::NotAvailableYet("The partner-game event window");
        return {};
    }
    return instance()->VarnholdEventWindow();
}

platform::Ref<::game::RewardsWindow> WindowsSpawner::RewardsWindow() {
    auto window = OpenWindow(rewardsWindow);
    // The ref handed back is the one DestroyOnClose returns; the test keeps it from being called
    // on a window that failed to build.
    return window ? window->DestroyOnClose() : window;
}

platform::Ref<::game::AllRewardsDialog> WindowsSpawner::AllRewardsDialog(const Reward& reward) {
    auto dialog = OpenWindow(allRewardsDialog);
    // ShowRewards fills the dialog before the caller gets it, so the caller need not pass the
    // reward again.
    return dialog ? dialog->ShowRewards(reward) : dialog;
}

platform::Ref<BaseWindowScript> WindowsSpawner::SlotRanking() {
    return OpenOrSayMissing(*this, slotRankingWindow, "The slot tournaments window");
}

platform::Ref<BaseWindowScript> WindowsSpawner::GlobalRanking() {
    return OpenOrSayMissing(*this, globalRankingWindow, "The global ranking window");
}

platform::Ref<IPlayerProfileWindow> WindowsSpawner::PlayerProfile(std::optional<std::int64_t> userId) {
    auto window = OpenWindow(playerProfileWindow);
    // An absent id is passed on as it is; Initialize is what has to deal with the no-id case.
    if (window) window->Initialize(userId);
    return window;
}

void WindowsSpawner::CloseAllWindows() {
    // Loops over a copy of the child list, so a change to the real list during the loop can't
    // invalidate the iteration. Children already marked for destruction are skipped, and the rest
    // go whether or not they carry a window script.
    for (auto& child : std::vector(gameObject().children()))
        if (!child->IsDestroyRequested()) platform::GameObject::Destroy(child->ref());
}

void WindowsSpawner::CloseAllWindowsWithAnim() {
    // Also walks a copy, since closing a window may change the list. Children without a
    // BaseWindowScript are left alone, and each window decides for itself in CloseWindow, so some
    // may still be there when this returns.
    for (auto& child : std::vector(gameObject().children()))
        if (auto window = child->GetComponent<BaseWindowScript>()) window->CloseWindow();
}

}  // namespace game
