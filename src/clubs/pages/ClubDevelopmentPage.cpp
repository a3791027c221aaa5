/*
 * Runs the club's development page: the treasury, the donation history, the donation fields and
 * the skills the club can upgrade. One details record is shared by all of it; loading creates it
 * and later answers change it in place, so the labels subscribed to it follow. A donation goes
 * from the input through a check and a confirming dialog to the server, an upgrade from the
 * skill's button through a cost check and a window. Both answers can bring new totals, which are
 * copied into the record before the skills' buttons are judged afresh. The templates at the end
 * build the page, its rows and the window.
 */
#include "clubs/pages/ClubDevelopmentPage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "clubs/ClubWidgets.h"
#include "foundation/DateTime.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "server/rest/RestClient.h"
#include "startup/common/Placeholders.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;

using clubui::SetActive;
using clubui::SetText;

namespace {

// Pads with zeros on the left: 7 at width 2 gives "07". A longer number is kept whole; without the
// max its negative count would turn into a huge size.
std::string Digits(int value, int width) {
    auto text = std::to_string(value);
    return std::string(static_cast<std::size_t>(std::max<int>(0, width - static_cast<int>(text.size()))), '0') + text;
}

// The value goes into rich text as it is. The callers pass numbers only; a text chosen by a player
// would have to be escaped first.
std::string Colon(const std::string& key, const std::string& value) {
    return I18n::Get(key) + ": <color=#2774ACFF>" + value + "</color>";
}

// False without a signed-in user or a club role, so the upgrade button stays hidden until the role
// is known.
bool MaySkillUpgrade() {
    const auto& user = GameData::User();
    return user && user->ClubMemberRole && user->ClubMemberRole->skillUpgrading;
}

// Part of translation keys and object names; an id without a name falls back to "MEMBERS".
std::string SkillName(SkillId id) { return std::string(EnumToName(id).value_or("MEMBERS")); }

}  // namespace

// Skill view.

std::pair<double, double> ClubSkill::DisplayValues(const ClubSkillModel& m) {
    // Turns the server's multipliers into the figures shown for this level and the next. MEMBERS
    // takes them times 10, so 2 shows 20. TIME_REWARDS shows what is left of a waiting time: 1.6
    // gives 100 / 1.6 = 62.5, rounded to 62. The default shows the gain in percent: 1.25 gives 25.
    // Level 1 and below have fixed starting figures in three of the cases, whatever the multiplier
    // says; the next level's figure is worked out from its multiplier in each case.
    const bool first = m.level <= 1;
    // 100 / multiplier, rounded halves to even; a multiplier of 0 or less gives the level 1 value.
    auto inverse = [](double multiplier) { return multiplier > 0 ? std::nearbyint(100 / multiplier) : 100.0; };
    switch (m.skillId) {
        case SkillId::MEMBERS:
            return {m.multiplier * 10, m.nextMultiplier * 10};
        case SkillId::TIME_REWARDS:
            return {first ? 100.0 : inverse(m.multiplier), inverse(m.nextMultiplier)};
        case SkillId::COINS_PURCHASES_REWARD:
            return {m.multiplier * 100, m.nextMultiplier * 100};
        case SkillId::WHEEL_OF_FORTUNE_INTERVAL:
            return {first ? 100.0 : m.multiplier * 100, m.nextMultiplier * 100};
        default:
            return {first ? 0.0 : m.multiplier * 100 - 100, m.nextMultiplier * 100 - 100};
    }
}

void ClubSkill::ConvertMultipliers(const ClubSkillModel& from) {
    // Reads from the model passed in, not from the stored copy, whose multipliers are display
    // figures after this call. Converting those again would scale twice: 1.25 becomes 25, and 25
    // would become 2400.
    const auto [current, next] = DisplayValues(from);
    _clubSkillModel->multiplier = current;
    _clubSkillModel->nextMultiplier = next;
}

