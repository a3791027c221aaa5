// A stand-in game server for local play and end-to-end runs: loopback only, players in memory and,
// when given a file, in that file. It answers the calls the client makes from start-up to a spin:
// the start-up information, guest sign-in and token refresh, the slot list, the spin report and the
// few calls the lobby makes on entry (plausible empty or default records). It trusts the spin report:
// it decrypts it, checks the price against the balance and books the bet and the win; it computes
// no outcome of its own. Every bad input is a 4xx reply with {"message", "hash"}, never a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace gameserver {

// A setting the server cannot start with (a key of the wrong size, an unreadable players file...).
class ServerSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerOptions {
    // The spin-report key: exactly 16 ASCII characters.
    std::string spinReportKey;
    // Empty: the players live only in memory.
    std::filesystem::path playersFile;
    // The machines of the slot list, in list order.
    std::vector<std::int32_t> slotIds;
    std::int64_t startingCoins = 100000;
    // Writes every refused call (4xx, 5xx) to the standard error.
    bool logRefusals = false;
};

// A signed-in player as the server keeps it.
struct Player {
    std::int64_t id = 0;
    std::string provider;
    std::string providerUserId;
    std::string refreshToken;
    std::string nick;
    std::int64_t coins = 0;
    std::int64_t previousCoins = 0;
    std::int32_t level = 1;
    double points = 0;
    std::int64_t registrationDate = 0;
    std::int64_t spins = 0;
};

// Experience needed to leave a level.
double RequiredPoints(std::int32_t level);

// The spin-report key from a {"key": "..."} file. Throws ServerSetupError.
std::string ReadKeyFile(const std::filesystem::path& file);
// The slot ids of the machines the global slot file (data/slots/global_slots.json) lists; machines
// whose file cannot be read are left out. Throws ServerSetupError when the global file is unreadable.
std::vector<std::int32_t> ReadSlotIds(const std::filesystem::path& dataDir);

class StandInServer {
public:
    // Reads the players file when there is one. Throws ServerSetupError.
    explicit StandInServer(ServerOptions options);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Binds 127.0.0.1 on the port (0: a free one) and serves on a thread of its own; returns the
    // bound port. Throws ServerSetupError when the port cannot be bound.
    int Start(int port = 0);
    // Stops serving; waits for the serving thread. Called by the destructor.
    void Stop();
    int Port() const { return port_; }

    // A copy of the player signed in with the provider's user id; none when there is no such player.
    std::unique_ptr<Player> FindPlayer(const std::string& providerUserId) const;

    struct Reply {
        int status = 200;
        std::string body;
    };

private:
    void Route();
    Reply StartInfo() const;
    Reply Login(const std::string& body);
    Reply Refresh(const std::string& body);
    Reply SlotList(const std::string& authorization) const;
    Reply Spin(const std::string& authorization, const std::string& body);
    // The player of a bearer token; nullptr when the token is unknown. Caller holds the lock.
    Player* Authorised(const std::string& authorization) const;
    std::string UserJson(const Player& player) const;
    void Save() const;  // caller holds the lock
    void Load();

    ServerOptions options_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Player>> players_;
    std::map<std::string, std::int64_t> accessTokens_;  // token -> player id
};

}  // namespace gameserver
