// The mini roulette's betting pieces: the tray's tokens (and the copies made of them while dragged
// and when dropped), the three colour areas they are dropped on and the footer that holds the areas.
//
// A token tells the table when it is pressed (a drag starts) and when the press is released (the
// release comes to the token pressed, wherever the pointer is). An area follows the pointer entering
// and leaving it, also while a press that began on a token is held; the dragged copy takes no hits,
// so the areas beneath it keep hearing the pointer. The footer highlights the area entered and, on a
// drop, puts a copy of the token into every area the pointer is in. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "bets/roulette/RouletteRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/HsvAdjustmentEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/PointerEvents.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"

namespace game {

class RouletteToken : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::TextViewContent {
public:
    platform::Ref<platform::Text> stakeText;
    platform::Ref<platform::Image> tokenImage;
    std::vector<platform::Sprite> tokensVariants{"MiniRoulette/token_1", "MiniRoulette/token_2", "MiniRoulette/token_3",
                                                 "MiniRoulette/token_4"};
    platform::Ref<platform::GreyscaleEffect> grayscaleEffect;
    std::int64_t Bet = 0;
    bool IsTokenEnabled = true;

    // With a picture index, the token shows that variant (the last for any later index).
    void Init(std::int64_t betValue, std::optional<std::int32_t> pictureIndex);
    void IsEnabled(bool enabled);
    // The token no longer takes pointer hits.
    void DisableRaycast();

    platform::Observable<platform::Unit> OnStartDrag() const { return _onStartDrag.AsObservable(); }
    platform::Observable<platform::Unit> OnEndDrag() const { return _onEndDrag.AsObservable(); }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    std::vector<std::string> TextViewLines() const override { return {IsTokenEnabled ? "on" : "off"}; }

private:
    platform::Subject<platform::Unit> _onStartDrag;
    platform::Subject<platform::Unit> _onEndDrag;
};

class RouletteTokensDropArea : public platform::Component,
                               public platform::IPointerEnterHandler,
                               public platform::IPointerExitHandler,
                               public platform::TextViewContent {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::HsvAdjustmentEffect> imageHsvModifier;
    platform::Ref<platform::GameObject> tokensContainer;
    // The copies put down on the area.
    platform::Template<RouletteToken> tokenTemplate;
    float hsvTargetValue = 0.03f;
    MiniRouletteBetType type = MiniRouletteBetType::GREEN;

    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    void Highlight();
    void AddToken(const RouletteToken& token, platform::Vector3 position);
    // Takes the last token put down off the area (its value with it), once.
    void RemoveLastToken();
    void SetBetValue(std::int64_t value) { _betValue = value; }
    void Clear();
    std::vector<std::string> TextViewLines() const override;

    bool Selected() const { return _selected; }
    bool highlighted() const { return _highlighted; }
    MiniRouletteBetType Type() const { return type; }
    std::int64_t BetValue() const { return _betValue; }
    std::size_t TokenCount() const;
    platform::Observable<platform::Unit> OnPointerEntered() const { return _onPointerEnter.AsObservable(); }
    platform::Observable<platform::Unit> OnPointerLeft() const { return _onPointerExit.AsObservable(); }

private:
    platform::Subject<platform::Unit> _onPointerEnter;
    platform::Subject<platform::Unit> _onPointerExit;
    bool _selected = false;
    bool _highlighted = false;
    platform::Ref<RouletteToken> _lastAddedToken;
    std::int64_t _betValue = 0;
};

class RouletteScoreTableFooter : public platform::Component {
public:
    std::vector<platform::Ref<RouletteTokensDropArea>> tokenDropAreas;

    void AddTokenSelectedToDropArea(const RouletteToken& token, platform::Vector3 position);
    void SetBetValuesForDropAreas(const MiniRouletteBetsList& betsList);
    void RemoveAllTokens();
    std::int64_t GetBetsSumByType(MiniRouletteBetType type) const;
    std::int64_t GetCurrentUserBetsSum() const;
    platform::Ref<RouletteTokensDropArea> Area(MiniRouletteBetType type) const;
    const platform::Ref<RouletteTokensDropArea>& LastSelectedDropArea() const { return _lastSelectedDropArea; }

    platform::Observable<platform::Unit> OnEnterDropArea() const { return _onEnterDropArea.AsObservable(); }
    platform::Observable<platform::Unit> OnLeaveDropArea() const { return _onLeaveDropArea.AsObservable(); }
    platform::Observable<platform::Unit> OnTokenAddedToDropArea() const { return _onTokenAddedToDropArea.AsObservable(); }

protected:
    void Awake() override;

private:
    std::map<MiniRouletteBetType, platform::Ref<RouletteTokensDropArea>> _areasDict;
    platform::Subject<platform::Unit> _onEnterDropArea;
    platform::Subject<platform::Unit> _onLeaveDropArea;
    platform::Subject<platform::Unit> _onTokenAddedToDropArea;
    platform::Ref<RouletteTokensDropArea> _lastSelectedDropArea;
};

}  // namespace game
