// Display pieces that rankings and player cards share: a ranking place (a cup for the top places, a
// number below them), a player-title frame (with its optional badge, darkened for a locked title), a
// profile background skin (its gradient at once, its picture when the download arrives; a picture of
// a skin replaced meanwhile is dropped) and a full-screen background scaled to cover the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "foundation/skins/SkinAssetsRepository.h"

namespace game {

class RankingPlace : public platform::Component {
public:
    class Place {
    public:
        Place() = default;
        explicit Place(platform::Sprite cup, std::int32_t place = 0) : cupTexture_(std::move(cup)), place_(place) {}
        const platform::Sprite& CupTexture() const { return cupTexture_; }
        std::int32_t place() const { return place_; }
        void SetPlace(std::int32_t place) { place_ = place; }

    private:
        platform::Sprite cupTexture_;
        std::int32_t place_ = 0;
    };

    platform::Ref<platform::Text> placeText;
    platform::Ref<platform::GameObject> placeTextContainer;
    platform::Ref<platform::Image> cupImage;
    // The cups of places 1, 2, 3 ... in order.
    std::vector<Place> cupTextures;

    void Init(std::int64_t place);
};

class PlayerTitleFrame : public platform::Component, public platform::TextViewContent {
public:
    // An image or a raw image.
    platform::Ref<platform::Graphic> titleSkinFrame;
    platform::Ref<platform::Image> titleSkinBadge;

    void Init(const TitleSkinAssetData& title);
    void SetFrame(const platform::Sprite& frame);
    // Halves the red, green and blue of the frame and the badge, fully opaque.
    void DarkenFrame();
    // "title <frame picture>" once a title is shown, as the screen's text shows it.
    std::vector<std::string> TextViewLines() const override;
};

class BackgroundSkinLoader : public platform::Component {
public:
    platform::Ref<platform::UiGradient> backgroundSkinGradient;
    platform::Ref<platform::Image> backgroundSkinImage;
    std::shared_ptr<const BackgroundAssetsRepository> backgroundsRepository;

    // The skin's gradient at once (the placeholder's for an unknown id), then its picture once it has
    // loaded, if the id is still shown.
    void SetUpBackgroundSkin(std::int64_t backgroundId);
    static void SetGradient(platform::UiGradient& gradient, platform::Color mainColor, platform::Color accentColor);
    void SetBackgroundOnLoad(const platform::Sprite& picture);
    std::optional<std::int64_t> shownBackgroundId() const { return _backgroundId; }

protected:
    void OnDestroy() override { _load.Dispose(); }

private:
    std::optional<std::int64_t> _backgroundId;
    platform::SerialDisposable _load;
};

// Scales its rectangle so that it covers the screen, once when it starts.
class BackgroundController : public platform::Component {
public:
    void UpdateScale();

protected:
    void Awake() override { _rectTransform = GetComponent<platform::RectTransform>(); }
    void Start() override { UpdateScale(); }

private:
    platform::Ref<platform::RectTransform> _rectTransform;
};

}  // namespace game
