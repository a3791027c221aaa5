#include "apps/game-server/StandInServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/SlotInfo.h"
#include "foundation/model/GameEventInfo.h"
#include "foundation/model/User.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/json/JsonValues.h"
#include "platform/services/DurableFile.h"
#include "platform/services/SqliteDatabase.h"
#include "server/rest/AppRateWS.h"
#include "server/rest/AuthWS.h"
#include "server/rest/GameTutorialWS.h"
#include "server/rest/InitialInfoWS.h"
#include "server/rest/JackpotWS.h"
#include "server/rest/SlotRoomsWS.h"
#include "server/rest/UserStatsWS.h"
#include "foundation/model/UserWithRankingPlaceResponse.h"
#include "apps/game-server/StandInPictures.h"

namespace gameserver {

namespace {

// A spin report starts with one block of initialisation vector, so Spin cuts the body at this
// size.
constexpr std::size_t kBlock = platform::Aes128Cbc::kBlockSize;

// Wall-clock time in milliseconds since the Unix epoch, the form in which records and replies hold
// times. It can jump when the system clock is set, which is why the socket deadlines use
// steady_clock.
std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The body of every error reply, as the client reads it. A message may quote what the caller sent,
// bytes that are not UTF-8 included; they are written as U+FFFD, so writing the reply never fails.
std::string ErrorBody(const std::string& message) {
    // The arguments before the handler keep dump's defaults: no indentation and no escaping of
    // non-ASCII letters. The default handler would throw on broken bytes, and from inside the
    // catch blocks that call this.
    return nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump(-1, ' ', false,
                                                                            nlohmann::json::error_handler_t::replace);
}

// A route's handler whose JSON reply is sent as it stands; an exception is a 500 naming it.
template <class Reply, class Handler>
auto GuardedJson(Handler handler) {
    // The handler is copied into the returned lambda, because the Route method that made it has
    // returned by the time a request comes.
    return [handler](const httplib::Request& req, httplib::Response& res) {
        Reply reply;
        try {
            reply = handler(req);
        } catch (const std::exception& e) {
            reply = {500, ErrorBody(std::string("internal error: ") + e.what())};
        }
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    };
}

// The JSON record of a sign-in or refresh body, or the 400 reply that says why it cannot be read.
template <class Record>
std::optional<StandInServer::Reply> ReadBody(const std::string& body, const char* what, Record& record) {
    // Checked ahead of the parser, so that a body with broken bytes gets a message of its own.
    if (!platform::IsValidUtf8(body))
        return StandInServer::Reply{400, ErrorBody(std::string("the ") + what + " is not valid UTF-8")};
    try {
        // Only a JsonException is the caller's mistake here; anything else goes on to the route's
        // guard and becomes a 500. An empty result means the record is filled.
        record = game::JsonSettings::Deserialize<Record>(body);
    } catch (const game::JsonException& e) {
        return StandInServer::Reply{400, ErrorBody(std::string("the ") + what + " is not valid: " + e.what())};
    }
    return std::nullopt;
}

// A whole number of a call's path: digits with an optional minus and nothing else (no blanks, no
// plus); none when it is not one or does not fit.
std::optional<std::int64_t> PathNumber(const std::string& text) {
    std::int64_t value = 0;
    // from_chars skips no blanks, takes no plus and reports a number that does not fit as an
    // error. It stops quietly at other characters, so the end is compared too: "12x" stops after
    // two characters and gives none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An id of a call's path (a player's, a machine's, a quest's, a level's, a product's): none are
// negative.
std::optional<std::int64_t> PathId(const std::string& text) {
    // The routes' patterns let a minus through, so "-5" gets here and is answered 400 by
    // BadPathId, where a stricter pattern would say there is no such call.
    const auto id = PathNumber(text);
    if (id && *id >= 0) return id;
    return std::nullopt;
}

// The answer to a path whose id does not read: the caller's mistake, not a missing record.
StandInServer::Reply BadPathId(const std::string& what, const std::string& text) {
    return {400, ErrorBody("the " + what + " " + text + " is not an id")};
}

// A refusal of the caller's request, with the server's message.
StandInServer::Reply Refusal(const std::string& message) { return {400, ErrorBody(message)}; }

// The entrant with the club (as the client's Club JSON) they wear, if any.
StandInRankings::Entrant WithClub(StandInRankings::Entrant e, const std::optional<nlohmann::json>& club) {
    // Without a club the entrant keeps its default id and name. The club's keys are read with
    // fallbacks, so a missing one does not throw.
    if (club) {
        e.clubId = club->value("id", std::int64_t{0});
        e.clubName = club->value("name", std::string());
    }
    return e;
}

// coinsWon is left at its default; the slot tournament fills it in afterwards, as it depends on
// the machine and the period.
StandInRankings::Entrant EntrantOf(const Player& p, const std::optional<nlohmann::json>& club) {
    StandInRankings::Entrant e;
    e.id = p.id;
    e.nick = p.nick;
    e.level = p.level;
    e.points = p.points;
    e.avatarId = p.avatarId;
    e.avatarUrl = p.avatarUrl;
    e.frameId = p.frameId;
    e.backgroundId = p.backgroundId;
    e.playerTitleId = p.playerTitleId;
    e.countryCode = p.countryCode;
    return WithClub(e, club);
}

StandInRankings::Entrant EntrantOf(const StandInSlotRooms::Invented& p, const std::optional<nlohmann::json>& club) {
    StandInRankings::Entrant e;
    e.id = p.id;
    e.nick = p.nick;
    // As the profile calls show them.
    e.level = static_cast<std::int32_t>(10 + p.id % 40);
    // The level's remainder and this third of its points are the same sums as in InventedUser and
    // must change together. An id of 1007 gives level 17, which needs 425000 points, so a third of
    // that.
    e.points = RequiredPoints(e.level) / 3;
    e.avatarId = p.avatarId;
    e.avatarUrl = p.avatarUrl;
    e.frameId = p.frameId;
    e.playerTitleId = p.playerTitleId;
    e.countryCode = p.countryCode;
    return WithClub(e, club);
}

// The two flags of a doubled claim, isAdReward and useAdCoupon, "True" or "False" each; none when
// either is missing or other.
std::optional<std::pair<bool, bool>> DoubledClaimFlags(const httplib::Request& req) {
    // Only the exact words count. A missing parameter reads as empty text, so it ends as none and
    // the caller answers 400.
    const auto flag = [&req](const char* name) -> std::optional<bool> {
        const auto value = req.get_param_value(name);
        if (value == "True") return true;
        if (value == "False") return false;
        return std::nullopt;
    };
    const auto ad = flag("isAdReward"), coupon = flag("useAdCoupon");
    if (!ad || !coupon) return std::nullopt;
    return std::pair{*ad, *coupon};
}

// The generator is shared by all worker threads and guarded by a mutex of its own, so that it can
// be called with or without the server's lock. The text is two 64-bit numbers in hex without
// padding, so its length varies up to 32.
std::string NewToken() {
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}()};
    std::lock_guard lock(mutex);
    std::ostringstream out;
    out << std::hex << random() << random();
    return out.str();
}

// The scheme must match letter for letter, blank included. Anything else gives empty text, which
// no entry of accessTokens_ has, since a new token has at least two digits.
std::string BearerToken(const std::string& authorization) {
    constexpr std::string_view prefix = "Bearer ";
    if (authorization.size() <= prefix.size() || authorization.compare(0, prefix.size(), prefix) != 0) return {};
    return authorization.substr(prefix.size());
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    // A folder opens as a file and fails only at the first read, in the library's words.
    std::error_code error;
    // The error code keeps a missing path from throwing here, so that it is reported as unreadable
    // below.
    if (std::filesystem::is_directory(file, error)) throw ServerSetupError(file.string() + " is a folder, not a file");
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    // Parsing without exceptions marks broken text as discarded, so the message can name the file.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) throw ServerSetupError(file.string() + " is not valid JSON");
    return json;
}

// Why the port cannot be listened on: a bind of our own, made only to learn the system's reason.
std::string WhyNotListening(int port) {
    // Takes the same address and port as the failed server. The probe socket is closed on each
    // path that opened it.
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return std::strerror(errno);
    const int yes = 1;
    ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Address reuse is set before, as on the real server, so that a port left in TIME_WAIT is not
    // reported as in use.
    const bool bound = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(probe);
    // The probe got the port, so its errno holds no reason and only a general answer is left.
    if (bound) return "the system refused it";
    return error == EADDRINUSE ? "the port is in use" : std::strerror(error);
}

// The numeric host of a socket's peer or of its own end; empty when the system cannot tell.
std::string SocketAddress(int socket, bool peer, int* port = nullptr) {
    // Large enough for an IPv4 or an IPv6 address; getpeername and getsockname put the length they
    // used into size.
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(socket, raw, &size) : ::getsockname(socket, raw, &size)) != 0) return {};
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    // The numeric flags keep this from asking a name server, which could hold up the connection.
    if (::getnameinfo(raw, size, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    if (port) *port = std::atoi(service);
    return host;
}

// One request's exchange on a connection. Its head and body must all arrive within the read limit
// of the request's first byte: a time for each read alone would let a client that sends a byte now
// and then keep its request, and its worker, for ever. Each write waits at most the write limit.
class RequestStream final : public httplib::Stream {
public:
    // The read deadline is fixed here, once for the whole request, so each request needs a stream
    // of its own, as Serve makes. The write limit stays a duration and counts anew for each write.
    RequestStream(int socket, std::chrono::microseconds readLimit, std::chrono::microseconds writeLimit)
        : socket_(socket), readDeadline_(std::chrono::steady_clock::now() + readLimit), writeLimit_(writeLimit) {}

    // Bytes already buffered count as readable even after the deadline, as they need no more
    // waiting.
    bool is_readable() const override { return next_ < end_ || Ready(POLLIN, readDeadline_); }
    bool is_writable() const override { return Ready(POLLOUT, std::chrono::steady_clock::now() + writeLimit_); }

    // Serves from the buffer and goes to the socket only when that is used up. Returns 0 when the
    // client has closed and -1 on an error or a passed deadline; it may give fewer bytes than
    // asked for.
    ssize_t read(char* ptr, size_t size) override {
        if (next_ == end_) {
            if (!Ready(POLLIN, readDeadline_)) return -1;
            ssize_t got = 0;
            // A signal can interrupt recv before any data comes; that is no error of the
            // connection, so it is tried again.
            do got = ::recv(socket_, buffer_, sizeof buffer_, 0);
            while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            next_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t given = std::min(size, end_ - next_);
        std::memcpy(ptr, buffer_ + next_, given);
        next_ += given;
        return static_cast<ssize_t>(given);
    }

    // May send only part of the data and returns how much. MSG_NOSIGNAL makes a closed peer an
    // error here, where the signal would end the whole process by default.
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent = 0;
        do sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    // When the address cannot be read the text is empty and the port keeps its old value.
    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = SocketAddress(socket_, true, &port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { ip = SocketAddress(socket_, false, &port); }
    socket_t socket() const override { return socket_; }

private:
    // Whether the socket is ready for the event (or, for reading, at its end) before the deadline.
    bool Ready(short event, std::chrono::steady_clock::time_point deadline) const {
        for (;;) {
            // Rounded up: with 0.4 ms left, cutting to 0 would give up before the deadline.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) return false;
            pollfd wanted{socket_, event, 0};
            // One wait is held to a minute so that the value fits poll's int; the loop goes round
            // again while time is left.
            const int ready = ::poll(&wanted, 1, static_cast<int>(std::min<long long>(left, 60'000)));
            // For reading, a hang-up counts as ready because recv then reports the end or the
            // error. For writing it means that nothing can be sent any more.
            if (ready > 0) return event == POLLIN || (wanted.revents & (POLLERR | POLLHUP)) == 0;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    int socket_;
    std::chrono::steady_clock::time_point readDeadline_;
    std::chrono::microseconds writeLimit_;
    char buffer_[4096];
    // The unread bytes are those from next_ up to end_; when the two are equal the buffer is
    // empty, as at the start.
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

// The HTTP server with a bound on each peer address's connections, so that one address cannot hold
// every worker: a connection past it is closed at once, unread.
class GuardedHttpServer final : public httplib::Server {
public:
    explicit GuardedHttpServer(std::size_t maxPerAddress) : maxPerAddress_(maxPerAddress) {}

    // Once bound: the library listens with a queue of 5 connections not yet accepted, and the system
    // turns away the next one in a burst (its client tries again only a second later).
    void WidenListenQueue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    // Replaces the library's handling of one accepted connection and runs on a worker thread. It
    // owns the socket and closes it whether or not the connection was admitted.
    bool process_and_close_socket(socket_t socket) override {
        // Read once, before serving: after the client has gone the system may no longer tell the
        // address, and the count would be taken from another key.
        const std::string peer = SocketAddress(socket, true);
        bool served = false;
        // A reply goes out as the library writes it (head, then body): held back for the client's
        // delayed acknowledgement, each call on a kept connection would wait some 40 ms.
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // The count drops when serving ends, and an entry at zero is removed, so the map holds
        // only addresses with a connection open.
        if (Admit(peer)) {
            served = Serve(socket);
            std::lock_guard lock(mutex_);
            if (--open_[peer] == 0) open_.erase(peer);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    // Looking up and raising the count happen under one lock, so two connections arriving together
    // cannot both take the last place. A new address starts at zero.
    bool Admit(const std::string& peer) {
        std::lock_guard lock(mutex_);
        auto& open = open_[peer];
        if (open >= maxPerAddress_) return false;
        ++open;
        return true;
    }

    // The connection's requests, one after another, while the server serves and the client keeps it.
    bool Serve(socket_t socket) {
        using std::chrono::microseconds;
        using std::chrono::seconds;
        // The library keeps its limits as seconds and microseconds apart; they are added into one
        // duration.
        const auto readLimit = microseconds(seconds(read_timeout_sec_)) + microseconds(read_timeout_usec_);
        const auto writeLimit = microseconds(seconds(write_timeout_sec_)) + microseconds(write_timeout_usec_);
        bool served = false;
        // Counts down the requests the connection may still send. At the last one process_request
        // is told to close, so the client learns of it from the reply.
        for (std::size_t left = keep_alive_max_count_; left > 0 && NextRequestBegins(socket); --left) {
            RequestStream stream(socket, readLimit, writeLimit);
            bool closed = false;
            served = process_request(stream, left == 1, closed, nullptr);
            // After a failed request or a closed connection the bytes that follow cannot be read
            // as a new request.
            if (!served || closed) break;
        }
        return served;
    }

    // Whether the next request's first bytes (or the client's leaving) come within the keep-alive
    // time; false as soon as the server stops, so that stopping waits for no idle client.
    bool NextRequestBegins(socket_t socket) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        while (svr_sock_ != INVALID_SOCKET && std::chrono::steady_clock::now() < deadline) {
            pollfd wanted{socket, POLLIN, 0};
            // Waits in slices of 50 ms, because poll on this socket does not wake when stop()
            // takes svr_sock_ away.
            const int ready = ::poll(&wanted, 1, 50);
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
        return false;
    }

    const std::size_t maxPerAddress_;
    // Held only while open_ is read or changed and not during Serve, so long connections do not
    // block new ones.
    std::mutex mutex_;
    std::map<std::string, std::size_t> open_;  // peer address -> connections being served
};

}  // namespace

// Level 1 needs 25000 points and level 4 needs 100000; levels below 1 count as 1. The result is
// therefore above zero, which Spin's level loop needs to end and UserJson needs to divide by.
double RequiredPoints(std::int32_t level) { return 25000.0 * std::max(level, 1); }
// Widened before the multiplication, so that a high level does not overflow 32 bits. Reaching
// level 5 brings 5000 coins.
std::int64_t LevelPrizeCoins(std::int32_t level) { return 1000 * static_cast<std::int64_t>(std::max(level, 1)); }

// Checks only that there is a text; the constructor checks its length.
std::string ReadKeyFile(const std::filesystem::path& file) {
    auto json = ReadJsonFile(file);
    if (!json.is_object() || !json.contains("key") || !json["key"].is_string())
        throw ServerSetupError(file.string() + " holds no \"key\" text");
    return json["key"].get<std::string>();
}

// Gives the ids in file order, which SlotList turns into the sorting order. An id listed twice
// keeps its first place.
std::vector<std::int32_t> ReadSlotIds(const std::filesystem::path& dataDir, bool withTestSlots) {
    auto global = ReadJsonFile(dataDir / "slots" / "global_slots.json");
    if (!global.is_object() || !global.contains("slots") || !global["slots"].is_array())
        throw ServerSetupError("the global slot file lists no \"slots\"");
    auto names = global["slots"];
    // Added after the regular machines, so test machines come last.
    if (withTestSlots && global.contains("testSlots") && global["testSlots"].is_array())
        for (const auto& name : global["testSlots"]) names.push_back(name);
    std::vector<std::int32_t> ids;
    for (const auto& name : names) {
        if (!name.is_string()) continue;
        try {
            auto machine = ReadJsonFile(dataDir / name.get<std::string>());
            // at() throws when a part is missing, which the catch below turns into leaving the
            // machine out. One bad machine file so does not stop the server.
            const auto& id = machine.at("slotData").at("id");
            if (id.is_number_integer() && std::find(ids.begin(), ids.end(), id.get<std::int32_t>()) == ids.end())
                ids.push_back(id.get<std::int32_t>());
        } catch (const std::exception&) {
            // A machine that cannot be read is not offered.
        }
    }
    return ids;
}

namespace {

// The smallest bet of the machines the server offers. Bets are the global slot file's
// (data/slots/global_slots.json "bets"), and the slot list opens every machine at level 1, so it is
// the smallest bet that file lists. With no machine or no bets to read nobody can be shown to be
// short of a bet, and a player is taken to be bankrupt only with no coins at all.
std::int64_t SmallestBet(const std::filesystem::path& dataDir, bool anyMachine) {
    // As a smallest bet, 1 means that only a balance of 0 is too little.
    constexpr std::int64_t kNoCoinsLeft = 1;
    if (dataDir.empty() || !anyMachine) return kNoCoinsLeft;
    std::optional<std::int64_t> smallest;
    try {
        const auto global = ReadJsonFile(dataDir / "slots" / "global_slots.json");
        // Values of 0 or less are passed over: bets of 0, 50 and 20 give 20. One entry without a
        // readable value throws and gives up the whole list for the fallback.
        for (const auto& bet : global.at("bets"))
            if (const auto value = bet.at("value").get<std::int64_t>(); value > 0 && (!smallest || value < *smallest))
                smallest = value;
    } catch (const std::exception&) {
        return kNoCoinsLeft;
    }
    return smallest.value_or(kNoCoinsLeft);
}

}  // namespace

// Loads the feature objects, links them by callbacks, then locks and opens the players file. The
// callbacks hold this, so the server must stay at its address for as long as they exist. They take
// no lock themselves.
StandInServer::StandInServer(ServerOptions options) : options_(std::move(options)) {
    // Tested before anything is loaded or locked, since no spin report could be decrypted with a
    // key of another length.
    if (options_.spinReportKey.size() != platform::Aes128Cbc::kKeySize)
        throw ServerSetupError("the spin-report key must be exactly 16 characters");
    if (!options_.storeDataDir.empty()) store_ = StandInStore::FromDataDir(options_.storeDataDir);
    if (!options_.storeDataDir.empty()) showcase_ = StandInShowcase::FromDataDir(options_.storeDataDir);
    if (!options_.storeDataDir.empty()) content_ = StandInContent::FromDataDir(options_.storeDataDir);
    // Callbacks go in only after the object has been loaded: the assignment from FromDataDir
    // replaces the whole object and would drop a callback set before it.
    store_.userJson = [this](const Player& player) { return UserJson(player); };
    // Worked out once here; the bankruptcy offer then compares with it on each call.
    smallestBet_ = SmallestBet(options_.storeDataDir, !options_.slotIds.empty());
    if (!options_.storeDataDir.empty()) questPass_ = StandInQuestPass::FromDataDir(options_.storeDataDir);
    questPass_.userJson = [this](const Player& player) { return UserJson(player); };
    if (!options_.storeDataDir.empty()) lootBoxes_ = StandInLootBoxes::FromDataDir(options_.storeDataDir);
    if (!options_.storeDataDir.empty()) stickers_ = StandInStickers::FromDataDir(options_.storeDataDir, NowMillis());
    lootBoxes_.userJson = [this](const Player& player) { return UserJson(player); };
    stickers_.userJson = [this](const Player& player) { return UserJson(player); };
    // The server owns both objects, so the question goes through it and stickers_ needs no link to
    // the store.
    stickers_.storeProduct = [this](const Player& player, std::int32_t productId, std::int64_t now) {
        return store_.StickerPackProduct(player, productId, now);
    };
    if (!options_.storeDataDir.empty()) clubs_ = StandInClubs::FromDataDir(options_.storeDataDir);
    wheel_.userJson = [this](const Player& player) { return UserJson(player); };
    // Without the option, or without data, calendars_ stays as its default constructor left it,
    // yet still gets its callback.
    if (options_.eventCalendars && !options_.storeDataDir.empty())
        calendars_ = StandInCalendars::FromDataDir(options_.storeDataDir, NowMillis());
    calendars_.userJson = [this](const Player& player) { return UserJson(player); };
    treasureHunt_.userJson = [this](const Player& player) { return UserJson(player); };
    if (!options_.storeDataDir.empty()) partner_ = StandInPartner::FromDataDir(options_.storeDataDir);
    partner_.userJson = [this](const Player& player) { return UserJson(player); };
    treasureHunt_.compassProducts = [this](const Player& player, std::int64_t now) { return store_.CompassProducts(player, now); };
    // Unlike the loads above, this one is made with an empty folder too.
    events_ = StandInEvents::FromDataDir(options_.storeDataDir);
    events_.dailyRewards = options_.dailyRewards;
    if (options_.randomRewardStartDays) {
        // Integer division drops the time of day, so today is the last midnight in UTC. A start of
        // -2 days puts the event's beginning two days before that midnight, and the end follows
        // kEventDays days after the beginning.
        const auto today = NowMillis() / StandInEvents::kDayMillis * StandInEvents::kDayMillis;
        events_.eventStart = today + *options_.randomRewardStartDays * StandInEvents::kDayMillis;
        events_.eventEnd = *events_.eventStart + StandInEvents::kEventDays * StandInEvents::kDayMillis;
    }
    events_.userJson = [this](const Player& player) { return UserJson(player); };
    events_.placeOrder = [this](Player& player, std::int32_t productId, const nlohmann::json& reward) {
        // The store and the events have reply types of their own with the same two parts, so they
        // are copied across.
        const auto reply = store_.PlaceOfferOrder(player, productId, reward);
        return EventReply{reply.status, reply.body};
    };
    // Needs nothing from the server, only the player's own orders; none means that the id is not
    // among them.
    events_.orderStatus = [](const Player& player, const std::string& orderId) -> std::optional<std::string> {
        for (const auto& order : player.orders)
            if (order.id == orderId) return order.status;
        return std::nullopt;
    };
    events_.iapPackage = [this](std::int32_t productId) { return store_.IapPackageOf(productId); };
    // 1.0 leaves the interval as it is. It is the answer for a player without a club, a club
    // without skills and a skill that is missing or no number, so the wheel need not tell these
    // apart.
    wheel_.adIntervalMultiplier = [this](const Player& player) {
        const auto club = clubs_.ClubOf(player);
        if (!club || !club->contains("skillMultipliers") || !club->at("skillMultipliers").is_object()) return 1.0;
        const auto& skills = club->at("skillMultipliers");
        const auto found = skills.find("wheelOfFortuneIntervalMultiplier");
        return found != skills.end() && found->is_number() ? found->get<double>() : 1.0;
    };
    clubTournament_.Begin(options_.clubTournament, NowMillis());
    clubTournament_.clubs = [this] { return clubs_.ClubsWithMembers(); };
    // Gives the live record and no copy, or null; it may be used only while mutex_ is held, since
    // a deleted account frees it.
    clubTournament_.findPlayer = [this](std::int64_t id) -> const Player* {
        for (const auto& p : players_)
            if (p->id == id) return p.get();
        return nullptr;
    };
    clubTournament_.userJson = [this](const Player& player) { return UserJson(player); };
    // Collected anew at each call, as sign-ins and deletions change players_.
    clubs_.players = [this] {
        std::vector<const Player*> all;
        for (const auto& p : players_) all.push_back(p.get());
        return all;
    };
    clubs_.userJson = [this](const Player& player) { return UserJson(player); };
    mailbox_.userJson = [this](const Player& player) { return UserJson(player); };
    mailbox_.invitingClubs = [this] { return clubs_.OpenClubs(); };
    clubs_.slotIds = options_.slotIds;
    // Real players first, then the slot rooms' invented ones, which are listed at a fixed level of
    // 20.
    clubs_.searchable = [this] {
        std::vector<std::tuple<std::int64_t, std::string, std::int32_t>> all;
        for (const auto& p : players_) all.emplace_back(p->id, p->nick, p->level);
        for (const auto& p : rooms_.InventedPlayers()) all.emplace_back(p.id, p.nick, 20);
        return all;
    };
    // Not const, unlike the tournament's lookup: the club code may change the record it gets.
    clubs_.findPlayer = [this](std::int64_t id) -> Player* {
        for (const auto& p : players_)
            if (p->id == id) return p.get();
        return nullptr;
    };
    // Looks through the real players, the rooms' invented players and the clubs' invented members
    // in turn. An id in none of them is unknown.
    clubs_.knownPlayer = [this](std::int64_t id) {
        for (const auto& p : players_)
            if (p->id == id) return true;
        for (const auto& p : rooms_.InventedPlayers())
            if (p.id == id) return true;
        return clubs_.InventedMemberUser(id, 0).has_value();
    };
    lootBoxes_.storeProduct = [this](const Player& player, std::int64_t boxId, std::int64_t now) {
        return store_.LootBoxProduct(player, boxId, now);
    };
    lootBoxes_.spinBoxId = options_.spinBoxId;
    lootBoxes_.spinBoxRequiredSpins = options_.spinBoxRequiredSpins;
    if (!options_.skinCatalogue.empty()) skins_ = StandInSkins::FromFile(options_.skinCatalogue);
    // Without a players file db_ stays null, the save methods do nothing and all players are gone
    // when the server ends.
    if (options_.playersFile.empty()) return;
    // The lock comes before the opening, because OpenPlayers may import and so replace the file,
    // which two servers must not do together.
    LockPlayersFile();
    try {
        OpenPlayers();
    } catch (...) {
        // A constructor that throws runs no destructor, so the database and the lock's descriptor
        // are released here. The database goes first, so that it is closed while the lock still
        // holds.
        db_.reset();
        ::close(lockFd_);
        throw;
    }
}

StandInServer::~StandInServer() {
    // Ends the serving threads first, because handlers still running would use the players and the
    // database.
    Stop();
    // The database is closed (its log played into it) before another server may take the file.
    db_.reset();
    // Closing the descriptor gives up the flock. It is negative when no players file was given.
    if (lockFd_ >= 0) ::close(lockFd_);
}

void StandInServer::LockPlayersFile() {
    // The lock is on a file of its own: an import replaces the players file, and a lock on the file
    // it replaced would guard nothing; SQLite's own locks let a second server share the database.
    const auto& file = options_.playersFile;
    std::error_code error;
    // Checked before the lock file is made beside it; reading a folder as a file fails in words no
    // one can act on.
    if (std::filesystem::is_directory(file, error))
        throw ServerSetupError("the players file " + file.string() + " is a folder, not a file (a file in it, such as " +
                               (file / "players.db").string() + ", would do)");
    // A bare file name has no parent path; it lies in the working directory.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error))
        throw ServerSetupError("the folder of the players file " + file.string() + " does not exist");
    auto lockFile = file;
    lockFile += ".lock";
    // The lock file is made when missing and stays there afterwards; the lock is on the open
    // descriptor, not on the file's being there.
    lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The folder is tested as well, since an existing lock file can open in a folder where no new
    // file may be made, and SQLite has to make its own files there.
    if (lockFd_ < 0 || ::access(folder.c_str(), W_OK) != 0) {
        // The text is taken before close, which may change errno.
        const std::string why = std::strerror(errno);
        if (lockFd_ >= 0) ::close(lockFd_);
        throw ServerSetupError("the folder of the players file " + file.string() + " cannot be written: " + why);
    }
    // Without waiting: when another server holds the lock the call fails at once with EWOULDBLOCK,
    // which gets its own message.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(lockFd_);
        throw ServerSetupError(why == EWOULDBLOCK ? "the players file " + file.string() + " is in use by another game server"
                                                  : "cannot lock the players file " + file.string() + ": " +
                                                        std::strerror(why));
    }
}

std::size_t StandInServer::PlayerCount() const {
    std::lock_guard lock(mutex_);
    return players_.size();
}

// Sets up and binds first and starts the thread last, so a port that cannot be had is reported to
// the caller and not lost in the thread. Returns the port in use, which for 0 is the one the
// system chose.
int StandInServer::Start(int port) {
    if (http_) throw ServerSetupError("the server is running already");
    http_ = std::make_unique<GuardedHttpServer>(MaxConnectionsPerAddress);
    // The library takes the pool over and deletes it when serving ends.
    http_->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    // Address reuse for a port left in TIME_WAIT, but no port reuse: a second server on the port
    // would take half the connections.
    http_->set_socket_options([](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // A larger body is refused by the library with 413 before a handler sees it; the error handler
    // set in Route writes the message.
    http_->set_payload_max_length(MaxBodyBytes);
    http_->set_read_timeout(ReadTimeoutSeconds);
    http_->set_write_timeout(ReadTimeoutSeconds);
    http_->set_keep_alive_timeout(ReadTimeoutSeconds);
    // Done before the port is bound, so no request can come while handlers are still being added.
    Route();
    // Only the loopback address is bound, so other machines cannot reach the port. Both ways of
    // binding come down to a port above zero or a failure.
    const int bound = port == 0 ? http_->bind_to_any_port("127.0.0.1") : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        // Emptied so that Start can be tried again with another port; the check at the top would
        // refuse otherwise.
        http_.reset();
        throw ServerSetupError("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + WhyNotListening(port));
    }
    // The listening socket exists only after the bind. The cast holds because http_ is made as a
    // GuardedHttpServer above.
    static_cast<GuardedHttpServer&>(*http_).WidenListenQueue();
    port_ = bound;
    {
        // The invented players' picture addresses need the real port, which is known only now.
        // rooms_ is shared with the handlers, hence the lock.
        std::lock_guard lock(mutex_);
        rooms_.SetPictureBase("http://127.0.0.1:" + std::to_string(port_));
    }
    // The thread holds a plain pointer to the server, so Stop joins it before http_ is emptied.
    thread_ = std::thread([server = http_.get()] { server->listen_after_bind(); });
    // A stop that came before the serving loop began would be lost, and the loop would never end.
    for (int waited = 0; !http_->is_running(); ++waited) {
        // 5000 waits of a millisecond each, so about five seconds, before the start is given up
        // and undone.
        if (waited == 5000) {
            Stop();
            throw ServerSetupError("the server on 127.0.0.1:" + std::to_string(bound) + " did not start serving");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port_;
}

// Gives the socket server two callbacks: one admits a connection by its path and token, the other
// passes on each text it sends. An admitted connection is known by its player's id.
int StandInServer::StartNotifications(int port) {
    if (notifications_) throw ServerSetupError("the notifications server is running already");
    notifications_ = std::make_unique<platform::WebSocketServer>(
        [this](const std::string& target,
               const platform::WebSocketServer::Headers& headers) -> std::optional<platform::WebSocketServer::Acceptance> {
            // The query is cut off before comparing, so "/notifications/subscribe?x=1" is accepted
            // as well.
            if (target.substr(0, target.find('?')) != "/notifications/subscribe") return std::nullopt;
            std::string authorization;
            // Header names in HTTP do not depend on letter case, so "Authorization" and
            // "AUTHORIZATION" both match; 13 is the length of the name. With several such headers
            // the last one counts.
            for (const auto& [name, value] : headers)
                if (name.size() == 13 && std::equal(name.begin(), name.end(), "authorization", [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == b;
                    }))
                    authorization = value;
            std::lock_guard lock(mutex_);
            const Player* player = Authorised(authorization);
            if (!player) return std::nullopt;
            // The id as text is the address PushAll and Spin push to, and the owner
            // OnNotificationsText looks up; the three must build it the same way.
            return platform::WebSocketServer::Acceptance{std::to_string(player->id)};
        },
        [this] {
            platform::WebSocketServer::Events events;
            events.onText = [this](const std::string& owner, const std::string& text) { OnNotificationsText(owner, text); };
            return events;
        }());
    try {
        notificationsPort_ = notifications_->Start(port);
    } catch (const std::exception& e) {
        // Emptied so that a later call is not refused as running already. The error goes on as a
        // ServerSetupError, like the other start failures.
        notifications_.reset();
        throw ServerSetupError(e.what());
    }
    return notificationsPort_;
}

// Builds the bets server and its roulette, gives both their way to the players, then starts
// listening.
int StandInServer::StartBets(int port) {
    if (bets_) throw ServerSetupError("the bets server is running already");
    auto tables = StandInBets::ReadTables(options_.storeDataDir.empty() ? std::filesystem::path() : options_.storeDataDir);
    bets_ = std::make_unique<StandInBets>(std::move(tables), options_.betsRoundSeconds);
    // Called by the bets server and not from a handler that holds mutex_, so it takes the lock
    // itself and returns only the id, not the record.
    bets_->authorise = [this](const std::string& authorization) -> std::optional<std::int64_t> {
        std::lock_guard lock(mutex_);
        const Player* player = Authorised(authorization);
        if (!player) return std::nullopt;
        return player->id;
    };
    // Finding, changing and saving the player happen under one lock, so a bet's balance check and
    // its debit cannot be split by another call. For an unknown id the step is not run and the
    // result is false.
    const auto withPlayer = [this](std::int64_t id, const std::function<void(Player&)>& step) {
        std::lock_guard lock(mutex_);
        for (auto& player : players_)
            if (player->id == id) {
                step(*player);
                SavePlayer(*player);
                return true;
            }
        return false;
    };
    bets_->withPlayer = withPlayer;
    auto roulette = std::make_unique<StandInRoulette>(
        StandInRoulette::ReadTables(options_.storeDataDir.empty() ? std::filesystem::path() : options_.storeDataDir),
        options_.rouletteBettingSeconds, options_.rouletteResultSeconds);
    // Roulette and the other tables book through the same function, and so on the same balances.
    roulette->withPlayer = withPlayer;
    // UserJson gives the whole user, so the profile is cut out of the parsed text. An unknown
    // player gives an empty object, so the text is valid JSON either way.
    roulette->profileJson = [this](std::int64_t id) {
        std::lock_guard lock(mutex_);
        for (auto& player : players_)
            if (player->id == id) return nlohmann::json::parse(UserJson(*player)).at("profile").dump();
        return std::string("{}");
    };
    // Handed over before Start, so that the roulette is there for the first connection.
    bets_->SetRoulette(std::move(roulette));
    try {
        return bets_->Start(port);
    } catch (const std::exception& e) {
        bets_.reset();
        throw ServerSetupError(e.what());
    }
}

std::size_t StandInServer::NotificationConnections() const {
    return notifications_ ? notifications_->OpenConnections() : 0;
}

// Stops the socket servers before the HTTP server. With no HTTP server running the rest is
// skipped, so the destructor may call this after the owner has.
void StandInServer::Stop() {
    if (bets_) bets_->Stop();
    if (notifications_) {
        notifications_->Stop();
        notifications_.reset();
    }
    if (!http_) return;
    // Makes the serving loop end; the join then waits until it has, and only then may the server
    // object be destroyed.
    http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

// Returns a copy made under the lock, so the caller can read it at leisure while the live record
// goes on changing. Null when there is no such player.
std::unique_ptr<Player> StandInServer::FindPlayerById(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    for (const auto& player : players_)
        if (player->id == id) return std::make_unique<Player>(*player);
    return nullptr;
}

// Compares only the provider's user id and not the provider, so with the same id at two providers
// the first record in the list is returned.
std::unique_ptr<Player> StandInServer::FindPlayer(const std::string& providerUserId) const {
    std::lock_guard lock(mutex_);
    for (const auto& player : players_)
        if (player->providerUserId == providerUserId) return std::make_unique<Player>(*player);
    return nullptr;
}

// Registers the handlers on http_, which Start must have made. They run later on worker threads
// and capture this, so each takes the lock it needs itself or through the method it calls.
void StandInServer::Route() {
    auto send = [](httplib::Response& res, const Reply& reply) {
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    };
    // Turns any exception into a 500 reply, including one that is no std::exception. Both
    // functions are copied into the handler, as these locals are gone when a request comes.
    auto guarded = [send](auto handler) {
        return [send, handler](const httplib::Request& req, httplib::Response& res) {
            Reply reply;
            try {
                reply = handler(req);
            } catch (const std::exception& e) {
                reply = {500, ErrorBody(std::string("internal error: ") + e.what())};
            } catch (...) {
                reply = {500, ErrorBody("internal error")};
            }
            send(res, reply);
        };
    };
    auto& http = *http_;
    http.Get("/", guarded([this](const httplib::Request&) { return StartInfo(); }));
    http.Post("/auth/login", guarded([this](const httplib::Request& req) { return Login(req.body); }));
    http.Post("/auth/token/refresh", guarded([this](const httplib::Request& req) { return Refresh(req.body); }));
    http.Get("/rest/slot/list",
             guarded([this](const httplib::Request& req) { return SlotList(req.get_header_value("Authorization")); }));
    http.Post("/rest/slot/spin", guarded([this](const httplib::Request& req) {
                  return Spin(req.get_header_value("Authorization"), req.body);
              }));
    // The development account tools, each answering the updated player.
    struct Tool {
        const char* path;
        std::function<void(Player&)> change;
    };
    // The level is capped at 100000, so 99950 plus 100 gives 100000. The points go to 0, as those
    // collected belonged to the old level's requirement.
    auto grantLevels = [](int levels) {
        return [levels](Player& p) {
            p.level = static_cast<std::int32_t>(std::min<std::int64_t>(p.level + levels, 100000));
            p.points = 0;
        };
    };
    // Compares before adding, so the balance stops at the largest value and does not overflow.
    // previousCoins keeps the balance from before the grant.
    auto grantCoins = [](std::int64_t coins) {
        return [coins](Player& p) {
            p.previousCoins = p.coins;
            p.coins = p.coins > std::numeric_limits<std::int64_t>::max() - coins ? std::numeric_limits<std::int64_t>::max()
                                                                                 : p.coins + coins;
        };
    };
    // A copy for the reset lambda, which then needs nothing from the server.
    const std::int64_t startingCoins = options_.startingCoins;
    // One list and one loop for all the tools: each needs only a path and a change, and
    // AccountTool does the token, the saving and the reply.
    for (auto& tool : std::vector<Tool>{
             {"/rest/user/add10tokens", [](Player& p) { p.tokens += 10; }},
             {"/rest/user/add100tokens", [](Player& p) { p.tokens += 100; }},
             {"/rest/user/add1m", grantCoins(1'000'000)},
             {"/rest/user/add100m", grantCoins(100'000'000)},
             {"/rest/user/add1lvl", grantLevels(1)},
             {"/rest/user/add100lvls", grantLevels(100)},
             {"/rest/user/reset", [startingCoins](Player& p) {
                  // Resets the balances, the level and the spin counters only; orders, stickers,
                  // club and the other progress stay.
                  p.coins = p.previousCoins = startingCoins;
                  p.tokens = 0;
                  p.level = 1;
                  p.points = 0;
                  p.spins = 0;
                  p.spinBoxSpins = 0;
                  p.safeBalance = 0;
              }}})
        http.Post(tool.path, guarded([this, change = tool.change](const httplib::Request& req) {
                      return AccountTool(req.get_header_value("Authorization"), change);
                  }));
    // The settings windows' saves and the account deletion.
    http.Post("/rest/user/game-settings", guarded([this](const httplib::Request& req) {
                  return SaveGameSettings(req.get_header_value("Authorization"), req.body);
              }));
    http.Post("/rest/notifications/settings/update", guarded([this](const httplib::Request& req) {
                  return SaveNotificationSettings(req.get_header_value("Authorization"), req.body);
              }));
    http.Post("/rest/user/delete",
              guarded([this](const httplib::Request& req) { return DeleteAccount(req.get_header_value("Authorization")); }));
    http.Get(R"(/rest/slot-rooms/slots/(-?\d+))", guarded([this](const httplib::Request& req) {
                 return JoinSlotRoom(req.get_header_value("Authorization"), req.matches[1]);
             }));
    http.Post("/rest/slot-rooms/leave",
              guarded([this](const httplib::Request& req) { return LeaveSlotRoom(req.get_header_value("Authorization")); }));
    http.Post(R"(/rest/slot-rooms/recipients/(-?\d+)/reactions/send)", guarded([this](const httplib::Request& req) {
                  return SendReaction(req.get_header_value("Authorization"), req.matches[1], req.body);
              }));
    // The lobby's game event and the rate-us dialog.
    // The invented players' account pictures, and the profile calls.
    http.Get(R"(/avatars/(\d{1,2})\.png)", [](const httplib::Request& req, httplib::Response& res) {
        // One or two digits always read.
        res.set_content(AvatarPng(static_cast<int>(PathNumber(req.matches[1].str()).value_or(0))), "image/png");
    });
    http.Get(R"(/rest/user/(-?\d+))", guarded([this](const httplib::Request& req) {
        return UserWithRankingPlace(req.get_header_value("Authorization"), req.matches[1].str());
    }));
    // No id means the caller's own statistics; the route below passes the id on as text for
    // UserStats to check.
    http.Get("/rest/user-stats", guarded([this](const httplib::Request& req) {
        return UserStats(req.get_header_value("Authorization"), std::nullopt);
    }));
    http.Get(R"(/rest/user-stats/users/(-?\d+))", guarded([this](const httplib::Request& req) {
        return UserStats(req.get_header_value("Authorization"), req.matches[1].str());
    }));
    http.Get("/rest/game-event",
             guarded([this](const httplib::Request& req) { return GameEvent(req.get_header_value("Authorization")); }));
    http.Get("/rest/app/rate/reward", guarded([this](const httplib::Request& req) {
                 return AppRateReward(req.get_header_value("Authorization"));
             }));
    http.Post("/rest/app/rate", guarded([this](const httplib::Request& req) {
                  return RateApp(req.get_header_value("Authorization"), req.body);
              }));
    // The game tutorial's completion reward.
    http.Get("/rest/game-tutorial", guarded([this](const httplib::Request& req) {
                 return TutorialReward(req.get_header_value("Authorization"));
             }));
    http.Post("/rest/game-tutorial", guarded([this](const httplib::Request& req) {
                  return ClaimTutorialReward(req.get_header_value("Authorization"));
              }));
    // The profile window's skins gallery and account button.
    http.Get(R"(/rest/skins/users/(-?\d+)/showcase)", guarded([this](const httplib::Request& req) {
        return Showcase(req.get_header_value("Authorization"), req.matches[1].str());
    }));
    http.Get("/rest/user/external-api/token", guarded([this](const httplib::Request& req) {
        return ExternalApiToken(req.get_header_value("Authorization"));
    }));
    // The on-demand content: the catalogue, and each bundle's current version (the name's pattern is
    // the catalogue's, a longer version number is no version served).
    http.Get("/content/catalogue", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(content_.Catalogue(), "application/json");
    });
    http.Get(R"(/content/bundles/([A-Za-z0-9_-]{1,64})/(\d{1,18}))", [this](const httplib::Request& req, httplib::Response& res) {
        // At most 18 digits match the pattern, which fits 64 bits, so stoll cannot overflow.
        const auto* body = content_.Bundle(req.matches[1].str(), std::stoll(req.matches[2].str()));
        if (!body) {
            res.status = 404;
            res.set_content(ErrorBody("no such content bundle: " + req.path), "application/json");
            return;
        }
        res.set_content(*body, "application/json");
    });
    // The features register their own routes on the same http_; each method brings an adapter from
    // its feature's reply type to Reply.
    RouteStore();
    RouteQuestPass();
    RouteLootBoxes();
    RouteStickers();
    RouteProfile();
    RouteClubs();
    RouteWheel();
    RouteCalendars();
    RouteTreasureHunt();
    RouteRankings();
    RoutePartner();
    RouteRandomAndDailyRewards();
    RouteClubTournament();
    RouteMailbox();
    // Refused calls are worth seeing when playing locally; answered ones would drown them.
    if (options_.logRefusals)
        http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            if (res.status >= 400)
                std::cerr << "game-server: " << req.method << " " << req.path << " -> " << res.status << "\n";
        });
    http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (res.status == 404) res.set_content(ErrorBody("no such call: " + req.method + " " + req.path), "application/json");
        if (res.status == 413)
            res.set_content(ErrorBody("the request is larger than " + std::to_string(MaxBodyBytes) + " bytes"),
                            "application/json");
    });
}

// Answers without a token. The versions of 0 are fixed, while the box ids and event times come
// from the options and the feature objects.
StandInServer::Reply StandInServer::StartInfo() const {
    game::StartInfo info;
    info.serverTime = NowMillis();
    info.requiredClientVersion = 0;
    info.recommendedAndroidVersion = 0;
    info.recommendedIOSVersion = 0;
    info.spinBoxMinSpinsToDrawReward = options_.spinBoxRequiredSpins;
    info.spinBoxId = options_.spinBoxId;
    info.miniBoxId = lootBoxes_.MiniBoxId();
    info.varnholdIntegrationFeatureFlag = options_.partnerFeature;
    info.eventRandomRewardStartTime = events_.eventStart;
    info.eventRandomRewardEndTime = events_.eventEnd;
    // Uses the time just sent as serverTime, so the flag and the clock in one reply agree.
    info.clubTournamentStarted = clubTournament_.Runs(info.serverTime);
    info.clubTournamentStartTime = clubTournament_.start();
    info.clubTournamentEndTime = clubTournament_.end();
    info.clubTournamentSeason = StandInClubTournament::kSeason;
    return {200, game::JsonSettings::Serialize(info)};
}

// Signs in by provider and user id and makes the player when the pair is new. Each sign-in gives a
// new refresh token, kept in the record, and a new access token, kept in memory only.
StandInServer::Reply StandInServer::Login(const std::string& body) {
    game::AuthLoginRequest request;
    // The body is read before the lock is taken, so a bad request holds up nobody.
    if (auto refused = ReadBody(body, "sign-in request", request)) return *refused;
    if (request.providerUserId.empty()) return {400, ErrorBody("the sign-in request names no user")};
    // The record keeps the provider as the text of its number.
    const std::string provider = std::to_string(static_cast<int>(request.authProvider));

    std::lock_guard lock(mutex_);
    Player* player = nullptr;
    for (auto& p : players_)
        if (p->provider == provider && p->providerUserId == request.providerUserId) player = p.get();
    if (!player) {
        auto created = std::make_unique<Player>();
        // The new id lies above the counter and above every id in use: with a counter of 5 and a
        // highest id of 7 the player gets 8 and the counter moves to 9.
        std::int64_t id = nextPlayerId_;
        for (const auto& p : players_) id = std::max(id, p->id + 1);
        nextPlayerId_ = id + 1;
        created->id = id;
        created->provider = provider;
        created->providerUserId = request.providerUserId;
        created->nick = "Guest " + std::to_string(id);
        created->coins = created->previousCoins = options_.startingCoins;
        created->tokens = options_.startingTokens;
        created->points = options_.startingPoints;
        // An option below 1 is raised, as levels start at 1.
        created->level = std::max(1, options_.startingLevel);
        created->registrationDate = NowMillis();
        created->tutorialAvailable = options_.tutorialForNewPlayers;
        stickers_.GrantStarterStickers(*created);
        // "--past-tutorial" makes new players past all three tutorials.
        created->stickersTutorialAvailable = options_.tutorialForNewPlayers;
        created->questPass.tutorialAvailable = options_.tutorialForNewPlayers;
        clubs_.StartInClub(*created, options_.clubForNewPlayers);
        players_.push_back(std::move(created));
        // Taken from the list, because created is empty after the move. The records are held by
        // pointer, so growing the list does not move them.
        player = players_.back().get();
    }
    // Replaces the one from the last sign-in, which Refresh then no longer finds. Access tokens
    // given out earlier stay in accessTokens_.
    player->refreshToken = NewToken();
    StandInPartner::CountSignIn(*player, NowMillis());
    const std::string access = NewToken();
    accessTokens_[access] = player->id;
    // One save covers the new player, the refresh token and the counted sign-in, and with them the
    // moved id counter.
    SavePlayer(*player);

    game::UserLoginResponse response;
    // UserJson is the one place that builds a user; its text is read back because the response
    // holds a record and not text.
    response.user = game::JsonSettings::Deserialize<game::User>(UserJson(*player));
    response.accessToken = access;
    response.refreshToken = player->refreshToken;
    response.userAuthProviders = {request.authProvider};
    return {200, game::JsonSettings::Serialize(response)};
}

// Gives a new access token and leaves the refresh token as it is. The player's record does not
// change, so nothing is saved.
StandInServer::Reply StandInServer::Refresh(const std::string& body) {
    game::RefreshTokenRequest request;
    if (auto refused = ReadBody(body, "refresh request", request)) return *refused;
    std::lock_guard lock(mutex_);
    // A record read without a refresh token holds empty text, so an empty one in the request must
    // not match.
    for (auto& player : players_)
        if (!request.refreshToken.empty() && player->refreshToken == request.refreshToken) {
            game::UserAuthAccessTokenResponse response;
            response.accessToken = NewToken();
            accessTokens_[response.accessToken] = player->id;
            return {200, game::JsonSettings::Serialize(response)};
        }
    return {401, ErrorBody("the refresh token is not known")};
}

// The lock is held only for the token check; the list is built from the options alone. Each
// machine is offered enabled and from level 1.
StandInServer::Reply StandInServer::SlotList(const std::string& authorization) const {
    {
        std::lock_guard lock(mutex_);
        if (!Authorised(authorization)) return {401, ErrorBody("the access token is not known")};
    }
    std::vector<game::SlotInfo> slots;
    std::int32_t order = 0;
    for (auto id : options_.slotIds) {
        game::SlotInfo slot;
        slot.slotId = id;
        slot.requiredLevel = 1;
        slot.enabled = true;
        // Counts up along slotIds, so the client shows the machines in the order of the files.
        slot.sortingOrder = order++;
        slots.push_back(slot);
    }
    return {200, game::JsonSettings::Serialize(slots)};
}

// Books a spin the client reports: it decrypts and checks the report, moves coins, points and
// level, lets each feature count the spin, saves, and only then tells others. The reply carries
// the updated user and what the spin brought.
StandInServer::Reply StandInServer::Spin(const std::string& authorization, const std::string& body) {
    std::lock_guard lock(mutex_);
    Player* player = Authorised(authorization);
    if (!player) return {401, ErrorBody("the access token is not known")};
    // At least the vector and one block of data must be there, in whole blocks. With 16-byte
    // blocks 32 and 48 bytes pass, 16 and 40 do not.
    if (body.size() < 2 * kBlock || body.size() % kBlock != 0)
        return {400, ErrorBody("the spin report is not an encrypted message")};
    std::string plain;
    try {
        // The first block is the initialisation vector and the rest the message.
        plain = platform::Aes128Cbc::Decrypt(options_.spinReportKey, body.substr(0, kBlock), body.substr(kBlock));
    } catch (const platform::CryptoError&) {
        return {400, ErrorBody("the spin report could not be decrypted")};
    }
    game::SlotSpinPayload report;
    if (auto refused = ReadBody(plain, "spin report", report)) return *refused;
    // The bet must be above 0, as the multiplier below divides by it; a negative price or win
    // would move coins the wrong way.
    if (report.b <= 0 || report.bpc < 0 || report.wc < 0)
        return {400, ErrorBody("the spin report's bet, price or win is out of range")};
    if (std::find(options_.slotIds.begin(), options_.slotIds.end(), report.sid) == options_.slotIds.end())
        return {400, ErrorBody("the spin report names an unknown slot " + std::to_string(report.sid))};
    // A positive bpc is the price in place of the bet: with b at 100 and bpc at 40 the spin costs
    // 40, while the multiplier still counts from 100.
    const std::int64_t price = report.bpc > 0 ? report.bpc : report.b;
    // Keeps the balance from going below 0, a state PlayerFromJson would refuse to load.
    if (price > player->coins) return {400, ErrorBody("the bet is above the balance")};
    // The win is at most a few million bets; anything that would overflow the balance is refused.
    if (report.wc > std::numeric_limits<std::int64_t>::max() - (player->coins - price))
        return {400, ErrorBody("the spin report's win is out of range")};

    // A copy of the whole record, because the features below change parts of it that this method
    // does not list.
    const Player before = *player;
    player->previousCoins = player->coins;
    player->coins = player->coins - price + report.wc;
    // One point for each coin paid, whatever the spin won.
    player->points += static_cast<double>(price);
    // Each level reached brings its prize, booked with the level.
    std::int64_t levelPrize = 0;
    // A loop, because one spin can pass several levels. From level 1 with 0 points a price of
    // 80000 leaves 55000 at level 2 and 5000 at level 3, and brings 2000 + 3000 = 5000 coins.
    while (player->points >= RequiredPoints(player->level)) {
        player->points -= RequiredPoints(player->level);
        ++player->level;
        levelPrize += LevelPrizeCoins(player->level);
    }
    player->coins += levelPrize;
    ++player->spins;
    ++player->spinBoxSpins;
    StandInPartner::CountSpin(*player, NowMillis());
    // Kept for the reply, which tells the client whether this spin added a compass.
    const bool compassAdded = treasureHunt_.OnPaidSpin(*player);
    store_.FillSafe(*player, price);
    // The quests finished by this spin are only collected here; they are announced after the save,
    // so nobody hears of a spin that was taken back.
    const auto completions = questPass_.OnSpin(*player, report.sid, NowMillis());
    clubs_.OnSpin(*player, report.sid, NowMillis());
    clubTournament_.OnSpin(*player, NowMillis());
    player->coinsWon += report.wc;
    player->tournamentWins.Book(report.sid, report.wc, NowMillis());
    player->biggestPayout = std::max(player->biggestPayout, report.wc);
    player->biggestMultiplier =
        std::max(player->biggestMultiplier, static_cast<float>(static_cast<double>(report.wc) / static_cast<double>(report.b)));
    // The write comes after all the changes, so the spin and what it caused are saved together.
    try {
        SavePlayer(*player);
    } catch (...) {
        *player = before;  // a spin the database does not hold did not happen
        throw;
    }

    // Each quest the spin completed: the banner's envelope, each level a JSON text inside the next.
    for (const auto& completion : completions) {
        // Nobody is connected without a notifications server, so the rest of the list is skipped
        // too.
        if (!notifications_) break;
        // ordered_json keeps the keys as written here, where plain json would sort them.
        const nlohmann::ordered_json notification = {{"type", "QUEST"}, {"payload", completion}};
        const nlohmann::ordered_json envelope = {{"event", "IN_APP_NOTIFICATION"}, {"data", notification.dump()}};
        notifications_->Push(std::to_string(player->id), envelope.dump());
    }

    std::vector<StandInSlotRooms::Push> pushes;
    // Dividing the win avoids the overflow that 15 times the bet could cause. With a bet of 100 a
    // win of 1500 gives 100 and counts as large, while 1499 gives 99 and does not.
    rooms_.OnSpin({player->id, player->nick, player->coins}, report.wc / 15 >= report.b, NowMillis(), pushes);
    PushAll(pushes);

    game::SlotSpinResponse response;
    response.userResponse = game::JsonSettings::Deserialize<game::User>(UserJson(*player));
    // Set only when a level was reached; the prize itself is already in the balance.
    if (levelPrize > 0) response.levelReward = game::PrizeResources{levelPrize, 0};
    // The store answers in JSON text, which is parsed so that it nests in the response as a value.
    response.safe = game::OpaqueJson(game::JsonSettings::Parse(store_.Safe(*player)));
    response.quest = game::OpaqueJson(game::JsonSettings::Parse(questPass_.TrackedQuest(*player, report.sid, NowMillis()).dump()));
    response.treasureMapFreeSpinAdded = compassAdded;
    return {200, game::JsonSettings::Serialize(response)};
}

// The same course as WithPlayer for changes that cannot refuse: the answer is the updated player.
// A failed save puts the old record back and ends as a 500.
StandInServer::Reply StandInServer::AccountTool(const std::string& authorization,
                                                const std::function<void(Player&)>& change) {
    std::lock_guard lock(mutex_);
    Player* player = Authorised(authorization);
    if (!player) return {401, ErrorBody("the access token is not known")};
    const Player before = *player;
    change(*player);
    try {
        SavePlayer(*player);
    } catch (...) {
        *player = before;
        throw;
    }
    return {200, UserJson(*player)};
}

// The common path of the player calls: token check, change, save, all under one lock, so no other
// call sees a half-made change. The change gets the live record and decides the reply; without a
// known token it is not run.
StandInServer::Reply StandInServer::WithPlayer(const std::string& authorization,
                                               const std::function<Reply(Player&)>& change) {
    std::lock_guard lock(mutex_);
    Player* player = Authorised(authorization);
    if (!player) return {401, ErrorBody("the access token is not known")};
    // Kept to undo the change in memory when the write fails, so that memory and database go on
    // agreeing.
    const Player before = *player;
    // A refusal is saved too: most change nothing, and so write nothing, but one may keep a change
    // (a payment taken back).
    Reply reply = change(*player);
    try {
        SavePlayer(*player);
    } catch (...) {
        *player = before;
        throw;
    }
    return reply;
}

namespace {

// Which of a settings update's switches the body names, matched as the client's JSON reads keys (the
// exact name, else one that differs only in ASCII letter case); the 400 reply when the body is not a
// JSON object or names none of them, so that it resets no switch it does not mention.
std::optional<StandInServer::Reply> NamedSwitches(const std::string& body, const char* what,
                                                  std::initializer_list<std::string_view> names,
                                                  std::vector<bool>& named) {
    // One entry for each name in the order given; SaveNotificationSettings reads them by index.
    named.assign(names.size(), false);
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object())
        return StandInServer::Reply{400, ErrorBody(std::string("the ") + what + " are not a JSON object")};
    // "BlockClubInvitations" and "blockclubinvitations" are the same switch.
    auto sameName = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    bool any = false;
    // All keys are walked, so a body may name several switches; keys that match none are passed
    // over.
    for (const auto& [key, value] : json.items()) {
        std::size_t index = 0;
        for (const auto name : names) {
            if (sameName(name, key)) {
                named[index] = true;
                any = true;
            }
            ++index;
        }
    }
    if (!any) return StandInServer::Reply{400, ErrorBody(std::string("the ") + what + " name no setting")};
    return std::nullopt;
}

}  // namespace

// The named switches matter here only for refusing a body without any; which ones to change is
// told by the update's optional fields.
StandInServer::Reply StandInServer::SaveGameSettings(const std::string& authorization, const std::string& body) {
    game::GameSettingsUpdate update;
    if (auto refused = ReadBody(body, "game settings", update)) return *refused;
    std::vector<bool> named;
    if (auto refused = NamedSwitches(body, "game settings", {"playingWithTheScreen", "blockClubInvitations"}, named))
        return *refused;
    return WithPlayer(authorization, [&](Player& p) {
        if (update.playingWithTheScreen) p.playingWithTheScreen = *update.playingWithTheScreen;
        if (update.blockClubInvitations) p.blockClubInvitations = *update.blockClubInvitations;
        // The reply holds both switches as they now stand, also the one the body did not name.
        game::UserGameSettings settings{p.playingWithTheScreen, p.blockClubInvitations};
        return Reply{200, game::JsonSettings::Serialize(settings)};
    });
}

// A field the body leaves out reads like one set to its default, so the update alone cannot tell
// the two apart. The named list does, and only the named switches are written.
StandInServer::Reply StandInServer::SaveNotificationSettings(const std::string& authorization, const std::string& body) {
    game::UserNotificationsSettingsUpdate update;
    if (auto refused = ReadBody(body, "notification settings", update)) return *refused;
    std::vector<bool> named;
    if (auto refused = NamedSwitches(body, "notification settings",
                                     {"clubRewardsNotificationEnabled", "missedDayStreakNotificationEnabled",
                                      "bronzeWheelNotificationEnabled"},
                                     named))
        return *refused;
    return WithPlayer(authorization, [&](Player& p) {
        if (named[0]) p.clubRewardsNotifications = update.clubRewardsNotificationEnabled;
        if (named[1]) p.missedDayStreakNotifications = update.missedDayStreakNotificationEnabled;
        if (named[2]) p.bronzeWheelNotifications = update.bronzeWheelNotificationEnabled;
        return Reply{200, "{}"};
    });
}

// Takes the player out of his slot room, out of the list and out of the database, and forgets his
// tokens last. When the database refuses, the record goes back into the list and the tokens still
// work.
StandInServer::Reply StandInServer::DeleteAccount(const std::string& authorization) {
    std::lock_guard lock(mutex_);
    Player* player = Authorised(authorization);
    if (!player) return {401, ErrorBody("the access token is not known")};
    // Copied, since the record is moved out of the list further down.
    const std::int64_t id = player->id;
    std::vector<StandInSlotRooms::Push> pushes;
    rooms_.Leave(id, NowMillis(), pushes);
    PushAll(pushes);
    auto kept = std::find_if(players_.begin(), players_.end(), [id](const auto& p) { return p->id == id; });
    // Holds the record until the database has confirmed, so that the catch can put it back.
    auto removed = std::move(*kept);
    players_.erase(kept);
    // Keeps the counter above the deleted id, so that a later player does not get it.
    nextPlayerId_ = std::max(nextPlayerId_, id + 1);
    try {
        DeletePlayer(id);
    } catch (...) {
        players_.push_back(std::move(removed));
        throw;
    }
    // A player has an entry for each sign-in and refresh, so all with his id are removed.
    std::erase_if(accessTokens_, [id](const auto& entry) { return entry.second == id; });
    return {200, "{}"};
}

// Builds club id to member id to name, role and whether the member is a real player. Called before
// and after a change, it lets the chat work out what happened.
StandInChat::Rosters StandInServer::ChatRosters(const std::vector<std::int64_t>& clubIds) const {
    StandInChat::Rosters rosters;
    for (const auto clubId : clubIds) {
        // 0 is no club, and a club named twice is read once, so callers may pass lists with
        // repeats.
        if (clubId == 0 || rosters.contains(clubId)) continue;
        // The entry is made before the members are asked for, so a club that cannot be listed
        // still appears, with nobody in it.
        auto& roster = rosters[clubId];
        const auto members = clubs_.MembersList(clubId, "", "");
        if (members.status != 200) continue;
        for (const auto& m : nlohmann::json::parse(members.body)) {
            const auto id = m.value("id", std::int64_t{0});
            // Invented members have no record in players_, which is how the two kinds are told
            // apart.
            const bool real = std::any_of(players_.begin(), players_.end(), [id](const auto& p) { return p->id == id; });
            roster[id] = {m.value("nick", ""), m.value("role", "MEMBER"), real};
        }
    }
    return rosters;
}

// The rosters before must be taken ahead of the change, because the ones after are read here. The
// clubs of both times are joined, so a club just left is compared as well.
void StandInServer::PushChatChanges(const StandInChat::Rosters& before, const std::vector<std::int64_t>& clubIds,
                                    std::int64_t actorId) {
    auto ids = clubIds;
    for (const auto& [id, roster] : before) ids.push_back(id);
    std::vector<StandInChat::Push> pushes;
    chat_.OnRosters(before, ChatRosters(ids), actorId, NowMillis(), pushes);
    PushAll(pushes);
}

// Text from a player's notifications connection goes to his club's chat. It arrives outside any
// HTTP call, so it takes the lock itself; a player deleted since he connected is ignored.
void StandInServer::OnNotificationsText(const std::string& owner, const std::string& text) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(players_.begin(), players_.end(),
                                    [&](const auto& p) { return std::to_string(p->id) == owner; });
    if (found == players_.end()) return;
    const Player& p = **found;
    // For a player without a club the id is 0, which ChatRosters skips, so the map comes back
    // empty.
    const auto rosters = ChatRosters({p.clubId});
    const auto roster = rosters.find(p.clubId);
    if (roster == rosters.end()) return;  // no club, no channel
    std::vector<StandInChat::Push> pushes;
    chat_.OnText({p.id, p.nick, p.avatarUrl, p.avatarId, p.frameId, p.backgroundId, p.playerTitleId}, p.clubId,
                 roster->second, text, NowMillis(), pushes);
    PushAll(pushes);
}

// Each envelope goes to its player's connections by his id as text. Without a notifications server
// the pushes are dropped.
void StandInServer::PushAll(const std::vector<StandInSlotRooms::Push>& pushes) const {
    if (!notifications_) return;
    for (const auto& push : pushes) notifications_->Push(std::to_string(push.playerId), push.envelope);
}

// Answers the room as the rooms object describes it and tells the others in it. The token is
// checked first, then that the id reads, then that the server offers the machine.
StandInServer::Reply StandInServer::JoinSlotRoom(const std::string& authorization, const std::string& slotId) {
    std::lock_guard lock(mutex_);
    Player* player = Authorised(authorization);
    if (!player) return {401, ErrorBody("the access token is not known")};
    const auto id = PathId(slotId);
    if (!id) return BadPathId("slot", slotId);
    if (std::find(options_.slotIds.begin(), options_.slotIds.end(), *id) == options_.slotIds.end())
        return {400, ErrorBody("there is no slot " + slotId)};
    std::vector<StandInSlotRooms::Push> pushes;
    // The room gets a few values and not the record, so it holds no pointer to a player.
    const std::string answer = rooms_.Join({player->id, player->nick, player->coins}, *id, NowMillis(), pushes);
    PushAll(pushes);
    return {200, answer};
}

// The pushes are collected by the room and sent here, still under the lock, so they keep the order
// of the changes.
StandInServer::Reply StandInServer::LeaveSlotRoom(const std::string& authorization) {
    std::lock_guard lock(mutex_);
    Player* player = Authorised(authorization);
    if (!player) return {401, ErrorBody("the access token is not known")};
    std::vector<StandInSlotRooms::Push> pushes;
    rooms_.Leave(player->id, NowMillis(), pushes);
    PushAll(pushes);
    return {200, "{}"};
}

// The body is only checked for its form here; the room is given the two ids. No answer from it
// means that the recipient is not in the same room.
StandInServer::Reply StandInServer::SendReaction(const std::string& authorization, const std::string& recipientId,
                                                 const std::string& body) {
    game::SlotRoomSendReactionRequest request;
    if (auto refused = ReadBody(body, "reaction", request)) return *refused;
    std::lock_guard lock(mutex_);
    Player* player = Authorised(authorization);
    if (!player) return {401, ErrorBody("the access token is not known")};
    const auto recipient = PathId(recipientId);
    if (!recipient) return BadPathId("recipient", recipientId);
    std::vector<StandInSlotRooms::Push> pushes;
    auto answer = rooms_.React(player->id, *recipient, NowMillis(), pushes);
    if (!answer) return {400, ErrorBody("player " + recipientId + " is not in the sender's room")};
    PushAll(pushes);
    return {200, *answer};
}

// The event is switched by an option: during it shop tokens count 1.2 times, while the experience
// factor stays 1.
StandInServer::Reply StandInServer::GameEvent(const std::string& authorization) const {
    {
        std::lock_guard lock(mutex_);
        if (!Authorised(authorization)) return {401, ErrorBody("the access token is not known")};
    }
    game::GameEventInfo event;
    event.expMultiplier = 1;
    event.shopTokenMultiplier = options_.storeEvent ? 1.2 : 1;
    event.isShopEvent = options_.storeEvent;
    return {200, game::JsonSettings::Serialize(event)};
}

namespace {
// A reward with the coins as its single component, shared by the rating and the tutorial.
game::Reward CoinsReward(std::int64_t coins) {
    game::Reward reward;
    reward.components.emplace_back(game::RewardType::COINS, coins);
    return reward;
}
}  // namespace

// Only shows the reward, also to a player who has had it; RateApp is where the claim is checked.
StandInServer::Reply StandInServer::AppRateReward(const std::string& authorization) const {
    {
        std::lock_guard lock(mutex_);
        if (!Authorised(authorization)) return {401, ErrorBody("the access token is not known")};
    }
    return {200, game::JsonSettings::Serialize(CoinsReward(options_.appRateRewardCoins))};
}

// The note is checked before the player is looked up, so a rating outside 1 to 5 is refused
// whatever the token.
StandInServer::Reply StandInServer::RateApp(const std::string& authorization, const std::string& body) {
    game::AppRateRequest request;
    if (auto refused = ReadBody(body, "rating", request)) return *refused;
    if (request.note < 1 || request.note > 5) return {400, ErrorBody("a rating is 1 to 5 stars")};
    const std::int64_t coins = options_.appRateRewardCoins;
    return WithPlayer(authorization, [&](Player& p) {
        // The flag and the coins change in one record under one lock, so two calls at once cannot
        // both be paid.
        if (p.appRated) return Reply{400, ErrorBody("the player has rated the game already")};
        p.appRated = true;
        return CreditReward(p, coins);
    });
}

// Adds the coins, stopping at the largest value, and answers with the reward and the updated user.
// It does not save; its callers run inside WithPlayer, which does.
StandInServer::Reply StandInServer::CreditReward(Player& p, std::int64_t coins) const {
    p.previousCoins = p.coins;
    p.coins = p.coins > std::numeric_limits<std::int64_t>::max() - coins ? std::numeric_limits<std::int64_t>::max()
                                                                         : p.coins + coins;
    game::CollectRewardResponse response;
    response.claimedReward = CoinsReward(coins);
    response.updatedUser = game::JsonSettings::Deserialize<game::User>(UserJson(p));
    return Reply{200, game::JsonSettings::Serialize(response)};
}

// Shows the amount to anyone signed in; whether it can still be claimed is decided in
// ClaimTutorialReward.
StandInServer::Reply StandInServer::TutorialReward(const std::string& authorization) const {
    {
        std::lock_guard lock(mutex_);
        if (!Authorised(authorization)) return {401, ErrorBody("the access token is not known")};
    }
    game::GameTutorialRewardResponse response;
    response.reward = CoinsReward(options_.tutorialRewardCoins);
    return {200, game::JsonSettings::Serialize(response)};
}

StandInServer::Reply StandInServer::ClaimTutorialReward(const std::string& authorization) {
    const std::int64_t coins = options_.tutorialRewardCoins;
    return WithPlayer(authorization, [&](Player& p) {
        // The flag is set at sign-up when the options say so and cleared with the claim, so the
        // reward is paid once.
        if (!p.tutorialAvailable) return Reply{400, ErrorBody("the player has finished the tutorial already")};
        p.tutorialAvailable = false;
        return CreditReward(p, coins);
    });
}

// The skins' state and the profile's update. These two handlers are registered without the shared
// guard.
void StandInServer::RouteProfile() {
    auto& http = *http_;
    auto send = [](httplib::Response& res, const Reply& reply) {
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    };
    // Only reads the player, so it takes the lock itself and leaves out the save that WithPlayer
    // would do.
    http.Get("/rest/skins", [this, send](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        const Player* player = Authorised(req.get_header_value("Authorization"));
        send(res, player ? Reply{200, skins_.State(*player, NowMillis())}
                         : Reply{401, ErrorBody("the access token is not known")});
    });
    http.Post("/rest/user/profile", [this, send](const httplib::Request& req, httplib::Response& res) {
        Reply reply;
        try {
            // A refused update passes on the status and message from skins_; a granted one answers
            // with the user as changed.
            reply = WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
                const auto update = skins_.UpdateProfile(p, req.body, NowMillis());
                return update.status == 200 ? Reply{200, UserJson(p)} : Reply{update.status, ErrorBody(update.message)};
            });
        } catch (const std::exception& e) {
            reply = {500, ErrorBody(e.what())};
        }
        send(res, reply);
    });
}

// Registers the store, the safe, the bankruptcy and streak rewards and the free rewards. The rules
// are in store_; the handlers only read the path, the query and the body.
void StandInServer::RouteStore() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    // Wraps WithPlayer: the call gives a StoreReply, which becomes the server's Reply. Reads go
    // this way too, as a read that changes nothing writes nothing.
    auto withPlayer = [this](const httplib::Request& req, auto call) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const StoreReply reply = call(p);
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    // Needs no token and no player.
    http.Get("/dict/store/iap-package/consumables",
             guarded([this](const httplib::Request&) { return Reply{200, store_.PackageList()}; }));
    // The sandbox calls name no player, so they do not go through WithPlayer and take the lock
    // themselves.
    http.Get("/sandbox-store/products", guarded([this](const httplib::Request&) {
                 std::lock_guard lock(mutex_);
                 return Reply{200, store_.SandboxProducts()};
             }));
    http.Post("/sandbox-store/purchase", guarded([this](const httplib::Request& req) {
                  std::lock_guard lock(mutex_);
                  const auto reply = store_.SandboxPurchase(req.body);
                  return Reply{reply.status, reply.body};
              }));
    http.Get("/rest/safe", guarded([this, withPlayer](const httplib::Request& req) {
                 return withPlayer(req, [&](Player& p) { return StoreReply{200, store_.Safe(p)}; });
             }));
    http.Get("/rest/store/state", guarded([this, withPlayer](const httplib::Request& req) {
                 return withPlayer(req, [&](Player& p) { return StoreReply{200, store_.State(p, NowMillis())}; });
             }));
    http.Get("/rest/store/iap-products", guarded([this, withPlayer](const httplib::Request& req) {
                 return withPlayer(req, [&](Player& p) { return StoreReply{200, store_.IapProducts(p, NowMillis())}; });
             }));
    http.Post("/rest/store/orders", guarded([this, withPlayer](const httplib::Request& req) {
                  return withPlayer(req, [&](Player& p) { return store_.CreateOrder(p, req.body, NowMillis()); });
              }));
    http.Post(R"(/rest/store/orders/([^/]+)/complete)", guarded([this, withPlayer](const httplib::Request& req) {
                  const std::string id = req.matches[1];
                  // The id is any text without a slash; whether it is one of the player's orders
                  // is for the store to say.
                  return withPlayer(req, [&](Player& p) { return store_.CompleteOrder(p, id, NowMillis()); });
              }));
    http.Post(R"(/rest/store/orders/([^/]+)/complete-iap)", guarded([this, withPlayer](const httplib::Request& req) {
                  const std::string id = req.matches[1];
                  // Besides the player the store gets the whole list of players, which the lock
                  // held by WithPlayer keeps still.
                  return withPlayer(req, [&](Player& p) {
                      return store_.CompleteIapOrder(p, id, req.body, players_, NowMillis());
                  });
              }));
    http.Post(R"(/rest/store/orders/([^/]+)/cancel)", guarded([this, withPlayer](const httplib::Request& req) {
                  const std::string id = req.matches[1];
                  return withPlayer(req, [&](Player& p) { return store_.CancelOrder(p, id); });
              }));
    http.Post("/rest/store/daily-offers/reset", guarded([this, withPlayer](const httplib::Request& req) {
                  // Anything but the exact "True" means no coupon, a missing parameter included.
                  const bool coupon = req.get_param_value("useAdCoupon") == "True";
                  return withPlayer(req, [&](Player& p) { return store_.ResetDailyOffer(p, coupon); });
              }));
    http.Get("/rest/bankruptcy/offer", guarded([this, withPlayer](const httplib::Request& req) {
                 // The smallest bet found at start-up decides here whether the player can still
                 // play.
                 return withPlayer(req, [&](Player& p) { return store_.BankruptcyOffer(p, smallestBet_); });
             }));
    http.Post("/rest/bankruptcy/claim-free-reward", guarded([this, withPlayer](const httplib::Request& req) {
                  return withPlayer(req, [&](Player& p) { return store_.ClaimBankruptcyReward(p); });
              }));
    // The two streak claims share one method; the flag is false for the adverts' streak and true
    // for the purchases'.
    http.Post("/rest/streak-rewards/ad-reward/claim", guarded([this, withPlayer](const httplib::Request& req) {
                  return withPlayer(req, [&](Player& p) { return store_.ClaimStreakReward(p, false); });
              }));
    http.Post("/rest/streak-rewards/purchase-reward/claim", guarded([this, withPlayer](const httplib::Request& req) {
                  return withPlayer(req, [&](Player& p) { return store_.ClaimStreakReward(p, true); });
              }));
    http.Get(R"(/rest/user-rewards/free/([A-Z_]+))", guarded([this, withPlayer](const httplib::Request& req) {
                 const std::string type = req.matches[1];
                 const bool coupon = req.get_param_value("useAdCoupon") == "True";
                 return withPlayer(req, [&](Player& p) { return store_.FreeUserReward(p, type, coupon, NowMillis()); });
             }));
    http.Post(R"(/rest/store/ad-products/(-?\d+)/purchase)", guarded([this, withPlayer](const httplib::Request& req) {
                  const bool coupon = req.get_param_value("useAdCoupon") == "True";
                  // Checked before the player is looked up, so a bad id is refused whatever the
                  // token. An id that is no number is a 400, one too large for a product a 404.
                  const auto read = PathId(req.matches[1]);
                  if (!read) return BadPathId("advert product", req.matches[1]);
                  // A product id is an int32; a larger one names no product.
                  if (*read > std::numeric_limits<std::int32_t>::max())
                      return Reply{404, ErrorBody("there is no advert product " + std::string(req.matches[1]))};
                  // The limit was tested above, so the cast keeps the value.
                  const auto id = static_cast<std::int32_t>(*read);
                  return withPlayer(req, [&](Player& p) { return store_.PurchaseAdProduct(p, id, coupon, NowMillis()); });
              }));
}

// The wheels' calls: the list, one wheel and the three ways to spin.
void StandInServer::RouteWheel() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            // The time is read once a call, under the lock, and handed down, so that all of one
            // answer is worked out for the same moment.
            const WheelReply reply = answer(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    const std::string root = "/rest/wheel-of-fortune/wheels";
    http.Get(root, guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return wheel_.Wheels(p, now); });
             }));
    http.Get(root + R"(/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto wheel = PathId(req.matches[1]);
                 if (!wheel) return BadPathId("wheel", req.matches[1]);
                 return call(req, [&](Player& p, std::int64_t now) { return wheel_.Wheel(p, *wheel, now); });
             }));
    // The pattern admits just these three words, so the last branch below can only be adSpin.
    http.Post(root + R"(/(-?\d+)/(spin|freeSpin|adSpin))", guarded([call, this](const httplib::Request& req) {
                  const auto wheel = PathId(req.matches[1]);
                  if (!wheel) return BadPathId("wheel", req.matches[1]);
                  const std::string kind = req.matches[2];
                  return call(req, [&](Player& p, std::int64_t now) {
                      return kind == "spin"       ? wheel_.Spin(p, *wheel, now)
                             : kind == "freeSpin" ? wheel_.FreeSpin(p, *wheel, now)
                                                  : wheel_.AdSpin(p, *wheel, now);
                  });
              }));
}

