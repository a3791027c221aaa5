/*
 * Feeds one safe view from three sources: the server request in LoadSafe, the published store
 * states and the safe in each spin answer. The first two update the view directly, while a spin's
 * record passes through ReadSpinSafe and OnSpinSafe, which may hold it back until the coins have
 * landed. Start makes all the subscriptions, and a purchase in the safe window leads back to
 * LoadSafe.
 */
#include "store/safe/SafeController.h"

#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "store/safe/SafeDialogWindow.h"
#include "store/state/StoreDataSource.h"

namespace game {

using namespace platform;

std::optional<SafeProductResponse> SafeController::ReadSpinSafe(const OpaqueJson& safe) {
    if (!safe.HasValue()) return std::nullopt;
    const auto& json = safe.Value();
    try {
        // Both keys are required before the record is read, so {"balance": 5} is refused. The
        // exception thrown here is caught below, giving every unreadable safe the same warning and
        // an empty result.
        if (!json.is_object() || !json.contains("balance") || !json.contains("limits"))
            throw JsonException("it has no balance and limits", JsonException::Text::Exact);
        return JsonSettings::Deserialize<SafeProductResponse>(JsonSettings::Dump(json));
    } catch (const JsonException& e) {
        Log::Warning(std::string("The spin answer's safe is not a safe record and is ignored: ") + e.what());
        return std::nullopt;
    }
}

void SafeController::Start() {
    auto& engine = Engine::Current();
    if (auto found = engine.FindObjectsOfType<BaseSlotUI>(); !found.empty()) _slotUI = found.front();
    if (auto found = engine.FindObjectsOfType<CommonSlotUIConfiguration>(); !found.empty()) _uiConfiguration = found.front();
    // The scene lookups come before this check, so SlotUI() is filled even when the rest of the
    // setup is skipped.
    if (!GameData::WasProperlyLaunched()) return;

    auto self = RefAs<SafeController>();
    if (button)
        button->onClick()
            .Subscribe([self](Unit) {
                if (self) self->OnTap();
            })
            .AddTo(*this);
    LoadSafe();
    if (StoreDataSource::instanceExists())
        StoreDataSource::instance()
            ->StoreState()
            .Subscribe([self](const StoreDataSource::State& state) {
                if (self && self->headerSafeBehaviour && state && state->safeOffer && state->safeOffer->safeResponse)
                    self->headerSafeBehaviour->UpdateSafeState(*state->safeOffer->safeResponse);
            })
            .AddTo(*this);
    if (_slotUI)
        _slotUI->OnResultsSent()
            .Subscribe([self](const OpaqueJson& safe) {
                if (!self) return;
                if (auto record = ReadSpinSafe(safe)) self->OnSpinSafe(*record);
            })
            .AddTo(*this);
    if (_uiConfiguration) {
        _particlesContainer = _uiConfiguration->EffectsContainer();
        // Without a source of its own the coins rise from the machine's effects.
        if (safeDirectionalParticles && !safeDirectionalParticles->overrideSource)
            safeDirectionalParticles->overrideSource = _particlesContainer;
    }
}

void SafeController::LoadSafe() {
    auto self = RefAs<SafeController>();
    RestClient::Safe()
        .GetSafeResponse()
        .Subscribe(
            [self](const SafeProductResponse& safe) {
                if (!self) return;
                if (self->headerSafeBehaviour) self->headerSafeBehaviour->UpdateSafeState(safe);
                // The loaded record is also passed to the store's data, so that it does not keep
                // an older safe than the header shows.
                if (StoreDataSource::instanceExists()) StoreDataSource::instance()->UpdateSafeInPlace(safe);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

void SafeController::OnTap() {
    if (_slotUI)
        if (auto* controller = _slotUI->SlotController()) controller->StopAutoSpins();
    auto window = SafeDialogWindow::Open();
    if (!window) return;
    auto self = RefAs<SafeController>();
    // A purchase changes the safe on the server, so the record is requested again instead of being
    // worked out here.
    window->OnSafePurchased()
        .Subscribe([self](Unit) {
            if (self) self->LoadSafe();
        })
        .AddTo(*this);
}

void SafeController::OnSpinSafe(const SafeProductResponse& safe) {
    if (!headerSafeBehaviour) return;
    // The fill is a fraction, with 1 for full, and it is the fill shown before this spin. A spin
    // that takes the safe from 0.95 to 1 still plays the animation; the next one updates at once.
    if (headerSafeBehaviour->CurrentFillPercentage() >= 1) {
        headerSafeBehaviour->UpdateSafeState(safe);
        return;
    }
    headerSafeBehaviour->OpenSafe();
    auto target = button ? button->GetComponent<RectTransform>() : Ref<RectTransform>{};
    if (!_particlesContainer || !safeDirectionalParticles || !target) {
        // Nothing to fly: the new fill shows at once rather than never.
        headerSafeBehaviour->UpdateSafeState(safe);
        return;
    }
    auto view = headerSafeBehaviour;
    // The callback runs after this method may have returned, so it holds its own copy of the
    // record, and it tests the view before using it.
    safeDirectionalParticles->StartAnimation({}, target, _particlesContainer, [view, safe] {
        if (view) view->UpdateSafeState(safe);
    });
}

}  // namespace game
