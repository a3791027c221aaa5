// The signed-in player's balance of a table's currency, as the table games read and change it without
// knowing which currency it is. Every change first keeps the balance's present value as the profile's
// old value, so the counters animate from it. Stateless: a new adapter is made for each chosen table
// (MakeTableUserResources). Without a signed-in profile the balance reads 0 and changes do nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "bets/common/BetCurrency.h"

namespace game {

class ITableUserResources {
public:
    virtual ~ITableUserResources() = default;
    virtual std::int64_t GetAvailableResources() const = 0;
    // Takes a stake off the balance on the device, before the server confirms it.
    virtual void RemoveBettingResources(std::int64_t value) = 0;
    virtual void SetResources(std::int64_t value) = 0;
};

// Tokens are applied whole: the server's token amounts may pass 32 bits, and a narrowed balance would
// wrap round to a wrong (even negative) value.
class BetTableUserCoinsResources : public ITableUserResources {
public:
    std::int64_t GetAvailableResources() const override;
    void RemoveBettingResources(std::int64_t value) override;
    void SetResources(std::int64_t value) override;
};

class BetTableUserTokensResources : public ITableUserResources {
public:
    std::int64_t GetAvailableResources() const override;
    void RemoveBettingResources(std::int64_t value) override;
    void SetResources(std::int64_t value) override;
};

// The adapter of a table's currency; std::out_of_range for a value that is no currency.
std::shared_ptr<ITableUserResources> MakeTableUserResources(BetCurrency currency);

}  // namespace game
