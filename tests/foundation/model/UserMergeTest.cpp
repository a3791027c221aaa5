// The in-place merges of server answers into the live player: the order every subscriber sees,
// silent equal writes, observables that stay the same objects, and answers that are refused whole.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/User.h"
#include "foundation/time/AbsoluteTime.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::LogLevel;

namespace {

// The live player before the answer: level 5, 1000 coins, 50 tokens.
const char* kLiveUser = R"({"id":7,"codeVersion":3,
 "profile":{"id":70,"nick":"Old","coins":1000,"coinsOldVal":0,"tokens":50,"tokensOldVal":0,"points":10,
   "pointsNorm":0.25,"requiredPoints":100,"level":5,"oldLevel":0,"defaultProfilePictureId":1,"frameId":1,
   "backgroundId":1,"playerTitleId":1,"avatar":"a","daysInRow":1,"registrationDate":111,"gender":true,
   "countryCode":"PL","club":{"id":1,"name":"Old club"},"uid":"u1","referralCode":"r1",
   "timeAdCouponExpirationTime":1,"adCoupons":1},
 "misc":{"appRated":false,"userBoughtAnyTokens":false,"freeBronzeWheelSpinsLeft":1,"freeBronzeWheelSpinTime":1,
   "freeSilverWheelSpinTime":1,"freeBronzeWheelSpinForAdTime":1,"freeCoinsSkipsLeft":1,"lastTimeShopFreeCoins":1,
   "lastLogin":1,"expMultiplier":1,"expMultiplierExpirationTime":1,"lastExperienceBonusTime":1,
   "tutorialAvailable":true,"wasBankrupt":false,"claimedBankruptcyBonus":false,"spinBoxSpinsCounter":1,
   "spinBoxDrawnRewards":1,"spinBoxLastRewardDrawnTime":1,"adStreak":1,"purchasesStreak":1,
   "storeDailyOfferLastResetTime":1,"oneTimeOfferOrderId":"o1","oneTimeOfferPurchased":false},
 "notificationSettings":{"firebaseMessagingToken":"T","clubRewardsNotificationEnabled":true,
   "missedDayStreakNotificationEnabled":true,"bronzeWheelNotificationEnabled":true},
 "gameSettings":{"playingWithTheScreen":false,"blockClubInvitations":false}})";

// The server's answer: every member changed, level 6.
const char* kServerUser = R"({"id":8,"codeVersion":9,
 "profile":{"id":80,"nick":"Neo","coins":1500,"coinsOldVal":-1,"tokens":70,"tokensOldVal":-1,"points":20,
   "pointsNorm":0.5,"requiredPoints":200,"level":6,"oldLevel":-1,"defaultProfilePictureId":9,"frameId":2,
   "backgroundId":3,"playerTitleId":4,"avatar":"b","daysInRow":2,"registrationDate":222,"gender":false,
   "countryCode":"DE","club":{"id":2,"name":"New club"},"uid":"u2","referralCode":"r2",
   "timeAdCouponExpirationTime":999,"adCoupons":3},
 "misc":{"appRated":true,"userBoughtAnyTokens":true,"freeBronzeWheelSpinsLeft":2,"freeBronzeWheelSpinTime":11,
   "freeSilverWheelSpinTime":12,"freeBronzeWheelSpinForAdTime":13,"freeCoinsSkipsLeft":2,"lastTimeShopFreeCoins":2,
   "lastLogin":2,"expMultiplier":2,"expMultiplierExpirationTime":2,"lastExperienceBonusTime":2,
   "tutorialAvailable":false,"wasBankrupt":true,"claimedBankruptcyBonus":true,"spinBoxSpinsCounter":2,
   "spinBoxDrawnRewards":2,"spinBoxLastRewardDrawnTime":2,"adStreak":5,"purchasesStreak":6,
   "storeDailyOfferLastResetTime":2,"oneTimeOfferOrderId":"o2","oneTimeOfferPurchased":true},
 "notificationSettings":{"firebaseMessagingToken":"X","clubRewardsNotificationEnabled":false,
   "missedDayStreakNotificationEnabled":false,"bronzeWheelNotificationEnabled":false},
 "gameSettings":{"playingWithTheScreen":true,"blockClubInvitations":true}})";

