// The signed-in player's own account: profile edits, another player's profile, skins, account
// deletion, and the account tools of development builds. Every call carries the access token. The
// tools (reset, coins, tokens, levels) are reached only from the developer overlay; the adding ones
// send themselves and merge the returned record into the live player. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/User.h"
#include "foundation/model/UserWithRankingPlaceResponse.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"
#include "server/skins/SkinModel.h"

namespace game {

struct UserExternalApiAccessTokenResponse {
    std::string token;
};
JSON_DECLARE(UserExternalApiAccessTokenResponse);

// The edit-profile window's changes; a null country or gender means hidden. A skin part is null when
// the page of its kind chose nothing, and the server then leaves that kind as it is.
struct UserProfileUpdateRequest {
    std::string nickname;
    std::optional<std::string> countryCode;
    std::optional<bool> gender;
    std::optional<SkinsSetUserAvatarRequest> avatarSkin;
    std::optional<SkinsSetUserSkinRequest> frameSkin;
    std::optional<SkinsSetUserSkinRequest> playerTitleSkin;
    std::optional<SkinsSetUserSkinRequest> backgroundSkin;
};
JSON_DECLARE(UserProfileUpdateRequest);

// One skin of a player's showcase, and whether the viewer (the signed-in player) owns it too.
struct SkinsShowcaseUserSkinResponse {
    SkinsUserSkinResponse skin;
    bool ownedByCurrentUser = false;
};
JSON_DECLARE(SkinsShowcaseUserSkinResponse);

// One kind of a player's showcase: how many skins of it the viewer and the shown player own, and the
// shown player's skins.
struct SkinsGalleryResponse {
    std::int32_t currentUserSkinCount = 0;
    std::int32_t showcaseUserSkinCount = 0;
    std::vector<SkinsShowcaseUserSkinResponse> showcaseUserSkins;
};
JSON_DECLARE(SkinsGalleryResponse);

// A player's skins showcase, kind by kind.
struct SkinsShowcaseResponse {
    SkinsGalleryResponse avatars;
    SkinsGalleryResponse frames;
    SkinsGalleryResponse backgrounds;
    SkinsGalleryResponse playerTitles;
};
JSON_DECLARE(SkinsShowcaseResponse);

class UserWs : public BaseWS {
public:
    // GET "/user/external-api/token", 2 attempts.
    platform::Observable<UserExternalApiAccessTokenResponse> GetExternalApiToken();
    // POST "/user/profile", 1 attempt.
    platform::Observable<User> UpdateUserProfile(const UserProfileUpdateRequest& profileUpdate);
    // GET "/user/{userId}", 1 attempt.
    platform::Observable<UserWithRankingPlaceResponse> GetUserWithRankingPlace(std::int64_t userId);
    // GET "/skins", 1 attempt.
    platform::Observable<SkinsUserSkinStateResponse> LoadUserSkins();
    // GET "/skins/users/{userId}/showcase", 1 attempt.
    platform::Observable<SkinsShowcaseResponse> LoadUserSkinsGallery(std::int64_t userId);
    // POST "/user/delete" of the empty text; no policy: the failure reaches the caller unlogged. Any
    // successful reply, even an empty one, yields one value.
    platform::Observable<platform::Unit> DeleteAccount();

    // Development builds only. POST "/user/reset", 1 attempt.
    platform::Observable<User> ResetAccount();
    // Development builds only. Each POSTs the empty text at once, without a policy, and merges the
    // answered player into GameData::User (a reply that does not parse or merge is logged and changes
    // nothing; a transport failure is logged and ignored).
    void Add1M();
    void Add100M();
    void Add10Tokens();
    void Add100Tokens();
    void Add1Lvl();
    void Add100Lvls();

private:
    static void SendAccountTool(const char* path);
};

}  // namespace game
