/*
 * Fills the album's lists and its season timer from the observable state of the data and UI
 * managers. Each controller subscribes in Start, passes its items to a shared helper that reuses
 * tiles, and then places the tiles by hand in a grid. As tiles are reused, a tile keeps its
 * current data in members, and its click handler, attached once, reads them at the time of the
 * click. The timer redraws both on a change of season and at a fixed interval. Subscriptions are
 * tied to their components and end with them.
 */
#include "stickers/album/StickersLists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Scheduling.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/services/Log.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace platform;

namespace {

// Each unit builds on the one before: 60,000, then 3,600,000, then 86,400,000 milliseconds. The
// 64-bit type is needed because 25 days already exceed a 32-bit integer.
constexpr std::int64_t kMinuteMillis = 60LL * 1000;
constexpr std::int64_t kHourMillis = 60 * kMinuteMillis;
constexpr std::int64_t kDayMillis = 24 * kHourMillis;

// Nothing in the toolkit places a grid's children: the shown items go row by row from its top left,
// by its cell size, spacing and column count.
template <class T>
void LayOutGrid(const Ref<GameObject>& container, const std::vector<Ref<T>>& items) {
    if (!container) return;
    auto grid = container->GetComponent<GridLayoutGroup>();
    auto rect = container->GetComponent<RectTransform>();
    if (!grid || !rect) return;
    // Without a fixed column count the items form a single column. The lower bound of 1 keeps the
    // division and remainder below from dividing by zero.
    const int columns = grid->constraint == GridLayoutGroup::Constraint::FixedColumnCount ? std::max(1, grid->constraintCount) : 1;
    const auto size = rect->sizeDelta();
    int index = 0;
    for (const auto& item : items) {
        // Hidden tiles are skipped without raising the index, so spare tiles kept for reuse leave
        // no holes in the grid.
        if (!item || !item->gameObject().activeSelf()) continue;
        auto itemRect = item->template GetComponent<RectTransform>();
        if (!itemRect) continue;
        const int column = index % columns;
        const int row = index / columns;
        itemRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Positions count from the container's centre, hence the half sizes. In a container of
        // 1000 by 600 with three columns, cells of 200 by 100 and spacing of 10 by 20, index 4 is
        // column 1, row 1: x = -500 + 100 + 210 = -190 and y = 300 - 50 - 120 = 130. Rows grow
        // downwards, so their offset is subtracted.
        itemRect->SetAnchoredPosition({-size.x / 2 + grid->cellSize.x / 2 + static_cast<float>(column) * (grid->cellSize.x + grid->spacing.x),
                                       size.y / 2 - grid->cellSize.y / 2 - static_cast<float>(row) * (grid->cellSize.y + grid->spacing.y)});
        ++index;
    }
}

}  // namespace

// --- Season list

void StickersSeasonsListItem::Bind(const StickersSeasonResponse& season, const StickersAssetsManager* assets,
                                   const Ref<StickersUIManager>& uiManager) {
    // Kept for the click handler from Start, which has to open the season the row shows now and
    // not the one it showed first.
    season_ = season;
    uiManager_ = uiManager;
    const auto* asset = assets ? assets->GetAssetReferenceBySeasonId(season.id) : nullptr;
    // A season without an asset gets an empty picture, which also clears what a reused row showed
    // before.
    if (seasonThumbnailImage) seasonThumbnailImage->SetSprite(asset ? asset->sprite : Sprite());
    if (seasonDatesText) {
        auto day = [](std::int64_t millis) {
            const auto t = DateTimeUtil::FromUnixTime(millis).fields;
            char text[16];
            // Zero padding gives each date the same width, such as 2024-03-05; its ten characters
            // and the terminator fit the buffer.
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
            return std::string(text);
        };
        seasonDatesText->SetText(day(season.startTime) + " - " + day(season.endTime));
    }
}

void StickersSeasonsListItem::Start() {
    if (!button) return;
    button->onClick()
        .Subscribe([self = RefAs<StickersSeasonsListItem>()](Unit) {
            if (self && self->uiManager_) self->uiManager_->LoadSeason(self->season_.id);
        })
        .AddTo(*this);
}