// Subscribes to the changes of every observable of a user and records, for each notification, the
// value and a snapshot of the plain members that mark the merge's steps.
class Recorder {
public:
    // The user must already have a profile and misc, as both are dereferenced here. The order of
    // the Watch calls does not decide the order of the entries; that comes from the order in which
    // the merge writes.
    Recorder(User& user, std::function<std::string()> snapshot) : snapshot_(std::move(snapshot)) {
        auto& p = *user.profile;
        auto& m = *user.misc;
        Watch("nick", p.nick);
        Watch("coins", p.coins);
        Watch("tokens", p.tokens);
        Watch("pointsNorm", p.pointsNorm);
        Watch("level", p.level);
        Watch("defaultProfilePictureId", p.defaultProfilePictureId);
        Watch("frameId", p.frameId);
        Watch("backgroundId", p.backgroundId);
        Watch("playerTitleId", p.playerTitleId);
        Watch("timeAdCouponExpirationTime", p.timeAdCouponExpirationTime);
        Watch("adCoupons", p.adCoupons);
        Watch("freeBronzeWheelSpinTime", m.freeBronzeWheelSpinTime);
        Watch("freeSilverWheelSpinTime", m.freeSilverWheelSpinTime);
        Watch("freeBronzeWheelSpinForAdTime", m.freeBronzeWheelSpinForAdTime);
        Watch("adStreak", m.adStreak);
        Watch("purchasesStreak", m.purchasesStreak);
        // The events carry no value, so the entry is the event's name. The club event is recorded
        // without a snapshot, which is why its entry has no bar.
        subscriptions_.push_back(p.ProfileDataChangedEvent().Subscribe(
            [this](const platform::Unit&) { seen.push_back("ProfileDataChangedEvent | " + snapshot_()); }));
        subscriptions_.push_back(p.ClubDataChangedEvent().Subscribe(
            [this](const platform::Unit&) { seen.push_back("ClubDataChangedEvent"); }));
    }
    // The callbacks capture this recorder. The live user outlasts it, so a later write would call
    // into a destroyed object if the subscriptions were left in place.
    ~Recorder() {
        for (auto& s : subscriptions_) s.Dispose();
    }

    // One entry for each notification, in order of arrival, as "name=value | snapshot".
    std::vector<std::string> seen;

private:
    // The snapshot is taken inside the callback, so it shows the plain members as they stand at
    // that moment. That is how the tests see which plain writes came before an observable one.
    template <class T>
    void Watch(const std::string& name, const platform::ReactiveProperty<T>& property) {
        // Changes() reports later writes only. Subscribing to the property itself delivers the
        // current value at once, which would fill the list before the merge starts. The name is
        // captured by copy because the parameter may refer to a temporary string.
        subscriptions_.push_back(property.Changes().Subscribe([this, name](const T& value) {
            std::ostringstream text;
            text << name << "=" << value << " | " << snapshot_();
            seen.push_back(text.str());
        }));
    }

    // Must stay callable for as long as the subscriptions live. The tests' lambdas capture locals
    // and the fixture by reference, and those are declared before the recorder.
    std::function<std::string()> snapshot_;
    std::vector<platform::Disposable> subscriptions_;
};

class Merge : public ::testing::Test {
protected:
    // Also called by a test in its loop to get a fresh pair of users. It replaces both records, so
    // references into the old profile must be taken again afterwards.
    void SetUp() override {
        // Fixes the clock so the update stamp can be predicted. The merge tests tick no frame, so
        // the time read before a merge equals the time read after it.
        AbsoluteTime::UpdateTimeReference(1710072000123);  // 2024-03-10 12:00:00.123 UTC
        live = JsonSettings::Deserialize<User>(kLiveUser);
        server = JsonSettings::Deserialize<User>(kServerUser);
    }

    testsupport::FrameDriver frames;
    User live;
    User server;
};

}  // namespace

