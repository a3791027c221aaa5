/*
 * Merges server records into the signed-in player's live record in place. Each update first checks
 * that the parts it needs are there; if not, it logs a refusal and changes nothing. The two
 * profile merges save the old balances, copy their fields, write the level last and then stamp
 * lastUserProfileUpdate. The narrower updates change the notification settings, the game settings
 * or the club, and removing the club also clears the role held in it.
 */
#include "foundation/model/User.h"

#include <stdexcept>

#include "foundation/json/JsonRecord.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/services/Log.h"

namespace game {

// User's list leaves out lastUserProfileUpdate, which the merges below set themselves.
JSON_RECORD(UserProfile, id, nick, coins, coinsOldVal, tokens, tokensOldVal, points, pointsNorm, requiredPoints, level,
            oldLevel, defaultProfilePictureId, frameId, backgroundId, playerTitleId, avatar, daysInRow, registrationDate,
            gender, countryCode, club, uid, referralCode, timeAdCouponExpirationTime, adCoupons)
JSON_RECORD(UserMisc, appRated, userBoughtAnyTokens, freeBronzeWheelSpinsLeft, freeBronzeWheelSpinTime,
            freeSilverWheelSpinTime, freeBronzeWheelSpinForAdTime, freeCoinsSkipsLeft, lastTimeShopFreeCoins, lastLogin,
            expMultiplier, expMultiplierExpirationTime, lastExperienceBonusTime, tutorialAvailable,
            lastFinishedStickersTutorial, wasBankrupt, claimedBankruptcyBonus, spinBoxSpinsCounter, spinBoxDrawnRewards,
            spinBoxLastRewardDrawnTime, adStreak, purchasesStreak, storeDailyOfferLastResetTime, oneTimeOfferOrderId,
            oneTimeOfferPurchased)
JSON_RECORD(UserNotificationsSettingsUpdate, clubRewardsNotificationEnabled, missedDayStreakNotificationEnabled,
            bronzeWheelNotificationEnabled)
JSON_RECORD(UserNotificationSettings, firebaseMessagingToken, clubRewardsNotificationEnabled,
            missedDayStreakNotificationEnabled, bronzeWheelNotificationEnabled)
JSON_RECORD(GameSettingsUpdate, playingWithTheScreen, blockClubInvitations)
JSON_RECORD(UserGameSettings, playingWithTheScreen, blockClubInvitations)
JSON_RECORD(User, id, profile, misc, notificationSettings, gameSettings, codeVersion, LastLevelUpReward, ClubMemberRole)

namespace {

// Passes only the value across, so the live property stays the same object and its listeners stay
// attached.
template <class T>
void Write(const platform::ReactiveProperty<T>& live, const platform::ReactiveProperty<T>& server) {
    live.SetValue(server.Value());
}

// Last of every profile merge, so that the level-up effect, which listens to the level, finds
// everything else (balances, oldLevel) already current.
void WriteLevel(UserProfile& live, const UserProfile& server) {
    // An unchanged level also leaves oldLevel alone. With live level 7 and server level 9,
    // oldLevel becomes 7 before level becomes 9, because listeners may read oldLevel as soon as
    // the level is set.
    if (server.level.Value() == live.level.Value()) return;
    live.oldLevel = live.level.Value();
    live.level.SetValue(server.level.Value());
}

// The result is false in every case, so that a merge can log and return in one statement; the void
// updates ignore it.
bool Refuse(const char* operation, const char* missing) {
    platform::Log::Error(std::string(operation) + " refused: " + missing + "; the player record was left as it was");
    return false;
}

}  // namespace

MarkedDateTime UserProfile::TimeAdCouponExpirationDateTime() const {
    // A time outside the convertible range gives the epoch instead of an exception in the caller.
    try {
        return DateTimeUtil::FromUnixTime(timeAdCouponExpirationTime.Value());
    } catch (const std::out_of_range&) {
        return DateTimeUtil::Epoch;
    }
}

// Compares the three switches alone; firebaseMessagingToken plays no part in the answer.
bool UserNotificationSettings::Equals(const UserNotificationsSettingsUpdate& update) const {
    return clubRewardsNotificationEnabled == update.clubRewardsNotificationEnabled &&
           missedDayStreakNotificationEnabled == update.missedDayStreakNotificationEnabled &&
           bronzeWheelNotificationEnabled == update.bronzeWheelNotificationEnabled;
}

// Either field of the update may be unset, and then the result is false even if the other one
// matches. The presence tests must stay ahead of the dereferences.
bool UserGameSettings::Equals(const GameSettingsUpdate& update) const {
    return update.playingWithTheScreen && update.blockClubInvitations &&
           *update.playingWithTheScreen == playingWithTheScreen && *update.blockClubInvitations == blockClubInvitations;
}

// Fields without a line here keep their live values, among them the nick, gender, country code and
// notification settings; UpdateUserProfile takes the first three.
bool User::UpdateAll(const User& user) {
    // Checked before the first write: a merge that stopped half way would leave balances of one
    // answer beside the level of another.
    if (!profile || !misc || !gameSettings) return Refuse("UpdateAll", "the live user has no profile, misc or game settings");
    if (!user.profile) return Refuse("UpdateAll", "the server's user has no profile");
    if (!user.misc) return Refuse("UpdateAll", "the server's user has no misc");
    if (!user.gameSettings) return Refuse("UpdateAll", "the server's user has no game settings");

    auto& p = *profile;
    const auto& s = *user.profile;
    p.points = s.points;
    // Both old balances are saved before either new one is written, and come from the live record,
    // not from the server's own old values. With 500 coins live and 800 sent, coinsOldVal is 500
    // and coins 800. A listener to coins runs while tokens still holds its previous amount.
    p.coinsOldVal = p.coins.Value();
    p.tokensOldVal = p.tokens.Value();
    Write(p.coins, s.coins);
    Write(p.pointsNorm, s.pointsNorm);
    Write(p.tokens, s.tokens);
    Write(p.adCoupons, s.adCoupons);
    Write(p.timeAdCouponExpirationTime, s.timeAdCouponExpirationTime);
    p.requiredPoints = s.requiredPoints;
    p.daysInRow = s.daysInRow;
    p.club = s.club;
    Write(p.playerTitleId, s.playerTitleId);
    Write(p.backgroundId, s.backgroundId);
    Write(p.frameId, s.frameId);
    p.avatar = s.avatar;

    auto& m = *misc;
    const auto& sm = *user.misc;
    // The tutorial and bankruptcy fields and misc's lastLogin are not copied, so the live ones
    // stay.
    m.appRated = sm.appRated;
    m.freeBronzeWheelSpinsLeft = sm.freeBronzeWheelSpinsLeft;
    Write(m.freeBronzeWheelSpinTime, sm.freeBronzeWheelSpinTime);
    Write(m.freeSilverWheelSpinTime, sm.freeSilverWheelSpinTime);
    Write(m.freeBronzeWheelSpinForAdTime, sm.freeBronzeWheelSpinForAdTime);
    m.userBoughtAnyTokens = sm.userBoughtAnyTokens;
    m.freeCoinsSkipsLeft = sm.freeCoinsSkipsLeft;
    m.lastTimeShopFreeCoins = sm.lastTimeShopFreeCoins;
    m.expMultiplier = sm.expMultiplier;
    m.expMultiplierExpirationTime = sm.expMultiplierExpirationTime;
    m.lastExperienceBonusTime = sm.lastExperienceBonusTime;
    m.spinBoxSpinsCounter = sm.spinBoxSpinsCounter;
    m.spinBoxDrawnRewards = sm.spinBoxDrawnRewards;
    m.spinBoxLastRewardDrawnTime = sm.spinBoxLastRewardDrawnTime;
    Write(m.adStreak, sm.adStreak);
    Write(m.purchasesStreak, sm.purchasesStreak);
    m.storeDailyOfferLastResetTime = sm.storeDailyOfferLastResetTime;
    m.oneTimeOfferOrderId = sm.oneTimeOfferOrderId;
    m.oneTimeOfferPurchased = sm.oneTimeOfferPurchased;

    gameSettings->playingWithTheScreen = user.gameSettings->playingWithTheScreen;
    gameSettings->blockClubInvitations = user.gameSettings->blockClubInvitations;

    // Misc and game settings are complete by now, so a level listener already sees the new
    // expMultiplier. It still sees the previous lastUserProfileUpdate, which is stamped
    // afterwards.
    WriteLevel(p, s);
    lastUserProfileUpdate = AbsoluteTime::GetUtcTime();
    return true;
}

// Unlike UpdateAll, this needs only the live profile and leaves misc, game settings and daysInRow
// alone.
bool User::UpdateUserProfile(const UserProfile& server, bool sendEvent) {
    if (!profile) return Refuse("UpdateUserProfile", "the live user has no profile");

    auto& p = *profile;
    p.coinsOldVal = p.coins.Value();
    p.tokensOldVal = p.tokens.Value();
    p.points = server.points;
    Write(p.pointsNorm, server.pointsNorm);
    p.requiredPoints = server.requiredPoints;
    p.countryCode = server.countryCode;
    p.gender = server.gender;
    p.club = server.club;
    Write(p.coins, server.coins);
    Write(p.tokens, server.tokens);
    Write(p.adCoupons, server.adCoupons);
    Write(p.timeAdCouponExpirationTime, server.timeAdCouponExpirationTime);
    p.uid = server.uid;
    p.referralCode = server.referralCode;
    Write(p.nick, server.nick);
    Write(p.defaultProfilePictureId, server.defaultProfilePictureId);
    p.avatar = server.avatar;
    Write(p.backgroundId, server.backgroundId);
    Write(p.frameId, server.frameId);
    Write(p.playerTitleId, server.playerTitleId);
    // Subscribers run before WriteLevel and so still read the previous level and oldLevel. A false
    // sendEvent holds back this event alone; the reactive properties above are written either way.
    if (sendEvent) p.profileDataChanged_.OnNext(platform::Unit{});

    WriteLevel(p, server);
    lastUserProfileUpdate = AbsoluteTime::GetUtcTime();
    return true;
}

void User::UpdateUserNotificationsSettings(const UserNotificationsSettingsUpdate& update) {
    if (!notificationSettings) {
        Refuse("UpdateUserNotificationsSettings", "the live user has no notification settings");
        return;
    }
    // The live messaging token stays, since only the three switches are assigned.
    notificationSettings->bronzeWheelNotificationEnabled = update.bronzeWheelNotificationEnabled;
    notificationSettings->clubRewardsNotificationEnabled = update.clubRewardsNotificationEnabled;
    notificationSettings->missedDayStreakNotificationEnabled = update.missedDayStreakNotificationEnabled;
}

void User::UpdateUserGameSettings(const UserGameSettings& settings) {
    if (!gameSettings) {
        Refuse("UpdateUserGameSettings", "the live user has no game settings");
        return;
    }
    gameSettings->playingWithTheScreen = settings.playingWithTheScreen;
    gameSettings->blockClubInvitations = settings.blockClubInvitations;
}

void User::UpdateUserClub(std::optional<Club> club, bool sendEvent, bool sendProfileEvent) {
    if (!profile) {
        Refuse("UpdateUserClub", "the live user has no profile");
        return;
    }
    // Noted before the move, so that the test does not rest on a moved-from optional.
    const bool cleared = !club;
    profile->club = std::move(club);
    // A role must not outlast its club. Setting another club keeps the stored role, so a caller
    // that changes clubs has to update it separately.
    if (cleared) ClubMemberRole.reset();
    // Both events come after the club and the role are settled, so a subscriber never sees a
    // cleared club with its old role.
    if (sendEvent) profile->clubDataChanged_.OnNext(platform::Unit{});
    if (sendProfileEvent) profile->profileDataChanged_.OnNext(platform::Unit{});
}

}  // namespace game
