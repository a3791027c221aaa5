// The edit-profile window's first page: the nickname field with its wrong-input message, the country
// (the hidden country, without a code, when the profile names none or no two-letter code) with the
// country choice window, and the three gender buttons (hidden, female, male), the selected one drawn in
// the selected colours. Choices stay here until the window saves; Save gives none while the nickname
// breaks the rule. A scene component; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Text.h"
#include "server/rest/UserWs.h"
#include "ui/buttons/KvButton.h"
#include "ui/countries/CountriesManager.h"
#include "ui/widgets/tabs/TabMenu.h"

namespace game {

// Orders texts as a reader of Latin scripts expects: letters with diacritics beside their base
// letter, case ignored, the exact text breaking ties.
bool CultureTextLess(const std::string& a, const std::string& b);

class EditProfileMainPage : public TabMenuItemPage {
public:
    platform::Ref<platform::InputField> nicknameInputField;
    platform::Ref<platform::GameObject> wrongInputMessageContainer;
    platform::Ref<KvButton> editCountryButton;
    platform::Ref<platform::Text> currentCountryNameText;
    platform::Ref<CountryFlagView> countryFlag;
    platform::Sprite hiddenCountryTexture;
    platform::Ref<KvButton> hiddenGenderButton;
    platform::Ref<KvButton> femaleGenderButton;
    platform::Ref<KvButton> maleGenderButton;
    platform::Color selectedGenderTopColor = platform::Color::white();
    platform::Color selectedGenderBotColor = platform::Color::white();
    std::int32_t nicknameSignsLimit = 24;

    // Once: takes the buttons' gradients, binds them, and shows the signed-in player's values.
    void InitializePage();
    // None when the nickname breaks the rule; else nickname, country and gender, no skin part.
    std::optional<UserProfileUpdateRequest> Save() const;
    // The gender chosen: at once with the profile's when the page initialises, then at each change.
    platform::Observable<std::optional<bool>> OnGenderSwitched() const { return _onGenderSwitched.AsObservable(); }

    bool ValidateSettings() const;
    void ShowWrongInputMessage(const std::string& text);
    void SetCountry(const CountriesManager::Country& country);
    void SwitchButton(std::optional<bool> gender, bool onInit);
    // The country window with the hidden country first and the others by translated name.
    void OnEditCountryWindowClicked();
    std::vector<CountriesManager::Country> CountryChoices() const;

    const std::optional<std::string>& SelectedCountryCode() const { return _lastSelectedCountryIsoCode; }
    std::optional<bool> ActiveGender() const { return _activeGender; }

protected:
    void Awake() override;

private:
    void SetCurrentValues();

    std::optional<std::string> _lastSelectedCountryIsoCode;
    std::optional<bool> _activeGender;
    platform::Subject<std::optional<bool>> _onGenderSwitched;
    platform::Ref<platform::UiGradient> _femaleButtonGradient;
    platform::Ref<platform::UiGradient> _maleButtonGradient;
    platform::Ref<platform::UiGradient> _hiddenButtonGradient;
    bool _pageInitialized = false;
    CountriesManager::Country _hiddenCountry;
};

}  // namespace game