// Merge A: old balances first, then the members in the server's order, the level last and the
// stamp after it; identity, nick, picture id and the notification settings are not copied.
TEST_F(Merge, UpdateAllWritesInOrderWithTheLevelLast) {
    auto& p = *live.profile;
    auto& m = *live.misc;
    // Each member in this text is plain and is copied at a different point of the merge, so a
    // changed part marks a step that is done. The stamp shows year 1, its default, until the merge
    // sets it.
    Recorder recorder(live, [&] {
        std::ostringstream s;
        s << "pts" << p.points << " old" << p.coinsOldVal << "/" << p.tokensOldVal << " req" << p.requiredPoints
          << " av:" << p.avatar << " app" << m.appRated << " buy" << m.userBoughtAnyTokens << " daily"
          << m.storeDailyOfferLastResetTime << " blk" << live.gameSettings->blockClubInvitations << " ol" << p.oldLevel
          << " stamp" << live.lastUserProfileUpdate.fields.year;
        return s.str();
    });
    const auto stamp = AbsoluteTime::GetUtcTime();
    ASSERT_TRUE(live.UpdateAll(server));

    // When coins=1500 is announced, the old balances already read 1000/50. They come from the live
    // player's own values before the overwrite, not from the -1 the server sent. The points are
    // new by then, while the required points are still 100.
    const std::string balances = " | pts20 old1000/50 req100 av:a app0 buy0 daily1 blk0 ol0 stamp1";
    const std::string plain = " | pts20 old1000/50 req200 av:a app0 buy0 daily1 blk0 ol0 stamp1";
    const std::string wheels = " | pts20 old1000/50 req200 av:b app1 buy0 daily1 blk0 ol0 stamp1";
    const std::string streaks = " | pts20 old1000/50 req200 av:b app1 buy1 daily1 blk0 ol0 stamp1";
    // At the level's notification oldLevel is already 5, so a listener can compare 5 with 6 at
    // once. The year is still 1, which proves that the stamp is written after the level.
    const std::string last = " | pts20 old1000/50 req200 av:b app1 buy1 daily2 blk1 ol5 stamp1";
    // The list is compared whole, so a missing entry counts as much as a present one: there is
    // none for nick or defaultProfilePictureId, and no profile or club event.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{
                                 "coins=1500" + balances,
                                 "pointsNorm=0.5" + balances,
                                 "tokens=70" + balances,
                                 "adCoupons=3" + balances,
                                 "timeAdCouponExpirationTime=999" + balances,
                                 "playerTitleId=4" + plain,
                                 "backgroundId=3" + plain,
                                 "frameId=2" + plain,
                                 "freeBronzeWheelSpinTime=11" + wheels,
                                 "freeSilverWheelSpinTime=12" + wheels,
                                 "freeBronzeWheelSpinForAdTime=13" + wheels,
                                 "adStreak=5" + streaks,
                                 "purchasesStreak=6" + streaks,
                                 "level=6" + last,
                             }));
    // Compared with the time read before the merge. The 123 milliseconds of the reference must
    // survive, as the stamp is not cut to whole seconds.
    EXPECT_EQ(live.lastUserProfileUpdate, stamp);
    EXPECT_EQ(live.lastUserProfileUpdate.millisecond, 123);
    EXPECT_EQ(p.club, Club::Parse(R"({"id":2,"name":"New club"})"));
    EXPECT_EQ(m.oneTimeOfferOrderId, "o2");
    EXPECT_TRUE(m.oneTimeOfferPurchased);
    // Not copied by this merge.
    EXPECT_EQ(live.id, 7);
    EXPECT_EQ(live.codeVersion, 3);
    EXPECT_EQ(p.id, 70);
    EXPECT_EQ(p.nick.Value(), "Old");
    EXPECT_EQ(p.defaultProfilePictureId.Value(), 1);
    EXPECT_EQ(p.registrationDate, 111);
    EXPECT_EQ(p.gender, true);
    EXPECT_EQ(p.countryCode, "PL");
    EXPECT_EQ(p.uid, "u1");
    EXPECT_EQ(m.lastLogin, 1);
    EXPECT_TRUE(m.tutorialAvailable);
    EXPECT_FALSE(m.wasBankrupt);
    EXPECT_FALSE(m.claimedBankruptcyBonus);
    EXPECT_EQ(live.notificationSettings->firebaseMessagingToken, "T");
    EXPECT_TRUE(live.notificationSettings->clubRewardsNotificationEnabled);
}