void ClubSkill::UpdateSkill(const ClubSkillModel& model) {
    // The first call only stores the model, since CreateSkill runs Init right after it and Init
    // makes the segments and texts. Later calls come from an upgrade and refresh the parts that
    // already exist.
    if (!_clubSkillModel) {
        _clubSkillModel = model;
        ConvertMultipliers(model);
    } else {
        *_clubSkillModel = model;
        // Lights just the segment of the level reached: level 4 is index 3. The bounds test keeps
        // level 0, or a level beyond the segments made, from indexing outside the vector.
        if (model.level >= 1 && model.level <= static_cast<std::int32_t>(_segments.size()))
            _segments[static_cast<std::size_t>(model.level - 1)]->SetFilled(true);
        SetText(progressText, std::to_string(model.level) + "/" + std::to_string(model.maxLevel));
        ConvertMultipliers(model);
        if (_clubSkillData) SetupTextViews(*_clubSkillData);
    }
    // A cost of 0 hides its whole part, icon included, instead of showing a zero.
    SetActive(coinsCost, model.upgradeCoinsCost != 0);
    SetText(coinsCostText, EngineeringNotation::Convert(static_cast<double>(model.upgradeCoinsCost), 4));
    SetActive(tokensCost, model.upgradeTokensCost != 0);
    SetText(tokensCostText, EngineeringNotation::Convert(static_cast<double>(model.upgradeTokensCost), 4));
    SetActive(skillPointsCost, model.upgradeExpCost != 0);
    SetText(skillPointsCostText, std::to_string(model.upgradeExpCost));
    // At the end of the upgrades there is nothing left to buy or to announce, so the button, the
    // costs and the next level's text go. Nothing in this class shows the costs or that text
    // again.
    if (!model.upgradeable) {
        if (upgradeButton) upgradeButton->gameObject().SetActive(false);
        SetActive(costsContainer, false);
        if (nextLevelText) nextLevelText->gameObject().SetActive(false);
    }
}

void ClubSkill::Init(const ClubSkillData& data, std::function<void()> buttonAction) {
    _segments.clear();
    _clubSkillData = data;
    // UpdateSkill must have run before, because the model is read here without a test.
    const auto& model = *_clubSkillModel;
    // Ends the subscription of an earlier Init, so that one click cannot run two actions; it also
    // holds when the button is now hidden.
    _click.Dispose();
    if (upgradeButton) {
        const bool shown = MaySkillUpgrade() && model.upgradeable;
        upgradeButton->gameObject().SetActive(shown);
        if (shown)
            _click = upgradeButton->onClick().Subscribe([buttonAction](platform::Unit) {
                SoundController::PlayBaseButtonSound();
                if (buttonAction) buttonAction();
            });
    }
    // A level outside 1 to the highest lights no segment; a count the server could not mean makes none.
    const std::int32_t count = std::clamp(model.maxLevel, 0, 100);
    // Tested against the highest level as sent, not against the clamped count: with 250 levels,
    // 100 segments are made and level 120 lights all of them, while the text below still says
    // 120/250.
    const bool inRange = model.level >= 1 && model.level <= model.maxLevel;
    if (progressContainer && segmentTemplate)
        for (std::int32_t i = 0; i < count; ++i) {
            auto segment = segmentTemplate.Instantiate(progressContainer);
            if (!segment) continue;
            // Each segment is 34 wide and 40 from the next, which leaves gaps of 6: the first is
            // at -150, the fifth at -150 + 4 x 40 = 10.
            if (auto rect = segment->GetComponent<platform::RectTransform>())
                rect->SetAnchoredPosition({-150.0f + 40.0f * static_cast<float>(i), 0});
            segment->SetFilled(inRange && i < model.level);
            _segments.push_back(segment);
        }
    SetText(progressText, std::to_string(model.level) + "/" + std::to_string(model.maxLevel));
    SetupTextViews(data);
}

void ClubSkill::SetupTextViews(const ClubSkillData& data) {
    // A skill without a picture of its own keeps the one the view has.
    if (skillImage && !data.image.empty()) skillImage->SetSprite(data.image);
    SetText(nameText, I18n::Get(data.nameKey));
    SetText(descriptionText, I18n::Get(data.descriptionKey));
    if (!_clubSkillModel) return;
    // The keys are put together from the skill's name, such as SKILL_MEMBERS_CURRENT_LEVEL, so a
    // new skill needs both of its level texts in the translations. The figures filled in are the
    // converted ones.
    const auto name = SkillName(_clubSkillModel->skillId);
    SetText(currentLevelText, FormatPlaceholders(I18n::Get("SKILL_" + name + "_CURRENT_LEVEL"),
                                                 {platform::FormatNumber(_clubSkillModel->multiplier)}));
    SetText(nextLevelText, FormatPlaceholders(I18n::Get("SKILL_" + name + "_NEXT_LEVEL"),
                                              {platform::FormatNumber(_clubSkillModel->nextMultiplier)}));
}

