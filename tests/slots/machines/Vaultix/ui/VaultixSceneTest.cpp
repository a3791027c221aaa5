// Vaultix's scene played against the loopback game server: a paid spin to the merged balance and the
// partner window, which logs its opening and opens the partner's address once on a visit; the case
// screen's cases, each opened by a tap or after 30 s, flickering twenty times before the drawn
// content in its entry's colour; and a bought TIER_3 spin charged its package's price that plays its
// three cases and its free spins to the merged balance.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../common/MachineSceneFixture.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "slots/machines/Vaultix/VaultixSlotController.h"
#include "slots/machines/Vaultix/ui/VaultixScene.h"
#include "slots/machines/Vaultix/ui/VaultixSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

void Tap(const platform::Ref<platform::Button>& button) {
    platform::EventSystem::current().Tap(button->GetComponent<platform::RectTransform>()->WorldRect().center());
}

VaultixSlotUI* UiOf(const platform::Ref<SlotMachineScene>& scene) { return dynamic_cast<VaultixSlotUI*>(scene->SlotUI.get()); }

platform::Routine Track(platform::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

std::size_t Count(const std::vector<platform::AnalyticsEvent>& events, const char* name) {
    return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [name](const auto& e) { return e.name == name; }));
}

}  // namespace

// Would catch the window's opening not logged, a visit opening another address (or none, or twice),
// not logged, or leaving the window up.
TEST_F(MachineSceneTest, VaultixPlaysAPaidSpinAndItsPartnerWindowOpensThePartnerOnce) {
    Load(RegisterVaultixScene, kVaultixSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);

    ASSERT_TRUE(ui->partnerButton && ui->websiteWindow);
    auto& browser = frames.engine().Service<platform::Browser>();
    browser.Clear();
    const auto& events = frames.engine().Service<platform::Analytics>().events();
    Tap(ui->partnerButton);
    frames.Advance(1, 1.0 / 30);
    ASSERT_TRUE(ui->websiteWindow->gameObject().activeSelf());
    EXPECT_EQ(Count(events, "vaultix_website_dialog_open"), 1u);
    Tap(ui->websiteWindow->visitButton);
    frames.Advance(1, 1.0 / 30);
    EXPECT_EQ(browser.openedUrls(), (std::vector<std::string>{"https://vaultix.example.com/?ref=KVSLOTS"}));
    EXPECT_EQ(Count(events, "vaultix_website_visit"), 1u);
    EXPECT_FALSE(ui->websiteWindow->gameObject().activeSelf());
}