// Merge B: identity included, the profile event (when asked) just before the level.
TEST_F(Merge, UpdateUserProfileWritesInOrderAndSignalsBeforeTheLevel) {
    for (bool sendEvent : {true, false}) {
        SCOPED_TRACE(sendEvent);
        // The second round needs an unmerged player. Without the reset every value would already
        // equal the server's, and the observables would stay silent.
        SetUp();
        auto& p = *live.profile;
        Recorder recorder(live, [&] {
            std::ostringstream s;
            s << "pts" << p.points << " old" << p.coinsOldVal << " req" << p.requiredPoints << " cc:" << p.countryCode
              << " uid:" << p.uid << " av:" << p.avatar << " ol" << p.oldLevel;
            return s.str();
        });
        ASSERT_TRUE(live.UpdateUserProfile(*server.profile, sendEvent));

        // The order differs from the other merge: pointsNorm comes first here, before the coins.
        // The required points and country code change between it and the coins, the uid before the
        // nick, and the avatar before the background.
        const std::string first = " | pts20 old1000 req100 cc:PL uid:u1 av:a ol0";
        const std::string balances = " | pts20 old1000 req200 cc:DE uid:u1 av:a ol0";
        const std::string identity = " | pts20 old1000 req200 cc:DE uid:u2 av:a ol0";
        const std::string skins = " | pts20 old1000 req200 cc:DE uid:u2 av:b ol0";
        std::vector<std::string> expected{
            "pointsNorm=0.5" + first,
            "coins=1500" + balances,
            "tokens=70" + balances,
            "adCoupons=3" + balances,
            "timeAdCouponExpirationTime=999" + balances,
            "nick=Neo" + identity,
            "defaultProfilePictureId=9" + identity,
            "backgroundId=3" + skins,
            "frameId=2" + skins,
            "playerTitleId=4" + skins,
        };
        // A listener to this event sees the new skins and balances but still the old level, with
        // oldLevel at 0. Without the flag the other entries keep the same order.
        if (sendEvent) expected.push_back("ProfileDataChangedEvent" + skins);
        expected.push_back("level=6 | pts20 old1000 req200 cc:DE uid:u2 av:b ol5");
        EXPECT_EQ(recorder.seen, expected);
        EXPECT_EQ(p.gender, false);
        EXPECT_EQ(p.referralCode, "r2");
        EXPECT_EQ(p.club, Club::Parse(R"({"id":2,"name":"New club"})"));
        // Not copied: the profile id, the streak, the registration, nothing outside the profile.
        EXPECT_EQ(p.id, 70);
        EXPECT_EQ(p.daysInRow, 1);
        EXPECT_EQ(p.registrationDate, 111);
        EXPECT_EQ(live.misc->adStreak.Value(), 1);
        EXPECT_EQ(live.lastUserProfileUpdate, AbsoluteTime::GetUtcTime());
    }
}

TEST_F(Merge, EqualWritesNotifyNobodyWhileThePreviousValuesMove) {
    auto& p = *live.profile;
    // The value 3 differs from both the parsed 0 and the current level 5, so the later check can
    // tell an untouched member from one that was rewritten.
    p.oldLevel = 3;
    // Parsing again gives the server its own observables with equal values, so silence comes from
    // the equal values and not from shared objects.
    server = JsonSettings::Deserialize<User>(kLiveUser);  // the same values as the live user
    Recorder recorder(live, [] { return std::string(); });
    ASSERT_TRUE(live.UpdateAll(server));
    EXPECT_TRUE(recorder.seen.empty());
    // The old balances move on every merge, even a silent one: coinsOldVal goes from 0 to 1000
    // although the coins stay at 1000.
    EXPECT_EQ(p.coinsOldVal, 1000);
    EXPECT_EQ(p.tokensOldVal, 50);
    EXPECT_EQ(p.oldLevel, 3);  // the level did not change, so neither did the level before it

    // Coins drop from 1000 to 900 and the level from 5 to 4, so the old values become 1000 and 5.
    // The other observables are equal and add no entry, and the empty snapshot leaves the bar with
    // nothing after it.
    server.profile->level.SetValue(4);  // a lower level moves oldLevel too
    server.profile->coins.SetValue(900);
    ASSERT_TRUE(live.UpdateUserProfile(*server.profile, false));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"coins=900 | ", "level=4 | "}));
    EXPECT_EQ(p.oldLevel, 5);
    EXPECT_EQ(p.coinsOldVal, 1000);
}

TEST_F(Merge, ObservablesStayTheSameObjectsSoViewsKeepTheirSubscriptions) {
    // Copying an observable copies a handle to the same object, so these copies can be compared
    // after the merges and see the writes made through the live player.
    const auto coins = live.profile->coins;
    const auto level = live.profile->level;
    const auto adStreak = live.misc->adStreak;
    std::vector<std::int64_t> shown;
    // Subscribing delivers the current 1000 first; the two merges then add 1500 and 2000. A merge
    // that replaced the observable would leave the list at 1000.
    auto view = coins.Subscribe([&](const std::int64_t& value) { shown.push_back(value); });

    ASSERT_TRUE(live.UpdateAll(server));
    server.profile->coins.SetValue(2000);
    ASSERT_TRUE(live.UpdateUserProfile(*server.profile, true));

    EXPECT_TRUE(live.profile->coins.SameAs(coins));
    EXPECT_TRUE(live.profile->level.SameAs(level));
    EXPECT_TRUE(live.misc->adStreak.SameAs(adStreak));
    // The live player must not adopt the server's object either, or later changes to the answer
    // would show up in the player without a merge.
    EXPECT_FALSE(live.profile->coins.SameAs(server.profile->coins));
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1000, 1500, 2000}));
    // The live user belongs to the fixture and outlasts the local list that the callback writes
    // to, so the subscription has to end here.
    view.Dispose();
}