void SeasonsListController::Start() {
    if (!stickersDataManager) return;
    stickersDataManager->SeasonsData
        .Subscribe([self = RefAs<SeasonsListController>()](const std::shared_ptr<StickersSeasonsResponse>& seasons) {
            // The property holds null until the first answer has come, and that value is also
            // delivered on subscribing.
            if (!self || !seasons) return;
            auto bind = [&](StickersSeasonsListItem& row, const StickersSeasonResponse& season, int) {
                row.Bind(season, self->stickersAssetsManager.get(), self->stickersUIManager);
            };
            // Active and completed seasons have separate row vectors, because each vector belongs
            // to one container. Incoming seasons are not listed.
            UIUtils::UpdateListWithReusedItems(&seasons->activeSeasons, self->rowTemplate, self->active_,
                                      self->currentSeasonsListContainer, bind);
            UIUtils::UpdateListWithReusedItems(&seasons->completedSeasons, self->rowTemplate, self->completed_,
                                      self->completedSeasonsListContainer, bind);
            // Placement comes after both updates, since it depends on which rows are now active.
            LayOutGrid(self->currentSeasonsListContainer, self->active_);
            LayOutGrid(self->completedSeasonsListContainer, self->completed_);
        })
        .AddTo(*this);
}

// --- Collection grid

float CollectionListItem::Fill(std::int32_t found, std::int32_t count) {
    // An empty collection counts as full, which also avoids a division by zero. Otherwise 3 of 12
    // gives 0.25, and a found number above the count is held at 1.
    if (count <= 0) return 1;
    return std::clamp(static_cast<float>(found) / static_cast<float>(count), 0.0f, 1.0f);
}

void CollectionListItem::Start() {
    if (!button) return;
    button->onClick()
        .Subscribe([self = RefAs<CollectionListItem>()](Unit) {
            if (self && self->uiManager_ && self->collection_) self->uiManager_->SelectCollection(self->collection_);
        })
        .AddTo(*this);
}

// The flash loops without end, so it has to be stopped when the tile goes.
void CollectionListItem::OnDestroy() { flash_.Kill(); }

void CollectionListItem::SubscribeOnClick(std::function<void()> action) {
    // Adds a further handler next to the one from Start, and each call adds another. The action
    // has to be callable, as it is invoked without a check.
    if (button) button->onClick().Subscribe([action](Unit) { action(); }).AddTo(*this);
}

void CollectionListItem::Bind(const SharedCompoundCollection& collection, const Ref<StickersUIManager>& uiManager) {
    collection_ = collection;
    uiManager_ = uiManager;
    // A tile bound to null keeps its old look, but a click on it does nothing because the stored
    // collection is null.
    if (!collection) return;
    const auto& data = collection->Data;
    if (thumbnailImage) thumbnailImage->SetSprite(collection->Thumbnail);
    if (nameText) nameText->SetText(collection->Name);
    if (progressBarImage) {
        // An empty collection is treated as complete here too, so the sprite agrees with the full
        // bar that Fill returns for it.
        const bool complete = data.foundStickers == data.stickersCount || data.stickersCount <= 0;
        progressBarImage->SetSprite(complete ? completedProgressBarSprite : inProgressProgressBarSprite);
        progressBarImage->SetFillAmount(Fill(data.foundStickers, data.stickersCount));
    }
    if (progressText) progressText->SetText(std::to_string(data.foundStickers) + " / " + std::to_string(data.stickersCount));
    ChangeThumbnailFlashAnimation(data.collectionReward.redeemable);
}

void CollectionListItem::ChangeThumbnailFlashAnimation(bool on) {
    // A rebind in the same state leaves the running flash alone; without this check each list
    // update would restart it from the beginning.
    if (flash_.IsActive() == on) return;
    auto modifier = thumbnailColorModifier;
    if (!on) {
        flash_.Kill();
        if (modifier) {
            // Killing the tween leaves the colours wherever the flash had got to, so they are put
            // back to neutral by hand.
            modifier->saturation = 0;
            modifier->value = 0;
        }
        return;
    }
    // The value swings between 0 and 1 and back without end, draining saturation while adding
    // brightness: at 0.5 the saturation is -0.25 and the brightness 0.1. The modifier is captured
    // on its own and checked at each step.
    flash_ = Tweens::Value(0, 1, 0.8, [modifier](float v) {
                 if (!modifier) return;
                 modifier->saturation = -0.5f * v;
                 modifier->value = 0.2f * v;
             })
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetTarget(*this);
}

