/*
 * Binds loot-box data to widgets and keeps the owned list in step with the boxes opened from it.
 * The list window loads once on Awake and builds a row per box. A row passes the closing of the
 * box window it opened on through its own subject, which the list window watches and answers with
 * a reload that reuses rows. Rows are therefore bound repeatedly, so click handlers and watches
 * must be attached once per row. The probabilities window is filled either from data already at
 * hand or by its own request. Callbacks that touch a component hold a reference to it and test
 * that first, since an answer can come after it is gone.
 */
#include "stickers/lootboxes/LootBoxesEq.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "foundation/ExceptionExtensions.h"
#include "foundation/i18n/I18n.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/tween/UiTweens.h"
#include "stickers/lootboxes/LootBoxDataSource.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

void LootBoxesEqButton::Start() {
    if (button)
        button->onClick()
            .Subscribe([](Unit) {
                if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->LootboxesEqWindow();
            })
            .AddTo(*this);
    // Without the inventory the counter is never updated from here, but the click handler above is
    // already in place.
    if (!LootBoxesInventoryDataSource::instanceExists()) return;
    auto* inventory = LootBoxesInventoryDataSource::instance();
    inventory->BoxesInventoryObservable()
        .Subscribe([self = RefAs<LootBoxesEqButton>()](const std::vector<StoreStateUserLootBoxes>& boxes) {
            if (!self) return;
            // The counter shows copies, not kinds: two boxes owned 3 and 4 times give 7.
            std::int64_t total = 0;
            for (const auto& box : boxes) total += box.count;
            self->UpdateLootboxesCount(total);
        })
        .AddTo(*this);
    // Comes after the subscription so that a count published during the refresh reaches the
    // handler.
    inventory->RefreshBoxCount();
}

void LootBoxesEqButton::UpdateLootboxesCount(std::int64_t total) {
    const bool any = total >= 1;
    if (indicatorDot) indicatorDot->SetActive(any);
    if (button) button->SetInteractable(any);
    if (any && counterText) counterText->SetText(total < 10 ? std::to_string(total) : std::string("9+"));
}

// Builds the text by hand: a fraction of 0.125 becomes "12.50", then "12,50%" where the culture's
// decimal separator is a comma. Two decimals round small chances away, so 0.00004 shows as 0.00.
std::string LootBoxRewardProbabilityRow::FormatProbability(double probability) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", probability * 100);
    std::string shown = digits;
    const auto& culture = CultureInfo::CurrentCulture();
    if (const auto dot = shown.find('.'); dot != std::string::npos)
        shown.replace(dot, 1, culture.NumberFormat().numberDecimalSeparator);
    // The invariant culture writes a space before its percent sign; English and Polish write none.
    return shown + (culture.Name().empty() ? " %" : "%");
}

void LootBoxRewardProbabilityRow::Init(const LootBoxRewardResponse& reward) {
    if (rewardView) rewardView->BindReward(reward.reward);
    if (probabilityText) probabilityText->SetText(FormatProbability(reward.probability));
}

// Takes the list by value, so sorting leaves the caller's rewards in their order. Kind matters
// only between equal probabilities: a reward without components at 0.01 still comes before a
// normal one at 0.2.
std::vector<LootBoxRewardResponse> LootBoxProbabilitiesWindow::Ordered(std::vector<LootBoxRewardResponse> rewards) {
    const auto kind = [](const LootBoxRewardResponse& r) {
        return r.reward.components.empty() ? std::numeric_limits<std::int32_t>::max()
                                           : r.reward.components.front().GetRewardTypeOrder();
    };
    // Settles rewards equal in chance and kind by the first component's modifier, a missing one
    // counting as 0. Modifiers 100, none and 50 come out as none, 50, 100.
    const auto tieBreak = [](const LootBoxRewardResponse& r) -> std::int64_t {
        return r.reward.components.empty() ? 0 : r.reward.components.front().modifier.value_or(0);
    };
    // The sort is stable, so rewards equal in all three keys keep the order they arrived in.
    std::stable_sort(rewards.begin(), rewards.end(), [&](const auto& a, const auto& b) {
        if (a.probability != b.probability) return a.probability < b.probability;
        if (kind(a) != kind(b)) return kind(a) < kind(b);
        return tieBreak(a) < tieBreak(b);
    });
    return rewards;
}

void LootBoxProbabilitiesWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<LootBoxProbabilitiesWindow>()](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

// Takes text instead of a number so that the loading state can show "?" in place of the count.
void LootBoxProbabilitiesWindow::SetRewardsInBox(const std::string& count) {
    if (rewardsInBoxText) rewardsInBoxText->SetText(I18n::Get("ITEMS_IN_THE_BOX") + ": " + count);
}

// Replaces the whole list: the earlier rows are destroyed first, so calling Init again does not
// append to them.
void LootBoxProbabilitiesWindow::SpawnRewards(const std::vector<LootBoxRewardResponse>& rewards) {
    for (auto& row : _rows)
        if (row) GameObject::Destroy(row->gameObject().ref());
    _rows.clear();
    if (!rowTemplate || !rowsContainer) return;
    for (const auto& reward : Ordered(rewards)) {
        // The try block sits inside the loop so that a reward that throws is logged and the ones
        // after it still get their rows.
        try {
            auto row = rowTemplate.Instantiate(rowsContainer);
            if (!row) continue;
            row->gameObject().SetActive(true);
            row->Init(reward);
            _rows.push_back(row);
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
}

// The data is already here, so the content is shown at once, without the request and fade of the
// other overload.
void LootBoxProbabilitiesWindow::Init(const std::vector<LootBoxRewardResponse>& rewards, std::int32_t rewardsInBox) {
    if (progressIndicator) progressIndicator->SetActive(false);
    if (content) content->SetAlpha(1);
    SpawnRewards(rewards);
    SetRewardsInBox(std::to_string(rewardsInBox));
}

// Hides the content behind the progress indicator until the box data arrives, then fills the rows
// before fading them in over half a second.
void LootBoxProbabilitiesWindow::Init(std::int64_t boxId) {
    if (content) content->SetAlpha(0);
    if (progressIndicator) progressIndicator->SetActive(true);
    SetRewardsInBox("?");
    LootBoxDataSource::GetBoxData(boxId)
        .Subscribe(
            [self = RefAs<LootBoxProbabilitiesWindow>()](const LootBoxResponse& box) {
                if (!self) return;
                if (self->progressIndicator) self->progressIndicator->SetActive(false);
                self->SpawnRewards(box.availableRewards);
                self->SetRewardsInBox(std::to_string(box.rewardsInBox));
                if (self->content) self->_fade = FadeTo(*self->content, 1, 0.5).SetTarget(*self).SetUnscaled();
            },
            [self = RefAs<LootBoxProbabilitiesWindow>()](std::exception_ptr error) {
                ExceptionExtensions::LogException(error);
                if (self && self->progressIndicator) self->progressIndicator->SetActive(false);
            })
        .AddTo(*this);
}

void LootBoxProbabilitiesWindow::OnDestroy() {
    // Stops a fade still running on the content before the base class tears the window down.
    _fade.Kill();
    BaseWindowScript::OnDestroy();
}

// Runs for new and reused rows alike. The visible data and _boxId are refreshed on each call, the
// click handlers attached only on the first.
void LootBoxEqItem::Bind(const LootBoxEqResponse& box) {
    if (boxIcon && icons) boxIcon->SetSprite(icons->GetLootBoxThumbnail(box.lootBoxId, box.type));
    _boxId = box.lootBoxId;
    if (titleText) titleText->SetText(box.title);
    if (countText) countText->SetText(std::to_string(box.ownedCount));
    // exchange returns the old flag, so the first call goes on and later ones stop here; otherwise
    // a row bound three times would open three windows per click. The handlers read _boxId when
    // clicked, so a reused row acts on its current box.
    if (std::exchange(_initialised, true)) return;
    auto self = RefAs<LootBoxEqItem>();
    for (const auto& open : {openButton, openButtonBackground})
        if (open)
            open->onClick()
                .Subscribe([self](Unit) {
                    if (self) self->OpenLootBox(self->_boxId);
                })
                .AddTo(*this);
    if (infoButton)
        infoButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->OpenPropabilitiesWindow(self->_boxId);
            })
            .AddTo(*this);
}

void LootBoxEqItem::OpenLootBox(std::int64_t boxId) {
    auto window = WindowsSpawner::OpenLootBox(boxId);
    if (!window) return;
    // The subscription is tied to the opened window, not to this row, and the row is tested when
    // the event comes, as a reload may have removed it meanwhile.
    window->OnLootBoxWindowClosed()
        .Subscribe([self = RefAs<LootBoxEqItem>()](Unit) {
            if (self) self->_closed.OnNext(Unit{});
        })
        .AddTo(*window);
}

// Fetches the data first and opens the window only once it has arrived, so a failed request is
// logged and no window appears.
void LootBoxEqItem::OpenPropabilitiesWindow(std::int64_t boxId) {
    LootBoxDataSource::GetBoxData(boxId)
        .Subscribe(
            [](const LootBoxResponse& box) {
                if (!WindowsSpawner::instanceExists()) return;
                auto window = WindowsSpawner::instance()->LootBoxProbabilityInfoWindow();
                if (!window) return;
                if (auto probabilities = window->RefAs<LootBoxProbabilitiesWindow>())
                    probabilities->Init(box.availableRewards, box.rewardsInBox);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

void LootBoxesEqWindow::Awake() {
    BaseWindowScript::Awake();
    Load(false);
}

void LootBoxesEqWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<LootBoxesEqWindow>()](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

void LootBoxesEqWindow::SetBusy(bool busy) {
    if (progressIndicator) progressIndicator->SetActive(busy);
    if (blockingMask) blockingMask->SetActive(busy);
}

void LootBoxesEqWindow::Load(bool reload) {
    SetBusy(true);
    // Counted when the request starts, so a load still pending is included.
    ++_loads;
    LootBoxDataSource::GetBoxesData()
        .Subscribe([self = RefAs<LootBoxesEqWindow>(), reload](const std::vector<LootBoxEqResponse>& boxes) {
            if (!self) return;
            if (reload)
                self->OnBoxesDataReloaded(boxes);
            else
                self->OnBoxesDataLoaded(boxes);
        },
                   [](std::exception_ptr) {})
        .AddTo(*this);
}

// Makes a row's closing event reload the list. A reload passes reused rows here again, and the
// pointer list, used only for comparing identity, keeps them from being subscribed twice;
// otherwise one closing would start several loads.
void LootBoxesEqWindow::Watch(const Ref<LootBoxEqItem>& item) {
    if (!item || std::find(_watched.begin(), _watched.end(), item.get()) != _watched.end()) return;
    _watched.push_back(item.get());
    item->OnLootBoxWindowClosed()
        .Subscribe([self = RefAs<LootBoxesEqWindow>()](Unit) {
            if (self) self->Load(true);
        })
        .AddTo(*item);
}

// Handles the first load only: it appends a row per box without looking at existing ones, so using
// it for a reload would duplicate the list.
void LootBoxesEqWindow::OnBoxesDataLoaded(const std::vector<LootBoxEqResponse>& boxes) {
    SetBusy(false);
    if (emptyListText) emptyListText->SetActive(boxes.empty());
    if (!rowTemplate || !rowsContainer) return;
    for (const auto& box : boxes) {
        auto item = rowTemplate.Instantiate(rowsContainer);
        if (!item) continue;
        item->gameObject().SetActive(true);
        item->Bind(box);
        Watch(item);
        _rows.push_back(item);
    }
}

// Refreshes the list through the existing rows. The callback binds each row to its box and watches
// it, which has an effect only for rows not seen before.
void LootBoxesEqWindow::OnBoxesDataReloaded(const std::vector<LootBoxEqResponse>& boxes) {
    if (emptyListText) emptyListText->SetActive(boxes.empty());
    if (rowTemplate && rowsContainer)
        UIUtils::UpdateListWithReusedItems(&boxes, rowTemplate, _rows, rowsContainer,
                                           [this](LootBoxEqItem& item, const LootBoxEqResponse& box, int) {
                                               item.Bind(box);
                                               Watch(item.RefAs<LootBoxEqItem>());
                                           });
    // The mask is lifted only after the rows are rebound, so no click lands on a half-updated
    // list.
    SetBusy(false);
}

}  // namespace game
