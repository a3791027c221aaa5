/*
 * Draws whatever its caller hands over and keeps one piece of state, the loading flag. PreInit
 * raises that flag, the next UpdateProgress lowers it after drawing, and ReloadTranslations
 * replays it so the text follows the language. References are checked before use, so a partly
 * wired button draws what it has.
 */
#include "questpass/board/QuestFollowingQuestPassButton.h"

#include <algorithm>
#include <limits>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {
// Saturates instead of wrapping: 3,000,000,000 points become 2,147,483,647, not a negative number.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

platform::Observable<platform::Unit> QuestFollowingQuestPassButton::OnClick() const {
    return progress ? progress->OnButtonClick() : platform::Observable<platform::Unit>::Never();
}

void QuestFollowingQuestPassButton::PreInit() {
    if (progress) progress->SetProgress(0);
    ShowLoadingState(true);
    if (questPassIcon) questPassIcon->SetActive(false);
    if (questIcon) {
        questIcon->SetSprite(anySlotIcon);
        questIcon->SetColor(dimIconColor);
    }
}

void QuestFollowingQuestPassButton::ShowLoadingState(bool loading) {
    // Stored before the bar check, so LoadingState() is right even without a bar.
    _loadingState = loading;
    if (!progress) return;
    if (loading)
        progress->SetCustomText(I18n::Get("LOADING"));
    else
        progress->ResetCustomText();
}

void QuestFollowingQuestPassButton::ApplyIcon(bool collectable, const std::optional<platform::Sprite>& slotIcon) {
    if (!questIcon) return;
    questIcon->SetSprite(slotIcon ? *slotIcon : anySlotIcon);
    questIcon->SetColor(collectable ? platform::Color{1, 1, 1, 1} : dimIconColor);
}

void QuestFollowingQuestPassButton::UpdateProgress(const std::optional<QuestPassQuest>& quest,
                                                   const std::optional<platform::Sprite>& slotIcon, bool instant) {
    if (progressUi) progressUi->SetActive(quest.has_value());
    if (questPassIcon) questPassIcon->SetActive(!quest.has_value());
    // With no quest the bar keeps its old values, since progressUi is already hidden.
    if (!quest || instant) {
        ApplyIcon(quest && quest->CanBeCollected(), slotIcon);
        // The button shows a required amount of 0 or less as a full bar, never dividing by it.
        if (quest && progress) progress->UpdateProgress(Clamp32(quest->requiredPoints), Clamp32(quest->points), true);
    } else if (progress) {
        // The icon change travels with the animated update. The lambda copies its values because
        // the quest reference may be gone when it runs.
        auto self = RefAs<QuestFollowingQuestPassButton>();
        const bool collectable = quest->CanBeCollected();
        progress->UpdateProgress(Clamp32(quest->requiredPoints), Clamp32(quest->points), false,
                                 [self, collectable, slotIcon] {
                                     if (self) self->ApplyIcon(collectable, slotIcon);
                                 });
    }
    // Last, so the "LOADING" text gives way only after the new values are set.
    if (_loadingState) ShowLoadingState(false);
}

void QuestFollowingQuestPassButton::UpdateIndicator(std::int32_t count) {
    if (indicator) indicator->SetActive(count > 0);
    // 9 gives "9", 10 gives "9+", and -3 gives "0" on a hidden badge.
    if (indicatorText) indicatorText->SetText(count >= 10 ? "9+" : std::to_string(std::max(count, 0)));
}

// Setting the same state again fetches "LOADING" in the current language.
void QuestFollowingQuestPassButton::ReloadTranslations() { ShowLoadingState(_loadingState); }

}  // namespace game
