/*
 * Holds the player's unsaved nickname, country and gender and packs them into an update request.
 * InitializePage must run first: it prepares the hidden country and the button gradients, then
 * loads the profile's values through the same SetCountry and SwitchButton that later choices use.
 * The country window receives a sorted list and reports back into SetCountry. Save reads the
 * resulting state and changes nothing.
 */
#include "profile/edit/EditProfileMainPage.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "foundation/i18n/I18n.h"
#include "platform/rx/Unit.h"
#include "profile/edit/EditCountryWindow.h"
#include "profile/edit/PlayerProfileDataSource.h"
#include "profile/skins/EditProfilePage.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

// The next code point of UTF-8 text; a broken byte reads as itself.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    // Needs i below the text's size and moves it on by at least one, which is what ends the loop
    // in Folded.
    const auto c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    // Each continuation byte adds six bits: for C3 89 the lead gives 3, and 3 * 64 + 9 is 0xC9. A
    // sequence cut short yields the bits gathered so far and leaves the next byte for the
    // following call.
    for (; extra > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --extra)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// The base letter of a Latin letter with a diacritic, lower case; other code points lower-cased
// when ASCII and kept otherwise.
char32_t BaseLetter(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp - 'A' + 'a';
    if (cp < 0xC0) return cp;
    static const struct {
        char32_t from, to;
        char base;
    } ranges[] = {{0xC0, 0xC5, 'a'}, {0xC7, 0xC7, 'c'}, {0xC8, 0xCB, 'e'}, {0xCC, 0xCF, 'i'}, {0xD1, 0xD1, 'n'},
                  {0xD2, 0xD6, 'o'}, {0xD8, 0xD8, 'o'}, {0xD9, 0xDC, 'u'}, {0xDD, 0xDD, 'y'}, {0xE0, 0xE5, 'a'},
                  {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'},
                  {0xF8, 0xF8, 'o'}, {0xF9, 0xFC, 'u'}, {0xFD, 0xFF, 'y'}, {0x100, 0x105, 'a'}, {0x106, 0x10D, 'c'},
                  {0x10E, 0x111, 'd'}, {0x112, 0x11B, 'e'}, {0x11C, 0x123, 'g'}, {0x124, 0x127, 'h'},
                  {0x128, 0x131, 'i'}, {0x134, 0x135, 'j'}, {0x136, 0x137, 'k'}, {0x139, 0x142, 'l'},
                  {0x143, 0x148, 'n'}, {0x14C, 0x151, 'o'}, {0x154, 0x159, 'r'}, {0x15A, 0x161, 's'},
                  {0x162, 0x167, 't'}, {0x168, 0x173, 'u'}, {0x174, 0x175, 'w'}, {0x176, 0x178, 'y'},
                  {0x179, 0x17E, 'z'}};
    // Upper and lower case forms map to one letter: 0xC9 and 0xE9 both give 'e'. Code points
    // between the ranges, such as 0xD7, are kept.
    for (const auto& r : ranges)
        if (cp >= r.from && cp <= r.to) return static_cast<char32_t>(r.base);
    return cp;
}

std::u32string Folded(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) out.push_back(BaseLetter(NextCodePoint(s, i)));
    return out;
}

}  // namespace

bool CultureTextLess(const std::string& a, const std::string& b) {
    // The folded texts are compared first, so "Åland" (as "aland") comes before "Albania". The raw
    // text as second key leaves only identical texts equal, which keeps the order strict.
    return std::forward_as_tuple(Folded(a), a) < std::forward_as_tuple(Folded(b), b);
}

void EditProfileMainPage::Awake() {
    auto self = RefAs<EditProfileMainPage>();
    if (editCountryButton)
        editCountryButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->OnEditCountryWindowClicked();
            })
            .AddTo(*this);
    // Tied to the page: the listener goes with it.
    if (nicknameInputField)
        nicknameInputField->onValueChanged()
            .Subscribe([self](const std::string& text) {
                if (self) self->ShowWrongInputMessage(text);
            })
            .AddTo(*this);
}

bool EditProfileMainPage::ValidateSettings() const {
    const std::string text = nicknameInputField ? nicknameInputField->text() : std::string();
    // A negative limit becomes 0 here; cast directly to an unsigned size it would turn into a huge
    // one.
    return PlayerProfileDataSource::ValidateNicknameInput(
        text, static_cast<std::size_t>(std::max<std::int32_t>(0, nicknameSignsLimit)));
}

// The argument is not read: the rule is checked on the field's own text, the same text Save
// checks.
void EditProfileMainPage::ShowWrongInputMessage(const std::string&) {
    if (wrongInputMessageContainer) wrongInputMessageContainer->SetActive(!ValidateSettings());
}