// The event calendars' list and the collecting of a day's reward.
void StandInServer::RouteCalendars() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const CalendarReply reply = answer(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    const std::string root = "/rest/event-calendars";
    http.Get(root, guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return calendars_.Calendars(p, now); });
             }));
    http.Post(root + R"(/([^/]+)/days/(-?\d+)/collect)", guarded([call, this](const httplib::Request& req) {
                  // Day and flags are checked before the player is touched, so a request that
                  // cannot be read changes nothing.
                  const auto day = PathId(req.matches[2]);
                  if (!day) return BadPathId("day", req.matches[2]);
                  const auto flags = DoubledClaimFlags(req);
                  if (!flags) return Reply{400, ErrorBody("isAdReward and useAdCoupon are True or False")};
                  // The calendar's name is passed on as it stands in the path.
                  const std::string name = req.matches[1];
                  return call(req, [&](Player& p, std::int64_t now) {
                      return calendars_.Collect(p, name, *day, flags->first, flags->second, now);
                  });
              }));
}

// Two calls, the map's state and a spin, each with the signed-in player and the current time.
void StandInServer::RouteTreasureHunt() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const TreasureReply reply = answer(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    http.Get("/rest/treasure-map/state", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return treasureHunt_.State(p, now); });
             }));
    http.Post("/rest/treasure-map/spin", guarded([call, this](const httplib::Request& req) {
                  return call(req, [&](Player& p, std::int64_t now) { return treasureHunt_.Spin(p, now); });
              }));
}

