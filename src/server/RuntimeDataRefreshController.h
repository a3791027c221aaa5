// Keeps the start-up information's running values fresh while the game runs: every
// refreshDataFrequencyInSeconds of game time, counted from the previous answer (or failure), it asks
// for the start-up information again and copies the club tournament's flag, end and start times, the
// global experience multiplier and the partner switch into GameData, then fires
// OnRuntimeDataRefreshed (the top header listens). It never moves the clock. A single-instance
// component; the loop and its pending request end with it. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/Singleton.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace game {

struct StartInfo;

class RuntimeDataRefreshController : public Singleton<RuntimeDataRefreshController> {
public:
    ~RuntimeDataRefreshController() override { _request.Dispose(); }

    // Set before the component starts; read at every wait.
    std::int32_t refreshDataFrequencyInSeconds = 60;

    // Once after every successful refresh, after GameData has been updated.
    platform::Observable<platform::Unit> OnRuntimeDataRefreshed() const { return _onRuntimeDataRefreshed.AsObservable(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine RefreshLoop();
    void OnRuntimeDataDownloaded(const StartInfo& info);

    platform::Signal _onRuntimeDataRefreshed;
    // Whether the answer of the current refresh has arrived.
    bool _runtimeDataLoaded = false;
    // Whether the current refresh has failed for good; the loop then waits for the next interval.
    bool _runtimeDataFailed = false;
    platform::SerialDisposable _request;
};

}  // namespace game