void ClubSkill::SetButtonEnabled() {
    if (auto image = upgradeButton ? upgradeButton->GetComponent<Image>() : Ref<Image>()) image->SetSprite(enabledBackground);
}

void ClubSkill::SetButtonDisabled() {
    // Only the picture changes. The button still takes clicks, which is why Upgrade compares the
    // costs again.
    if (auto image = upgradeButton ? upgradeButton->GetComponent<Image>() : Ref<Image>()) image->SetSprite(disabledBackground);
}

void ClubSkill::ReloadTranslations() {
    // Before Init there is no data to take the keys from, and Init sets the texts itself.
    if (_clubSkillData) SetupTextViews(*_clubSkillData);
}

// History row.

std::string DepositHistoryRow::DeviceDateTime(std::int64_t utcMillis) {
    // The offset is asked for the entry's own moment, not for now. It comes in minutes, so 120
    // adds 7,200,000 milliseconds, and the shifted value is then split up as if it were UTC.
    const auto offset = static_cast<std::int64_t>(platform::Engine::Current().Service<platform::Device>().UtcOffsetMinutes(utcMillis));
    const auto d = DateTime::FromUnixMilliseconds(utcMillis + offset * 60000);
    const auto& culture = platform::CultureInfo::CurrentCulture();
    const auto time = Digits(d.hour, 2) + ":" + Digits(d.minute, 2);
    // The fifth of March begins "05.03." in Polish and "03/05/" in any other language; the hours
    // run to 24 in both.
    if (culture.TwoLetterISOLanguageName() == "pl")
        return Digits(d.day, 2) + "." + Digits(d.month, 2) + "." + Digits(d.year, 4) + " " + time;
    return Digits(d.month, 2) + "/" + Digits(d.day, 2) + "/" + Digits(d.year, 4) + " " + time;
}

void DepositHistoryRow::Init(const DonateHistoryEntry& entry) {
    _entry = entry;
    SetupTextViews(entry);
}

void DepositHistoryRow::SetupTextViews(const DonateHistoryEntry& entry) {
    // The name was chosen by a player, so it is escaped before it joins the title. Any type other
    // than COINS reads as tokens.
    SetText(titleText, platform::EscapeRichText(entry.username) + " " + I18n::Get("DONATED") + " " +
                           EngineeringNotation::Convert(static_cast<double>(entry.value)) + " " +
                           I18n::Get(entry.type == DonateType::COINS ? "COINS" : "TOKENS"));
    SetText(dateText, DeviceDateTime(entry.time));
}

// Upgrade window.

void UpgradeSkillWindow::Init(const ClubSkillModel& skill, std::function<void()> confirmButtonAction) {
    SetText(skillPointsText, I18n::Get("SKILL_POINTS") + ": " + std::to_string(skill.upgradeExpCost));
    SetText(tokensText, I18n::Get("TOKENS_2") + ": " + EngineeringNotation::Convert(static_cast<double>(skill.upgradeTokensCost), 4));
    SetText(coinsText, I18n::Get("COINS_2") + ": " + EngineeringNotation::Convert(static_cast<double>(skill.upgradeCoinsCost), 4));
    // A second Init on the same window must not leave the earlier skill's action on the confirm
    // button.
    _clicks.Clear();
    auto self = RefAs<UpgradeSkillWindow>();
    if (confirmButton)
        _clicks.Add(confirmButton->onClick().Subscribe([self, confirmButtonAction](platform::Unit) {
            // The action runs first and the window closes without waiting for the server; the
            // page's loading indicator and error dialog take over from here. The reference is
            // tested afterwards, as the action may have ended the window.
            if (confirmButtonAction) confirmButtonAction();
            if (self) self->CloseWindow();
        }));
    if (cancelButton)
        _clicks.Add(cancelButton->onClick().Subscribe([self](platform::Unit) {
            if (self) self->CloseWindow();
        }));
}

void UpgradeSkillWindow::OnDestroy() {
    // The clicks end before the base class takes the window down.
    _clicks.Dispose();
    BaseWindowScript::OnDestroy();
}

// Page.