// The partner account's state, its linking and the claims of its quests. The sign-ins and spins
// are counted in Login and Spin.
void StandInServer::RoutePartner() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const PartnerReply reply = answer(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    const std::string root = "/rest/varnhold-integration";
    http.Get(root, guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return partner_.State(p, now); });
             }));
    http.Post(root, guarded([call, this](const httplib::Request& req) {
                  // The body goes on unread; partner_ judges it.
                  return call(req, [&](Player& p, std::int64_t now) { return partner_.Link(p, req.body, now); });
              }));
    http.Post(root + R"(/quest/(-?\d+)/claim)", guarded([call, this](const httplib::Request& req) {
                  const auto quest = PathId(req.matches[1]);
                  // The upper limit belongs here because the quest's id is narrowed to 32 bits
                  // below; a larger one could otherwise become another quest.
                  if (!quest || *quest < 0 || *quest > std::numeric_limits<std::int32_t>::max())
                      return BadPathId("quest", req.matches[1]);
                  return call(req, [&](Player& p, std::int64_t now) {
                      return partner_.Claim(p, static_cast<std::int32_t>(*quest), now);
                  });
              }));
}

// Both rankings are put together from the live players and the invented ones at each call, so
// nothing here stores a place.
void StandInServer::RouteRankings() {
    auto& http = *http_;
    http.Get(R"(/rest/slot-tournaments/([^/]+)/ranking/slots/([^/]+))", GuardedJson<Reply>([this](const httplib::Request& req) {
                 const auto type = StandInRankings::TypeOf(req.matches[1].str());
                 if (!type) return Refusal("there is no slot tournament " + req.matches[1].str());
                 // A negative number needs no check of its own, as it is not among the offered
                 // machines.
                 const auto slot = PathNumber(req.matches[2].str());
                 if (!slot || std::find(options_.slotIds.begin(), options_.slotIds.end(), *slot) == options_.slotIds.end())
                     return Refusal("there is no machine " + req.matches[2].str());
                 // The value equals an entry of slotIds, which are 32-bit, so nothing is lost.
                 const auto slotId = static_cast<std::int32_t>(*slot);
                 return WithPlayer(req.get_header_value("Authorization"), [&](Player& self) {
                     const auto now = NowMillis();
                     std::vector<StandInRankings::Entrant> entrants;
                     for (const auto& p : players_) {
                         auto e = EntrantOf(*p, clubs_.ClubOf(*p));
                         e.coinsWon = p->tournamentWins.Won(slotId, *type, now);
                         // Players without winnings are left out, except the one who asks, so that
                         // he can see his own place.
                         if (e.coinsWon > 0 || p->id == self.id) entrants.push_back(std::move(e));
                     }
                     // The machine's room's invented players (there once a player has been there).
                     for (const auto& p : rooms_.InventedPlayers()) {
                         // A machine's invented players have ids in one run from its number 0, so
                         // the difference is the position in the room; outside 0 to kPoolSize - 1
                         // the player belongs to another machine.
                         const auto k = p.id - StandInSlotRooms::InventedPlayerId(slotId, 0);
                         if (k < 0 || k >= StandInSlotRooms::kPoolSize) continue;
                         auto e = EntrantOf(p, clubs_.ClubOfInvented(static_cast<int>(k)));
                         // Invented players have no booked wins; theirs are worked out from the
                         // id, the period and the time.
                         e.coinsWon = StandInRankings::InventedWinnings(p.id, *type, now);
                         entrants.push_back(std::move(e));
                     }
                     const auto reply = StandInRankings::SlotTournament(self.id, *type, slotId, std::move(entrants));
                     return Reply{reply.status, reply.body};
                 });
             }));
    http.Get("/rest/ranking/users", GuardedJson<Reply>([this](const httplib::Request& req) {
                 // A missing page reads as empty text, which is no number, so it is refused.
                 const auto page = PathNumber(req.get_param_value("page"));
                 if (!page || *page < 0 || *page > std::numeric_limits<std::int32_t>::max())
                     return Refusal("the page '" + req.get_param_value("page") + "' is not a page number");
                 return WithPlayer(req.get_header_value("Authorization"), [&](Player& self) {
                     // Three sources: players with a record, the rooms' invented players and the
                     // clubs' invented members.
                     std::vector<StandInRankings::Entrant> everyone;
                     for (const auto& p : players_) everyone.push_back(EntrantOf(*p, clubs_.ClubOf(*p)));
                     for (const auto& p : rooms_.InventedPlayers())
                         everyone.push_back(EntrantOf(p, clubs_.ClubOfInvented(static_cast<int>(p.id % 100))));
                     for (const auto& m : clubs_.InventedMembers()) {
                         // These members come as JSON, so each value has a fallback. Their points
                         // are a quarter of what the level needs: 50000 of 200000 at level 8.
                         StandInRankings::Entrant e;
                         e.id = m.value("id", std::int64_t{0});
                         e.nick = m.value("nick", std::string());
                         e.level = m.value("level", 1);
                         e.points = RequiredPoints(e.level) / 4;
                         e.avatarId = m.value("avatarId", 0);
                         e.frameId = m.value("frameId", 0);
                         e.clubId = m.value("clubId", std::int64_t{0});
                         e.clubName = m.value("clubName", std::string());
                         everyone.push_back(std::move(e));
                     }
                     // The narrowing keeps the page, since the test above refused anything past 32
                     // bits.
                     const auto reply = StandInRankings::Users(self.id, std::move(everyone), static_cast<std::int32_t>(*page));
                     return Reply{reply.status, reply.body};
                 });
             }));
}