void EditProfileMainPage::InitializePage() {
    // A second run would subscribe the gender buttons again and reset the player's unsaved
    // choices.
    if (_pageInitialized) return;
    _pageInitialized = true;
    // Must be set before SetCurrentValues, which falls back to it; CountryChoices puts it first in
    // the list.
    _hiddenCountry = CountriesManager::Country{"", I18n::Get("COUNTRY_HIDDEN"), hiddenCountryTexture};
    auto gradientOf = [](const platform::Ref<KvButton>& button) {
        return button ? button->gameObject().GetComponent<platform::UiGradient>() : platform::Ref<platform::UiGradient>();
    };
    _hiddenButtonGradient = gradientOf(hiddenGenderButton);
    _femaleButtonGradient = gradientOf(femaleGenderButton);
    _maleButtonGradient = gradientOf(maleGenderButton);
    auto self = RefAs<EditProfileMainPage>();
    auto bind = [&](const platform::Ref<KvButton>& button, std::optional<bool> gender) {
        if (!button) return;
        button->onClick()
            .Subscribe([self, gender](platform::Unit) {
                if (self) self->SwitchButton(gender, false);
            })
            .AddTo(*this);
    };
    bind(hiddenGenderButton, std::nullopt);
    bind(femaleGenderButton, false);
    bind(maleGenderButton, true);
    SetCurrentValues();
}

void EditProfileMainPage::SetCurrentValues() {
    const auto* profile = CurrentEditedProfile();
    if (nicknameInputField) nicknameInputField->SetText(profile ? profile->nick.Value() : std::string());
    // Called directly, so the message is right at once without relying on SetText to raise
    // onValueChanged.
    ShowWrongInputMessage(nicknameInputField ? nicknameInputField->text() : std::string());
    const std::string code = profile ? profile->countryCode : std::string();
    SetCountry(code.size() == 2 ? CountriesManager::GetCountry(code) : _hiddenCountry);
    // The flag forces the switch: an unset gender equals the initial _activeGender and would
    // otherwise return early, leaving no button coloured and nothing published.
    SwitchButton(profile ? profile->gender : std::nullopt, true);
}

void EditProfileMainPage::SetCountry(const CountriesManager::Country& country) {
    if (countryFlag) {
        countryFlag->SetFlag(country.Flag);
        countryFlag->SetOverlayActive(!country.IsoCode.empty());
    }
    if (currentCountryNameText) currentCountryNameText->SetText(country.DisplayName);
    _lastSelectedCountryIsoCode =
        country.IsoCode.empty() ? std::nullopt : std::optional<std::string>(country.IsoCode);
}

void EditProfileMainPage::SwitchButton(std::optional<bool> gender, bool onInit) {
    // A repeated tap must stop here. The button already wears the selected colours, and going on
    // would copy them to the other two. For the same reason onInit is meant for the first call,
    // while no button is coloured yet.
    if (gender == _activeGender && !onInit) return;
    _activeGender = gender;
    const auto selected = !gender ? _hiddenButtonGradient : *gender ? _maleButtonGradient : _femaleButtonGradient;
    if (selected) {
        // The newly chosen button still has the normal colours, so they are copied to the others
        // before it is recoloured. This resets the former choice without storing the normal
        // colours anywhere, and relies on the three buttons starting out alike.
        for (const auto& other : {_hiddenButtonGradient, _femaleButtonGradient, _maleButtonGradient})
            if (other && !(other == selected)) {
                other->color1 = selected->color1;
                other->color2 = selected->color2;
            }
        selected->color1 = selectedGenderTopColor;
        selected->color2 = selectedGenderBotColor;
    }
    _onGenderSwitched.OnNext(_activeGender);
}

std::vector<CountriesManager::Country> EditProfileMainPage::CountryChoices() const {
    auto countries = CountriesManager::GetCountries();
    std::stable_sort(countries.begin(), countries.end(), [](const auto& a, const auto& b) {
        return CultureTextLess(a.DisplayName, b.DisplayName);
    });
    // Inserted after the sort, so the hidden country stays first whatever its translated name is.
    countries.insert(countries.begin(), _hiddenCountry);
    return countries;
}

void EditProfileMainPage::OnEditCountryWindowClicked() {
    if (!WindowsSpawner::instanceExists()) return;
    auto opened = WindowsSpawner::instance()->EditCountry();
    auto window = opened ? opened->RefAs<EditCountryWindow>() : platform::Ref<EditCountryWindow>();
    if (!window) return;
    // The page's current choice is passed, not the profile's, so reopening the window shows a
    // country picked but not yet saved.
    window->Initialize(CountryChoices(), _lastSelectedCountryIsoCode);
    auto self = RefAs<EditProfileMainPage>();
    window->OnCountrySelected()
        .Subscribe([self](const CountriesManager::Country& country) {
            if (self) self->SetCountry(country);
        })
        .AddTo(*this);
}

std::optional<UserProfileUpdateRequest> EditProfileMainPage::Save() const {
    if (!ValidateSettings()) return std::nullopt;
    UserProfileUpdateRequest request;
    request.nickname = nicknameInputField ? nicknameInputField->text() : std::string();
    // Both optionals may be empty in a valid request: no country code means the hidden country, no
    // gender means the hidden one.
    request.countryCode = _lastSelectedCountryIsoCode;
    request.gender = _activeGender;
    return request;
}

}  // namespace game