std::optional<std::int64_t> ClubDevelopmentController::DonationAmount(const std::string& text, std::int64_t balance) {
    // The cast to unsigned char is needed: isspace is undefined for the negative values that bytes
    // of non-ASCII text can have.
    if (text.empty() || std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) return std::nullopt;
    // Separators are refused outright, so "1.5" does not become 1 and "1,000" is not guessed at.
    if (text.find_first_of(".,") != std::string::npos) return std::nullopt;
    std::int64_t amount = 0;
    const auto* end = text.data() + text.size();
    // Parsing has to use up the whole text. "12a" stops early, and " 12" or "+12" fails at once,
    // since from_chars skips no blanks and takes no plus sign.
    const auto [at, error] = std::from_chars(text.data(), end, amount);
    // Not a whole number, or one beyond 64 bits.
    if (error != std::errc() || at != end) return std::nullopt;
    // The whole balance may be given: with 500, an amount of 500 passes and 501 does not.
    if (amount <= 0 || amount > balance) return std::nullopt;
    return amount;
}

std::int64_t ClubDevelopmentController::ClubId() const {
    const auto& user = GameData::User();
    // 0 stands for no club; the service calls pass it on as it is.
    return user && user->profile && user->profile->club ? user->profile->club->id : 0;
}

void ClubDevelopmentController::Start() {
    // Has to come first: LoadDetails uses the service without testing it.
    _service.emplace(RestClient::Clubs());
    LoadDetails();
    ReloadTranslations();
    auto self = RefAs<ClubDevelopmentController>();
    if (donateCoinsButton)
        _subscriptions.Add(donateCoinsButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (self) self->TryToDonateCoins();
        }));
    if (donateTokensButton)
        _subscriptions.Add(donateTokensButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (self) self->TryToDonateTokens();
        }));
}

void ClubDevelopmentController::ReloadTranslations() {
    const auto& user = GameData::User();
    const std::int32_t level = user && user->profile && user->profile->club ? user->profile->club->level : 0;
    SetText(clubLevelText, Colon("CLUB_LEVEL", std::to_string(level)));
    // Left alone until the details have arrived; the subscription made in LoadDetails writes the
    // same line whenever the points change.
    if (_clubDetails) SetText(skillPointsText, Colon("SKILL_POINTS", std::to_string(_clubDetails->skillPoints.Value())));
}

void ClubDevelopmentController::SetLoading(bool on) { SetActive(loadingIndicator, on); }

std::function<void(std::exception_ptr)> ClubDevelopmentController::Failed() {
    // Shared by the page's three kinds of request. The handler holds a reference and tests it,
    // since the answer may come after the page has gone. Taking the indicator off here matters
    // because the success handlers, which do it otherwise, do not run on an error.
    return [self = RefAs<ClubDevelopmentController>()](std::exception_ptr error) {
        if (!self) return;
        DialogBuilder(I18n::Get("INFORMATION"), ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message)
            .Simple([] {}, "")
            .Show();
        self->SetLoading(false);
    };
}

void ClubDevelopmentController::LoadDetails() {
    SetLoading(true);
    auto self = RefAs<ClubDevelopmentController>();
    _subscriptions.Add(_service->GetClubDevelopmentDetails(ClubId())
                           .Subscribe(
                               [self](const ClubDevelopmentDetails& details) {
                                   if (!self) return;
                                   // A fresh record, filled before the labels subscribe to it. It
                                   // exists even when the answer carries no club details, so the
                                   // code below can rely on it.
                                   self->_clubDetails.emplace();
                                   if (details.clubDetails) self->CopyDetails(*details.clubDetails);
                                   auto& d = *self->_clubDetails;
                                   self->_subscriptions.Add(d.skillPoints.Subscribe([self](std::int32_t points) {
                                       if (self) SetText(self->skillPointsText, Colon("SKILL_POINTS", std::to_string(points)));
                                   }));
                                   self->_subscriptions.Add(d.coins.Subscribe([self](std::int64_t coins) {
                                       if (self) SetText(self->clubCoinsText, EngineeringNotation::Convert(static_cast<double>(coins), 4));
                                   }));
                                   self->_subscriptions.Add(d.tokens.Subscribe([self](std::int64_t tokens) {
                                       if (self) SetText(self->clubTokensText, EngineeringNotation::Convert(static_cast<double>(tokens), 4));
                                   }));
                                   for (const auto& entry : details.paymentHistory) self->AddHistoryRow(entry, false);
                                   // The skills come after the record, because UpdateSkillButton
                                   // does nothing without one and the buttons would keep their
                                   // first picture.
                                   for (const auto& skill : details.skills) self->CreateSkill(skill);
                                   self->SetLoading(false);
                               },
                               Failed()));
}

