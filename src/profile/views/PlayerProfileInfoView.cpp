/*
 * Fills the detail tabs from a profile. UpdateView sets the streak, country, gender and
 * registration date, and caches the UID for UpdateUid, which draws it masked or plain. Start wires
 * the UID button once; each tap flips the mask and redraws from the cache, without needing the
 * profile again.
 */
#include "profile/views/PlayerProfileInfoView.h"

#include <algorithm>

#include "foundation/DateTime.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"

namespace game {

namespace {

// Pads with leading zeros: 7 at width 2 gives "07". Text already wider than the width is kept
// whole, as the max stops the padding count from going negative before the cast to an unsigned
// size.
std::string Digits(int value, int width) {
    auto text = std::to_string(value);
    return std::string(static_cast<std::size_t>(std::max<int>(0, width - static_cast<int>(text.size()))), '0') + text;
}

// The current culture's short date of a UTC date: month first in the United States and the
// invariant culture, day first with dots in central Europe, day first with slashes elsewhere.
std::string ShortDate(const DateTime& d) {
    const auto& culture = platform::CultureInfo::CurrentCulture();
    const auto& name = culture.Name();
    const auto& language = culture.TwoLetterISOLanguageName();
    // For 5 March 2024 the branches give, in order, "03/05/2024", "3/5/2024", "05.03.2024" and
    // "05/03/2024". The second matches the whole culture name, so "en-GB" falls through to the
    // last.
    if (name.empty()) return Digits(d.month, 2) + "/" + Digits(d.day, 2) + "/" + Digits(d.year, 4);
    if (name == "en" || name == "en-US") return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + Digits(d.year, 4);
    if (language == "pl" || language == "de" || language == "ru" || language == "cs")
        return Digits(d.day, 2) + "." + Digits(d.month, 2) + "." + Digits(d.year, 4);
    return Digits(d.day, 2) + "/" + Digits(d.month, 2) + "/" + Digits(d.year, 4);
}

}  // namespace

void PlayerProfileInfoTab::UpdateTab(const std::string& text) {
    if (targetText) targetText->SetText(text);
}

void PlayerProfileInfoTab::UpdateTab(const std::string& text, const platform::Sprite& icon, const platform::Sprite& background) {
    UpdateTab(text);
    if (iconImage) iconImage->SetSprite(icon);
    if (backgroundImage && !background.empty()) backgroundImage->SetSprite(background);
}

void PlayerProfileInfoTab::UpdateTabWithFlag(const std::string& text, const platform::Sprite& flag) {
    UpdateTab(text);
    if (flagView) flagView->SetFlag(flag);
}

void PlayerProfileInfoView::Start() {
    if (!uidButton) return;
    // The handler holds a bare this, so the subscription is tied to the component with AddTo and
    // must not outlive it.
    uidButton->onClick()
        .Subscribe([this](platform::Unit) {
            hideUID = !hideUID;
            UpdateUid();
        })
        .AddTo(*this);
}

void PlayerProfileInfoView::UpdateView(const UserProfile& profile) {
    if (loginStreakTab) {
        // The comparison is strict: with the default border of 1, a streak of 2 is highlighted and
        // a streak of 1 is not.
        if (profile.daysInRow > highlightedStreakBorder)
            loginStreakTab->UpdateTab(std::to_string(profile.daysInRow), loginStreakIconSprite, loginStreakBackgroundSprite);
        else
            loginStreakTab->UpdateTab(std::to_string(profile.daysInRow));
    }
    if (countryTab) {
        // The flag lookup runs only for a code of two characters, so an empty code never reaches
        // it.
        const bool shown = profile.countryCode.size() == 2;
        countryTab->gameObject().SetActive(shown);
        if (shown) {
            const auto country = CountriesManager::GetCountry(profile.countryCode);
            countryTab->UpdateTabWithFlag(country.DisplayName, country.Flag);
        }
    }
    if (genderTab) {
        // Three states: none hides the tab, true is male and false is female.
        genderTab->gameObject().SetActive(profile.gender.has_value());
        if (profile.gender)
            genderTab->UpdateTab(I18n::Get(*profile.gender ? "MALE" : "FEMALE"), *profile.gender ? maleIcon : femaleIcon);
    }
    if (dateOfIncorporationTab) dateOfIncorporationTab->UpdateTab(ShortDate(DateTime::FromUnixMilliseconds(profile.registrationDate)));
    // The cache must be set before UpdateUid, which reads the UID from there.
    uidCache = profile.uid;
    UpdateUid();
}

void PlayerProfileInfoView::UpdateUid() {
    // The mask has a fixed length, so it does not reveal how long the UID is. The check mark is on
    // while the UID is masked.
    if (uidTab) uidTab->UpdateTab(hideUID ? "******" : uidCache);
    if (checkMark) checkMark->SetActive(hideUID);
}

}  // namespace game
