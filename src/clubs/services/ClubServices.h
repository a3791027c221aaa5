// The small services the club pages talk to the server through: each wraps the ClubsWS it was given
// (the pages pass RestClient's) and hands back its operation's cold observable unchanged, adding no
// handling of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/model/User.h"
#include "foundation/paging/Page.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/ClubsWS.h"

namespace game {

// Coins and tokens are donated by separate calls that share one request type, so the compiler
// won't notice a caller picking the wrong one.
class ClubDevelopmentService {
public:
    // Only a pointer to the ClubsWS is kept, so it must outlive this service and every copy of it.
    // The same holds for the services below.
    explicit ClubDevelopmentService(ClubsWS& ws) : _ws(&ws) {}
    platform::Observable<DonationResponse> DonateCoins(std::int64_t clubId, const ClubDonationRequest& request) const {
        return _ws->DonateCoins(clubId, request);
    }
    platform::Observable<DonationResponse> DonateTokens(std::int64_t clubId, const ClubDonationRequest& request) const {
        return _ws->DonateTokens(clubId, request);
    }
    platform::Observable<ClubDevelopmentDetails> GetClubDevelopmentDetails(std::int64_t clubId) const {
        return _ws->GetClubDevelopmentDetails(clubId);
    }
    platform::Observable<UpgradeSkillResponse> UpgradeSkill(std::int64_t clubId, SkillId skillId) const {
        return _ws->UpgradeSkill(clubId, skillId);
    }

private:
    ClubsWS* _ws;
};

// Clubs come a page at a time. The name filter, the sort field and the order are all plain
// strings, so swapped arguments still compile.
class ClubInfoService {
public:
    explicit ClubInfoService(ClubsWS& ws) : _ws(&ws) {}
    platform::Observable<Page<Club>> GetClubsListPage(std::int32_t page, const std::string& filterByName,
                                                      const std::string& sortBy, const std::string& order) const {
        return _ws->GetClubsListPage(page, filterByName, sortBy, order);
    }

private:
    ClubsWS* _ws;
};

// Members arrive as one vector and not as a Page, so there is no next page to ask for.
class ClubMembersService {
public:
    explicit ClubMembersService(ClubsWS& ws) : _ws(&ws) {}
    platform::Observable<std::vector<ClubMemberProfile>> GetMembersList(std::int64_t clubId, const std::string& sortBy,
                                                                        const std::string& order) const {
        return _ws->GetMembersList(clubId, sortBy, order);
    }

private:
    ClubsWS* _ws;
};

// Both redeeming calls answer with a UserProfile and not with the rewards left, so a caller that
// shows the rewards has to update its list itself.
class ClubQuestsService {
public:
    explicit ClubQuestsService(ClubsWS& ws) : _ws(&ws) {}
    platform::Observable<std::vector<ClubReward>> GetClubRewards(std::int64_t clubId) const { return _ws->GetClubRewards(clubId); }
    // Takes a reward's id, while RedeemAllRewards takes the club's; both are 64-bit integers, so a
    // mix-up compiles.
    platform::Observable<UserProfile> RedeemReward(std::int64_t rewardId) const { return _ws->RedeemReward(rewardId); }
    platform::Observable<UserProfile> RedeemAllRewards(std::int64_t clubId) const { return _ws->RedeemAllRewards(clubId); }
    // The outer vector holds the quests, each inner one the parts of a single quest.
    platform::Observable<std::vector<std::vector<ClubQuestModel>>> GetQuestsList(std::int64_t clubId) const {
        return _ws->GetClubQuests(clubId);
    }

private:
    ClubsWS* _ws;
};

class ClubRankingService {
public:
    explicit ClubRankingService(ClubsWS& ws) : _ws(&ws) {}
    platform::Observable<Page<ClubRankingEntry>> GetYearlyRanking(std::int32_t page, const std::string& filter) const {
        // What is called yearly here is the global ranking of ClubsWS; it takes no league or
        // level.
        return _ws->GetGlobalRanking(page, filter);
    }
    platform::Observable<Page<ClubRankingEntry>> GetLeagueRanking(League league, std::int32_t level, std::int32_t page,
                                                                  const std::string& filter) const {
        return _ws->GetLeagueRanking(league, level, page, filter);
    }

private:
    ClubsWS* _ws;
};

// The name goes into the request as given, without a check, so the caller has to validate it
// first.
class CreateClubService {
public:
    explicit CreateClubService(ClubsWS& ws) : _ws(&ws) {}
    platform::Observable<UserProfile> CreateCub(const std::string& clubName, std::int32_t avatarId) const {
        return _ws->CreateClub(ClubCreationRequest{clubName, avatarId});
    }

private:
    ClubsWS* _ws;
};

// Acts on a club and its applicants. Accepting, rejecting and inviting answer with a bare Unit, so
// the caller learns only that the call succeeded and must refresh what it shows; leaving and
// deleting bring back a UserProfile.
class ManageClubService {
public:
    explicit ManageClubService(ClubsWS& ws) : _ws(&ws) {}
    // Takes no club id, unlike DeleteClub.
    platform::Observable<UserProfile> LeaveClub() const { return _ws->LeaveClub(); }
    platform::Observable<Club> EditClub(const ClubEditRequest& request, std::int64_t clubId) const {
        return _ws->EditClub(request, clubId);
    }
    platform::Observable<Page<ClubApplication>> GetClubApplications(std::int64_t clubId, std::int32_t page) const {
        // The arguments change places, as ClubsWS takes the page first. Both are integers, so
        // passing them in the order received could compile and ask for the wrong page of the wrong
        // club.
        return _ws->GetClubApplications(page, clubId);
    }
    platform::Observable<platform::Unit> AcceptApplication(std::int64_t clubId, std::int64_t userId) const {
        return _ws->AcceptApplication(clubId, userId);
    }
    platform::Observable<platform::Unit> RejectApplication(std::int64_t clubId, std::int64_t userId) const {
        return _ws->RejectApplication(clubId, userId);
    }
    platform::Observable<UserProfile> DeleteClub(std::int64_t clubId) const { return _ws->DeleteClub(clubId); }
    platform::Observable<Page<UserSearchQueryResult>> SearchForUser(std::int32_t page, const std::string& searchQuery) const {
        return _ws->SearchForUser(page, searchQuery);
    }
    // Invites into the player's own club (id 0 without one).
    platform::Observable<platform::Unit> InviteUser(std::int64_t userId) const;

private:
    ClubsWS* _ws;
};

}  // namespace game
