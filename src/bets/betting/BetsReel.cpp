/*
 * Moves a short queue of recycled cells along an endless strip. ResetReel builds the cells;
 * StartAnimation then fixes one random stopping offset and lets a tween call Step with the eased
 * scroll value. Step places the cells, gives those that have left new positions and faces, and
 * compares MiddleIndex with its last result to decide on a tick. _playerImages stays sorted by
 * strip position, and _lastPlayerImageIndex is the next free position.
 */
#include "bets/betting/BetsReel.h"

#include <cmath>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "startup/profile/AvatarsManager.h"

namespace game {

namespace {

// The halves meet at t = 0.5: 16 * 0.5^5 = 0.5, and with u = 1, 1 - 1/2 = 0.5. At t = 1 the result
// is exactly 1, so the scroll ends on its target.
float InOutQuint(float t) {
    if (t < 0.5f) return 16 * t * t * t * t * t;
    const float u = -2 * t + 2;
    return 1 - u * u * u * u * u / 2;
}

}  // namespace

void BetsReel::Start() { ResetReel(); }

float BetsReel::CellWidth() const {
    if (!_playerImages.empty() && _playerImages.front().Image)
        if (auto rect = _playerImages.front().Image->gameObject().GetComponent<platform::RectTransform>())
            return rect->rect().width;
    return 100;
}

float BetsReel::ReelWidth() const { return container ? container->rect().width : 0; }

void BetsReel::AddCell() {
    PlayerImage cell;
    cell.Image = cellTemplate.Instantiate(container ? container->gameObject().ref() : platform::Ref<platform::GameObject>{});
    cell.Index = _lastPlayerImageIndex;
    _playerImages.push_back(cell);
    // Measured after the push, so even the first cell is placed by its real width and not by the
    // fallback of 100.
    const float w = CellWidth();
    _playerImages.back().StartTranslation = w * static_cast<float>(cell.Index);
    if (auto rect = cell.Image->gameObject().GetComponent<platform::RectTransform>())
        rect->SetLocalPosition({_playerImages.back().StartTranslation, 0, 0});
    ++_lastPlayerImageIndex;
}

void BetsReel::ResetReel() {
    // The spin stops first because Step uses cell.Image unchecked and must not run over destroyed
    // cells. Clearing _pictures then drops the picture subscriptions made for them.
    if (_spin.IsActive()) _spin.Kill();
    _pictures.Clear();
    _lastPlayerImageIndex = 0;
    for (auto& cell : _playerImages)
        if (cell.Image) platform::GameObject::Destroy(cell.Image->gameObject().ref());
    _playerImages.clear();
    if (!cellTemplate) return;
    while (_lastPlayerImageIndex < kCells) AddCell();
}

float BetsReel::TargetOffset() const {
    const float w = CellWidth();
    const float u = platform::Engine::Current().Service<platform::Random>().value();
    // With cells 100 wide, a reel of 700 and target 40: -4000 + 350 + (0 to 42), so -3650 to
    // -3608.
    return -w * static_cast<float>(targetPlayerIndex) + ReelWidth() * 0.5f + u * (w * 0.42f);
}

bool BetsReel::IsSpinning() const { return _spin.IsActive(); }

std::int32_t BetsReel::MiddleIndex(float value) const {
    // Grows by one per cell width scrolled to the left: with those sizes 0 gives 300 / 100 = 3 and
    // -100 gives 4.
    return static_cast<std::int32_t>(std::fabs((CellWidth() * 0.5f - ReelWidth() * 0.5f + value) / CellWidth()));
}

void BetsReel::StartAnimation(const std::vector<Bet>& bets, const RoundWinner& winner, float duration) {
    // Counted from the boundary under the middle at rest, so the first step ticks only for a
    // boundary it really passes.
    _currentIndex = MiddleIndex(0);
    _lastIndex = _currentIndex;
    const float target = TargetOffset();
    // The callback keeps copies of the bets and the winner, as it runs after this call has
    // returned. The tween is linear because InOutQuint already shapes the motion.
    _spin = platform::Tweens::Value(0, 1, duration, [this, target, bets, winner](float t) {
                Step(target * InOutQuint(t), bets, winner);
            })
                .SetEase(platform::Ease::Linear)
                .SetTarget(*this);
}

void BetsReel::Step(float value, const std::vector<Bet>& bets, const RoundWinner& winner) {
    const float w = CellWidth();
    int left = 0;
    for (auto& cell : _playerImages) {
        const float x = cell.StartTranslation + value;
        if (auto rect = cell.Image->gameObject().GetComponent<platform::RectTransform>()) rect->SetLocalPosition({x, 0, 0});
        if (x < -w) ++left;
    }
    // Moved only after the loop above, which must not see the vector change. The cells that left
    // are at the front, since the list is sorted.
    for (int k = 0; k < left; ++k) {
        auto cell = _playerImages.front();
        _playerImages.erase(_playerImages.begin());
        cell.Index = _lastPlayerImageIndex++;
        cell.StartTranslation = w * static_cast<float>(cell.Index);
        std::int32_t avatarId = 0;
        std::string avatarUrl;
        if (cell.Index == targetPlayerIndex) {
            avatarId = winner.userProfile.defaultProfilePictureId.Value();
            avatarUrl = winner.userProfile.avatar;
        } else if (auto user = GetRandomBetsUser(bets)) {
            avatarId = user->avatarId;
            avatarUrl = user->avatarUrl;
        }
        auto image = cell.Image;
        _pictures.Add(AvatarsManager::GetUserAvatar(avatarId, avatarUrl).Subscribe([image](const platform::Sprite& sprite) {
            if (image) image->SetSprite(sprite);
        }));
        _playerImages.push_back(cell);
    }
    _currentIndex = MiddleIndex(value);
    if (_lastIndex < _currentIndex) {
        SoundsExtensions::PlaySound(tickSound);
        ++_ticks;
    }
    _lastIndex = _currentIndex;
}

std::optional<BetsUser> BetsReel::GetRandomBetsUser(const std::vector<Bet>& bets) {
    if (bets.empty()) return std::nullopt;
    std::int64_t sum = 0;
    for (const auto& bet : bets) sum += bet.betValue;
    // Bets of 30 and 70 give r from 0 to 98: 29 picks the first bettor, 30 the second. If all bets
    // are 0, no total exceeds r and the last bettor is returned.
    const auto r = static_cast<std::int64_t>(_random.NextDouble() * static_cast<double>(sum - 1));
    std::int64_t total = 0;
    for (const auto& bet : bets) {
        total += bet.betValue;
        if (total > r) return bet.user;
    }
    return bets.back().user;
}

}  // namespace game