// The random reward event and the daily rewards, both kept in events_.
void StandInServer::RouteRandomAndDailyRewards() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const EventReply reply = answer(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    // Built once and copied into the two handlers that use it, as this local is gone when they
    // run.
    const auto badFlags = Reply{400, ErrorBody("isAdReward and useAdCoupon are True or False")};
    auto& http = *http_;
    const std::string root = "/rest/events/random-reward/rewards";
    http.Get(root + "/state", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return events_.RandomRewardState(p, now); });
             }));
    http.Post(root + "/free/draw", guarded([call, this](const httplib::Request& req) {
                  return call(req, [&](Player& p, std::int64_t now) { return events_.DrawRandomReward(p, now); });
              }));
    http.Post(root + "/free/open", guarded([call, badFlags, this](const httplib::Request& req) {
                  // Both flags must be there and readable; a missing one is refused and not taken
                  // as False.
                  const auto choice = DoubledClaimFlags(req);
                  if (!choice) return badFlags;
                  return call(req, [&](Player& p, std::int64_t now) {
                      return events_.OpenRandomReward(p, choice->first, choice->second, now);
                  });
              }));
    http.Post(root + "/remaining/place-order", guarded([call, this](const httplib::Request& req) {
                  // The reward's remaining part is bought: events_ places the order through its
                  // placeOrder callback, and so in the store.
                  return call(req, [&](Player& p, std::int64_t now) { return events_.PlaceRemainingOrder(p, now); });
              }));
    http.Get("/rest/daily-rewards", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return events_.DailyRewards(p, now); });
             }));
    http.Post("/rest/daily-rewards/claim", guarded([call, badFlags, this](const httplib::Request& req) {
                  const auto choice = DoubledClaimFlags(req);
                  if (!choice) return badFlags;
                  return call(req, [&](Player& p, std::int64_t now) {
                      return events_.ClaimDailyReward(p, choice->first, choice->second, now);
                  });
              }));
}