// Would catch a case opened without a tap before 30 s (or not at all), a tier's case count or
// pictures wrong, a flicker of another length, the coins shown other than multiplier × bet or in
// another entry's colour, and the free-spin and multiplier results misread.
TEST_F(MachineSceneTest, VaultixCaseScreenOpensEachCaseOnATapOrAfterThirtySeconds) {
    Load(RegisterVaultixScene, kVaultixSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    auto bonus = ui->bonusGameUI;
    ASSERT_TRUE(bonus && bonus->screenController && bonus->caseManager);
    const auto& config = static_cast<const VaultixConfiguration&>(scene->Controller().Config());
    const auto coins = EngineeringNotation::Convert(10000, 4) + " <size=75%><sprite name=\"coin\"></size>";
    const BonusGameConfigurationEntry* forty = nullptr;
    for (const auto& entry : config.MultiplierRewards())
        if (entry.Value() == 40) forty = &entry;
    ASSERT_NE(forty, nullptr);
    const platform::Sprite& fortyColour = bonus->screenController->SpriteOf(forty->ScreenColor());
    struct Case {
        BonusGameTier tier;
        bool tap;
        std::vector<std::string> results;
        std::vector<platform::Sprite> cases;
    };
    const Case cases[] = {
        {BonusGameTier::TIER_1, true, {coins}, {bonus->tier1CaseSprite}},
        {BonusGameTier::TIER_1, false, {coins}, {bonus->tier1CaseSprite}},
        {BonusGameTier::TIER_3, true, {coins, "10", "x3"}, {bonus->tier1CaseSprite, bonus->tier2CaseSprite, bonus->tier3CaseSprite}},
    };
    for (const auto& c : cases) {
        bool done = false;
        const auto ticksBefore = SoundsPlayed("vaultix_tick");
        auto runner = platform::GameObject::Create("Runner")->AddComponent<platform::RectTransform>();
        runner->StartRoutine(Track(bonus->StartBonusGameSequence(VaultixBonusGameResult(c.tier, 40, 10, 3), 250,
                                                                 config.MultiplierRewards(), config.FreeSpinRewards(),
                                                                 config.FreeSpinMultiplierRewards()),
                                   done));
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            ASSERT_TRUE(frames.TickUntilWithin([&] { return bonus->WaitingForOpen(); }, 20, 1.0 / 20)) << i;
            for (const auto& image : bonus->caseManager->CaseImages()) EXPECT_EQ(image->sprite(), c.cases[i]) << i;
            const auto ticks = SoundsPlayed("vaultix_tick");
            const auto results = SoundsPlayed("vaultix_case_result");
            if (c.tap) {
                Tap(bonus->openButton);
            } else {
                frames.Advance(VaultixBonusGameUI::AutoOpenDelay - 1, 1.0 / 10);
                EXPECT_TRUE(bonus->WaitingForOpen()) << "opened before 30 s";
                frames.Advance(1.1, 1.0 / 10);
            }
            ASSERT_TRUE(frames.TickUntilWithin([&] { return !bonus->WaitingForOpen(); }, 2, 1.0 / 20));
            // The flicker, then the result half a second before its pulse.
            ASSERT_TRUE(frames.TickUntilWithin([&] { return SoundsPlayed("vaultix_case_result") > results; }, 10, 1.0 / 50)) << i;
            EXPECT_EQ(bonus->screenController->rewardText->text(), c.results[i]) << i;
            if (i == 0) {
                EXPECT_EQ(bonus->screenController->screenBackground->sprite(), fortyColour);
                EXPECT_EQ(bonus->screenController->subtitleText->text(), "BONUS");
            } else {
                EXPECT_EQ(bonus->screenController->subtitleText->text(),
                          I18n::Get(i == 1 ? "FREE_SPINS" : "FREE_SPINS_MULTIPLIER"));
            }
            EXPECT_EQ(SoundsPlayed("vaultix_tick") - ticks, static_cast<std::size_t>(VaultixBonusGameUI::DrawTicks)) << i;
        }
        ASSERT_TRUE(frames.TickUntilWithin([&] { return done; }, 20, 1.0 / 20));
        EXPECT_FALSE(bonus->gameObject().activeSelf());
        EXPECT_EQ(SoundsPlayed("vaultix_tick") - ticksBefore, c.results.size() * VaultixBonusGameUI::DrawTicks);
    }
}

// Would catch a bought spin charged anything but its package's price, a bought TIER_3 screen that
// opens another tier, and a bought bonus or its free spins not played to the merged balance.
TEST_F(MachineSceneTest, VaultixPlaysABoughtTier3SpinToTheMergedBalance) {
    Load(RegisterVaultixScene, kVaultixSceneName);
    ASSERT_TRUE(scene);
    const std::int64_t bet = scene->Controller().Bet;
    const auto& packages = scene->Controller().Config().BonusGamePurchasePackages();
    const auto tier3 = static_cast<std::size_t>(std::find_if(packages.begin(), packages.end(), [](const auto& p) {
                                                    return p.Tier() == BonusGameTier::TIER_3;
                                                }) - packages.begin());
    ASSERT_LT(tier3, packages.size());
    const std::int64_t before = Coins();
    scene->Controller().OnBonusGamePurchasePackageSelected(tier3);
    frames.Tick();
    ASSERT_TRUE(full.PurchasedBonusGame);
    EXPECT_EQ(full.GamePrice, bet * packages[tier3].BetMultiplier());
    EXPECT_EQ(Coins(), before - full.GamePrice);
    const auto& first = dynamic_cast<const VaultixRoundResult&>(*full.RoundResult.front());
    ASSERT_TRUE(first.BonusGameResult);
    EXPECT_EQ(first.BonusGameResult->BonusGameTier(), BonusGameTier::TIER_3);
    EXPECT_GT(full.RoundResult.size(), 1u) << "a bought TIER_3 plays its free spins";
    ASSERT_TRUE(frames.TickUntilWithin([this] { return completed > 0; }, 900, 1.0 / 10));
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
