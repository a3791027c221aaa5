/*
 * Draws a level-up celebration and takes it away again. Init fills it with digit pictures and one
 * bound row per reward, collected from the stored prize, the bets and the list of machines. Start
 * then fades the canvas group in and starts a timed routine; either that routine or a press
 * through Skip leads to FadeOut, which destroys the object when its fade completes. _fadeTween and
 * _automaticEndRunning are the shared state that tells Skip whether a fade or the wait is still
 * under way.
 */
#include "ui/levelup/LevelUpEffect.h"

#include <string>

#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/tween/UiTweens.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

namespace {

// Upper case for the shipped languages: ASCII letters and the Polish ones.
std::string UpperCased(std::string text) {
    static const std::pair<const char*, const char*> polish[] = {{"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"},
                                                                 {"ł", "Ł"}, {"ń", "Ń"}, {"ó", "Ó"},
                                                                 {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
    // Works byte by byte: the Polish letters are two-byte UTF-8 sequences whose bytes all lie
    // above 'z', so this pass leaves them whole for the next one.
    for (auto& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const auto& [lower, upper] : polish)
        for (auto at = text.find(lower); at != std::string::npos; at = text.find(lower, at))
            text.replace(at, std::string(lower).size(), upper);
    return text;
}

}  // namespace

void LevelUpRewardView::Bind(const LevelUpReward& reward) {
    const char* key = nullptr;
    const platform::Sprite* fallback = nullptr;
    // A type outside the four cases leaves key null, and the row keeps what its template held.
    switch (reward.RewardType) {
        case LevelUpRewardType::COINS: key = "COINS", fallback = &coinsIcon; break;
        case LevelUpRewardType::TOKENS: key = "TOKENS", fallback = &tokensIcon; break;
        case LevelUpRewardType::MAX_BET: key = "MAX_BET_2", fallback = &maxBetIcon; break;
        case LevelUpRewardType::SLOT: key = "NEW_SLOT", fallback = &defaultSlotIcon; break;
    }
    if (!key) return;
    UpdateUi(UpperCased(I18n::Get(key)), reward.Quantity, reward.Icon.value_or(*fallback));
}

void LevelUpRewardView::UpdateUi(const std::string& title, const std::string& quantity, const platform::Sprite& icon) {
    if (titleText) titleText->SetText(title);
    if (quantityText) quantityText->SetText(quantity);
    if (iconImage) iconImage->SetSprite(icon);
}

std::vector<LevelUpReward> LevelUpRewardsUtil::GetRewardsForLevelUp(std::int32_t level) {
    std::vector<LevelUpReward> rows;
    const auto& user = GameData::User();
    if (user && user->LastLevelUpReward) rows = user->LastLevelUpReward->GetRewardsList();
    if (GameData::CurrentSlot()) {
        // With no bet at the level there is no largest one to announce.
        const auto bets = NeighbourServices::AvailableBets(level);
        if (!bets.empty() && bets.back().requiredLevel == level)
            rows.emplace_back(LevelUpRewardType::MAX_BET,
                              EngineeringNotation::Convert(static_cast<double>(bets.back().value), 4));
    }
    // Without a profile the old level counts as 0, so every enabled machine that needs level 1 up
    // to the new one is listed.
    const std::int32_t oldLevel = user && user->profile ? user->profile->oldLevel : 0;
    for (const auto& slot : NeighbourServices::AllSlotsData()) {
        if (!slot.SlotInfo || !slot.SlotInfo->enabled) continue;
        const std::int64_t required = slot.SlotInfo->requiredLevel;
        // Rising from 4 to 6 lists machines that need 5 or 6; one that needs 4 was open before and
        // is left out.
        if (required > oldLevel && required <= level)
            rows.emplace_back(LevelUpRewardType::SLOT, UpperCased(I18n::Get("UNLOCKED")), slot.icon);
    }
    return rows;
}

platform::CanvasGroup& LevelUpEffect::Group() {
    if (!canvasGroup) {
        canvasGroup = GetComponent<platform::CanvasGroup>();
        if (!canvasGroup) canvasGroup = gameObject().AddComponent<platform::CanvasGroup>();
    }
    return *canvasGroup;
}

void LevelUpEffect::Init(std::int32_t level) {
    _level = level;
    const auto digitsParent = levelDigitsContainer ? levelDigitsContainer->gameObject().ref() : gameObject().ref();
    for (const char c : std::to_string(level)) {
        // Level 12 gives the digits 1 and 2; the minus sign of a negative number would give -3 and
        // fall out at the check below.
        const int digit = c - '0';
        // A character without a digit picture is skipped.
        if (digit < 0 || digit > 9 || static_cast<std::size_t>(digit) >= leveLUpDigitsSprites.size()) continue;
        auto object = platform::GameObject::Create(std::string("Digit") + c, digitsParent);
        object->AddComponent<platform::RectTransform>();
        object->AddComponent<platform::Image>()->SetSprite(leveLUpDigitsSprites[static_cast<std::size_t>(digit)]);
    }
    if (!rewardView) return;
    const auto rowsParent = rewardsContainer ? rewardsContainer->gameObject().ref() : gameObject().ref();
    for (const auto& row : LevelUpRewardsUtil::GetRewardsForLevelUp(level)) rewardView.Instantiate(rowsParent)->Bind(row);
}

void LevelUpEffect::Start() {
    auto& group = Group();
    group.SetAlpha(0);
    if (levelUpSound) SoundsExtensions::PlaySound(levelUpSound);
    _fadeTween = platform::FadeTo(group, 1, fadeDuration);
    _automaticEndRunning = true;
    _automaticEnd = StartRoutine(EndAutomatically());
    if (congratulationsButton) {
        auto self = RefAs<LevelUpEffect>();
        congratulationsButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->Skip();
            })
            .AddTo(*this);
    }
}

platform::Routine LevelUpEffect::EndAutomatically() {
    // A 3 s clip with a 0.5 s fade waits 2.5 s, so the fade-out ends together with the clip.
    co_await platform::WaitSeconds{animationClip.length - fadeDuration};
    // Cleared before the fade, so Skip doesn't try to stop a routine that is already past its
    // wait.
    _automaticEndRunning = false;
    FadeOut();
}

void LevelUpEffect::OnPointerDown(platform::PointerEventData&) { Skip(); }

void LevelUpEffect::Skip() {
    if (IsFading() || gameObject().IsDestroyRequested()) return;
    // The wait has to be stopped, or it would later start a second fade-out over this one.
    if (_automaticEndRunning) {
        _automaticEndRunning = false;
        StopRoutine(_automaticEnd);
    }
    FadeOut();
}

void LevelUpEffect::FadeOut() {
    // Tested again at completion, as the object may have been destroyed while the fade ran.
    auto self = RefAs<LevelUpEffect>();
    _fadeTween = platform::FadeTo(Group(), 0, fadeDuration).OnComplete([self] {
        if (self) platform::GameObject::Destroy(self->gameObject().ref());
    });
}

void LevelUpEffect::OnDestroy() { _fadeTween.Kill(); }

}  // namespace game