// The club tournament's rankings, rewards and past seasons. The adapter hands down no time here,
// unlike those of the other features.
void StandInServer::RouteClubTournament() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const TournamentReply reply = answer(p);
            return Reply{reply.status, reply.body};
        });
    };
    // A whole number from 0 of the query's parameter; none when it is not one.
    auto number = [](const httplib::Request& req, const char* name) -> std::optional<std::int32_t> {
        // A missing parameter reads as empty text and gives none, so these rankings need their
        // page spelled out.
        const auto value = PathNumber(req.get_param_value(name));
        if (!value || *value < 0 || *value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        return static_cast<std::int32_t>(*value);
    };
    auto& http = *http_;
    const std::string root = "/rest/club-tournament";
    http.Get(root + "/clubs/ranking", guarded([call, number, this](const httplib::Request& req) {
                 const auto page = number(req, "page");
                 if (!page) return Refusal("the page '" + req.get_param_value("page") + "' is not a page number");
                 return call(req, [&](Player& p) { return clubTournament_.ClubRanking(p, *page); });
             }));
    http.Get(root + "/club-members/ranking", guarded([call, number, this](const httplib::Request& req) {
                 const auto page = number(req, "page");
                 if (!page) return Refusal("the page '" + req.get_param_value("page") + "' is not a page number");
                 return call(req, [&](Player& p) { return clubTournament_.MembersRanking(p, *page); });
             }));
    http.Get(root + "/rewards", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p) { return clubTournament_.Rewards(p); });
             }));
    http.Get(root + "/rewards/to-collect", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p) { return clubTournament_.RewardToCollect(p); });
             }));
    http.Post(root + "/rewards/collect", guarded([call, this](const httplib::Request& req) {
                  return call(req, [&](Player& p) { return clubTournament_.Collect(p); });
              }));
    http.Get(root + "/seasons/finished", guarded([call, this](const httplib::Request& req) {
                 // Taken from the request before the player's call, which then needs only the
                 // text.
                 const auto language = req.get_header_value("Accept-Language");
                 return call(req, [&](Player&) { return clubTournament_.FinishedSeasons(language); });
             }));
    http.Get(root + R"(/clubs/ranking/finished/seasons/([^/]+))", guarded([call, number, this](const httplib::Request& req) {
                 const auto season = PathId(req.matches[1]);
                 if (!season) return BadPathId("season", req.matches[1]);
                 // Both are required; one that is missing or negative refuses the call.
                 const auto page = number(req, "page"), size = number(req, "size");
                 if (!page || !size) return Refusal("the page and its size are whole numbers from 0");
                 return call(req, [&](Player& p) { return clubTournament_.SeasonHistory(p, *season, *page, *size); });
             }));
}