void ClubDevelopmentController::CopyDetails(const ClubDetails& from) {
    // Sets the values one by one instead of replacing the record, since the labels are subscribed
    // to these very properties. Precondition: the record exists; the callers create it or test for
    // it.
    auto& d = *_clubDetails;
    d.coins.SetValue(from.coins.Value());
    d.id = from.id;
    d.tokens.SetValue(from.tokens.Value());
    d.club = from.club;
    d.skillPoints.SetValue(from.skillPoints.Value());
}

void ClubDevelopmentController::AddHistoryRow(const DonateHistoryEntry& entry, bool first) {
    if (!historyContainer || !historyRowTemplate) return;
    auto row = historyRowTemplate.Instantiate(historyContainer);
    if (!row) return;
    // Rows of the loaded history are added at the end, in the order of the answer; a donation just
    // made goes to the top. The move comes before the layout, so that the rows are placed in their
    // final order.
    if (first) row->gameObject().SetAsFirstSibling();
    row->Init(entry);
    clubui::LayOutRows(historyContainer, historyRowHeight, historyScroll);
}

void ClubDevelopmentController::CreateSkill(const ClubSkillModel& model) {
    if (!skillsContainer || !skillTemplate) return;
    auto view = skillTemplate.Instantiate(skillsContainer);
    if (!view) return;
    view->gameObject().SetName("Skill_" + SkillName(model.skillId));
    if (view->upgradeButton) view->upgradeButton->gameObject().SetName("Upgrade_" + SkillName(model.skillId));
    // UpdateSkill before Init: it stores the model that Init reads.
    view->UpdateSkill(model);
    const auto* data = ClubAssets::Get().skills.GetSkillById(model.skillId);
    // A skill missing from the assets is still shown, with its level and costs but without a
    // picture or texts of its own.
    ClubSkillData shown;
    shown.id = model.skillId;
    auto self = RefAs<ClubDevelopmentController>();
    view->Init(data ? *data : shown, [self, view] {
        if (self && view) self->Upgrade(view);
    });
    UpdateSkillButton(*view, model);
    _clubSkills.push_back(view);
    clubui::LayOutRows(skillsContainer, skillRowHeight, skillsScroll);
}

void ClubDevelopmentController::UpdateSkillButton(ClubSkill& view, const ClubSkillModel& model) const {
    if (!_clubDetails) return;
    const auto& d = *_clubDetails;
    // Compares with the club's treasury, not the player's own balance, and all three costs must be
    // covered. Having exactly the cost is enough: 100 coins pay for an upgrade of 100.
    if (d.coins.Value() < model.upgradeCoinsCost || d.tokens.Value() < model.upgradeTokensCost ||
        d.skillPoints.Value() < model.upgradeExpCost)
        view.SetButtonDisabled();
    else
        view.SetButtonEnabled();
}

void ClubDevelopmentController::UpdateAllSkillsButtons() {
    // Without the right to upgrade the buttons are hidden, so their pictures do not matter.
    if (!MaySkillUpgrade()) return;
    for (const auto& view : _clubSkills)
        if (view) UpdateSkillButton(*view, view->GetSkillModel());
}

void ClubDevelopmentController::Upgrade(const Ref<ClubSkill>& view) {
    if (!_clubDetails) return;
    // A copy, so the figures shown in the window cannot change with the view while the player
    // decides.
    const auto model = view->GetSkillModel();
    const auto& d = *_clubDetails;
    // Needed although the button may look disabled, because it still reacts to clicks. The
    // treasury may also have shrunk since the button was last judged.
    if (d.coins.Value() < model.upgradeCoinsCost || d.tokens.Value() < model.upgradeTokensCost ||
        d.skillPoints.Value() < model.upgradeExpCost) {
        platform::Log::Info("Not enough coins, tokens or skill points");
        return;
    }
    auto self = RefAs<ClubDevelopmentController>();
    // Nothing is sent yet; the request goes out only from the window's confirm button. The skill's
    // id travels with the callback instead of being read from the view later.
    OpenUpgradeSkillWindow(model, [self, view, skill = model.skillId] {
        if (self) self->ConfirmedUpgrade(view, skill);
    });
}