void CollectionsListController::Start() {
    if (!uiManager) return;
    uiManager->SelectedSeason
        .Subscribe([self = RefAs<CollectionsListController>()](const SharedCompoundSeason& season) {
            // Without a selected season the tiles stay as they were.
            if (!self || !season) return;
            UIUtils::UpdateListWithReusedItems(&season->Collections(), self->tileTemplate, self->tiles_, self->gridLayout,
                                      [&](CollectionListItem& tile, const SharedCompoundCollection& c, int) { tile.Bind(c, self->uiManager); });
            LayOutGrid(self->gridLayout, self->tiles_);
        })
        .AddTo(*this);
}

// --- Sticker grid

const RarityUI* StickerListItem::Lookup(StickerRarity rarity) {
    // The table is built on first use, and a later entry for the same rarity replaces an earlier
    // one. Changes to raritySettings after that have no effect until the table is reset, as
    // ValidateList does.
    if (!lookup_) {
        lookup_.emplace();
        for (const auto& entry : raritySettings) (*lookup_)[entry.rarity] = entry;
    }
    const auto found = lookup_->find(rarity);
    return found == lookup_->end() ? nullptr : &found->second;
}

// Shows the sticker as if it were found: picture visible, outline hidden, real name. Bind calls
// this first and then adjusts for the player's own state, so everything it changes has to be set
// here for both cases.
void StickerListItem::BindWithNonUserData(const StickersCompoundSticker& sticker) {
    // The same picture serves the image and the outline, so a sticker without one shows the
    // placeholder in both states.
    const Sprite picture = sticker.Sprite.empty() ? placeholderSprite : sticker.Sprite;
    if (stickerImage) {
        stickerImage->SetSprite(picture);
        stickerImage->gameObject().SetActive(true);
    }
    if (stickerOutlineImage) {
        stickerOutlineImage->SetSprite(picture);
        stickerOutlineImage->gameObject().SetActive(false);
    }
    if (stickerOutline) stickerOutline->SetEnabled(false);
    if (stickerNameText) stickerNameText->SetText(sticker.Name);
    const auto* look = Lookup(sticker.Data.rarity);
    if (!look) {
        // A configuration fault: the tile keeps the look it had.
        Log::Warning("The sticker tile has no look for the rarity " + std::string(EnumToName(sticker.Data.rarity).value_or("?")));
        return;
    }
    if (backgroundImage) backgroundImage->SetSprite(look->background);
    if (stickerNameText) stickerNameText->SetColor(look->textColor);
    if (shineEffect) {
        // Switched off explicitly for plain rarities, because a reused tile may still shine from
        // the sticker it showed before.
        shineEffect->SetEnabled(look->showShinyAnimation);
        if (look->showShinyAnimation) shineEffect->Play();
    }
    if (particles) particles->SetActive(look->showParticles);
}

void StickerListItem::Bind(const StickersCompoundSticker& sticker) {
    BindWithNonUserData(sticker);
    // Image and outline exclude each other. A sticker not yet found shows its outline and question
    // marks for a name, but keeps the background and effects of its rarity.
    const bool found = sticker.Data.found;
    if (stickerImage) stickerImage->gameObject().SetActive(found);
    if (stickerOutlineImage) stickerOutlineImage->gameObject().SetActive(!found);
    if (stickerOutline) stickerOutline->SetEnabled(!found);
    if (stickerNameText) stickerNameText->SetText(found ? sticker.Name : std::string("???"));
}

// Rebuilds the settings with one entry for each of the four rarities in a fixed order. The first
// entry of a repeated rarity is kept, and a missing one gets white text, no background and no
// effects.
void StickerListItem::ValidateList() {
    std::vector<RarityUI> valid;
    for (const auto rarity : {StickerRarity::BRONZE, StickerRarity::SILVER, StickerRarity::GOLD, StickerRarity::EPIC}) {
        const auto found = std::ranges::find(raritySettings, rarity, &RarityUI::rarity);
        valid.push_back(found != raritySettings.end() ? *found : RarityUI{rarity, {}, Color::white(), false, false});
    }
    raritySettings = std::move(valid);
    // The cached table was built from the old list; dropping it makes the next Lookup read the new
    // one.
    lookup_.reset();
}

