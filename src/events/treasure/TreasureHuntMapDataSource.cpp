/*
 * Keeps the map state current by request and by local patching, both ending in one reactive
 * property that subscribers watch. Start asks for the first state, Update asks again once the
 * reset time has passed, and Spin works its answer into the state already held. Loads and spins
 * share one loading flag, which a load checks before it posts a request.
 */
#include "events/treasure/TreasureHuntMapDataSource.h"

#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/json/JsonException.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "server/rest/RestClient.h"

namespace game {

TreasureHuntMapDataSource* TreasureHuntMapDataSource::Current() {
    if (!TreasureHuntDataSource::instanceExists()) return nullptr;
    return dynamic_cast<TreasureHuntMapDataSource*>(TreasureHuntDataSource::instance());
}

TreasureHuntWS& TreasureHuntMapDataSource::Ws() const { return endpoint ? *endpoint : RestClient::TreasureHunt(); }

void TreasureHuntMapDataSource::Start() { LoadData(); }

void TreasureHuntMapDataSource::Update() {
    if (_isLoading.Value()) return;
    const auto& state = _mapState.Value();
    // With no state yet nothing is asked here; the first load belongs to Start. The loading check
    // above keeps an expired state from posting a new request on each update while one is running.
    if (state && state->mapUser->nextMapResetTime < AbsoluteTime::GetUTCTimeMillis()) LoadData();
}

void TreasureHuntMapDataSource::LoadData() {
    TreasureHuntDataSource::LoadData();
    if (_isLoading.Value()) return;
    auto self = RefAs<TreasureHuntMapDataSource>();
    Ws().GetMapState()
        .WhileRunning([self] { if (self) self->_isLoading.SetValue(true); },
                      [self] { if (self) self->_isLoading.SetValue(false); })
        .Subscribe(
            [self](const TreasureMapStateResponse& state) {
                if (self) self->_mapState.SetValueAndForceNotify(state);
            },
            [self](std::exception_ptr error) {
                // The download logs its own failures; a reply it brought that cannot be read is ours.
                try {
                    // Rethrowing is the way to learn the type behind an exception_ptr; the
                    // catch-all keeps other errors from escaping, so subscribers hear of both
                    // kinds.
                    std::rethrow_exception(error);
                } catch (const JsonException&) {
                    ExceptionExtensions::LogException(error);
                } catch (...) {
                }
                if (self) self->_onMapStateLoadingError.OnNext(error);
            })
        .AddTo(*this);
}

TreasureMapStateResponse TreasureHuntMapDataSource::Apply(const TreasureMapStateResponse& state,
                                                          const TreasureMapSpinResponse& answer) {
    auto copy = state.Copy();
    auto& fields = *copy.fields;
    const auto& hit = answer.nextTierField.position;
    std::size_t index = 0;
    while (index < fields.size() && fields[index].position != hit) ++index;
    // With three fields and the hit on the second, index stops at 1; with no match it ends at 3,
    // the size. The throw precedes both writes, so a mismatched answer changes nothing.
    if (index == fields.size())
        throw std::invalid_argument("The treasure map has no field at " + hit.ToString() + " for the spin's answer");
    // A new player object, so holders of the earlier state keep the player they had.
    copy.mapUser = std::make_shared<TreasureMapUser>(answer.mapUser);
    fields[index] = answer.nextTierField;
    return copy;
}

platform::Observable<TreasureMapSpinResponse> TreasureHuntMapDataSource::Spin() {
    auto self = RefAs<TreasureHuntMapDataSource>();
    // Defer picks the endpoint at subscription; if the holder is gone by then, the stream
    // completes without an answer.
    return platform::Observable<TreasureMapSpinResponse>::Defer([self] {
               return self ? self->Ws().Spin() : platform::Observable<TreasureMapSpinResponse>::Empty();
           })
        .WhileRunning([self] { if (self) self->_isLoading.SetValue(true); },
                      [self] { if (self) self->_isLoading.SetValue(false); })
        .Select([self](const TreasureMapSpinResponse& answer) {
            // Before a first state there is nothing to patch, and the answer passes through alone.
            if (self && self->_mapState.Value()) self->_mapState.SetValueAndForceNotify(Apply(*self->_mapState.Value(), answer));
            return answer;
        });
}

void AddTreasureHuntManagers(const platform::Ref<platform::GameObject>& root) {
    if (!TreasureHuntDataSource::instanceExists())
        platform::GameObject::Create("TreasureHuntDataSource", root)->AddComponent<TreasureHuntMapDataSource>();
}

}  // namespace game
