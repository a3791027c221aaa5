/*
 * Turns the time since a player's last login into a coloured diode and a text. UpdateView hides
 * both without a login time, otherwise passes the elapsed time to UpdateActivity, which picks the
 * band and the wording. SetDiode then finds the sprite and text colours for that band in the
 * diodes list.
 */
#include "profile/views/PlayerProfileActivityIndicatorView.h"

#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "startup/common/Placeholders.h"

namespace game {

namespace {
std::string Activity(std::int64_t count, const char* unitKey) {
    return FormatPlaceholders(I18n::Get("ACTIVITY_DIODE"), {std::to_string(count), I18n::Get(unitKey)});
}
bool Paucal(std::int64_t n) { return n % 10 >= 2 && n % 10 <= 4; }
}  // namespace

void PlayerProfileActivityIndicatorView::UpdateView(std::optional<std::int64_t> lastLogin, std::optional<bool> gender) {
    const bool known = lastLogin.has_value();
    if (diodeImage) diodeImage->gameObject().SetActive(known);
    if (lastActiveText) lastActiveText->gameObject().SetActive(known);
    if (!known) return;
    // A login ahead of the clock gives a negative value here; it fails every comparison in
    // UpdateActivity and lands in the "recently" branch.
    UpdateActivity(AbsoluteTime::GetUTCTimeMillis() - *lastLogin, gender);
}

void PlayerProfileActivityIndicatorView::UpdateActivity(std::int64_t elapsedMillis, std::optional<bool> gender) {
    // Whole days truncated, then the hours and minutes components, as a time span gives them.
    const std::int64_t days = elapsedMillis / 86'400'000;
    // The remainder drops whole days: 90,000,000 ms is 25 hours, so days is 1 and hours is 1, and
    // the orange branch shows one day.
    const std::int64_t hours = elapsedMillis / 3'600'000 % 24;
    const std::int64_t minutes = elapsedMillis / 60'000 % 60;
    if (days >= RedDiodeDaysBorder) {
        SetDiode(DiodeTimeSpan::RED_MORE_THEN_7_DAYS,
                 FormatPlaceholders(I18n::Get("ACTIVE_LONG_AGO"), {std::to_string(RedDiodeDaysBorder)}));
    } else if (days >= OrangeDiodeDaysBorder) {
        SetDiode(DiodeTimeSpan::ORANGE_7_DAYS, Activity(days, days == 1 ? "DAY" : "DAYS"));
    } else if (days == 0 && hours >= 1) {
        SetDiode(DiodeTimeSpan::GREEN_HOURS,
                 Activity(hours, hours == 1 ? "HOURS_SINGULAR" : (Paucal(hours) ? "HOURS_PLURAL" : "HOURS_PLURAL_2")));
    } else if (days == 0 && hours == 0 && minutes >= WhileAgoTextMinutesBorder) {
        SetDiode(DiodeTimeSpan::GREEN_HOURS, Activity(minutes, Paucal(minutes) ? "MINUTES_PLURAL" : "MINUTES_PLURAL_2"));
    } else {
        // An unknown gender takes the male text, since an empty optional does not equal false.
        SetDiode(DiodeTimeSpan::GREEN_HOURS,
                 I18n::Get(gender == false ? "FEMALE_ACTIVE_RECENTLY" : "MALE_ACTIVE_RECENTLY"));
    }
}

void PlayerProfileActivityIndicatorView::SetDiode(DiodeTimeSpan kind, const std::string& text) {
    const ActivityDiode* diode = nullptr;
    // The first entry for the band wins. With no entry the diode gets an empty sprite and the text
    // loses its gradient preset, so nothing stays from an earlier band.
    for (const auto& d : diodes)
        if (d.timeSpan == kind) {
            diode = &d;
            break;
        }
    if (diodeImage) diodeImage->SetSprite(diode ? diode->diodeSprite : platform::Sprite{});
    if (!lastActiveText) return;
    lastActiveText->SetText(text);
    lastActiveText->SetColorGradientPreset(diode ? std::optional(diode->textColor) : std::nullopt);
}

}  // namespace game
