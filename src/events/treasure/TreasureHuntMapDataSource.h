// The treasure hunt's holder of the map state, the one the machines know as TreasureHuntDataSource:
// it loads the state (at start, when the reset time passes, when a window opens, after a purchase and
// after a slot spin that granted a compass), publishes every state to the window, the board and the
// badges, and performs the spin, patching the state with its answer. A load asked while a load or a
// spin runs is dropped; a spin does not check (its caller does). One instance, kept with the lobby's
// managers over the machines' scenes. Main thread only.
#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "server/rest/TreasureHuntWS.h"
#include "slots/presentation/ui/TreasureHuntDataSource.h"

namespace platform {
class GameObject;
}

namespace game {

class TreasureHuntMapDataSource : public TreasureHuntDataSource {
public:
    using State = std::optional<TreasureMapStateResponse>;

    // The registered holder when it is this one; none otherwise (nothing logged).
    static TreasureHuntMapDataSource* Current();

    // The latest state, none before the first answer; replayed to each new subscriber.
    platform::ReadOnlyReactiveProperty<State> MapState() const { return _mapState.AsReadOnly(); }
    // True while a load or a spin runs.
    platform::ReadOnlyReactiveProperty<bool> IsLoading() const { return _isLoading.AsReadOnly(); }
    platform::Observable<std::exception_ptr> OnMapStateLoadingError() const { return _onMapStateLoadingError.AsObservable(); }

    void LoadData() override;
    // A cold stream: each subscription posts a spin; its answer patches the state (the hit field in
    // its next tier, the player from the answer), which is published before the answer is passed on.
    // An answer whose field is not on the map fails the stream after the request succeeded.
    platform::Observable<TreasureMapSpinResponse> Spin();

    // The state with the answer applied: a copy sharing the lists, the answer's player, the hit field
    // put in place. Throws std::invalid_argument when no field has the answer's position.
    static TreasureMapStateResponse Apply(const TreasureMapStateResponse& state, const TreasureMapSpinResponse& answer);

    // The endpoint; the registry's when unset.
    TreasureHuntWS* endpoint = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    TreasureHuntWS& Ws() const;

    platform::ReactiveProperty<State> _mapState;
    platform::ReactiveProperty<bool> _isLoading{false};
    platform::Subject<std::exception_ptr> _onMapStateLoadingError;
};

// Puts the holder under the lobby's managers unless one runs.
void AddTreasureHuntManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
