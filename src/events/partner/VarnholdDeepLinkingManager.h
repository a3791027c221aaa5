// The partner game's link: takes the launch link and every link that opens the running game (and the
// codes the QR scanner reads), accepts only the partner-link form and holds the latest accepted one as
// the pending request until the integration controller consumes it. Links are outside input: a text
// longer than 2 KB or holding control characters is refused before it is parsed; the scheme and host
// are compared whole after lower-casing, the unescaped path exactly; the token, when there is one,
// passes only as 1 to 256 characters of letters, digits and "-._~=%+/" and is kept as written. A
// refused link is logged by its scheme and host alone. One instance, with the persistent managers.
// Main thread only.
#pragma once

#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "platform/rx/ReactiveProperty.h"
#include "server/rest/VarnholdWS.h"

namespace game {

class VarnholdDeepLinkingManager : public Singleton<VarnholdDeepLinkingManager> {
public:
    using Pending = std::optional<VarnholdIntegrationRequest>;

    static constexpr std::size_t kMaxLinkLength = 2048;
    static constexpr std::size_t kMaxTokenLength = 256;

    // The latest pending request, none at first; every write notifies, also an equal one.
    platform::ReadOnlyReactiveProperty<Pending> OnIntegrationRequestedObservable() const {
        return _pending.AsReadOnly();
    }

    // True when the link was accepted and published as the pending request.
    bool OnDeepLinkActivated(const std::string& link);
    void Consume() { _pending.SetValueAndForceNotify(std::nullopt); }

    // The request of an accepted link (its token none when it has none); none for a refused one.
    // partnerHost is the maker's web host (lower case; empty accepts only "zrv").
    static std::optional<VarnholdIntegrationRequest> AcceptLink(const std::string& link, const std::string& partnerHost);

protected:
    void Start() override;

private:
    platform::ReactiveProperty<Pending> _pending;
};

// Puts the manager under the persistent managers' root (the one holding the session) unless one runs.
void AddVarnholdDeepLinkingManager();

}  // namespace game