void ClubDevelopmentController::ConfirmedUpgrade(const Ref<ClubSkill>& view, SkillId skill) {
    SetLoading(true);
    auto self = RefAs<ClubDevelopmentController>();
    _subscriptions.Add(_service->UpgradeSkill(ClubId(), skill)
                           .Subscribe(
                               [self, view](const UpgradeSkillResponse& answer) {
                                   if (!self) return;
                                   // The new totals go in first, so that the button below is
                                   // judged by what is left after the upgrade was paid.
                                   if (answer.clubDetails && self->_clubDetails) self->CopyDetails(*answer.clubDetails);
                                   if (view && answer.skill) {
                                       // Takes the answer's skill, whose costs are already those
                                       // of the next upgrade, and not the view's model, which is
                                       // replaced one line further down.
                                       self->UpdateSkillButton(*view, *answer.skill);
                                       view->UpdateSkill(*answer.skill);
                                   }
                                   if (auto& user = GameData::User(); user && user->profile && answer.club)
                                       user->UpdateUserClub(answer.club, true, false);
                                   // One upgrade drains the treasury for all the skills, so the
                                   // others may have become too dear.
                                   self->UpdateAllSkillsButtons();
                                   self->SetLoading(false);
                               },
                               Failed()));
}

void ClubDevelopmentController::TryToDonateCoins() { TryToDonate(true); }
void ClubDevelopmentController::TryToDonateTokens() { TryToDonate(false); }

void ClubDevelopmentController::TryToDonate(bool coins) {
    const auto& input = coins ? coinsInput : tokensInput;
    const auto& user = GameData::User();
    if (!input || !user || !user->profile) return;
    // Donations are paid from the player's own balance, unlike upgrades, which are paid by the
    // club.
    const std::int64_t balance = coins ? user->profile->coins.Value() : user->profile->tokens.Value();
    const auto amount = DonationAmount(input->text(), balance);
    // An amount that does not pass ends the attempt quietly: no dialog, no request, and the input
    // keeps its text.
    if (!amount) return;
    auto self = RefAs<ClubDevelopmentController>();
    const auto message = FormatPlaceholders(I18n::Get("SAFE_CONFIRMATION_MESSAGE"),
                                            {platform::FormatNumber(*amount, "#,##0"), I18n::Get(coins ? "COINS_3" : "TOKENS_3")});
    DialogBuilder(I18n::Get("INFORMATION"), message)
        .Alert(
            [self, coins, value = *amount] {
                if (self) self->Donate(coins, value);
            },
            [] {})
        .Show();
}

void ClubDevelopmentController::Donate(bool coins, std::int64_t amount) {
    SetLoading(true);
    auto self = RefAs<ClubDevelopmentController>();
    const ClubDonationRequest request{amount};
    auto call = coins ? _service->DonateCoins(ClubId(), request) : _service->DonateTokens(ClubId(), request);
    _subscriptions.Add(call.Subscribe(
        [self, coins, amount](const DonationResponse& answer) {
            if (!self) return;
            // Stays empty when the answer has no profile; the history row is added all the same,
            // only without a name.
            std::string nick;
            if (answer.userProfile) {
                if (auto& user = GameData::User()) user->UpdateUserProfile(*answer.userProfile, false);
                nick = answer.userProfile->nick.Value();
            }
            // The new row's time is the game's own clock, shown in the device's zone like the rest.
            self->AddHistoryRow({nick, coins ? DonateType::COINS : DonateType::TOKENS, AbsoluteTime::GetUTCTimeMillis(), amount},
                                true);
            // Cleared only after success, so a failed donation leaves the amount ready for another
            // try. Emptying it this way raises no change event.
            if (const auto& input = coins ? self->coinsInput : self->tokensInput) input->SetTextWithoutNotify("");
            if (answer.clubDetails && self->_clubDetails) self->CopyDetails(*answer.clubDetails);
            // After the copy above, since a larger treasury can bring skills within reach.
            self->UpdateAllSkillsButtons();
            self->SetLoading(false);
        },
        Failed()));
}

// Templates.

