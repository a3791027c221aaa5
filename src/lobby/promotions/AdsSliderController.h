// The lobby's promotion slider: a row of banners the player swipes through (or that advance by
// themselves), with one page dot per banner. Three images side by side show the previous, current
// and next banner; a slide moves them by one width over 0.8 s and then puts them back showing the
// new neighbours. A tap on the current banner logs "ads_slider_clisks" and performs its action.
// Without the slider asset it logs an error and stays inert. Main thread only.
#pragma once

#include <vector>

#include "lobby/promotions/PromotionsData.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/SliderInputHandler.h"

namespace game {

class AdsSliderPageIndicator : public platform::Component {
public:
    platform::Ref<platform::Image> indicatorImage;
    platform::Color activeColor{1, 1, 1, 1};
    platform::Color inactiveColor{1, 1, 1, 0.35f};

    void SetAsSelected(bool selected);
    bool IsSelected() const { return _selected; }

private:
    bool _selected = false;
};

class AdsSliderPageIndicatorsController : public platform::Component {
public:
    platform::Template<AdsSliderPageIndicator> pageIndicatorTemplate;
    platform::Ref<platform::GameObject> indicatorsContainer;

    // One indicator per banner, the first one selected.
    void Init(int count);
    // Selects the index's indicator and deselects the one selected before.
    void SelectIndicator(int index);
    const std::vector<platform::Ref<AdsSliderPageIndicator>>& Indicators() const { return _indicators; }

private:
    platform::Ref<AdsSliderPageIndicator> _lastActiveIndicator;
    std::vector<platform::Ref<AdsSliderPageIndicator>> _indicators;
};

class AdsSliderController : public platform::Component {
public:
    static constexpr double kSlideDuration = 0.8;

    // Editor values.
    platform::Ref<platform::RectTransform> imagesContainer;
    platform::Ref<platform::Image> prevAdImage;
    platform::Ref<platform::Image> currentAdImage;
    platform::Ref<platform::Image> nextAdImage;
    platform::Ref<platform::Button> button;
    platform::Ref<AdsSliderPageIndicatorsController> indicatorsController;
    platform::Ref<SliderInputHandler> inputHandler;

    // Ignored while a slide runs and with fewer than two banners.
    void Slide(SliderInputHandler::SlideDirection direction);
    // Ignored while a slide runs.
    void OnButtonClick();
    void SetupImageContainers();

    int CurrentIndex() const { return _currentIndex; }
    bool IsSliding() const { return _slideTween.IsActive(); }
    // The "ad_name" of a banner: its action's name and its machine's name, else its scene name.
    static std::string AdName(const AdsSliderAdConfig& banner);

protected:
    void Start() override;

private:
    void MoveToSlot(const AdsSliderAdConfig& banner);
    static void ShowSlotErrorMsg(const std::string& messageKey);
    int Wrap(int index) const;

    int _currentIndex = 0;
    float _containerWidth = 0;
    platform::Vector2 _restPosition{};
    platform::Tween _slideTween;
    std::vector<AdsSliderAdConfig> _adsData;
    bool _ready = false;
};

}  // namespace game
