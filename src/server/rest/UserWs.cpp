/*
 * Sends the account requests and maps their bodies and answers to JSON records. The methods that
 * return an observable write nothing to the live player, so applying an answered User is up to
 * their caller. The adding tools instead share SendAccountTool, which subscribes by itself and
 * merges the answer into the player held by GameData.
 */
#include "server/rest/UserWs.h"

#include <stdexcept>

#include "foundation/GameData.h"
#include "foundation/json/JsonRecord.h"
#include "platform/services/Log.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(UserExternalApiAccessTokenResponse, token)
JSON_RECORD(UserProfileUpdateRequest, nickname, countryCode, gender, avatarSkin, frameSkin, playerTitleSkin,
            backgroundSkin)
JSON_RECORD(SkinsShowcaseUserSkinResponse, skin, ownedByCurrentUser)
JSON_RECORD(SkinsGalleryResponse, currentUserSkinCount, showcaseUserSkinCount, showcaseUserSkins)
JSON_RECORD(SkinsShowcaseResponse, avatars, frames, backgrounds, playerTitles)

platform::Observable<UserExternalApiAccessTokenResponse> UserWs::GetExternalApiToken() {
    return rest::Get<UserExternalApiAccessTokenResponse>(RestUrl() + "/user/external-api/token", rest::Token::Yes,
                                                         RetryPolicy::Attempts(2));
}

platform::Observable<User> UserWs::UpdateUserProfile(const UserProfileUpdateRequest& profileUpdate) {
    return rest::Post<User>(RestUrl() + "/user/profile", profileUpdate, rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<UserWithRankingPlaceResponse> UserWs::GetUserWithRankingPlace(std::int64_t userId) {
    return rest::Get<UserWithRankingPlaceResponse>(RestUrl() + "/user/" + rest::PathValue(userId), rest::Token::Yes,
                                                   RetryPolicy::Attempts(1));
}

platform::Observable<SkinsUserSkinStateResponse> UserWs::LoadUserSkins() {
    return rest::Get<SkinsUserSkinStateResponse>(RestUrl() + "/skins", rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<SkinsShowcaseResponse> UserWs::LoadUserSkinsGallery(std::int64_t userId) {
    // The path names the shown player; the viewer, whose ownership is marked on each skin, is
    // known only from the token.
    return rest::Get<SkinsShowcaseResponse>(RestUrl() + "/skins/users/" + rest::PathValue(userId) + "/showcase",
                                            rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<platform::Unit> UserWs::DeleteAccount() {
    // Unit carries no data, so a value means only that the request succeeded; clearing local state
    // is left to the caller.
    return rest::Post<platform::Unit>(RestUrl() + "/user/delete", std::string(), rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<User> UserWs::ResetAccount() {
    return rest::Post<User>(RestUrl() + "/user/reset", std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

// These return before the reply arrives and report nothing back: the outcome shows only in the
// live player or the log.
void UserWs::Add1M() { SendAccountTool("/user/add1m"); }
void UserWs::Add100M() { SendAccountTool("/user/add100m"); }
void UserWs::Add10Tokens() { SendAccountTool("/user/add10tokens"); }
void UserWs::Add100Tokens() { SendAccountTool("/user/add100tokens"); }
void UserWs::Add1Lvl() { SendAccountTool("/user/add1lvl"); }
void UserWs::Add100Lvls() { SendAccountTool("/user/add100lvls"); }

// The subscription runs to its reply on its own: nothing disposes it.
void UserWs::SendAccountTool(const char* path) {
    // Goes to HttpRequestRx directly instead of through rest::Post, so the reply arrives as raw
    // text and is parsed in the handler.
    HttpRequestRx::Post(RestUrl() + path, std::string(), rest::Headers(rest::Token::Yes))
        .Subscribe(
            [](const HttpRequestRx::Response& reply) {
                // Parsing, the player check and the merge share one catch, so an exception from
                // them ends in the log rather than leaving the callback.
                try {
                    const auto answered = JsonSettings::Deserialize<User>(reply.Data);
                    // Looked up when the reply arrives, not when the request is sent, since the
                    // signed-in player can change in between.
                    const auto& live = GameData::User();
                    if (!live) throw std::runtime_error("No signed-in player to apply the account change to");
                    live->UpdateAll(answered);  // a refused merge logs itself and writes nothing
                } catch (...) {
                    ExceptionExtensions::LogException(std::current_exception());
                }
            },
            [](std::exception_ptr error) { platform::Log::Exception(error); });
}

}  // namespace game
