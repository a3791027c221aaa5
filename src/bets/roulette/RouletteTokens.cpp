/*
 * Carries a stake from the tray to a colour area and keeps the sums. Tokens turn press and release
 * into events, an area's selected flag follows the pointer, and on a drop the footer hands the
 * token to the areas whose flag is set. Each area holds its stake as a number apart from the token
 * copies lying on it, so the two are set and cleared by separate calls. The footer's lookups by
 * type work from a map filled in Awake and find no area before it has run.
 */
#include "bets/roulette/RouletteTokens.h"

#include <algorithm>
#include <string>

#include "foundation/format/EngineeringNotation.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

using platform::Unit;

void RouletteToken::Init(std::int64_t betValue, std::optional<std::int32_t> pictureIndex) {
    // The index is held within the variants: of four, 7 shows the last and -2 the first. The
    // emptiness check comes first because size() - 1 would wrap round on an empty list. Without an
    // index the picture stays as it is.
    if (pictureIndex && tokenImage && !tokensVariants.empty())
        tokenImage->SetSprite(tokensVariants[std::min<std::size_t>(static_cast<std::size_t>(std::max(*pictureIndex, 0)),
                                                                   tokensVariants.size() - 1)]);
    if (stakeText) stakeText->SetText(EngineeringNotation::Convert(static_cast<double>(betValue), 4));
    Bet = betValue;
}

// Sets the flag and the look only; OnPointerDown and OnPointerUp emit whatever the flag says.
void RouletteToken::IsEnabled(bool enabled) {
    IsTokenEnabled = enabled;
    if (tokenImage) tokenImage->SetColor(enabled ? platform::Color::white() : platform::Color{0.8f, 0.8f, 0.8f, 1});
    if (grayscaleEffect) grayscaleEffect->SetEnabled(!enabled);
}

void RouletteToken::DisableRaycast() {
    if (tokenImage) tokenImage->SetRaycastTarget(false);
}

void RouletteToken::OnPointerDown(platform::PointerEventData&) { _onStartDrag.OnNext(Unit{}); }

void RouletteToken::OnPointerUp(platform::PointerEventData&) { _onEndDrag.OnNext(Unit{}); }

void RouletteTokensDropArea::OnPointerEnter(platform::PointerEventData&) {
    _selected = true;
    _onPointerEnter.OnNext(Unit{});
}

void RouletteTokensDropArea::OnPointerExit(platform::PointerEventData&) {
    _selected = false;
    // Re-arms Highlight, which does nothing while this flag is set.
    _highlighted = false;
    if (imageHsvModifier) imageHsvModifier->value = 0;
    _onPointerExit.OnNext(Unit{});
}

void RouletteTokensDropArea::Highlight() {
    if (_highlighted) return;
    _highlighted = true;
    if (imageHsvModifier) imageHsvModifier->value = hsvTargetValue;
}

// Without a template nothing happens, and the stake stays as it was too.
void RouletteTokensDropArea::AddToken(const RouletteToken& token, platform::Vector3 position) {
    if (!tokenTemplate) return;
    auto copy = tokenTemplate.Instantiate(tokensContainer ? tokensContainer : gameObject().ref());
    if (auto rect = copy->gameObject().GetComponent<platform::RectTransform>()) {
        rect->SetPosition({position.x, position.y, 3});
        rect->SetLocalScale({0.6f, 0.6f, 0.6f});
    }
    // No picture index, so the copy keeps the template's picture and takes only the stake.
    copy->Init(token.Bet, std::nullopt);
    // The copy lies on the area and would otherwise take pointer hits meant for it.
    copy->DisableRaycast();
    _lastAddedToken = copy;
    _betValue += token.Bet;
    platform::Log::Info("Roulette " + std::string(EnumToName(type).value_or("?")) + " stake: " + std::to_string(_betValue));
}