namespace {

// Returns the part as a whole, so that UpdateSkill can hide icon and amount together, and hands
// the amount's text back through the last parameter.
Ref<GameObject> CostPart(const Ref<GameObject>& parent, const std::string& name, const platform::Sprite& icon, float x,
                         Ref<Text>& text) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, {130, 40}, {x, 0});
    auto picture = GameObject::Create("Icon", o);
    ui::Centred(picture, {34, 34}, {-45, 0});
    picture->AddComponent<Image>()->SetSprite(icon);
    text = ui::Label("Amount", o, {90, 40}, {20, 0});
    return o;
}

Template<ClubSkill> SkillTemplate() {
    return Template<ClubSkill>::Of<ClubSkill>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Skill", parent);
        auto rect = o->AddComponent<platform::RectTransform>();
        // Anchor and pivot at the top centre let rows be placed downwards from the top edge of the
        // list. The row is 140 high against the page's row height of 150, which leaves 10 between
        // rows; the history rows do the same with 46 and 50.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({800, 140});
        o->AddComponent<Image>()->SetColor({0, 0, 0, 0.3f});
        auto view = o->AddComponent<ClubSkill>();
        auto picture = GameObject::Create("SkillImage", o);
        ui::Centred(picture, {110, 110}, {-330, 0});
        view->skillImage = picture->AddComponent<Image>();
        view->nameText = ui::Label("SkillName", o, {380, 40}, {-60, 45});
        view->descriptionText = ui::Label("SkillDescription", o, {380, 40}, {-60, 5});
        view->currentLevelText = ui::Label("CurrentLevel", o, {380, 40}, {-60, -40});
        view->nextLevelText = ui::Label("NextLevel", o, {260, 40}, {270, -40});
        auto progress = GameObject::Create("Progress", o);
        ui::Centred(progress, {360, 30}, {230, 45});
        view->progressContainer = progress;
        view->segmentTemplate = Template<SkillProgressBar>::Of<SkillProgressBar>([](const Ref<GameObject>& bar) {
            auto segment = GameObject::Create("Segment", bar);
            ui::Centred(segment, {34, 20});
            segment->AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.2f, 1});
            auto fill = GameObject::Create("Fill", segment);
            ui::Stretch(fill);
            fill->AddComponent<Image>()->SetColor({0.15f, 0.45f, 0.67f, 1});
            // A segment begins unlit, with only its dark base showing, until Init or UpdateSkill
            // fills it.
            fill->SetActive(false);
            auto view = segment->AddComponent<SkillProgressBar>();
            view->fill = fill;
            return view;
        });
        view->progressText = ui::Label("ProgressText", o, {100, 40}, {360, 45});
        auto costs = GameObject::Create("Costs", o);
        ui::Centred(costs, {400, 40}, {130, 0});
        view->costsContainer = costs;
        view->coinsCost = CostPart(costs, "CoinsCost", "coin", -130, view->coinsCostText);
        view->tokensCost = CostPart(costs, "TokensCost", "token", 0, view->tokensCostText);
        view->skillPointsCost = CostPart(costs, "SkillPointsCost", "club_skill_point", 130, view->skillPointsCostText);
        // This name is provisional: CreateSkill renames the row and its button after the skill, to
        // "Upgrade_MEMBERS" for instance, so that each can be found.
        view->upgradeButton = ui::MakeButton("UpgradeButton", o, {150, 60}, {320, 0}, ui::Key("UPGRADE"));
        return view;
    });
}

Template<DepositHistoryRow> HistoryRowTemplate() {
    return Template<DepositHistoryRow>::Of<DepositHistoryRow>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("DonationRow", parent);
        auto rect = o->AddComponent<platform::RectTransform>();
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({620, 46});
        auto row = o->AddComponent<DepositHistoryRow>();
        row->dateText = ui::Label("Date", o, {200, 46}, {-200, 0});
        row->titleText = ui::Label("Title", o, {400, 46}, {100, 0});
        return row;
    });
}

}  // namespace

Ref<UpgradeSkillWindow> OpenUpgradeSkillWindow(const ClubSkillModel& skill, std::function<void()> confirmButtonAction) {
    // Tested before the instance is used. Callers have to expect an empty reference: here, and
    // below when no window opens or it is of another type.
    if (!WindowsSpawner::instanceExists()) {
        platform::Log::Warning("The skill upgrade window needs a windows spawner");
        return {};
    }
    auto opened = WindowsSpawner::instance()->UpgradeSkillWindow();
    auto window = opened ? opened->RefAs<UpgradeSkillWindow>() : Ref<UpgradeSkillWindow>();
    if (window) window->Init(skill, std::move(confirmButtonAction));
    return window;
}

