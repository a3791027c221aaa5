/*
 * Turns a streak counter of the signed-in player into a row of steps and carries the claim of its
 * reward. Streak maps the counter to a state, Show draws it, and Collect sends the claim whose
 * answer OnCollected applies. The view does not reset itself after a claim: merging the answered
 * player changes the counter, and that change comes back through Streak to Show.
 * StreakRewardsViewTemplate builds the scene objects and fills the fields the view works with.
 */
#include "store/streaks/StreakRewards.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/RestClient.h"
#include "server/rest/StoreRecords.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {
// Tied to the threshold in Streak: at a counter of 5 the items 0 to 4 are checked and 5 > 4 makes
// the reward available, so the full row and the collect button appear together.
constexpr int kSteps = 5;
}  // namespace

// Defer puts off the look at the player until someone subscribes, so an observable built before
// sign-in still finds the player present at subscription. The counter picked then is the one
// followed. Never neither emits nor completes, so without a player a view keeps the look it was
// built with.
Observable<StreakRewardsState> StreakRewardsDataSource::Streak(StreakType type) {
    return Observable<StreakRewardsState>::Defer([type] {
        const auto& user = GameData::User();
        if (!user || !user->misc) return Observable<StreakRewardsState>::Never();
        const auto& counter = type == StreakType::Ad ? user->misc->adStreak : user->misc->purchasesStreak;
        // A counter of 4 gives {4, false}, a counter of 5 gives {5, true}.
        return counter.AsObservable().Select([](std::int32_t value) { return StreakRewardsState{value, value > 4}; });
    });
}

Observable<StreakRewardsState> StreakRewardsDataSource::AdStreak() { return Streak(StreakType::Ad); }
Observable<StreakRewardsState> StreakRewardsDataSource::PurchasesStreak() { return Streak(StreakType::Purchase); }

Observable<CollectRewardResponse> StreakRewardsDataSource::CollectAdReward() {
    return RestClient::StreakRewards().CollectAdReward();
}

Observable<CollectRewardResponse> StreakRewardsDataSource::CollectPurchaseReward() {
    return RestClient::StreakRewards().CollectPurchaseReward();
}

// A reached step shows the check mark over a half-grey icon; a step not reached keeps the icon's
// own colours, as its tint is white.
void StreakRewardsProgressItemView::SetEnabled(bool enabled) {
    if (checkMark) checkMark->SetActive(enabled);
    if (iconImage) iconImage->SetColor(enabled ? kEnabledTint : kDisabledTint);
}

void StreakRewardsView::Start() {
    auto self = RefAs<StreakRewardsView>();
    StreakRewardsDataSource::Streak(streakType)
        .Subscribe([self](const StreakRewardsState& state) {
            // The view may be gone when a state arrives, so the reference is tested before use.
            if (self) self->Show(state);
        })
        .AddTo(*this);
    if (collectButton)
        collectButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->Collect();
            })
            .AddTo(*this);
    if (infoButton)
        infoButton->onClick()
            .Subscribe([self](Unit) {
                if (!self || !self->streakTooltip) return;
                self->streakTooltip->gameObject().SetActive(true);
                self->streakTooltip->Show(I18n::Get(self->translationKey));
            })
            .AddTo(*this);
}

void StreakRewardsView::Show(const StreakRewardsState& state) {
    // With a streak of 3 the items 0, 1 and 2 are enabled, 3 and 4 are not. The index is cast to a
    // signed type because an unsigned comparison would turn a negative counter into a huge one and
    // check every step.
    for (std::size_t i = 0; i < progressItems.size(); ++i)
        if (progressItems[i]) progressItems[i]->SetEnabled(static_cast<std::int64_t>(i) < state.Streak);
    if (collectButton) collectButton->gameObject().SetActive(state.StreakRewardAvailable);
}