// Registers the clubs' calls and the chat's history. The handlers check ids and pages and pass the
// rest to clubs_, which decides who may do what.
void StandInServer::RouteClubs() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    // The chat hears what each granted call changed in the clubs it touched.
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            // Read before the call, because joining, leaving or deleting a club changes p.clubId.
            const auto clubBefore = p.clubId;
            // The snapshot has to come first; after the call the old members could no longer be
            // told.
            const auto before = ChatRosters({clubBefore});
            const ClubReply reply = answer(p);
            // A refused call changed no club, so there is nothing to announce. The club before and
            // the one after are both compared.
            if (reply.status == 200) PushChatChanges(before, {clubBefore, p.clubId}, p.id);
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    http.Get("/rest/chat/user/channel/all/messages", GuardedJson<Reply>([call, this](const httplib::Request& req) {
                 // A player without a club asks for the history of club 0 with an empty name and
                 // so gets a regular reply.
                 return call(req, [&](Player& p) {
                     const auto club = clubs_.ClubOf(p);
                     return ClubReply{200, chat_.History(club ? p.clubId : 0, club ? club->value("name", "") : "")};
                 });
             }));
    const std::string root = "/rest/clubs";
    http.Get(root + "/get-user-club", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p) { return clubs_.UserClub(p); });
             }));
    http.Get(root + R"(/get/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto club = PathId(req.matches[1]);
                 if (!club) return BadPathId("club", req.matches[1]);
                 return call(req, [&](Player&) { return clubs_.ClubById(*club); });
             }));
    http.Get(root + R"(/members-list/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto club = PathId(req.matches[1]);
                 if (!club) return BadPathId("club", req.matches[1]);
                 const auto sortBy = req.get_param_value("sortBy");
                 const auto order = req.get_param_value("order");
                 return call(req, [&](Player&) { return clubs_.MembersList(*club, sortBy, order); });
             }));
    http.Post(root + R"(/invite-user/(-?\d+)/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  const auto user = PathId(req.matches[2]);
                  if (!user) return BadPathId("player", req.matches[2]);
                  return call(req, [&](Player& p) {
                      auto reply = clubs_.Invite(p, *club, *user);
                      // A real player finds the invitation in the mailbox.
                      if (Player* invited = reply.status == 200 ? clubs_.findPlayer(*user) : nullptr) {
                          mailbox_.Invite(*invited, *club, clubs_.NameOf(*club), p.nick, NowMillis());
                          // WithPlayer saves only the player who called, so the invited one's
                          // mailbox is written here.
                          SavePlayer(*invited);
                      }
                      return reply;
                  });
              }));
    // A page number: a whole number of at most nine digits, 0 or more.
    auto pageOf = [](const httplib::Request& req) -> std::optional<std::int32_t> {
        // No page means the first one, 0, unlike in the rankings, where it is refused.
        const auto text = req.get_param_value("page");
        if (text.empty()) return 0;
        // Nine digits stay below the limit of 32 bits, so the conversion that follows cannot
        // overflow; a sign or a blank is no digit and is refused.
        if (text.size() > 9 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        return static_cast<std::int32_t>(std::stol(text));
    };
    auto badPage = [](const httplib::Request& req) {
        return Reply{400, ErrorBody("the page " + req.get_param_value("page") + " is not a page number")};
    };
    http.Get(root + "/list", guarded([call, pageOf, badPage, this](const httplib::Request& req) {
                 const auto page = pageOf(req);
                 if (!page) return badPage(req);
                 return call(req, [&](Player&) {
                     return clubs_.ClubsList(req.get_param_value("filter"), req.get_param_value("sortBy"),
                                             req.get_param_value("order"), *page);
                 });
             }));
    http.Get(root + "/leagues/list", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player&) { return clubs_.Leagues(); });
             }));
    http.Get(root + "/leagues/ranking/global", guarded([call, pageOf, badPage, this](const httplib::Request& req) {
                 const auto page = pageOf(req);
                 if (!page) return badPage(req);
                 // Without a league the ranking covers all clubs; the route below passes one.
                 return call(req, [&](Player&) { return clubs_.Ranking(std::nullopt, *page, req.get_param_value("filter")); });
             }));
    http.Get(root + R"(/leagues/ranking/([A-Z_]+)/(\d{1,2}))", guarded([call, pageOf, badPage, this](const httplib::Request& req) {
                 const auto page = pageOf(req);
                 if (!page) return badPage(req);
                 // The league is a name and a number of one or two digits, which stoi reads
                 // without fail.
                 const std::pair<std::string, std::int32_t> league{req.matches[1], std::stoi(req.matches[2])};
                 return call(req, [&](Player&) { return clubs_.Ranking(league, *page, req.get_param_value("filter")); });
             }));
    http.Post(root + R"(/join-club/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  return call(req, [&](Player& p) { return clubs_.Join(p, *club); });
              }));
    http.Post(root + "/create", guarded([call, this](const httplib::Request& req) {
                  return call(req, [&](Player& p) { return clubs_.Create(p, req.body, NowMillis()); });
              }));
    http.Get(root + R"(/development/details/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto club = PathId(req.matches[1]);
                 if (!club) return BadPathId("club", req.matches[1]);
                 return call(req, [&](Player& p) { return clubs_.DevelopmentDetails(p, *club); });
             }));
    http.Post(root + R"(/treasury/donate/(coins|tokens)/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[2]);
                  if (!club) return BadPathId("club", req.matches[2]);
                  // The pattern lets only coins or tokens through, so not coins means tokens.
                  const bool coins = req.matches[1] == "coins";
                  return call(req, [&](Player& p) { return clubs_.Donate(p, *club, coins, req.body, NowMillis()); });
              }));
    // Two ids in the path: the club's and a player's.
    auto twoIds = [](const httplib::Request& req, auto answer) {
        // The club's id is checked first, so with two bad ids the answer names the club's.
        const auto club = PathId(req.matches[1]);
        if (!club) return BadPathId("club", req.matches[1]);
        const auto user = PathId(req.matches[2]);
        if (!user) return BadPathId("player", req.matches[2]);
        return answer(*club, *user);
    };
    http.Post(root + R"(/manage/users/kick/(-?\d+)/(-?\d+))", guarded([call, twoIds, this](const httplib::Request& req) {
                  return twoIds(req, [&](std::int64_t club, std::int64_t user) {
                      return call(req, [&](Player& p) { return clubs_.Kick(p, club, user); });
                  });
              }));
    http.Post(root + R"(/manage/update-settings/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  return call(req, [&](Player& p) { return clubs_.Edit(p, *club, req.body); });
              }));
    http.Get(root + R"(/manage/applications/(-?\d+))", guarded([call, pageOf, badPage, this](const httplib::Request& req) {
                 const auto club = PathId(req.matches[1]);
                 if (!club) return BadPathId("club", req.matches[1]);
                 const auto page = pageOf(req);
                 if (!page) return badPage(req);
                 // The time is handed over here, whereas accepting and rejecting below do without
                 // it.
                 return call(req, [&](Player& p) { return clubs_.Applications(p, *club, *page, NowMillis()); });
             }));
    http.Post(root + R"(/manage/applications/(accept|reject)/(-?\d+)/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[2]);
                  if (!club) return BadPathId("club", req.matches[2]);
                  const auto user = PathId(req.matches[3]);
                  if (!user) return BadPathId("player", req.matches[3]);
                  // The pattern allows accept and reject alone, so one handler serves both.
                  const bool accept = req.matches[1] == "accept";
                  return call(req, [&](Player& p) { return accept ? clubs_.Accept(p, *club, *user) : clubs_.Reject(p, *club, *user); });
              }));
    // Player search stands with the clubs because clubs_ does it, over the names its searchable
    // callback gives.
    http.Get("/rest/user/find", guarded([call, pageOf, badPage, this](const httplib::Request& req) {
                 const auto page = pageOf(req);
                 if (!page) return badPage(req);
                 return call(req, [&](Player& p) { return clubs_.Search(p, *page, req.get_param_value("filter")); });
             }));
    http.Post(root + "/leave-club", guarded([call, this](const httplib::Request& req) {
                  return call(req, [&](Player& p) { return clubs_.Leave(p); });
              }));
    http.Post(root + R"(/manage/delete/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  return call(req, [&](Player& p) { return clubs_.Delete(p, *club); });
              }));
    http.Post(root + R"(/(-?\d+)/change-leader)", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  return call(req, [&](Player& p) { return clubs_.ChangeLeader(p, *club, req.body); });
              }));
    http.Post(root + R"(/member/update-role/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  return call(req, [&](Player& p) { return clubs_.UpdateRole(p, *club, req.body); });
              }));
    http.Get(root + R"(/quests/list/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto club = PathId(req.matches[1]);
                 if (!club) return BadPathId("club", req.matches[1]);
                 return call(req, [&](Player& p) { return clubs_.Quests(p, *club, NowMillis()); });
             }));
    http.Get(root + R"(/rewards/list/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto club = PathId(req.matches[1]);
                 if (!club) return BadPathId("club", req.matches[1]);
                 // The texts' language comes from the request's header and is passed on unread.
                 const auto language = req.get_header_value("Accept-Language");
                 return call(req, [&](Player& p) { return clubs_.Rewards(p, *club, NowMillis(), language); });
             }));
    http.Post(root + R"(/rewards/redeem/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto reward = PathId(req.matches[1]);
                  if (!reward) return BadPathId("reward", req.matches[1]);
                  return call(req, [&](Player& p) { return clubs_.Redeem(p, *reward, NowMillis()); });
              }));
    http.Post(root + R"(/rewards/redeem/all/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  return call(req, [&](Player& p) { return clubs_.RedeemAll(p, *club, NowMillis()); });
              }));
    http.Post(root + R"(/manage/upgrade-skill/(-?\d+)/([A-Za-z_]+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  // The pattern lets only letters and underscores through; whether there is such a
                  // skill is for clubs_ to say.
                  const std::string skill = req.matches[2];
                  return call(req, [&](Player& p) { return clubs_.UpgradeSkill(p, *club, skill); });
              }));
}

// The loot boxes' calls: the player's boxes, one box, getting the spin box and opening.
void StandInServer::RouteLootBoxes() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto change) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const LootBoxReply reply = change(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    const std::string root = "/rest/loot-boxes";
    http.Get(root, guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t) { return lootBoxes_.OwnedBoxes(p); });
             }));
    http.Get(root + R"(/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto box = PathId(req.matches[1]);
                 if (!box) return BadPathId("loot box", req.matches[1]);
                 return call(req, [&](Player& p, std::int64_t now) { return lootBoxes_.Box(p, *box, now); });
             }));
    // This path has a word where the others have an id, so the patterns with digits do not match
    // it.
    http.Post(root + "/spinbox/obtain", guarded([call, this](const httplib::Request& req) {
                  const bool coupon = req.get_param_value("useAdCoupon") == "True";
                  return call(req, [&](Player& p, std::int64_t now) { return lootBoxes_.ObtainSpinBox(p, coupon, now); });
              }));
    http.Post(root + R"(/(-?\d+)/open)", guarded([call, this](const httplib::Request& req) {
                  const auto box = PathId(req.matches[1]);
                  if (!box) return BadPathId("loot box", req.matches[1]);
                  return call(req, [&](Player& p, std::int64_t now) { return lootBoxes_.Open(p, *box, now); });
              }));
}

// The sticker seasons, packs and rewards, and the stickers tutorial.
void StandInServer::RouteStickers() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const StickersReply reply = answer(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    const std::string root = "/rest/stickers";
    // The path ends in a slash, and a plain path must match as it stands, so the call without the
    // slash is not this one.
    http.Get(root + "/seasons/", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player&, std::int64_t) { return stickers_.Seasons(); });
             }));
    http.Get(root + R"(/seasons/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                 const auto season = PathId(req.matches[1]);
                 if (!season) return BadPathId("sticker season", req.matches[1]);
                 return call(req, [&](Player& p, std::int64_t) { return stickers_.Season(p, *season); });
             }));
    http.Get(root + "/packs", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return stickers_.Packs(p, now); });
             }));
    // The season the client shows: a query value that is not a number names no season.
    auto context = [](const httplib::Request& req) { return PathId(req.get_param_value("seasonContextId")); };
    http.Post(root + R"(/packs/(-?\d+)/open)", guarded([call, context, this](const httplib::Request& req) {
                  const auto pack = PathId(req.matches[1]);
                  if (!pack) return BadPathId("sticker pack", req.matches[1]);
                  // The season comes from the query and not from the path, but is refused in the
                  // same way when it does not read.
                  const auto season = context(req);
                  if (!season) return BadPathId("sticker season", req.get_param_value("seasonContextId"));
                  return call(req, [&](Player& p, std::int64_t now) { return stickers_.Open(p, *pack, *season, now); });
              }));
    http.Post(root + R"(/rewards/(-?\d+)/collect)", guarded([call, context, this](const httplib::Request& req) {
                  const auto reward = PathId(req.matches[1]);
                  if (!reward) return BadPathId("sticker reward", req.matches[1]);
                  const auto season = context(req);
                  if (!season) return BadPathId("sticker season", req.get_param_value("seasonContextId"));
                  return call(req, [&](Player& p, std::int64_t) { return stickers_.CollectReward(p, *reward, *season); });
              }));
    // The stickers tutorial: its pack row and flag, and the prepared pack with the reward.
    http.Get("/rest/stickers-tutorial", guarded([call, this](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return stickers_.TutorialAvailability(p, now); });
             }));
    // The call that answers the tutorial's results also changes the record, hence a POST beside
    // the GET for the availability.
    http.Post("/rest/stickers-tutorial", guarded([call, this](const httplib::Request& req) {
                  return call(req, [&](Player& p, std::int64_t now) { return stickers_.TutorialResults(p, now); });
              }));
}

// The quest pass with its levels, its quests and the quest tracked at a machine.
void StandInServer::RouteQuestPass() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    // The call with the signed-in player.
    auto call = [this](const httplib::Request& req, auto change) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const QuestPassReply reply = change(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    // The position counts the pattern's groups from 1; position 0 would be the whole path.
    auto number = [](const httplib::Request& req, std::size_t at) { return PathId(req.matches[at]); };
    // Unlike DoubledClaimFlags, a missing or other value is simply false here and not refused.
    auto flag = [](const httplib::Request& req, const char* name) { return req.get_param_value(name) == "True"; };
    auto& http = *http_;
    const std::string root = "/rest/quest-pass";
    http.Get(root + "/state", guarded([this, call](const httplib::Request& req) {
                 return call(req, [&](Player& p, std::int64_t now) { return questPass_.State(p, now); });
             }));
    // The helpers are captured by copy, because they are locals of this method and gone when the
    // handler runs.
    http.Post(root + R"(/levels/(-?\d+)/rewards/collect)", guarded([=, this](const httplib::Request& req) {
                  const auto level = number(req, 1);
                  if (!level) return BadPathId("level", req.matches[1]);
                  return call(req, [&](Player& p, std::int64_t now) {
                      return questPass_.CollectLevelReward(p, *level, flag(req, "isPremiumReward"), now);
                  });
              }));
    http.Post(root + "/levels/rewards/collect", guarded([this, call](const httplib::Request& req) {
                  return call(req, [&](Player& p, std::int64_t now) { return questPass_.CollectAllLevelRewards(p, now); });
              }));
    http.Post(root + "/levels/buy", guarded([this, call](const httplib::Request& req) {
                  return call(req, [&](Player& p, std::int64_t now) { return questPass_.BuyNextLevel(p, now); });
              }));
    http.Post(root + "/tutorial/finish", guarded([this, call](const httplib::Request& req) {
                  return call(req, [&](Player& p, std::int64_t) { return questPass_.FinishTutorial(p); });
              }));
    http.Post(root + R"(/quests/(-?\d+)/collect)", guarded([=, this](const httplib::Request& req) {
                  const auto quest = number(req, 1);
                  if (!quest) return BadPathId("quest", req.matches[1]);
                  return call(req, [&](Player& p, std::int64_t now) {
                      return questPass_.CollectQuest(p, *quest, flag(req, "isAdReward"), flag(req, "useAdCoupon"), now);
                  });
              }));
    http.Post(root + R"(/quests/([A-Z]+)/reset)", guarded([=, this](const httplib::Request& req) {
                  // Any word in capitals reaches questPass_, which has to judge whether it names a
                  // period.
                  const std::string period = req.matches[1];
                  return call(req, [&](Player& p, std::int64_t now) {
                      return questPass_.ResetQuests(p, period, flag(req, "isAdReward"), flag(req, "useAdCoupon"), now);
                  });
              }));
    http.Get(root + R"(/quests/slots/(-?\d+)/tracked)", guarded([=, this](const httplib::Request& req) {
                 const auto slot = number(req, 1);
                 if (!slot) return BadPathId("slot", req.matches[1]);
                 return call(req, [&](Player& p, std::int64_t now) { return questPass_.Tracked(p, *slot, now); });
             }));
    http.Post(root + R"(/quests/(-?\d+)/slots/(-?\d+)/tracked/collect)", guarded([=, this](const httplib::Request& req) {
                  // Both ids are read before either is judged; with two bad ones the answer names
                  // the quest's.
                  const auto quest = number(req, 1);
                  const auto slot = number(req, 2);
                  if (!quest) return BadPathId("quest", req.matches[1]);
                  if (!slot) return BadPathId("slot", req.matches[2]);
                  return call(req, [&](Player& p, std::int64_t now) {
                      return questPass_.CollectTracked(p, *quest, *slot, flag(req, "isAdReward"), flag(req, "useAdCoupon"),
                                                       now);
                  });
              }));
}

// Finds the live record of a request's bearer token, so it must be called, and its result used,
// with mutex_ held. Null covers a header without a token, an unknown token and a player who is
// gone.
Player* StandInServer::Authorised(const std::string& authorization) const {
    auto token = accessTokens_.find(BearerToken(authorization));
    if (token == accessTokens_.end()) return nullptr;
    for (const auto& player : players_)
        if (player->id == token->second) return player.get();
    return nullptr;
}

namespace {

// An invented player of a slot room as a whole player record.
game::User InventedUser(const StandInSlotRooms::Invented& p, std::int64_t now) {
    // Works everything that the room does not hold out of the id, so the same invented player
    // looks the same in each call.
    game::User user;
    user.id = p.id;
    // The optional parts are created before they are filled; notification and game settings keep
    // their defaults.
    user.profile.emplace();
    auto& profile = *user.profile;
    profile.id = p.id;
    profile.nick.SetValue(p.nick);
    profile.coins.SetValue(p.coins);
    profile.coinsOldVal = p.coins;
    // The remainder keeps the level between 10 and 49: an id of 1007 gives level 17.
    profile.level.SetValue(static_cast<std::int32_t>(10 + p.id % 40));
    profile.requiredPoints = RequiredPoints(profile.level.Value());
    profile.points = profile.requiredPoints / 3;
    profile.defaultProfilePictureId.SetValue(p.avatarId);
    profile.frameId.SetValue(p.frameId);
    profile.playerTitleId.SetValue(p.playerTitleId);
    profile.avatar = p.avatarUrl;
    profile.countryCode = p.countryCode;
    profile.gender = p.id % 2 == 0;
    profile.daysInRow = static_cast<std::int32_t>(p.id % 9);
    // Ninety days back. The LL makes the whole product 64-bit, since 7776000000 does not fit in 32
    // bits.
    profile.registrationDate = now - 90LL * 24 * 3600 * 1000;
    profile.uid = std::to_string(p.id);
    user.misc.emplace();
    // Between 0 and 4 hours ago, by the id's remainder.
    user.misc->lastLogin = now - (p.id % 5) * 3'600'000;
    user.notificationSettings.emplace();
    user.gameSettings.emplace();
    return user;
}

}  // namespace