void RouletteTokensDropArea::RemoveLastToken() {
    // Only one step back is kept. After drops of 50 and 100 the stake is 150; the first call
    // brings it to 50, and a second finds the same token already marked for destruction and
    // subtracts nothing.
    if (!_lastAddedToken || _lastAddedToken->gameObject().IsDestroyRequested()) return;
    _betValue -= _lastAddedToken->Bet;
    platform::GameObject::Destroy(_lastAddedToken->gameObject().ref());
}

// Removes the copies but leaves _betValue alone; RemoveAllTokens zeroes it separately. Children
// that are not tokens stay.
void RouletteTokensDropArea::Clear() {
    auto container = tokensContainer ? tokensContainer : gameObject().ref();
    for (auto& child : container->children())
        if (child && child->GetComponent<RouletteToken>()) platform::GameObject::Destroy(child->ref());
}

std::vector<std::string> RouletteTokensDropArea::TextViewLines() const {
    return {"stake " + EngineeringNotation::Convert(static_cast<double>(_betValue), 4) + ", tokens " + std::to_string(TokenCount())};
}

std::size_t RouletteTokensDropArea::TokenCount() const {
    auto container = tokensContainer ? tokensContainer : platform::Ref<platform::GameObject>();
    if (!container) return 0;
    return static_cast<std::size_t>(std::count_if(container->children().begin(), container->children().end(), [](const auto& child) {
        return child && !child->IsDestroyRequested() && child->template GetComponent<RouletteToken>();
    }));
}

void RouletteScoreTableFooter::Awake() {
    for (auto& area : tokenDropAreas) {
        if (!area) continue;
        if (_areasDict.contains(area->Type())) {
            platform::Log::Error("Two roulette drop areas of one colour; the second is left out");
            continue;
        }
        _areasDict[area->Type()] = area;
        // OnPointerEnter sets the selected flag before it emits, so Selected() is already true for
        // whoever hears the footer's event. The handlers hold a bare this, hence the tie to the
        // footer through AddTo.
        area->OnPointerEntered()
            .Subscribe([this, area](Unit) {
                _onEnterDropArea.OnNext(Unit{});
                if (area) area->Highlight();
            })
            .AddTo(*this);
        area->OnPointerLeft().Subscribe([this](Unit) { _onLeaveDropArea.OnNext(Unit{}); }).AddTo(*this);
    }
}

// There is no break: with the pointer in two areas, each gets the full stake and the event goes
// out twice, and the later one in the list is remembered as last selected. Outside them all,
// nothing is emitted.
void RouletteScoreTableFooter::AddTokenSelectedToDropArea(const RouletteToken& token, platform::Vector3 position) {
    for (auto& area : tokenDropAreas) {
        if (!area || !area->Selected()) continue;
        _lastSelectedDropArea = area;
        area->AddToken(token, position);
        _onTokenAddedToDropArea.OnNext(Unit{});
    }
}

// Overwrites the stakes with the sums from the list; the token copies on the areas are not
// touched.
void RouletteScoreTableFooter::SetBetValuesForDropAreas(const MiniRouletteBetsList& betsList) {
    for (auto& [type, area] : _areasDict)
        if (area) area->SetBetValue(betsList.GetSumOfUserBetsByBetType(type));
}

void RouletteScoreTableFooter::RemoveAllTokens() {
    for (auto& [type, area] : _areasDict) {
        if (!area) continue;
        area->SetBetValue(0);
        area->Clear();
    }
}

std::int64_t RouletteScoreTableFooter::GetBetsSumByType(MiniRouletteBetType type) const {
    auto area = Area(type);
    return area ? area->BetValue() : 0;
}

std::int64_t RouletteScoreTableFooter::GetCurrentUserBetsSum() const {
    std::int64_t sum = 0;
    for (const auto& [type, area] : _areasDict)
        if (area) sum += area->BetValue();
    return sum;
}

platform::Ref<RouletteTokensDropArea> RouletteScoreTableFooter::Area(MiniRouletteBetType type) const {
    auto it = _areasDict.find(type);
    return it == _areasDict.end() ? platform::Ref<RouletteTokensDropArea>() : it->second;
}

}  // namespace game