void StickersListController::Start() {
    if (!uiManager) return;
    uiManager->SelectedCollection
        .Subscribe([self = RefAs<StickersListController>()](const SharedCompoundCollection& collection) {
            if (!self) return;
            auto bind = [](StickerListItem& tile, const SharedCompoundSticker& s, int) { tile.Bind(*s); };
            // Unlike the collection grid, this one also reacts to an empty selection: the helper
            // then gets null in place of the list, so the tiles of the previous collection are not
            // simply left alone.
            if (collection)
                UIUtils::UpdateListWithReusedItems(&collection->Stickers(), self->tileTemplate, self->tiles_, self->gridLayout, bind);
            else
                UIUtils::UpdateListWithReusedItems(nullptr, self->tileTemplate, self->tiles_, self->gridLayout, bind);
            LayOutGrid(self->gridLayout, self->tiles_);
            // The return to the left edge goes through a timer without delay and not straight from
            // this handler. The controller may have gone by the time it fires, hence the second
            // check.
            Timer(0, true).Subscribe([self](std::int64_t) {
                if (self && self->scrollRect) self->scrollRect->SetHorizontalNormalizedPosition(0);
            }).AddTo(*self);
        })
        .AddTo(*this);
}

// --- Season timer

std::string StickersSeasonProgressController::TimeLeftText(std::int64_t leftMillis) {
    // Time already past counts as none, giving 0D 0H 00M. Each remainder feeds the next smaller
    // unit and seconds are cut off: 93,784,000 ms is 1 day, 2 hours, 3 minutes and 4 seconds and
    // reads 1D 2H 03M.
    const auto left = std::max<std::int64_t>(0, leftMillis);
    char text[64];
    std::snprintf(text, sizeof text, "%lldD %lldH %02lldM", static_cast<long long>(left / kDayMillis),
                  static_cast<long long>(left % kDayMillis / kHourMillis),
                  static_cast<long long>(left % kHourMillis / kMinuteMillis));
    return text;
}

void StickersSeasonProgressController::Start() {
    if (uiManager)
        uiManager->SelectedSeason
            .Subscribe([self = RefAs<StickersSeasonProgressController>()](const SharedCompoundSeason& season) {
                if (!self) return;
                // Stored even when null, so that the interval's UpdateUI returns early and does
                // not overwrite the cleared display set below.
                self->season_ = season;
                if (season) {
                    self->UpdateUI();
                    return;
                }
                if (self->timeLeftText) self->timeLeftText->SetText("-");
                if (self->redTimerBackground) self->redTimerBackground->SetActive(false);
                if (self->progressBarImage) self->progressBarImage->SetFillAmount(0);
            })
            .AddTo(*this);
    UpdateUI();
    // The remaining time changes without any event, so the display is redrawn at an interval until
    // the component goes.
    Interval(1.0, true).Subscribe([self = RefAs<StickersSeasonProgressController>()](std::int64_t) {
        if (self) self->UpdateUI();
    }).AddTo(*this);
}

void StickersSeasonProgressController::UpdateUI() {
    if (!season_) return;
    const auto end = DateTimeUtil::ToUnixMillis(season_->EndTime);
    const auto start = DateTimeUtil::ToUnixMillis(season_->StartTime);
    const auto left = end - AbsoluteTime::GetUTCTimeMillis();
    const auto total = end - start;
    // A season that ends at or before its start has passed whole.
    float fill = 1;
    if (total > 0) {
        // The bar shows the time passed, not the time left: with 4 of 10 days left the share is
        // 0.4 and the bar 0.6. Before the start more than the whole length is left, so the share
        // is capped at 1 and the bar is empty; after the end it is full.
        const double f = static_cast<double>(left) / static_cast<double>(total);
        fill = f < 0 ? 1.0f : static_cast<float>(1 - std::min(f, 1.0));
    }
    // The comparison is strict, so a season with exactly the bound left already counts as running
    // out. The bar's colour and the red background both follow this one flag and cannot disagree.
    const bool plenty = left > StickersUIManager::RunningOutOfTimeDaysBound * kDayMillis;
    if (progressBarImage) {
        progressBarImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        progressBarImage->SetSprite(plenty ? greenBar : redBar);
    }
    if (timeLeftText) timeLeftText->SetText(TimeLeftText(left));
    if (redTimerBackground) redTimerBackground->SetActive(!plenty);
}

}  // namespace game
