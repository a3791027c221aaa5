/*
 * Drives four independent store widgets from shared services. The loading panel and the level
 * button subscribe in Start and tie each subscription to the component with AddTo. The timer and
 * the badge keep nothing between frames and read their source anew in Update.
 */
#include "store/window/StoreWindowWidgets.h"

#include <chrono>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/state/StoreDataSource.h"

namespace game {

namespace {
constexpr std::int64_t kDayMillis = 24LL * 60 * 60 * 1000;
}

void StoreLoadingPanelController::Start() {
    auto self = RefAs<StoreLoadingPanelController>();
    StorePurchasesController::OnPurchaseStarted()
        .Subscribe([self](const StoreStateProduct&) {
            if (!self) return;
            self->isPurchaseInProgress = true;
            self->Refresh();
        })
        .AddTo(*this);
    // Shared by the cancelled and finished events: either one clears the flag, which is a plain
    // bool and not a count of purchases.
    auto ended = [self] {
        if (!self) return;
        self->isPurchaseInProgress = false;
        self->Refresh();
    };
    StorePurchasesController::OnPurchaseCancelled().Subscribe([ended](platform::Unit) { ended(); }).AddTo(*this);
    StorePurchasesController::OnPurchaseFinished().Subscribe([ended](const CompletedOrder&) { ended(); }).AddTo(*this);
    if (auto* source = StoreDataSource::instance())
        source->StoreState()
            .AsObservable()
            .Subscribe([self](const StoreDataSource::State&) {
                if (self) self->Refresh();
            })
            .AddTo(*this);
    Refresh();
}

// Polls as well as listening, because Start subscribes to no event for a forced refresh. This also
// picks up a data source that did not exist yet at Start.
void StoreLoadingPanelController::Update() { Refresh(); }

void StoreLoadingPanelController::Refresh() {
    if (!loadingPanel) return;
    auto* source = StoreDataSource::instance();
    // A missing data source counts as no state, so the panel is up in that case too.
    const bool noState = !source || !source->StoreState().Value();
    loadingPanel->SetActive(noState || isPurchaseInProgress || (source && source->IsForcedRefresh()));
}

void StoreLevelButton::Start() {
    auto self = RefAs<StoreLevelButton>();
    if (auto* source = StoreDataSource::instance())
        source->StoreState()
            .AsObservable()
            .Subscribe([self](const StoreDataSource::State& state) {
                if (!self) return;
                if (!state)
                    self->storeMessage.clear();
                else if (state->storeLevel && state->storeLevel->toUserLevel) {
                    auto text = I18n::Get("STORE_LEVEL_INFO");
                    // Only the first marker is replaced; a text without one is kept as it stands.
                    if (const auto at = text.find("{0}"); at != std::string::npos)
                        text.replace(at, 3, std::to_string(*state->storeLevel->toUserLevel));
                    self->storeMessage = text;
                } else
                    self->storeMessage = I18n::Get("MAX_STORE_LEVEL_REACHED");
            })
            .AddTo(*this);
    if (button)
        button->onClick()
            .Subscribe([self](platform::Unit) {
                // The message is read at the click, so the tooltip shows the text for the latest
                // state.
                if (self && self->storeTooltip) self->storeTooltip->Show(self->storeMessage);
            })
            .AddTo(*this);
}

void StoreMidnightTimer::Update() {
    if (!timerText) return;
    const auto now = platform::Engine::Current().Service<platform::Device>().UtcNowMillis();
    // Integer division drops the time of day, and adding 1 moves to the next midnight: 90,000,000
    // ms is day 1 plus one hour, so midnight is 172,800,000 and 23 hours remain. Exactly at
    // midnight a full 24 hours show. A negative time with a remainder is already rounded up
    // towards zero, so it gets no extra day.
    const auto midnight = (now / kDayMillis + (now % kDayMillis >= 0 ? 1 : 0)) * kDayMillis;
    timerText->SetText(TimeSpanExtensions::StandardFormat(std::chrono::milliseconds(midnight - now)));
}

void StorePromotionBadge::Update() {
    if (!RemoteConfig::GetBoolean(RemoteConfig::Keys::ShowPromotionBadge)) {
        if (promotionBadge) promotionBadge->SetActive(false);
        return;
    }
    const auto& event = GameData::GameEventInfo();
    // Without an event the badge is hidden and its text keeps the last value.
    if (promotionBadge) promotionBadge->SetActive(event && event->isShopEvent);
    if (event && promotionSizeText) promotionSizeText->SetText(event->ShopBadgeText());
}

}  // namespace game
