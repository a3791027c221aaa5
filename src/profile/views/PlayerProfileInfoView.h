// The displayed player's details as tabs: the login streak (highlighted above a border), the country
// with its flag (a two-letter code; anything else hides the tab), the gender, the registration date
// in the culture's short date, and the UID, masked as "******" until a tap on its button shows it (a
// second tap masks it again). Scene components of the profile window; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/model/User.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "ui/countries/CountriesManager.h"

namespace game {

class PlayerProfileInfoTab : public platform::Component {
public:
    platform::Ref<platform::Text> targetText;
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<CountryFlagView> flagView;

    void UpdateTab(const std::string& text);
    // The background only when one is given.
    void UpdateTab(const std::string& text, const platform::Sprite& icon, const platform::Sprite& background = {});
    void UpdateTabWithFlag(const std::string& text, const platform::Sprite& flag);
};

class PlayerProfileInfoView : public platform::Component {
public:
    platform::Ref<PlayerProfileInfoTab> loginStreakTab;
    platform::Ref<PlayerProfileInfoTab> countryTab;
    platform::Ref<PlayerProfileInfoTab> genderTab;
    platform::Ref<PlayerProfileInfoTab> dateOfIncorporationTab;
    platform::Ref<PlayerProfileInfoTab> uidTab;
    platform::Sprite loginStreakIconSprite;
    platform::Sprite loginStreakBackgroundSprite;
    std::int32_t highlightedStreakBorder = 1;
    platform::Ref<platform::GameObject> checkMark;
    platform::Ref<platform::Button> uidButton;
    platform::Sprite femaleIcon;
    platform::Sprite maleIcon;
    bool hideUID = true;
    std::string uidCache;

    void UpdateView(const UserProfile& profile);

protected:
    void Start() override;

private:
    void UpdateUid();
};

}  // namespace game
