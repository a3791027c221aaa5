/*
 * Fills the window's texts and default frame from translations and the skin repositories. A
 * repository set on the view wins; otherwise SkinsManager supplies it, and without either the
 * title or frame is left as it is.
 */
#include "profile/window/PlayerProfilePlaceholderView.h"

#include "foundation/i18n/I18n.h"
#include "startup/common/Placeholders.h"
#include "startup/profile/SkinsManager.h"

namespace game {

void PlayerProfilePlaceholderView::SetPlaceholders() {
    auto titles = titlessRepository;
    auto frames = framesRepository;
    if (SkinsManager::instanceExists()) {
        if (!titles) titles = SkinsManager::instance()->titlesRepo;
        if (!frames) frames = SkinsManager::instance()->framesRepo;
    }
    if (titleText && titles) titleText->SetText(I18n::Get(titles->DefaultAsset().I18NKeyMale()));
    if (frameImage && frames) frameImage->SetSprite(frames->DefaultAsset().Frame());
    if (nickname) nickname->SetText(I18n::Get("GUEST"));
    if (activityLabel) activityLabel->SetText(I18n::Get("MALE_ACTIVE_RECENTLY"));
    // The inner call makes "100%" and the outer one puts it into the translated sentence.
    if (rankingPercentage)
        rankingPercentage->SetText(FormatPlaceholders(I18n::Get("BEST_PLAYERS_PERCENTAGE"), {FormatPlaceholders("{0}%", {"100"})}));
}

}  // namespace game