Template<UpgradeSkillWindow> UpgradeSkillWindowTemplate() {
    return Template<UpgradeSkillWindow>::Of<UpgradeSkillWindow>([](const Ref<GameObject>& parent) {
        auto [root, panel, window] = clubui::MakeWindowFrame<UpgradeSkillWindow>("UpgradeSkillWindow", parent, {800, 560});
        ui::Label("Title", panel, {700, 70}, {0, 210}, ui::Key("UPGRADE_SKILL"));
        window->skillPointsText = ui::Label("SkillPoints", panel, {700, 60}, {0, 110});
        window->tokensText = ui::Label("Tokens", panel, {700, 60}, {0, 40});
        window->coinsText = ui::Label("Coins", panel, {700, 60}, {0, -30});
        window->confirmButton = ui::MakeButton("ConfirmUpgradeButton", panel, {280, 90}, {-170, -190}, ui::Key("UPGRADE"));
        window->cancelButton = ui::MakeButton("CancelUpgradeButton", panel, {280, 90}, {170, -190}, ui::Key("CANCEL"));
        // Last, when the texts and both buttons are in place.
        root->SetActive(true);
        return window;
    });
}

Template<ClubsPage> ClubDevelopmentPageTemplate() {
    return Template<ClubsPage>::Of<ClubDevelopmentController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("DevelopmentPage", parent);
        ui::Stretch(o);
        // Inactive until the end, because Start subscribes only to the donate buttons it finds;
        // one set after Start would never react.
        o->SetActive(false);
        auto page = o->AddComponent<ClubDevelopmentController>();
        page->clubLevelText = ui::Label("ClubLevelLine", o, {600, 50}, {-420, 340});
        page->skillPointsText = ui::Label("SkillPointsLine", o, {600, 50}, {-420, 290});
        ui::Label("TreasuryCoinsLabel", o, {250, 50}, {-580, 220}, ui::Key("COINS"));
        page->clubCoinsText = ui::Label("TreasuryCoins", o, {200, 50}, {-360, 220});
        auto coins = GameObject::Create("CoinsInput", o);
        ui::Centred(coins, {330, 60}, {-540, 160});
        coins->AddComponent<Image>();
        page->coinsInput = coins->AddComponent<platform::InputField>();
        page->donateCoinsButton = ui::MakeButton("DonateCoinsButton", o, {220, 60}, {-250, 160}, ui::Key("DONATE"));
        ui::Label("TreasuryTokensLabel", o, {250, 50}, {-580, 90}, ui::Key("TOKENS"));
        page->clubTokensText = ui::Label("TreasuryTokens", o, {200, 50}, {-360, 90});
        auto tokens = GameObject::Create("TokensInput", o);
        ui::Centred(tokens, {330, 60}, {-540, 30});
        tokens->AddComponent<Image>();
        page->tokensInput = tokens->AddComponent<platform::InputField>();
        page->donateTokensButton = ui::MakeButton("DonateTokensButton", o, {220, 60}, {-250, 30}, ui::Key("DONATE"));
        ui::Label("HistoryLabel", o, {640, 50}, {-420, -40}, ui::Key("DONATIONS_HISTORY"));
        page->historyScroll = clubui::ScrollView<platform::ScrollRect>("HistoryScroll", o, {640, 300}, {-420, -220});
        // Rows go into the scroll view's content, not the view itself, so they move when it is
        // scrolled.
        page->historyContainer = page->historyScroll->content()->gameObject().ref();
        page->historyRowTemplate = HistoryRowTemplate();
        page->historyRowHeight = 50;
        page->skillsScroll = clubui::ScrollView<platform::ScrollRect>("SkillsScroll", o, {820, 720}, {330, 0});
        page->skillsContainer = page->skillsScroll->content()->gameObject().ref();
        page->skillTemplate = SkillTemplate();
        page->skillRowHeight = 150;
        auto busy = GameObject::Create("DevelopmentLoading", o);
        ui::Centred(busy, {120, 120});
        busy->AddComponent<Image>()->SetSprite("loading_spinner");
        busy->SetActive(false);
        page->loadingIndicator = busy;
        o->SetActive(true);
        return page;
    });
}

}  // namespace game