// Looks for the player among the records, the rooms' invented players and the clubs' invented
// members, and adds his place by coins.
StandInServer::Reply StandInServer::UserWithRankingPlace(const std::string& authorization, const std::string& userId) const {
    std::lock_guard lock(mutex_);
    if (!Authorised(authorization)) return {401, ErrorBody("the access token is not known")};
    const auto read = PathId(userId);
    if (!read) return BadPathId("player", userId);
    const std::int64_t id = *read;
    // Fetched once and used both for the search and for the total below.
    const auto invented = rooms_.InventedPlayers();
    std::optional<game::User> found;
    for (const auto& p : players_)
        if (p->id == id) found = game::JsonSettings::Deserialize<game::User>(UserJson(*p));
    for (const auto& p : invented)
        if (p.id == id) {
            found = InventedUser(p, NowMillis());
            // The same remainder picks the club in the users' ranking, so both calls show the same
            // one.
            if (const auto club = clubs_.ClubOfInvented(static_cast<int>(p.id % 100)))
                found->profile->club = game::JsonSettings::Deserialize<game::Club>(club->dump());
        }
    // Asked only when the other two sources have no such player.
    if (!found)
        if (const auto member = clubs_.InventedMemberUser(id, NowMillis()))
            found = game::JsonSettings::Deserialize<game::User>(member->dump());
    if (!found) return {404, ErrorBody("no player " + userId)};
    game::UserWithRankingPlaceResponse answer;
    // Read before the user is moved into the answer below, which leaves found without its content.
    answer.rankingPosition = PlaceByCoins(found->profile->coins.Value());
    // Place 3 among 200 players gives 1.5. Clubs' invented members are not in the total, just as
    // PlaceByCoins does not count them.
    answer.percentOfBestPlayers = 100.0 * answer.rankingPosition / static_cast<double>(players_.size() + invented.size());
    answer.user = std::move(*found);
    return {200, game::JsonSettings::Serialize(answer)};
}

// Statistics of one player, or of the caller when no id is given. Invented players have only a few
// values; the others keep their defaults.
StandInServer::Reply StandInServer::UserStats(const std::string& authorization, const std::optional<std::string>& userId) const {
    std::lock_guard lock(mutex_);
    const Player* self = Authorised(authorization);
    if (!self) return {401, ErrorBody("the access token is not known")};
    const auto read = userId ? PathId(*userId) : std::optional<std::int64_t>(self->id);
    // Reached only with an id that does not read, as the caller's own id is there in any case; so
    // userId has a value.
    if (!read) return BadPathId("player", *userId);
    const std::int64_t id = *read;
    game::UserStatsResponse stats;
    // The second number of each pair is a fixed 0 and is not taken from the player.
    stats.wheelOfFortune.wheels = {{1, 0}, {2, 0}, {3, 0}};
    stats.lootBox.userLootBoxes = {{1, 0}, {2, 0}, {9, 0}};
    bool known = false;
    for (const auto& p : players_)
        if (p->id == id) {
            known = true;
            stats.profile.level = p->level;
            stats.profile.coins = p->coins;
            stats.profile.tokens = p->tokens;
            stats.slot.spins = p->spins;
            stats.slot.coinsWon = p->coinsWon;
            stats.slot.biggestPayout = p->biggestPayout;
            stats.slot.biggestMultiplier = p->biggestMultiplier;
        }
    for (const auto& p : rooms_.InventedPlayers())
        if (p.id == id) {
            known = true;
            const auto user = InventedUser(p, NowMillis());
            stats.profile.level = user.profile->level.Value();
            stats.profile.coins = p.coins;
            stats.profile.daysInRow = user.profile->daysInRow;
        }
    if (!known)
        if (const auto member = clubs_.InventedMemberUser(id, NowMillis())) {
            known = true;
            // The member comes as JSON and is read into a user, so that level and coins are
            // reached as for the other kinds.
            const auto user = game::JsonSettings::Deserialize<game::User>(member->dump());
            stats.profile.level = user.profile->level.Value();
            stats.profile.coins = user.profile->coins.Value();
        }
    if (!known) return {404, ErrorBody("no player " + std::to_string(id))};
    stats.ranking.position = PlaceByCoins(stats.profile.coins);
    return {200, game::JsonSettings::Serialize(stats)};
}

// Needs two levels, that of the player who looks and that of the player looked at; the showcase is
// made from both.
StandInServer::Reply StandInServer::Showcase(const std::string& authorization, const std::string& userId) const {
    std::lock_guard lock(mutex_);
    const Player* self = Authorised(authorization);
    if (!self) return {401, ErrorBody("the access token is not known")};
    const auto read = PathId(userId);
    if (!read) return BadPathId("player", userId);
    const std::int64_t id = *read;
    std::optional<std::int32_t> level;
    for (const auto& p : players_)
        if (p->id == id) level = p->level;
    for (const auto& p : rooms_.InventedPlayers())
        if (p.id == id) level = InventedUser(p, NowMillis()).profile->level.Value();
    // The last source, asked only when no record and no room player matched. A member without a
    // level counts as level 1.
    if (!level)
        if (const auto member = clubs_.InventedMemberUser(id, NowMillis()))
            level = (*member)["profile"].value("level", 1);
    if (!level) return {404, ErrorBody("no player " + userId)};
    return {200, showcase_.Showcase(self->level, *level)};
}

// Makes a new token at each call and does not store it; the caller only has to be signed in.
StandInServer::Reply StandInServer::ExternalApiToken(const std::string& authorization) const {
    std::lock_guard lock(mutex_);
    if (!Authorised(authorization)) return {401, ErrorBody("the access token is not known")};
    // Like a real one, the token holds characters that a query must encode.
    return {200, nlohmann::json{{"token", "ext." + NewToken() + "+/="}}.dump()};
}

// Counts those with strictly more coins, so equal balances share a place: with 500, 300 and 300
// both of the latter are second. The player himself need not be left out, as he does not have more
// than himself.
std::int32_t StandInServer::PlaceByCoins(std::int64_t coins) const {
    std::int32_t place = 1;
    for (const auto& p : players_) place += p->coins > coins ? 1 : 0;
    for (const auto& p : rooms_.InventedPlayers()) place += p.coins > coins ? 1 : 0;
    return place;
}

// Builds the client's user from a record and is used wherever a reply shows a player, so a new
// field needs adding only here. It asks clubs_ for the club, so callers hold the lock.
std::string StandInServer::UserJson(const Player& player) const {
    game::User user;
    user.id = player.id;
    user.profile.emplace();
    auto& profile = *user.profile;
    profile.id = player.id;
    profile.nick.SetValue(player.nick);
    profile.coins.SetValue(player.coins);
    profile.coinsOldVal = player.previousCoins;
    profile.tokens.SetValue(player.tokens);
    // The record keeps no earlier token balance, so both values are the same; for coins
    // previousCoins holds the one before the last change.
    profile.tokensOldVal = player.tokens;
    profile.level.SetValue(player.level);
    profile.points = player.points;
    profile.requiredPoints = RequiredPoints(player.level);
    // The share of the level already done: 12500 points at level 2, which needs 50000, give 0.25.
    profile.pointsNorm.SetValue(player.points / RequiredPoints(player.level));
    profile.registrationDate = player.registrationDate;
    profile.uid = std::to_string(player.id);
    profile.countryCode = player.countryCode;
    profile.gender = player.gender;
    profile.defaultProfilePictureId.SetValue(player.avatarId);
    profile.frameId.SetValue(player.frameId);
    profile.backgroundId.SetValue(player.backgroundId);
    profile.playerTitleId.SetValue(player.playerTitleId);
    profile.avatar = player.avatarUrl;
    user.misc.emplace();
    user.misc->spinBoxSpinsCounter = player.spinBoxSpins;
    user.misc->appRated = player.appRated;
    user.misc->tutorialAvailable = player.tutorialAvailable;
    user.misc->adStreak.SetValue(player.adStreak);
    user.misc->purchasesStreak.SetValue(player.purchasesStreak);
    user.misc->wasBankrupt = player.wasBankrupt;
    user.misc->claimedBankruptcyBonus = player.claimedBankruptcyBonus;
    user.misc->lastTimeShopFreeCoins = player.lastTimeShopFreeCoins;
    user.misc->freeCoinsSkipsLeft = player.freeCoinsSkipsLeft;
    user.misc->lastExperienceBonusTime = player.lastExperienceBonusTime;
    user.misc->expMultiplier = player.expMultiplier;
    user.misc->expMultiplierExpirationTime = player.expMultiplierExpirationTime;
    // Worked out for the present moment by the wheel's own rule and not copied from the record,
    // whose number may be from an earlier time.
    user.misc->freeBronzeWheelSpinsLeft = StandInWheel::BronzeFreeSpinsLeft(player, NowMillis());
    user.misc->freeBronzeWheelSpinTime.SetValue(player.wheelBronzeFreeSpinTime);
    user.misc->freeSilverWheelSpinTime.SetValue(player.wheelSilverFreeSpinTime);
    user.misc->freeBronzeWheelSpinForAdTime.SetValue(player.wheelAdSpinTime);
    profile.adCoupons.SetValue(player.adCoupons);
    user.notificationSettings.emplace();
    user.notificationSettings->clubRewardsNotificationEnabled = player.clubRewardsNotifications;
    user.notificationSettings->missedDayStreakNotificationEnabled = player.missedDayStreakNotifications;
    user.notificationSettings->bronzeWheelNotificationEnabled = player.bronzeWheelNotifications;
    user.gameSettings.emplace();
    user.gameSettings->playingWithTheScreen = player.playingWithTheScreen;
    user.gameSettings->blockClubInvitations = player.blockClubInvitations;
    // Club and role are set together or not at all; the role is read without a check because the
    // player is known to have a club here.
    if (const auto club = clubs_.ClubOf(player)) {
        profile.club = game::JsonSettings::Deserialize<game::Club>(club->dump());
        user.ClubMemberRole = game::JsonSettings::Deserialize<game::ClubMemberRoleResponse>(clubs_.RoleOf(player)->dump());
    }
    return game::JsonSettings::Serialize(user);
}

// The stored form of a record. PlayerFromJson reads the same keys back, so a new field has to go
// into both. SavePlayer compares this text with the last one saved, which works because equal
// records give equal text.
nlohmann::json PlayerToJson(const Player& p) {
    nlohmann::json orders = nlohmann::json::array();
    for (const auto& o : p.orders)
        orders.push_back({{"id", o.id}, {"productId", o.productId}, {"quantity", o.quantity}, {"status", o.status},
                          {"transactionId", o.transactionId}, {"result", o.result}, {"reward", o.reward}});
    // JSON keys are text, so the product ids are written as such; PlayerFromJson turns them back
    // into numbers.
    nlohmann::json next = nlohmann::json::object();
    for (const auto& [product, at] : p.productNextPurchase) next[std::to_string(product)] = at;
    nlohmann::json stickers = nlohmann::json::array();
    for (const auto& [id, count] : p.stickers) stickers.push_back({{"stickerId", id}, {"count", count}});
    nlohmann::json stickerPacks = nlohmann::json::array();
    for (const auto& [id, count] : p.stickerPacks) stickerPacks.push_back({{"packId", id}, {"count", count}});
    // Written with parentheses, since braces could be read as a list holding the set and nest it
    // one level too deep.
    const nlohmann::json stickerRewards(p.stickerRewardsCollected);
    const nlohmann::json rewardSkins(p.rewardSkins);
    return {{"id", p.id},
            {"provider", p.provider},
            {"providerUserId", p.providerUserId},
            {"refreshToken", p.refreshToken},
            {"nick", p.nick},
            {"coins", p.coins},
            {"previousCoins", p.previousCoins},
            {"tokens", p.tokens},
            {"level", p.level},
            {"points", p.points},
            {"registrationDate", p.registrationDate},
            {"spins", p.spins},
            {"coinsWon", p.coinsWon},
            {"biggestPayout", p.biggestPayout},
            {"biggestMultiplier", p.biggestMultiplier},
            {"spinBoxSpins", p.spinBoxSpins},
            {"playingWithTheScreen", p.playingWithTheScreen},
            {"blockClubInvitations", p.blockClubInvitations},
            {"clubRewardsNotifications", p.clubRewardsNotifications},
            {"missedDayStreakNotifications", p.missedDayStreakNotifications},
            {"bronzeWheelNotifications", p.bronzeWheelNotifications},
            {"appRated", p.appRated},
            {"tutorialAvailable", p.tutorialAvailable},
            {"adCoupons", p.adCoupons},
            {"adStreak", p.adStreak},
            {"purchasesStreak", p.purchasesStreak},
            {"wasBankrupt", p.wasBankrupt},
            {"claimedBankruptcyBonus", p.claimedBankruptcyBonus},
            {"lastTimeShopFreeCoins", p.lastTimeShopFreeCoins},
            {"freeCoinsSkipsLeft", p.freeCoinsSkipsLeft},
            {"lastExperienceBonusTime", p.lastExperienceBonusTime},
            {"expMultiplier", p.expMultiplier},
            {"expMultiplierExpirationTime", p.expMultiplierExpirationTime},
            {"productNextPurchase", next},
            {"orders", orders},
            {"ordersPlaced", p.ordersPlaced},
            {"safeBalance", p.safeBalance},
            {"questPass", PassToJson(p.questPass)},
            {"lootBoxes", UserLootBoxesJson(p)},
            {"spinBoxNextAt", p.spinBoxNextAt},
            {"stickers", stickers},
            {"stickerPacks", stickerPacks},
            {"stickersFreePackAt", p.stickersFreePackAt},
            {"stickersTutorialAvailable", p.stickersTutorialAvailable},
            {"stickersTutorialResults", p.stickersTutorialResults},
            {"stickerRewardsCollected", stickerRewards},
            {"rewardSkins", rewardSkins},
            {"countryCode", p.countryCode},
            {"gender", p.gender ? nlohmann::json(*p.gender) : nlohmann::json(nullptr)},
            {"avatarId", p.avatarId},
            {"frameId", p.frameId},
            {"backgroundId", p.backgroundId},
            {"playerTitleId", p.playerTitleId},
            {"avatarUrl", p.avatarUrl},
            {"clubId", p.clubId},
            {"clubRole", p.clubRole},
            {"wheelBronzeFreeSpinsLeft", p.wheelBronzeFreeSpinsLeft},
            {"wheelBronzeFreeSpinTime", p.wheelBronzeFreeSpinTime},
            {"wheelSilverFreeSpinTime", p.wheelSilverFreeSpinTime},
            {"wheelAdSpinTime", p.wheelAdSpinTime},
            {"wheelSpins", p.wheelSpins},
            {"eventCalendars", CalendarDaysToJson(p.eventCalendars)},
            {"treasureMap", TreasureMapToJson(p.treasureMap)},
            {"tournamentWins", TournamentWinsToJson(p.tournamentWins)},
            {"partner", PartnerRecordToJson(p.partner)},
            {"randomReward", RandomRewardDayToJson(p.randomReward)},
            {"dailyRewards", DailyLadderToJson(p.dailyRewards)},
            {"clubTournament", TournamentRecordToJson(p.clubTournament)},
            {"mailbox", MailboxToJson(p.mailbox)}};
}

