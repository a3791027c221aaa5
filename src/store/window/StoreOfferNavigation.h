// The store window's navigation bar: one button per offer group over the horizontally scrolling row
// of groups. A tap scrolls the row to its group (the last button to the row's right end); every frame
// the button of the group at the row's reading position is the selected one. The token group is
// remembered, so the not-enough-tokens window can lead straight to it. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"

namespace game {

class StoreOfferNavigationButton : public platform::Component {
public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> activityBadge;
    platform::Color selectedTextColor = platform::Color::white();
    platform::Color unselectedTextColor{0.7f, 0.7f, 0.7f, 1};
    platform::Sprite selectedBackground;

    void Bind(const std::string& title);
    void UpdateActivityBadge(bool isActive);
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    platform::Observable<platform::Unit> OnClickObservable() const;

protected:
    void Awake() override;

private:
    platform::Sprite _defaultBackground;
    bool _selected = false;
};

class StoreOfferNavigation : public platform::Component {
public:
    static constexpr double kButtonScrollSeconds = 0.16;
    static constexpr double kTokensScrollSeconds = 0.25;
    static constexpr float kButtonSpacing = 8;

    using View = std::pair<platform::Ref<platform::RectTransform>, platform::Ref<StoreOfferNavigationButton>>;

    platform::Template<StoreOfferNavigationButton> buttonTemplate;
    platform::Ref<platform::GameObject> buttonsContainer;
    platform::Ref<platform::ScrollRect> scrollRect;

    void AddOffer(const std::string& title, const platform::Ref<platform::RectTransform>& view,
                  bool hasFreeItemsAvailable);
    void SetTokensOffer(const platform::Ref<platform::RectTransform>& view);
    // Scrolls to the token group; nothing without one.
    void SelectTokensOffer();
    void Clear();

    const std::vector<View>& Views() const { return _views; }
    bool HasTokensOffer() const { return _tokensOffer.has_value(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ScrollTo(const View& view, double duration);
    // The group's left edge inside the row.
    static float LeftEdge(const platform::RectTransform& group);

    std::vector<View> _views;
    std::optional<View> _tokensOffer;
};

}  // namespace game
