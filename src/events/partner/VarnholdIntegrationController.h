// Turns the pending partner-link request into the confirmation dialog: YES posts it through the
// event's data source, NO drops it. While a tutorial runs, or the first-game tutorial is still to be
// played, the request is dropped for good ("Tutorials are active, integration request ignored.").
// The partner feature's switch is not asked: a link is handled also when the lobby button is hidden.
// With the lobby's managers, so the launch link waits for the lobby. Main thread only.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "server/rest/VarnholdWS.h"

namespace game {

class VarnholdIntegrationController : public platform::Component {
public:
    void OnIntegrationRequested(const std::optional<VarnholdIntegrationRequest>& request);
    static void CompleteIntegration(const VarnholdIntegrationRequest& request);

protected:
    void Start() override;
};

// Puts the partner event's managers under the lobby's managers' root: the deep-link manager (with
// the persistent managers), the integration controller and the event's data source, unless they run.
void AddVarnholdManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
