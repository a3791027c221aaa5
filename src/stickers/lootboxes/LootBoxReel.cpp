/*
 * Scrolls a small ring of reward cells to look like an endless strip. Init must come first, as it
 * makes the cells whose width the other calculations use. Update drives the motion, giving a
 * running spin precedence over the idle drift, and both move the cells through
 * DoRewardsXTranslation. That method keeps _cells sorted from left to right, an order the index
 * lookup and the placing of drawn rewards depend on.
 */
#include "stickers/lootboxes/LootBoxReel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/json/JsonEnum.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

// Both colours are kept even without a picture, because the reel's SetTheme reads them back as the
// fallback for a colour it cannot parse.
void LootBoxGradient::Set(Color first, Color second) {
    from = first;
    to = second;
    if (image) image->SetColor(first);
}

// Reads two hex digits per channel, with alpha staying 1 when it is not given. "#FF8000" gives
// 255/255 = 1, 128/255 = about 0.5, and 0.
std::optional<Color> ParseHtmlColor(const std::string& html) {
    if (html.size() != 7 && html.size() != 9) return std::nullopt;
    if (html[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < html.size(); i += 2, ++c) {
        // Checked before std::stoi, which would throw on letters outside hex but accept a sign or
        // a leading space. The cast matters because std::isxdigit is undefined for negative char
        // values.
        if (!std::isxdigit(static_cast<unsigned char>(html[i])) || !std::isxdigit(static_cast<unsigned char>(html[i + 1])))
            return std::nullopt;
        channels[c] = static_cast<float>(std::stoi(html.substr(i, 2), nullptr, 16)) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color ThemeColor(const std::string& html, Color configured) {
    if (auto parsed = ParseHtmlColor(html)) return *parsed;
    Log::Warning("The loot box colour \"" + html + "\" cannot be read; the configured colour stays");
    return configured;
}

void LootBoxRewardView::Init(std::size_t index) {
    if (!rewardView) rewardView = gameObject().GetComponent<RewardView>();
    if (!rect) return;
    // Anchor and pivot at the left edge make anchoredPosition.x the distance from the container's
    // left side to the cell's left side; the reel's arithmetic relies on that. At width 200, cell
    // 3 starts at 600.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({Width() * static_cast<float>(index), 0});
}

void LootBoxRewardView::UpdateReward(const Reward& reward) {
    _reward = reward;
    if (rewardView) rewardView->BindReward(reward);
    gameObject().SetName(reward.components.empty() ? std::string("EMPTY")
                                                   : std::string(EnumToName(reward.components.front().type).value_or("UNKNOWN")));
}

void LootBoxRewardView::SetTheme(Color primary, Color secondary, Color backgrounds, Color highlight, Color text) {
    if (mainBackground) mainBackground->Set(primary, secondary);
    if (rewardBackground) rewardBackground->SetColor(backgrounds);
    if (rewardHighlight) rewardHighlight->SetColor(highlight);
    if (bottomLabelBackground) bottomLabelBackground->Set(primary, secondary);
    if (valueText) valueText->SetColor(text);
}

// Can be called again: the old row is destroyed before the new one is built.
void LootBoxRewardIndicators::Init(std::int32_t count, float cellWidth) {
    for (auto& indicator : indicators)
        if (indicator) GameObject::Destroy(indicator->gameObject().ref());
    indicators.clear();
    const auto shown = std::max(count, 1);
    const float rowWidth = container ? container->rect().width : 0;
    // Centres the row. With a row of 1000, cells of 200 and 3 indicators, the first stands at
    // (1000 - 400) / 2 = 300 and the others at 500 and 700.
    firstIndicatorX = (rowWidth - cellWidth * static_cast<float>(shown - 1)) / 2;
    if (!indicatorTemplate || !container) return;
    for (std::int32_t i = 0; i < shown; ++i) {
        auto indicator = indicatorTemplate.Instantiate(container->gameObject().ref());
        if (!indicator) continue;
        indicator->SetAnchors({0, 0.5f}, {0, 0.5f});
        indicator->SetAnchoredPosition({firstIndicatorX + cellWidth * static_cast<float>(i), 0});
        indicator->gameObject().SetActive(true);
        indicators.push_back(indicator);
    }
}

std::optional<float> LootBoxRewardIndicators::GetFirstElementPosition() const {
    if (indicators.empty()) return std::nullopt;
    return firstIndicatorX;
}

// The first cell stands for all of them. The result is 0 before Init, and the moving code stops on
// that value.
float SpinningRewardsReel::CellWidth() const {
    if (!_cells.empty() && _cells.front()) return _cells.front()->Width();
    return 0;
}

// Cells are built on the first call only; later calls keep them and renew the indicators and the
// random rewards.
void SpinningRewardsReel::Init(std::int32_t indicatorCount, std::vector<LootBoxRewardResponse> possibleRewards) {
    _possibleRewards = std::move(possibleRewards);
    if (_cells.empty() && container && rewardTemplate) {
        // Loops over a copy of the child list, since destroying children may change the original,
        // and spares the indicator row that can live in the same container.
        for (auto& child : std::vector(container->gameObject().children()))
            if (!rewardIndicators || child.get() != &rewardIndicators->gameObject()) GameObject::Destroy(child->ref());
        container->SetAnchors({0, 0.5f}, {1, 0.5f});
        // One cell has to exist before its size can be measured; it then becomes the first cell of
        // the reel.
        auto probe = rewardTemplate.Instantiate(container->gameObject().ref());
        const float width = probe ? probe->Width() : 0;
        const float height = probe ? probe->Height() : 0;
        container->SetAnchoredPosition({0, container->anchoredPosition().y});
        container->SetSizeDelta({0, height});
        const float containerWidth = container->rect().width;
        // One cell more than fills the container, so no gap opens on the right while the first
        // slides out. A container of 1000 with cells of 300 gets 4 + 1 = 5. An unknown width gives
        // a single cell.
        const auto count = width > 0 ? static_cast<std::size_t>(std::ceil(containerWidth / width)) + 1 : 1;
        if (probe) _cells.push_back(probe);
        while (_cells.size() < count) {
            auto cell = rewardTemplate.Instantiate(container->gameObject().ref());
            if (!cell) break;
            _cells.push_back(cell);
        }
        for (std::size_t i = 0; i < _cells.size(); ++i) {
            _cells[i]->gameObject().SetActive(true);
            _cells[i]->Init(i);
        }
    }
    // Comes after the cells are made, because the spacing of the indicators is the cell width.
    if (rewardIndicators) rewardIndicators->Init(indicatorCount, CellWidth());
    for (auto& cell : _cells)
        if (cell) cell->UpdateReward(GetRandomReward());
}

Reward SpinningRewardsReel::GetRandomReward() const {
    // An empty list gives a reward without components, and the cell is then named EMPTY.
    if (_possibleRewards.empty()) return {};
    auto& random = Engine::Current().Service<Random>();
    return _possibleRewards[static_cast<std::size_t>(random.Range(0, static_cast<int>(_possibleRewards.size())))].reward;
}

void SpinningRewardsReel::DoRewardsXTranslation(float distance) {
    if (_cells.empty()) return;
    for (auto& cell : _cells)
        if (cell && cell->rect) cell->rect->SetAnchoredPosition({cell->rect->anchoredPosition().x - distance, 0});
    const float width = CellWidth();
    // A width of 0 must stop here: a recycled cell would land at the same place and the loop below
    // might never end.
    if (width <= 0) return;
    // A cell that has left the container completely goes round to the right end with a new filler.
    while (_cells.front()->rect->anchoredPosition().x <= -width) {
        auto first = _cells.front();
        const float lastX = _cells.back()->rect->anchoredPosition().x;
        // Placed relative to the last cell, not at a fixed spot, so the overshoot of a frame is
        // kept and the spacing stays even. The loop repeats when a long frame pushes out several
        // cells.
        first->rect->SetAnchoredPosition({lastX + width, 0});
        _cells.erase(_cells.begin());
        _cells.push_back(first);
        first->UpdateReward(GetRandomReward());
    }
}

std::size_t SpinningRewardsReel::GetRewardIndexForXPosition(float x) const {
    const float width = CellWidth();
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i]->rect->anchoredPosition().x + width >= x) return i;
    return _cells.empty() ? 0 : _cells.size() - 1;
}

void SpinningRewardsReel::StartEntryAnimation() {
    if (_drifting) return;
    _drifting = true;
    _driftValue = 0;
}

void SpinningRewardsReel::StartSpinAnimation(std::vector<Reward> drawnRewards, bool accelerated,
                                             std::function<void()> onComplete) {
    // The drift does not come back by itself after the spin; StartEntryAnimation has to be called
    // again.
    _drifting = false;
    const float width = CellWidth();
    auto& random = Engine::Current().Service<Random>();
    Spin spin;
    // Stays a tenth of a cell away from both edges, so the indicator never stops on the border
    // between two rewards.
    const float landing = random.Range(0.1f * width, 0.9f * width);
    const auto from = std::min(additionalTicksCountFrom, additionalTicksCountTo);
    const auto to = std::max(additionalTicksCountFrom, additionalTicksCountTo);
    // The upper bound is exclusive, hence the + 1: with the default settings the spin passes 30 to
    // 40 cells. The min and max above accept the two limits in either order.
    spin.ticks = minTicksCount + random.Range(from, to + 1);
    spin.indicatorX = rewardIndicators ? rewardIndicators->GetFirstElementPosition().value_or(0) : 0;
    if (!_cells.empty()) {
        const auto j0 = GetRewardIndexForXPosition(spin.indicatorX);
        // How far the indicator already stands inside the cell under it.
        spin.diff = spin.indicatorX - _cells[j0]->rect->anchoredPosition().x;
    }
    // With cells of 200, 32 ticks, diff 50 and landing 120 the target is 120 + 6400 - 50 = 6470.
    // The indicator then lies 50 + 6470 = 6520 from the left edge of the starting cell, which is
    // cell 32 at offset 120.
    spin.target = landing + width * static_cast<float>(spin.ticks) - spin.diff;
    spin.speed = accelerated ? AcceleratedSpinAnimationTimeScale : StandardSpinAnimationTimeScale;
    spin.drawn = std::move(drawnRewards);
    spin.onComplete = std::move(onComplete);
    // Replaces a spin that is still running, whose onComplete is then not called.
    _spin = std::move(spin);
}

void SpinningRewardsReel::TryToAccelerateCurrentTween() {
    if (_spin) _spin->speed = AcceleratedSpinAnimationTimeScale;
}

void SpinningRewardsReel::TryToResetSpinTweenSpeed() {
    if (_spin) _spin->speed = StandardSpinAnimationTimeScale;
}

// The value is the total distance since the start, so the cells move only by the difference from
// the last frame.
void SpinningRewardsReel::SpinStep(float value) {
    auto& spin = *_spin;
    DoRewardsXTranslation(value - spin.value);
    spin.value = value;
    const float width = CellWidth();
    if (width <= 0 || _cells.empty()) return;
    const auto j = static_cast<std::int32_t>(GetRewardIndexForXPosition(spin.indicatorX));
    const auto tick = static_cast<std::int32_t>(std::floor((spin.diff + value) / width));
    // Numbers the last cell, counted from the one the spin started on. With 6 cells, the indicator
    // over index 2 and tick 29, k is 29 + (5 - 2) = 32; with 32 ticks that cell takes drawn reward
    // 0 and is under the first indicator when tick reaches 32. This must follow the translation,
    // which fills recycled cells with random rewards.
    const auto k = tick + (static_cast<std::int32_t>(_cells.size()) - 1 - j);
    const auto drawn = static_cast<std::int32_t>(spin.drawn.size());
    if (k >= spin.ticks && k <= spin.ticks + drawn - 1)
        _cells.back()->UpdateReward(spin.drawn[static_cast<std::size_t>(k - spin.ticks)]);
    if (tick != spin.lastTick) {
        spin.lastTick = tick;
        ++_ticksPlayed;
        SoundsExtensions::PlaySound(tickSound);
    }
}

void SpinningRewardsReel::Update() {
    const double dt = Time::unscaledDeltaTime();
    if (_spin) {
        // Speed scales the time added per frame, so changing it in mid-spin alters the pace
        // without a jump in position. At triple speed the default 6 s last 2 s.
        _spin->elapsed += dt * _spin->speed;
        // The lower limit keeps the division defined when animationTime is 0.
        const double duration = std::max(0.001, static_cast<double>(animationTime));
        const double t = std::min(1.0, _spin->elapsed / duration);
        SpinStep(static_cast<float>(Evaluate(spinAnimationEase, t) * _spin->target));
        if (t >= 1.0) {
            auto done = std::move(_spin->onComplete);
            // Cleared before the callback runs, so the callback sees the reel as stopped and can
            // start a new spin that is not wiped afterwards.
            _spin.reset();
            if (done) done();
        }
        return;
    }
    // With cells of 200, a setting of 4 and a frame of 0.02 s the reel moves 200 * 0.02 / 4 = 1
    // unit.
    if (_drifting && entryAnimationSpeed > 0) DoRewardsXTranslation(static_cast<float>(CellWidth() * dt / entryAnimationSpeed));
}

void SpinningRewardsReel::ChangeRewardsVisibility(float targetScale, float duration, bool staggered, float interval) {
    // Earlier scale tweens are ended first, so a quick hide after a show does not have two tweens
    // pulling at the same cell.
    for (auto& tween : _scaleTweens) tween.Kill();
    _scaleTweens.clear();
    for (std::size_t k = 0; k < _cells.size(); ++k) {
        if (!_cells[k] || !_cells[k]->rect) continue;
        auto tween = ScaleTo(*_cells[k]->rect, targetScale, duration).SetTarget(*_cells[k]).SetUnscaled();
        // Follows the present left-to-right order: with an interval of 0.1 the fourth cell starts
        // after 0.3 s.
        if (staggered) tween.SetDelay(static_cast<double>(k) * interval);
        _scaleTweens.push_back(tween);
    }
    if (rewardIndicators && rewardIndicators->container)
        _scaleTweens.push_back(
            ScaleTo(*rewardIndicators->container, targetScale, duration).SetTarget(*rewardIndicators).SetUnscaled());
}

void SpinningRewardsReel::SetTheme(const std::string& primary, const std::string& secondary,
                                   const std::string& backgrounds, const std::string& highlight,
                                   const std::string& text) {
    auto cells = _cells;
    // Before Init has made cells, the views already under the container take the theme.
    if (cells.empty() && container) cells = container->gameObject().GetComponentsInChildren<LootBoxRewardView>();
    for (auto& cell : cells) {
        if (!cell) continue;
        // Each fallback is the cell's current colour, so after an earlier theme an unreadable
        // colour keeps that theme's value.
        cell->SetTheme(ThemeColor(primary, cell->mainBackground ? cell->mainBackground->from : Color::white()),
                       ThemeColor(secondary, cell->mainBackground ? cell->mainBackground->to : Color::white()),
                       ThemeColor(backgrounds, cell->rewardBackground ? cell->rewardBackground->color() : Color::white()),
                       ThemeColor(highlight, cell->rewardHighlight ? cell->rewardHighlight->color() : Color::white()),
                       ThemeColor(text, cell->valueText ? cell->valueText->color() : Color::white()));
    }
}

void SpinningRewardsReel::OnDestroy() {
    // A spin cut off here ends without its onComplete.
    _spin.reset();
    _drifting = false;
    for (auto& tween : _scaleTweens) tween.Kill();
}

}  // namespace game