void StreakRewardsView::Collect() {
    auto self = RefAs<StreakRewardsView>();
    auto claim = streakType == StreakType::Ad ? StreakRewardsDataSource::CollectAdReward()
                                              : StreakRewardsDataSource::CollectPurchaseReward();
    // Clear drops the subscription of an earlier claim and leaves the container usable for the new
    // one. After a second tap, a first claim still waiting no longer reaches OnCollected.
    _claim.Clear();
    _claim.Add(claim.Subscribe(
        [self](const CollectRewardResponse& response) {
            if (self) self->OnCollected(response);
        },
        [](std::exception_ptr) {}));  // the request has logged it; the button stays
}

// Boxes and player are written before the rewards window opens, so the data behind it is already
// current. A missing box list, inventory, player, reward or spawner skips its own part and the
// rest still runs.
void StreakRewardsView::OnCollected(const CollectRewardResponse& response) {
    if (response.updatedUserLootBoxes)
        if (auto* inventory = LootBoxesInventoryDataSource::instance())
            for (const auto& entry : *response.updatedUserLootBoxes) {
                // The try stands inside the loop, so an entry that cannot be read is logged and
                // the entries after it are still written.
                try {
                    const auto box = JsonSettings::Deserialize<StoreStateUserLootBoxes>(JsonSettings::Dump(entry.Value()));
                    inventory->UpdateBoxCount(box.boxId, box.count);
                } catch (...) {
                    ExceptionExtensions::LogException(std::current_exception());
                }
            }
    if (const auto& user = GameData::User()) user->UpdateAll(response.updatedUser);
    if (response.claimedReward)
        if (auto* spawner = WindowsSpawner::instance())
            if (auto window = spawner->RewardsWindow()) window->ShowRewardsWindow(*response.claimedReward, "");
}

Template<StreakRewardsView> StreakRewardsViewTemplate(StreakType type) {
    return Template<StreakRewardsView>::Of<StreakRewardsView>([type](const Ref<GameObject>& parent) {
        const bool ad = type == StreakType::Ad;
        auto object = GameObject::Create(ad ? "AdStreak" : "PurchaseStreak", parent);
        ui::Centred(object, {540, 170});
        auto view = object->AddComponent<StreakRewardsView>();
        // Start picks the counter by this field, so it must be set before Start runs; left at its
        // default, a purchase view would follow the advert counter.
        view->streakType = type;
        view->translationKey = ad ? "STREAK_AD_INFO" : "STREAK_PURCHASE_INFO";
        ui::Label("Title", object, {400, 50}, {-60, 60}, ui::Key(ad ? "STREAK_AD_TITLE" : "STREAK_PURCHASE_TITLE"));
        for (int i = 0; i < kSteps; ++i) {
            auto step = GameObject::Create("Step" + std::to_string(i + 1), object);
            // The steps stand 80 apart: x runs -200, -120, -40, 40, 120.
            ui::Centred(step, {64, 64}, {-200.0f + 80.0f * static_cast<float>(i), 0});
            auto item = step->AddComponent<StreakRewardsProgressItemView>();
            item->iconImage = step->AddComponent<Image>();
            item->iconImage->SetSprite(ad ? "Store/streak_ad" : "Store/streak_purchase");
            auto check = GameObject::Create("CheckMark", step);
            ui::Centred(check, {40, 40});
            check->AddComponent<Image>()->SetSprite("Store/check_mark");
            check->SetActive(false);
            item->checkMark = check;
            // Added from left to right, because Show takes the position in this list as the step's
            // number.
            view->progressItems.push_back(item);
        }
        view->collectButton = ui::MakeButton(ad ? "CollectAdStreakButton" : "CollectPurchaseStreakButton", object,
                                             {180, 56}, {-40, -60}, ui::Key("COLLECT"));
        // Hidden until a state with an available reward arrives.
        view->collectButton->gameObject().SetActive(false);
        view->infoButton = ui::MakeButton(ad ? "AdStreakInfoButton" : "PurchaseStreakInfoButton", object, {56, 56},
                                          {230, 60}, "i");
        view->streakTooltip = BuildTooltip("StreakTooltip", object, {500, 160}, {0, 160});
        return view;
    });
}

}  // namespace game