// A null observable fails the whole parse, so nothing of that answer reaches the live player.
TEST_F(Merge, AJsonNullForAnObservableRejectsTheWholeRecord) {
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {R"("coins":1500)", R"("coins":null)"},
        {R"("nick":"Neo")", R"("nick":null)"},
        {R"("adStreak":5)", R"("adStreak":null)"},
    };
    // One recorder serves all the cases, so a single write from any of them would show in the
    // final check.
    Recorder recorder(live, [] { return std::string(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string answer = kServerUser;
        // The text to replace must match the server's record exactly, including the missing blank
        // after the colon. If it were not found, replace would throw std::out_of_range.
        answer.replace(answer.find(c.from), std::string(c.from).size(), c.to);
        try {
            // The argument is evaluated first, so a failed parse throws before UpdateAll is
            // entered. The next statement is reached only when the null was accepted.
            live.UpdateAll(JsonSettings::Deserialize<User>(answer));
            ADD_FAILURE() << "parsed";
        } catch (const JsonException& e) {
            EXPECT_NE(std::string(e.what()).find("Value is null"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(live.profile->coins.Value(), 1000);
    EXPECT_EQ(live.profile->level.Value(), 5);
}

// Records missing from either side would stop a merge half way; it is refused before any write.
TEST_F(Merge, IncompleteRecordsAreRefusedWhole) {
    testsupport::LogCapture log;
    Recorder recorder(live, [] { return std::string(); });
    // Each round parses the answer afresh and removes one record, so only that record is missing.
    // The round trip through text lets the user be read the way a real answer is.
    for (const char* missing : {"profile", "misc", "gameSettings"}) {
        SCOPED_TRACE(missing);
        auto answer = JsonSettings::Parse(kServerUser);
        answer.erase(missing);
        EXPECT_FALSE(live.UpdateAll(JsonSettings::Deserialize<User>(JsonSettings::Dump(answer))));
    }
    User empty;  // the stand-in before sign-in has no sub-records
    // The same rule holds for the receiving side: a complete answer cannot be merged into a user
    // without records, and the result is false instead of a crash.
    EXPECT_FALSE(empty.UpdateAll(server));
    EXPECT_FALSE(empty.UpdateUserProfile(*server.profile, true));
    EXPECT_TRUE(recorder.seen.empty());
    // In this merge the old balances are written before the coins, so a 0 here, together with the
    // default stamp, shows that the refusal came before the first step.
    EXPECT_EQ(live.profile->coinsOldVal, 0);
    EXPECT_EQ(live.lastUserProfileUpdate, MarkedDateTime{});
    // Three incomplete answers and two merges into the empty user, with one error each.
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateAll refused: the server's user has no misc"));
}

// An absent member overwrites and does not keep the old value: the live player starts with avatar
// "a", a club and a gender, and loses all three. The absent gender becomes an empty optional,
// which is distinct from false.
TEST_F(Merge, AbsentTextsAndOptionalsAreCopiedAsAbsent) {
    auto answer = JsonSettings::Parse(kServerUser);
    answer["profile"].erase("avatar");
    answer["profile"].erase("club");
    answer["profile"].erase("gender");
    const auto profile = JsonSettings::Deserialize<UserProfile>(JsonSettings::Dump(answer["profile"]));
    ASSERT_TRUE(live.UpdateUserProfile(profile, false));
    EXPECT_EQ(live.profile->avatar, "");
    EXPECT_FALSE(live.profile->club);
    EXPECT_FALSE(live.profile->gender);
}

TEST_F(Merge, ClubSettingsAndTheirSignals) {
    // A role is set first so that the two club updates can show when it is kept and when it is
    // dropped.
    live.ClubMemberRole = ClubMemberRoleResponse{ClubMemberRole::DEPUTY_LEADER, true, true, false, false};
    Recorder recorder(live, [] { return std::string("-"); });

    // With both flags set the club event comes before the profile event, and each is sent once.
    live.UpdateUserClub(Club::Parse(R"({"id":3})"), true, true);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"ClubDataChangedEvent", "ProfileDataChangedEvent | -"}));
    EXPECT_TRUE(live.ClubMemberRole);  // a club keeps the role
    live.UpdateUserClub(std::nullopt, false, false);
    EXPECT_FALSE(live.ClubMemberRole);  // no club clears it, signals or not
    EXPECT_FALSE(live.profile->club);
    // Still the two entries from the first call, so leaving the club with both flags off notified
    // nobody. Club updates do not touch the update stamp either.
    EXPECT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(live.lastUserProfileUpdate, MarkedDateTime{});

    // The request carries three switches and no messaging token, so the stored token stays. Equals
    // compares the switches alone, and one difference is enough to fail it.
    live.UpdateUserNotificationsSettings({false, true, false});
    EXPECT_EQ(live.notificationSettings->firebaseMessagingToken, "T");
    EXPECT_FALSE(live.notificationSettings->clubRewardsNotificationEnabled);
    EXPECT_TRUE(live.notificationSettings->missedDayStreakNotificationEnabled);
    EXPECT_FALSE(live.notificationSettings->bronzeWheelNotificationEnabled);
    EXPECT_TRUE(live.notificationSettings->Equals({false, true, false}));
    EXPECT_FALSE(live.notificationSettings->Equals({false, true, true}));

    // Equals takes optional values and needs both present and equal; a missing one counts as a
    // mismatch, not as "do not care".
    live.UpdateUserGameSettings({true, false});
    const auto& settings = *live.gameSettings;
    EXPECT_TRUE(settings.playingWithTheScreen);
    EXPECT_TRUE(settings.Equals({true, false}));
    EXPECT_FALSE(settings.Equals({true, std::nullopt}));  // the present member matches, the other is missing
    EXPECT_FALSE(settings.Equals({std::nullopt, false}));
    EXPECT_FALSE(settings.Equals({true, true}));
}

TEST(UserRecords, StreakRewardsNeedFiveInARow) {
    // The rewards depend on nothing but their own counter, so a default record is enough; four is
    // the last value that fails and five the first that passes.
    UserMisc misc;
    misc.adStreak.SetValue(4);
    misc.purchasesStreak.SetValue(4);
    EXPECT_FALSE(misc.IsAdStreakRewardAvailable());
    EXPECT_FALSE(misc.IsPurchasesStreakRewardAvailable());
    misc.adStreak.SetValue(5);
    misc.purchasesStreak.SetValue(5);
    EXPECT_TRUE(misc.IsAdStreakRewardAvailable());
    EXPECT_TRUE(misc.IsPurchasesStreakRewardAvailable());

    UserProfile profile;
    // The member counts milliseconds since 1970 in UTC, so the default 0 reads as the epoch.
    // 1710072000500 is 12:00:00 on 10 March 2024 plus 500 ms, and the remainder is kept apart from
    // the whole seconds.
    EXPECT_EQ(profile.TimeAdCouponExpirationDateTime(), (MarkedDateTime{DateTime{1970, 1, 1, 0, 0, 0}, 0, DateTimeKind::Utc}));
    profile.timeAdCouponExpirationTime.SetValue(1710072000500);
    EXPECT_EQ(profile.TimeAdCouponExpirationDateTime(), (MarkedDateTime{DateTime{2024, 3, 10, 12, 0, 0}, 500, DateTimeKind::Utc}));
}

TEST(UserRecords, LevelUpPrizeRows) {
    struct Case {
        PrizeResources prize;
        std::vector<LevelUpReward> rows;
    };
    // Only amounts above zero get a row, coins before tokens. Coins are shortened, so 1234567
    // becomes "1.235M", while tokens are written in full, so 12000 stays "12000". With nothing to
    // give, the list is empty.
    const Case cases[] = {
        {{1234567, 0}, {{LevelUpRewardType::COINS, "1.235M"}}},
        {{0, 5}, {{LevelUpRewardType::TOKENS, "5"}}},
        {{2500, 12000}, {{LevelUpRewardType::COINS, "2.5K"}, {LevelUpRewardType::TOKENS, "12000"}}},
        {{0, 0}, {}},
        {{-5, -1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize.coins);
        EXPECT_EQ(c.prize.GetRewardsList(), c.rows);
    }
    EXPECT_EQ(JsonSettings::Deserialize<PrizeResources>(R"({"coins":10,"tokens":2})"), (PrizeResources{10, 2}));
}
