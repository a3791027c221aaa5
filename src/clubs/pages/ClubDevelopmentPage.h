// The club development page: the club's treasury (coins, tokens, skill points), donations of coins
// or tokens from the player's own balance after a confirmation, the donation history, and the club's
// skills with their levels, bonuses and upgrade costs; a member whose role carries the skill-
// upgrading right upgrades a skill through a confirmation window. Every amount comes from the
// server; an amount that is not a whole number above 0 within the player's balance is ignored, and
// an upgrade the treasury cannot pay never reaches the server. Bonus values never divide by zero and
// a level outside the skill's range lights no segment. Donor names are escaped before they enter rich
// text; history times show in the device's zone. Scene components; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clubs/assets/ClubAssets.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "clubs/services/ClubServices.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

// One segment of a skill's level bar: only its fill shows or hides.
class SkillProgressBar : public platform::Component {
public:
    platform::Ref<platform::GameObject> fill;
    void SetFilled(bool on) {
        if (fill) fill->SetActive(on);
    }
    bool Filled() const { return fill && fill->activeSelf(); }
};

class ClubSkill : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<platform::Image> skillImage;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> currentLevelText;
    platform::Ref<platform::Text> nextLevelText;
    platform::Ref<platform::GameObject> progressContainer;
    platform::Template<SkillProgressBar> segmentTemplate;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Button> upgradeButton;
    platform::Sprite enabledBackground = "button_green";
    platform::Sprite disabledBackground = "button_grey";
    platform::Ref<platform::GameObject> costsContainer;
    platform::Ref<platform::GameObject> coinsCost;
    platform::Ref<platform::Text> coinsCostText;
    platform::Ref<platform::GameObject> tokensCost;
    platform::Ref<platform::Text> tokensCostText;
    platform::Ref<platform::GameObject> skillPointsCost;
    platform::Ref<platform::Text> skillPointsCostText;

    // The display values of a skill's bonus at its level and at the next: (current, next).
    static std::pair<double, double> DisplayValues(const ClubSkillModel& model);

    void UpdateSkill(const ClubSkillModel& model);
    void Init(const ClubSkillData& data, std::function<void()> buttonAction);
    void SetButtonEnabled();
    void SetButtonDisabled();
    // The held model, its two multipliers holding display values.
    const ClubSkillModel& GetSkillModel() const { return *_clubSkillModel; }
    void ReloadTranslations() override;
    const std::vector<platform::Ref<SkillProgressBar>>& Segments() const { return _segments; }

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    void SetupTextViews(const ClubSkillData& data);
    void ConvertMultipliers(const ClubSkillModel& from);

    std::optional<ClubSkillData> _clubSkillData;
    std::optional<ClubSkillModel> _clubSkillModel;
    std::vector<platform::Ref<SkillProgressBar>> _segments;
    platform::Disposable _click;
};

class DepositHistoryRow : public platform::Component, public ITranslationsReloader {
public:
    platform::Ref<platform::Text> dateText;
    platform::Ref<platform::Text> titleText;

    void Init(const DonateHistoryEntry& entry);
    void SetupTextViews(const DonateHistoryEntry& entry);
    void ReloadTranslations() override { SetupTextViews(_entry); }

    // A time as the device's wall clock shows it, in the culture's date and 24-hour time.
    static std::string DeviceDateTime(std::int64_t utcMillis);

private:
    DonateHistoryEntry _entry;
};

class UpgradeSkillWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Text> skillPointsText;
    platform::Ref<platform::Text> tokensText;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Button> cancelButton;
    platform::Ref<platform::Button> confirmButton;

    // Shows the skill's costs; confirming runs the action and closes the window.
    void Init(const ClubSkillModel& skill, std::function<void()> confirmButtonAction);

protected:
    void OnDestroy() override;

private:
    platform::CompositeDisposable _clicks;
};

class ClubDevelopmentController : public ClubsPage, public ITranslationsReloader {
public:
    platform::Ref<platform::GameObject> historyContainer;
    platform::Template<DepositHistoryRow> historyRowTemplate;
    platform::Ref<platform::ScrollRect> historyScroll;
    float historyRowHeight = 50;
    platform::Ref<platform::Text> clubCoinsText;
    platform::Ref<platform::InputField> coinsInput;
    platform::Ref<platform::Button> donateCoinsButton;
    platform::Ref<platform::Text> clubTokensText;
    platform::Ref<platform::InputField> tokensInput;
    platform::Ref<platform::Button> donateTokensButton;
    platform::Ref<platform::GameObject> skillsContainer;
    platform::Template<ClubSkill> skillTemplate;
    platform::Ref<platform::ScrollRect> skillsScroll;
    float skillRowHeight = 150;
    platform::Ref<platform::Text> clubLevelText;
    platform::Ref<platform::Text> skillPointsText;
    platform::Ref<platform::GameObject> loadingIndicator;

    // A typed donation: a whole number above 0 and at most the balance; none otherwise.
    static std::optional<std::int64_t> DonationAmount(const std::string& text, std::int64_t balance);

    void TryToDonateCoins();
    void TryToDonateTokens();
    void ReloadTranslations() override;
    const std::vector<platform::Ref<ClubSkill>>& Skills() const { return _clubSkills; }
    const std::optional<ClubDetails>& Details() const { return _clubDetails; }

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void LoadDetails();
    void CreateSkill(const ClubSkillModel& model);
    void Upgrade(const platform::Ref<ClubSkill>& view);
    void ConfirmedUpgrade(const platform::Ref<ClubSkill>& view, SkillId skill);
    void TryToDonate(bool coins);
    void Donate(bool coins, std::int64_t amount);
    void AddHistoryRow(const DonateHistoryEntry& entry, bool first);
    void CopyDetails(const ClubDetails& from);
    void UpdateSkillButton(ClubSkill& view, const ClubSkillModel& model) const;
    void UpdateAllSkillsButtons();
    // The failure of a request: the information dialog with the reason, the indicator hidden.
    std::function<void(std::exception_ptr)> Failed();
    void SetLoading(bool on);
    std::int64_t ClubId() const;

    std::optional<ClubDevelopmentService> _service;
    std::optional<ClubDetails> _clubDetails;
    std::vector<platform::Ref<ClubSkill>> _clubSkills;
    platform::CompositeDisposable _subscriptions;
};

platform::Template<UpgradeSkillWindow> UpgradeSkillWindowTemplate();
// The scene's spawner opens the upgrade confirmation of the skill; without a spawner none.
platform::Ref<UpgradeSkillWindow> OpenUpgradeSkillWindow(const ClubSkillModel& skill, std::function<void()> confirmButtonAction);
platform::Template<ClubsPage> ClubDevelopmentPageTemplate();

}  // namespace game
