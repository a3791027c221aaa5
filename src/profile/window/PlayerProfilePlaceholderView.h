// What the profile window shows before the player's answer arrives: the default title and frame, the
// guest's name, "active recently" and the share of best players at 100%. A scene component; main
// thread.
#pragma once

#include <memory>

#include "foundation/skins/SkinAssetsRepository.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class PlayerProfilePlaceholderView : public platform::Component {
public:
    // None: SkinsManager's.
    std::shared_ptr<const FrameAssetsRepository> framesRepository;
    std::shared_ptr<const TitleSkinAssetsRepository> titlessRepository;
    platform::Ref<platform::Image> frameImage;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> nickname;
    platform::Ref<platform::Text> activityLabel;
    platform::Ref<platform::Text> rankingPercentage;

    void SetPlaceholders();
};

}  // namespace game
