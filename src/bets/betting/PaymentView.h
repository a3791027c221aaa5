// One row of the pot-bets ranking (and the player's own row, isCurrentUser): avatar, nickname
// (escaped: other players choose them), chance of winning and bet. A pot of 0 gives 0 %. Rows of
// other players open that player's profile from the avatar, the own row the player's own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bets/betting/BetsRecords.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "startup/profile/PlayerAvatarView.h"

namespace game {

// A share (0 to 1) in the culture's percent form with two decimals ("90.00%").
std::string PercentText(double share);
// The chance of a bet in a pot in the culture's percent form ("90.00%"); 0 for an empty pot.
std::string ChanceText(std::int64_t bet, std::int64_t pot);
// A share of the pot, 0 for an empty pot.
float Share(std::int64_t bet, std::int64_t pot);

class PaymentView : public platform::Component {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<PlayerAvatarView> avatar;
    platform::Ref<platform::Button> avatarButton;
    platform::Ref<platform::Text> percentChanceText;
    platform::Ref<platform::Text> nicknameText;
    platform::Ref<platform::Text> coinsValueTExt;
    // Places 1, 2, 3 and every other place.
    std::array<platform::Color, 4> topPaymentsColors{platform::Color{1, 0.84f, 0, 1}, platform::Color{0.75f, 0.75f, 0.8f, 1},
                                                     platform::Color{0.8f, 0.5f, 0.2f, 1}, platform::Color{0.3f, 0.3f, 0.4f, 1}};
    bool isCurrentUser = false;
    platform::Color currentUserBgColor{0.2f, 0.5f, 0.3f, 1};
    platform::Sprite coinSprite = "Bets/coin";
    platform::Sprite tokenSprite = "Bets/token";
    platform::Ref<platform::Image> currencyImage;

    void UpdateUI(std::int32_t place, const Bet& bet, std::int64_t totalReward);
    void SetBgColor(std::int32_t placeIndex);
    void ResetCurrentUser();
    void UpdateCurrentUser(std::int64_t value, std::int64_t totalReward);
    void Clear();
    void InitCurrentUser();

    const std::optional<Bet>& bet() const { return _bet; }

protected:
    void Start() override;

private:
    std::optional<Bet> _bet;
};

}  // namespace game
