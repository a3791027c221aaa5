// The signed-in player. Sign-in makes one live User (GameData::User); later answers are merged into it
// in a fixed order: previous balances before any balance, the level after everything else (a level
// subscriber sees the new balances and oldLevel), the stamp last. Observables are written in place,
// never replaced, so views keep their subscriptions; an equal write notifies nobody. Main thread only;
// merges are not re-entrant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/Club.h"
#include "foundation/model/ClubMemberRoleResponse.h"
#include "foundation/model/PrizeResources.h"
#include "foundation/time/MarkedDateTime.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {

struct UserProfile {
    std::int64_t id = 0;
    platform::ReactiveProperty<std::string> nick{std::string()};
    platform::ReactiveProperty<std::int64_t> coins{0};
    std::int64_t coinsOldVal = 0;
    platform::ReactiveProperty<std::int64_t> tokens{0};
    std::int64_t tokensOldVal = 0;
    double points = 0;
    platform::ReactiveProperty<double> pointsNorm{0.0};
    double requiredPoints = 0;
    platform::ReactiveProperty<std::int32_t> level{0};
    std::int32_t oldLevel = 0;
    platform::ReactiveProperty<std::int32_t> defaultProfilePictureId{0};
    platform::ReactiveProperty<std::int32_t> frameId{0};
    platform::ReactiveProperty<std::int32_t> backgroundId{0};
    platform::ReactiveProperty<std::int32_t> playerTitleId{0};
    std::string avatar;
    std::int32_t daysInRow = 0;
    std::int64_t registrationDate = 0;
    std::optional<bool> gender;
    std::string countryCode;
    std::optional<Club> club;
    std::string uid;
    std::string referralCode;
    platform::ReactiveProperty<std::int64_t> timeAdCouponExpirationTime{0};
    platform::ReactiveProperty<std::int32_t> adCoupons{0};

    // Fired by the merges when their caller asks (profile edits, club changes).
    platform::Observable<platform::Unit> ProfileDataChangedEvent() const { return profileDataChanged_.AsObservable(); }
    platform::Observable<platform::Unit> ClubDataChangedEvent() const { return clubDataChanged_.AsObservable(); }

    // The timed ad coupon's expiry as a UTC date-time; 1970-01-01 when the time cannot be one.
    MarkedDateTime TimeAdCouponExpirationDateTime() const;

private:
    friend struct User;
    platform::Signal profileDataChanged_;
    platform::Signal clubDataChanged_;
};
JSON_DECLARE(UserProfile);

struct UserMisc {
    bool appRated = false;
    bool userBoughtAnyTokens = false;
    std::int32_t freeBronzeWheelSpinsLeft = 0;
    platform::ReactiveProperty<std::int64_t> freeBronzeWheelSpinTime{0};
    platform::ReactiveProperty<std::int64_t> freeSilverWheelSpinTime{0};
    platform::ReactiveProperty<std::int64_t> freeBronzeWheelSpinForAdTime{0};
    std::int32_t freeCoinsSkipsLeft = 0;
    std::int64_t lastTimeShopFreeCoins = 0;
    std::optional<std::int64_t> lastLogin;
    double expMultiplier = 0;
    std::int64_t expMultiplierExpirationTime = 0;
    std::int64_t lastExperienceBonusTime = 0;
    bool tutorialAvailable = false;
    std::optional<std::int64_t> lastFinishedStickersTutorial;
    bool wasBankrupt = false;
    bool claimedBankruptcyBonus = false;
    std::int32_t spinBoxSpinsCounter = 0;
    std::int32_t spinBoxDrawnRewards = 0;
    std::int64_t spinBoxLastRewardDrawnTime = 0;
    platform::ReactiveProperty<std::int32_t> adStreak{0};
    platform::ReactiveProperty<std::int32_t> purchasesStreak{0};
    std::int64_t storeDailyOfferLastResetTime = 0;
    std::string oneTimeOfferOrderId;
    bool oneTimeOfferPurchased = false;

    // Five in a row or more.
    bool IsAdStreakRewardAvailable() const { return adStreak.Value() > 4; }
    bool IsPurchasesStreakRewardAvailable() const { return purchasesStreak.Value() > 4; }
};
JSON_DECLARE(UserMisc);

// The three switches of the notification settings window.
struct UserNotificationsSettingsUpdate {
    bool clubRewardsNotificationEnabled = false;
    bool missedDayStreakNotificationEnabled = false;
    bool bronzeWheelNotificationEnabled = false;
};
JSON_DECLARE(UserNotificationsSettingsUpdate);

struct UserNotificationSettings {
    // The device's push token as the server has it.
    std::string firebaseMessagingToken;
    bool clubRewardsNotificationEnabled = false;
    bool missedDayStreakNotificationEnabled = false;
    bool bronzeWheelNotificationEnabled = false;

    bool Equals(const UserNotificationsSettingsUpdate& update) const;
};
JSON_DECLARE(UserNotificationSettings);

// The game settings window's changes; a member left empty is not changed.
struct GameSettingsUpdate {
    std::optional<bool> playingWithTheScreen;
    std::optional<bool> blockClubInvitations;
};
JSON_DECLARE(GameSettingsUpdate);

struct UserGameSettings {
    bool playingWithTheScreen = false;
    bool blockClubInvitations = false;

    // True only when the update sets both members, to the current values.
    bool Equals(const GameSettingsUpdate& update) const;
};
JSON_DECLARE(UserGameSettings);

struct User {
    std::int64_t id = 0;
    // Absent in the empty user that stands in before sign-in; every real user has all four.
    std::optional<UserProfile> profile;
    std::optional<UserMisc> misc;
    std::optional<UserNotificationSettings> notificationSettings;
    std::optional<UserGameSettings> gameSettings;
    std::int32_t codeVersion = 0;
    // Stamped on the server-anchored clock by every profile merge, to the millisecond, so a late
    // answer can tell it lost against a newer merge. Never read from or written to JSON.
    MarkedDateTime lastUserProfileUpdate;
    // Set by the features from their answers' level-up member, and at sign-in; never by a merge.
    std::optional<PrizeResources> LastLevelUpReward;
    std::optional<ClubMemberRoleResponse> ClubMemberRole;

    // Merges a whole server user (profile, misc, game settings). A server user, or a live one,
    // without the records the merge reads is refused whole with an error logged: false, nothing written.
    bool UpdateAll(const User& user);
    // Merges a server profile, identity included; ProfileDataChangedEvent fires when sendEvent, just
    // before the level is written. Refused like UpdateAll when the live user has no profile.
    bool UpdateUserProfile(const UserProfile& profile, bool sendEvent);
    // Copies the three switches; the push token stays.
    void UpdateUserNotificationsSettings(const UserNotificationsSettingsUpdate& update);
    void UpdateUserGameSettings(const UserGameSettings& settings);
    // Sets the club; no club also clears ClubMemberRole. Then ClubDataChangedEvent when sendEvent,
    // then ProfileDataChangedEvent when sendProfileEvent. No stamp.
    void UpdateUserClub(std::optional<Club> club, bool sendEvent, bool sendProfileEvent);
};
JSON_DECLARE(User);

}  // namespace game