// Reads a record from the database or from an import. The id, provider, user id and coins are
// required and throw when missing; other keys have defaults, so that records written before a
// field existed still load. Counts that must not be negative are raised to 0.
std::unique_ptr<Player> PlayerFromJson(const nlohmann::json& record) {
    auto player = std::make_unique<Player>();
    player->id = record.at("id").get<std::int64_t>();
    player->provider = record.at("provider").get<std::string>();
    player->providerUserId = record.at("providerUserId").get<std::string>();
    player->refreshToken = record.value("refreshToken", std::string());
    player->nick = record.value("nick", std::string());
    player->coins = record.at("coins").get<std::int64_t>();
    // Without an earlier balance the present one stands in, so that the two show no change.
    player->previousCoins = record.value("previousCoins", player->coins);
    player->tokens = std::max<std::int64_t>(0, record.value("tokens", std::int64_t{0}));
    // A stored 0 or a negative level becomes 1.
    player->level = std::max(1, record.value("level", 1));
    player->points = record.value("points", 0.0);
    player->registrationDate = record.value("registrationDate", std::int64_t{0});
    player->spins = record.value("spins", std::int64_t{0});
    player->coinsWon = record.value("coinsWon", std::int64_t{0});
    player->biggestPayout = record.value("biggestPayout", std::int64_t{0});
    player->biggestMultiplier = record.value("biggestMultiplier", 0.0f);
    player->spinBoxSpins = std::max(0, record.value("spinBoxSpins", 0));
    player->playingWithTheScreen = record.value("playingWithTheScreen", false);
    player->blockClubInvitations = record.value("blockClubInvitations", false);
    player->clubRewardsNotifications = record.value("clubRewardsNotifications", false);
    player->missedDayStreakNotifications = record.value("missedDayStreakNotifications", false);
    player->bronzeWheelNotifications = record.value("bronzeWheelNotifications", false);
    player->appRated = record.value("appRated", false);
    // Players of files from before the tutorial have played past it.
    player->tutorialAvailable = record.value("tutorialAvailable", false);
    player->adCoupons = std::max(0, record.value("adCoupons", 0));
    // The two streaks are forced into 0 to 5, whatever the record says.
    player->adStreak = std::clamp(record.value("adStreak", 0), 0, 5);
    player->purchasesStreak = std::clamp(record.value("purchasesStreak", 0), 0, 5);
    player->wasBankrupt = record.value("wasBankrupt", false);
    player->claimedBankruptcyBonus = record.value("claimedBankruptcyBonus", false);
    player->lastTimeShopFreeCoins = record.value("lastTimeShopFreeCoins", std::int64_t{0});
    // The default is 3 and not 0, so an older record starts with its skips.
    player->freeCoinsSkipsLeft = std::max(0, record.value("freeCoinsSkipsLeft", 3));
    player->lastExperienceBonusTime = record.value("lastExperienceBonusTime", std::int64_t{0});
    player->expMultiplier = record.value("expMultiplier", 0.0);
    player->expMultiplierExpirationTime = record.value("expMultiplierExpirationTime", std::int64_t{0});
    const auto nextPurchases = record.value("productNextPurchase", nlohmann::json::object());
    // A key that is no 32-bit id from 0 up is passed over and does not spoil the record.
    for (const auto& [product, at] : nextPurchases.items())
        if (const auto id = PathNumber(product); id && *id >= 0 && *id <= std::numeric_limits<std::int32_t>::max())
            player->productNextPurchase[static_cast<std::int32_t>(*id)] = at.get<std::int64_t>();
    // An order must have an id; the other parts have defaults.
    for (const auto& o : record.value("orders", nlohmann::json::array()))
        player->orders.push_back({o.at("id").get<std::string>(), o.value("productId", 0), o.value("quantity", 1),
                                  o.value("status", std::string("NEW")), o.value("transactionId", std::string()),
                                  o.value("result", std::string()), o.value("reward", std::string())});
    // At least as many as the orders kept: a record with 4 orders and no counter starts at 4 and
    // does not count from 0 again.
    player->ordersPlaced = std::max<std::int64_t>(record.value("ordersPlaced", std::int64_t{0}),
                                                  static_cast<std::int64_t>(player->orders.size()));
    player->safeBalance = std::max<std::int64_t>(0, record.value("safeBalance", std::int64_t{0}));
    player->questPass = PassFromJson(record.value("questPass", nlohmann::json()));
    // A missing list, or one that is no array, leaves the player without boxes. An entry lacking
    // its id or count throws, and of two entries for the same box the later one counts.
    if (const auto boxes = record.find("lootBoxes"); boxes != record.end() && boxes->is_array())
        for (const auto& box : *boxes)
            player->lootBoxes[box.at("boxId").get<std::int64_t>()] = std::max(0, box.at("count").get<std::int32_t>());
    player->spinBoxNextAt = std::max<std::int64_t>(0, record.value("spinBoxNextAt", std::int64_t{0}));
    // Read like the boxes: a missing list is empty and a negative count becomes 0.
    if (const auto found = record.find("stickers"); found != record.end() && found->is_array())
        for (const auto& sticker : *found)
            player->stickers[sticker.at("stickerId").get<std::int64_t>()] =
                std::max<std::int64_t>(0, sticker.at("count").get<std::int64_t>());
    if (const auto packs = record.find("stickerPacks"); packs != record.end() && packs->is_array())
        for (const auto& pack : *packs)
            player->stickerPacks[pack.at("packId").get<std::int64_t>()] = std::max(0, pack.at("count").get<std::int32_t>());
    player->stickersFreePackAt = std::max<std::int64_t>(0, record.value("stickersFreePackAt", std::int64_t{0}));
    // Players of files from before the stickers tutorial are past it.
    player->stickersTutorialAvailable = record.value("stickersTutorialAvailable", false);
    player->stickersTutorialResults = record.value("stickersTutorialResults", std::string());
    // Kept as a set, so an id written twice counts once.
    if (const auto found = record.find("stickerRewardsCollected"); found != record.end() && found->is_array())
        for (const auto& id : *found) player->stickerRewardsCollected.insert(id.get<std::int64_t>());
    if (const auto found = record.find("rewardSkins"); found != record.end() && found->is_array())
        for (const auto& id : *found) player->rewardSkins.insert(id.get<std::int32_t>());
    player->countryCode = record.value("countryCode", std::string());
    // PlayerToJson writes null for a gender that was not given; only a boolean is taken, so it
    // stays unset.
    if (const auto g = record.find("gender"); g != record.end() && g->is_boolean()) player->gender = g->get<bool>();
    player->avatarId = record.value("avatarId", 0);
    player->frameId = record.value("frameId", 0);
    player->backgroundId = record.value("backgroundId", 0);
    player->playerTitleId = record.value("playerTitleId", 0);
    player->avatarUrl = record.value("avatarUrl", std::string());
    player->clubId = record.value("clubId", std::int64_t{0});
    player->clubRole = record.value("clubRole", std::string("MEMBER"));
    // An older record starts with a full day's free spins.
    player->wheelBronzeFreeSpinsLeft = record.value("wheelBronzeFreeSpinsLeft", StandInWheel::kBronzeFreeSpinsADay);
    player->wheelBronzeFreeSpinTime = record.value("wheelBronzeFreeSpinTime", std::int64_t{0});
    player->wheelSilverFreeSpinTime = record.value("wheelSilverFreeSpinTime", std::int64_t{0});
    player->wheelAdSpinTime = record.value("wheelAdSpinTime", std::int64_t{0});
    player->wheelSpins = record.value("wheelSpins", std::int64_t{0});
    player->eventCalendars = CalendarDaysFromJson(record.value("eventCalendars", nlohmann::json::object()));
    player->randomReward = RandomRewardDayFromJson(record.value("randomReward", nlohmann::json()));
    player->dailyRewards = DailyLadderFromJson(record.value("dailyRewards", nlohmann::json()));
    player->clubTournament = TournamentRecordFromJson(record.value("clubTournament", nlohmann::json()));
    player->mailbox = MailboxFromJson(record.value("mailbox", nlohmann::json()));
    player->treasureMap = TreasureMapFromJson(record.value("treasureMap", nlohmann::json::object()));
    player->tournamentWins = TournamentWinsFromJson(record.value("tournamentWins", nlohmann::json::object()));
    player->partner = PartnerRecordFromJson(record.value("partner", nlohmann::json::object()));
    // Checked last and not raised to 0 as the tokens are: a negative balance refuses the whole
    // file.
    if (player->coins < 0) throw ServerSetupError("a player has a negative balance");
    return player;
}

namespace {

// The players database: one row per player holding its record, and the next player id.
constexpr const char* kCreatePlayers = "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, record TEXT NOT NULL)";
// Holds named numbers; the next player id is the one written here.
constexpr const char* kCreateMeta = "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value INTEGER NOT NULL)";
// One statement for new and known players: when the id is there already, its record is replaced.
constexpr const char* kWritePlayer =
    "INSERT INTO players (id, record) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET record = excluded.record";
constexpr const char* kDeletePlayer = "DELETE FROM players WHERE id = ?1";
// Works like the statement above, by name and not by id.
constexpr const char* kWriteMeta =
    "INSERT INTO meta (name, value) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET value = excluded.value";
// The import, the loading and the saving must use the same name, or the counter would be read as
// missing.
constexpr const char* kNextIdName = "nextPlayerId";

// Adds to the whole name and replaces no extension: "players.db" becomes "players.db.importing".
std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) {
    auto path = file;
    path += suffix;
    return path;
}

// SQLite's own files beside a database: a journal or write-ahead log left there would be played
// into whatever database next takes the name.
void RemoveDatabaseCompanions(const std::filesystem::path& file) {
    // Errors are ignored, as these files are missing in the usual case.
    std::error_code ignored;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(Beside(file, suffix), ignored);
}

// Both statements do nothing when the table is there, so this runs at each opening.
void CreateSchema(platform::SqliteDatabase& db) {
    db.Run(kCreatePlayers);
    db.Run(kCreateMeta);
}

// None means that the file could not be read; an empty file gives empty text.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

// Clears what a broken import left, imports the file when it holds players JSON, then opens it as
// a database and loads all players. The lock on the file must be held by now.
void StandInServer::OpenPlayers() {
    const auto& file = options_.playersFile;
    const auto importing = Beside(file, ".importing");
    // What an import that stopped half-way left; the file itself is still the players JSON then.
    std::error_code ignored;
    std::filesystem::remove(importing, ignored);
    RemoveDatabaseCompanions(importing);
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    // A missing file is no error and leads to a new database; only a failure to find out stops
    // here.
    if (error) throw ServerSetupError("cannot read the players file " + file.string() + ": " + error.message());
    // A file of size 0 is a database SQLite created and had not yet written to.
    if (exists && !platform::SqliteDatabase::HasDatabaseHeader(file) && std::filesystem::file_size(file, error) != 0) {
        const auto text = ReadWholeFile(file);
        if (!text) throw ServerSetupError("cannot read " + file.string());
        // Players JSON is an object, so the first character that is no blank must be a brace. Any
        // other kind of file is refused and left as it is.
        const auto first = text->find_first_not_of(" \t\r\n");
        if (first == std::string::npos || (*text)[first] != '{')
            throw ServerSetupError("the players file " + file.string() + " is neither a players database nor players JSON");
        // After this the file is a database, so the opening below is the same for both cases.
        ImportPlayers(*text);
    }
    try {
        db_ = std::make_unique<platform::SqliteDatabase>(file);
        const auto mode = db_->Query("PRAGMA journal_mode = WAL");
        if (mode.empty() || platform::TextOf(mode.front().front()) != "wal")
            throw platform::SqliteError("the database does not take a write-ahead log");
        // Every commit reaches the disk before its call is answered.
        db_->Run("PRAGMA synchronous = FULL");
        // Comes before the loading, which would find no tables in a new database.
        CreateSchema(*db_);
        Load();
    } catch (const platform::SqliteError& e) {
        // Leaves no half-loaded players behind before the error goes on as one of set-up.
        db_.reset();
        players_.clear();
        throw ServerSetupError("the players file " + file.string() + " is not valid: " + e.what());
    }
}

// Turns players JSON into a database under the same name, in an order that keeps the players at
// each step: read everything, keep the JSON beside it, build the database under another name,
// rename.
void StandInServer::ImportPlayers(const std::string& text) {
    const auto& file = options_.playersFile;
    const auto book = nlohmann::json::parse(text, nullptr, false);
    if (book.is_discarded()) throw ServerSetupError(file.string() + " is not valid JSON");
    // All records are read before anything is written, so a bad one stops the import with the disk
    // untouched.
    std::vector<std::unique_ptr<Player>> imported;
    std::int64_t nextId = 1;
    try {
        nextId = std::max<std::int64_t>(1, book.value("nextId", std::int64_t{1}));
        for (const auto& record : book.at("players")) imported.push_back(PlayerFromJson(record));
    } catch (const nlohmann::json::exception& e) {
        throw ServerSetupError("the players file " + file.string() + " is not valid: " + e.what());
    }
    // The counter must lie above every id: a file with nextId 3 and players 1 and 5 goes on with
    // 6.
    for (const auto& player : imported) nextId = std::max(nextId, player->id + 1);

    // The JSON is kept first, then the finished database takes its name in one rename: a stop at any
    // point leaves the JSON under one name or the other and imports again or not at all.
    const auto kept = Beside(file, ".imported");
    std::error_code error;
    // A kept copy with the same text is from an import that stopped later on, and will do. One
    // with other text may be the only copy of other players, so it is not overwritten.
    if (std::filesystem::exists(kept, error)) {
        if (ReadWholeFile(kept) != text)
            throw ServerSetupError("cannot import the players file " + file.string() + ": " + kept.string() +
                                   " is in the way");
    } else if (std::string why; !platform::ReplaceFileDurably(kept, text, why)) {
        throw ServerSetupError("cannot import the players file " + file.string() + ": " + why);
    }
    const auto importing = Beside(file, ".importing");
    try {
        platform::SqliteDatabase db(importing);
        // A rollback journal, gone by the time the database is closed: the one file is the database.
        db.Run("PRAGMA journal_mode = DELETE");
        db.Run("PRAGMA synchronous = FULL");
        CreateSchema(db);
        // All players and the counter go in together or not at all.
        db.Transaction([&] {
            for (const auto& player : imported) db.Run(kWritePlayer, {player->id, PlayerToJson(*player).dump()});
            db.Run(kWriteMeta, {kNextIdName, nextId});
        });
    } catch (const std::exception& e) {
        // The database under the temporary name is no use when unfinished, so it goes with its
        // companions; the JSON is still in its place.
        std::error_code ignored;
        std::filesystem::remove(importing, ignored);
        RemoveDatabaseCompanions(importing);
        throw ServerSetupError("cannot import the players file " + file.string() + ": " + e.what());
    }
    // Must happen before the rename: afterwards such files would count as belonging to the new
    // database.
    RemoveDatabaseCompanions(file);
    // The step that makes the import valid: until then the name still holds the JSON.
    if (std::string why; !platform::RenameFileDurably(importing, file, why))
        throw ServerSetupError("cannot import the players file " + file.string() + ": " + why);
    importedPlayers_ = imported.size();
}

// Reads the counter and all records into memory, and for each record the text that SavePlayer
// compares with. Broken JSON empties both lists and becomes an error of set-up.
void StandInServer::Load() {
    const auto& file = options_.playersFile;
    try {
        // The value for a database without the counter's row, such as a new one.
        nextPlayerId_ = 1;
        for (const auto& row : db_->Query("SELECT value FROM meta WHERE name = ?1", {kNextIdName}))
            nextPlayerId_ = std::max<std::int64_t>(1, platform::IntegerOf(row.at(0)));
        // Set equal, so that the counter alone causes no write until it moves.
        savedNextPlayerId_ = nextPlayerId_;
        for (const auto& row : db_->Query("SELECT id, record FROM players ORDER BY id")) {
            auto player = PlayerFromJson(nlohmann::json::parse(platform::TextOf(row.at(1))));
            // The id stands in the row and in the record. If they differed, saves would go to
            // another row than the one read.
            if (player->id != platform::IntegerOf(row.at(0)))
                throw ServerSetupError("the player of row " + std::to_string(platform::IntegerOf(row.at(0))) +
                                       " has the id " + std::to_string(player->id));
            // As this server would write it, which an older record's defaults may not be.
            savedRecords_[player->id] = PlayerToJson(*player).dump();
            players_.push_back(std::move(player));
        }
    } catch (const nlohmann::json::exception& e) {
        players_.clear();
        savedRecords_.clear();
        throw ServerSetupError("the players file " + file.string() + " is not valid: " + e.what());
    }
}

// The mailbox's messages and the accepting of a club's invitation.
void StandInServer::RouteMailbox() {
    auto guarded = [](auto handler) { return GuardedJson<Reply>(handler); };
    auto call = [this](const httplib::Request& req, auto answer) {
        return WithPlayer(req.get_header_value("Authorization"), [&](Player& p) {
            const MailboxReply reply = answer(p, NowMillis());
            return Reply{reply.status, reply.body};
        });
    };
    auto& http = *http_;
    http.Get("/rest/mailbox/messages", guarded([call, this](const httplib::Request& req) {
                 const auto language = req.get_header_value("Accept-Language");
                 return call(req, [&](Player& p, std::int64_t now) { return mailbox_.Messages(p, now, language); });
             }));
    http.Post("/rest/mailbox/messages/read", guarded([call, this](const httplib::Request& req) {
                  return call(req, [&](Player& p, std::int64_t now) { return mailbox_.ReadAll(p, now); });
              }));
    http.Post(R"(/rest/mailbox/messages/(-?\d+)/read)", guarded([call, this](const httplib::Request& req) {
                  const auto id = PathId(req.matches[1]);
                  if (!id) return BadPathId("message", req.matches[1]);
                  return call(req, [&](Player& p, std::int64_t now) { return mailbox_.Read(p, *id, now); });
              }));
    http.Post(R"(/rest/clubs/accept-invitation/(-?\d+))", guarded([call, this](const httplib::Request& req) {
                  const auto club = PathId(req.matches[1]);
                  if (!club) return BadPathId("club", req.matches[1]);
                  return call(req, [&](Player& p, std::int64_t now) {
                      // The mailbox checks the invitation and calls this function for the joining
                      // itself. The chat's rosters are read right around the joining, as in
                      // RouteClubs, so that the club hears of the new member.
                      return mailbox_.AcceptInvitation(p, *club, now, [&](Player& player) {
                          const auto clubBefore = player.clubId;
                          const auto rosters = ChatRosters({clubBefore});
                          const auto reply = clubs_.JoinByInvitation(player, *club);
                          if (reply.status == 200) PushChatChanges(rosters, {clubBefore, player.clubId}, player.id);
                          return std::pair<int, std::string>{reply.status, reply.body};
                      });
                  });
              }));
}

// Writes the player's record if it differs from the text last written; without a database it does
// nothing. Callers hold the lock and put the record back themselves when this throws.
void StandInServer::SavePlayer(const Player& player) {
    if (!db_) return;
    std::string record = PlayerToJson(player).dump();
    // A call that only read the player (the store's state, the quest pass's) waits for no disk.
    const auto saved = savedRecords_.find(player.id);
    // The counter is tested too: when it has moved it must be written, even if the record is the
    // same.
    if (nextPlayerId_ == savedNextPlayerId_ && saved != savedRecords_.end() && saved->second == record) return;
    WritePlayers([&] { db_->Run(kWritePlayer, {player.id, record}); });
    // Only after the write, which throws on failure; otherwise the next save would take the lost
    // text for written and skip it.
    savedRecords_[player.id] = std::move(record);
}

// Removes the player's row, and the text kept for comparing only once the row is gone.
void StandInServer::DeletePlayer(std::int64_t id) {
    if (!db_) return;
    WritePlayers([&] { db_->Run(kDeletePlayer, {id}); });
    savedRecords_.erase(id);
}

// Runs the given row changes in one transaction together with the id counter, when that has moved.
// A new player and the counter past him so reach the disk together.
void StandInServer::WritePlayers(const std::function<void()>& rows) {
    const bool nextIdMoved = nextPlayerId_ != savedNextPlayerId_;
    try {
        db_->Transaction([&] {
            rows();
            if (nextIdMoved) db_->Run(kWriteMeta, {kNextIdName, nextPlayerId_});
        });
    } catch (const platform::SqliteError& e) {
        // The database's error goes on as a runtime_error naming the file, which the guarded
        // routes answer with a 500.
        throw std::runtime_error("cannot write the players file " + options_.playersFile.string() + ": " + e.what());
    }
    // Reached only after the commit, so after a failure the counter is tried again with the next
    // write.
    savedNextPlayerId_ = nextPlayerId_;
}

}  // namespace gameserver
