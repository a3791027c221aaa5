/*
 * Puts the multiplier picture on a symbol when its line hit holds wilds, and starts the ordinary
 * hit animation whether or not there is a picture.
 */
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraLineHitAnimator.h"

#include <stdexcept>

#include "platform/services/Log.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraSymbolView.h"

namespace game {

void RoviraveVovureraLineHitAnimator::AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView,
                                                    float animationDuration, const KVSlotLinesHitResult* lineHit) {
    if (!symbolView) return;
    // lineHit may be null, and a view of another type fails the cast; both go straight to the
    // ordinary animation.
    if (lineHit != nullptr && lineHit->HitWithWild && config != nullptr)
        if (auto* view = dynamic_cast<RoviraveVovureraSymbolView*>(symbolView.get())) {
            // A wild count without a picture is logged here, so it cannot stop the hit animation
            // below.
            try {
                view->AnimateMultiplierImage(config->GetWinMultiplierSpriteByWildSymbolsCount(lineHit->WildHits),
                                             animationDuration);
            } catch (const std::out_of_range& error) {
                platform::Log::Error(std::string("RoviraveVovurera hit without a multiplier picture: ") + error.what());
            }
        }
    symbolView->StartSymbolHitAnimation(animationDuration);
}

}  // namespace game
