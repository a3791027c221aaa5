/*
 * Stores club messages and works out which frames go to whom; sending is left to the caller, whose
 * list of pushes is appended to. Player texts, invented answers and membership notices all pass
 * through one step that stamps and stores them and one that addresses the real members. Rosters
 * come with each call and are not kept.
 */
#include "apps/game-server/StandInChat.h"

#include <algorithm>
#include <array>

namespace gameserver {

namespace {

constexpr std::array<const char*, 5> kAnswers{"Nice one!", "Good luck on the machines!", "Hi there!",
                                              "Who is in for the club quest?", "Ha, same here."};

// A role other than the two named here is announced as plain member.
std::string RoleChange(const std::string& nick, const std::string& role) {
    if (role == "LEADER") return nick + " is now the leader / " + nick + " jest teraz liderem";
    if (role == "DEPUTY_LEADER") return nick + " is now a deputy leader / " + nick + " jest teraz zastępcą lidera";
    return nick + " is now a member / " + nick + " jest teraz członkiem";
}

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

nlohmann::json SenderJson(const StandInChat::Sender& s) {
    return {{"userId", s.userId},     {"username", s.username},     {"avatarUrl", s.avatarUrl},
            {"avatarId", s.avatarId}, {"frameId", s.frameId},       {"backgroundId", s.backgroundId},
            {"playerTitleId", s.playerTitleId}};
}

}  // namespace

// The returned reference points into the channel's vector, so use it before the next Add for that
// club, which may move the elements. Ids are shared by all clubs, so they differ between channels
// too.
nlohmann::json& StandInChat::Add(std::int64_t clubId, nlohmann::json message, std::int64_t now) {
    auto& channel = channels_[clubId];
    // Never earlier than the channel's last message, so the order of sending is the order of time.
    const std::int64_t last = channel.empty() ? 0 : channel.back().value("timestamp", std::int64_t{0});
    message["id"] = nextId_++;
    message["timestamp"] = std::max(now, last);
    message["channelId"] = ChannelId(clubId);
    channel.push_back(std::move(message));
    if (channel.size() > kKeptMessages) channel.erase(channel.begin());
    return channel.back();
}

void StandInChat::SendToMembers(const Roster& roster, const nlohmann::json& message, std::vector<Push>& pushes) const {
    // data is a string that itself holds JSON, so the batch is dumped before the envelope; OnText
    // parses the same two layers.
    const nlohmann::json envelope = {{"event", "NEW_MESSAGE"}, {"data", nlohmann::json::array({message}).dump()}};
    const auto text = envelope.dump();
    for (const auto& [id, member] : roster)
        if (member.real) pushes.push_back({id, text});
}

void StandInChat::System(std::int64_t clubId, const Roster& roster, const std::string& text, std::int64_t now,
                         std::vector<Push>& pushes) {
    const auto& message = Add(clubId, {{"message", text}, {"systemMessage", true}}, now);
    SendToMembers(roster, message, pushes);
}

void StandInChat::OnText(const Sender& sender, std::int64_t clubId, const Roster& roster, const std::string& frame,
                         std::int64_t now, std::vector<Push>& pushes) {
    if (clubId == 0) return;
    nlohmann::json sent;
    try {
        const auto envelope = nlohmann::json::parse(frame);
        if (envelope.value("event", "") != "NEW_MESSAGE") return;
        sent = nlohmann::json::parse(envelope.at("data").get<std::string>());
    } catch (const nlohmann::json::exception&) {
        return;  // not an envelope of a message
    }
    // The object test comes first because value() below is outside the try and throws on anything
    // else.
    if (!sent.is_object() || !sent.contains("message") || !sent["message"].is_string()) return;
    if (sent.value("channelId", nlohmann::json()) != ChannelId(clubId)) return;  // only the sender's own channel
    const auto text = sent["message"].get<std::string>();
    // The limit counts bytes, not characters: 251 letters of two UTF-8 bytes each make 502 and are
    // dropped.
    if (text.empty() || text.size() > kMaxTextBytes || Blank(text)) return;
    const auto& message =
        Add(clubId, {{"message", text}, {"sender", SenderJson(sender)}, {"systemMessage", false}}, now);
    SendToMembers(roster, message, pushes);
    // Counts the accepted texts of all the club's writers together; invented answers do not raise
    // it.
    if (++written_[clubId] % kAnswerEvery != 0) return;
    // The roster is ordered by id, so the invented member with the lowest id answers, and the
    // break stops after that one.
    for (const auto& [id, member] : roster)
        if (!member.real) {
            Sender invented;
            invented.userId = id;
            invented.username = member.nick;
            // The third message gives 3 / 3 = 1, the second answer; the fifteenth gives 5 % 5 = 0,
            // the first.
            const auto answer = kAnswers[static_cast<std::size_t>(written_[clubId] / kAnswerEvery) % kAnswers.size()];
            SendToMembers(roster, Add(clubId, {{"message", answer}, {"sender", SenderJson(invented)}, {"systemMessage", false}}, now),
                          pushes);
            break;
        }
}

void StandInChat::OnRosters(const Rosters& before, const Rosters& after, std::int64_t actorId, std::int64_t now,
                            std::vector<Push>& pushes) {
    // Takes the place of a side without the club: all its members then count as joined, or as
    // gone.
    static const Roster none;
    std::map<std::int64_t, bool> clubs;
    for (const auto& [id, roster] : before) clubs[id] = true;
    for (const auto& [id, roster] : after) clubs[id] = true;
    for (const auto& [clubId, unused] : clubs) {
        if (clubId == 0) continue;
        const auto b = before.find(clubId);
        const auto a = after.find(clubId);
        const Roster& was = b == before.end() ? none : b->second;
        const Roster& is = a == after.end() ? none : a->second;
        // Departures come before role changes, so when a leader leaves and another takes over,
        // members read the leaving first. The notice goes to the new roster, so the one who left
        // gets just the removal.
        for (const auto& [id, member] : was) {
            if (is.contains(id)) continue;
            System(clubId, is,
                   id == actorId ? member.nick + " left the club / " + member.nick + " opuszcza klub"
                                 : member.nick + " was removed from the club / " + member.nick + " usunięty z klubu",
                   now, pushes);
            if (member.real) {
                const nlohmann::json envelope = {{"event", "REMOVED_FROM_CHANNEL"}, {"data", ChannelId(clubId)}};
                pushes.push_back({id, envelope.dump()});
            }
        }
        // A newcomer is announced as joining whatever the role; roles are compared for members on
        // both sides.
        for (const auto& [id, member] : is) {
            const auto old = was.find(id);
            if (old == was.end())
                System(clubId, is, member.nick + " joined the club / " + member.nick + " dołącza do klubu", now, pushes);
            else if (old->second.role != member.role)
                System(clubId, is, RoleChange(member.nick, member.role), now, pushes);
        }
    }
}

std::string StandInChat::History(std::int64_t clubId, const std::string& clubName) const {
    if (clubId == 0) return "[]";
    nlohmann::json messages = nlohmann::json::array();
    if (const auto found = channels_.find(clubId); found != channels_.end()) {
        const auto& all = found->second;
        // The sizes are unsigned, so the subtraction is guarded: 250 messages start at 150, 40 at
        // 0.
        const auto from = all.size() > kHistoryLength ? all.size() - kHistoryLength : 0;
        for (auto i = from; i < all.size(); ++i) messages.push_back(all[i]);
    }
    return nlohmann::json::array({{{"id", ChannelId(clubId)}, {"name", clubName}, {"description", ""}, {"messages", messages}}})
        .dump();
}

}  // namespace gameserver
