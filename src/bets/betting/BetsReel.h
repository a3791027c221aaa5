// The pot-bets winner reel: a horizontal strip of eight avatar cells that scrolls for the given time
// (in-out quintic easing) and stops with the winner's cell under the middle of the reel, pushed right
// by a random part of up to 0.42 of a cell. The strip is endless: a cell that has left on the left by
// more than a cell moves to the right end and takes the next strip position, with a new face drawn
// from the round's bettors weighted by their bets (the winner's face at targetPlayerIndex), so a
// player's share of the pot is also his share of the reel. The tick sound plays once for every cell
// boundary that passes the middle. Cells are recycled, never made while spinning; the outcome is the
// server's. Main thread only; pictures arrive later and only set their cell's picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bets/betting/BetsRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class BetsReel : public platform::Component {
public:
    static constexpr int kCells = 8;

    struct PlayerImage {
        platform::Ref<platform::Image> Image;
        std::int32_t Index = 0;
        float StartTranslation = 0;
    };

    platform::Ref<platform::RectTransform> container;
    platform::Template<platform::Image> cellTemplate;
    // The strip position that shows the winner: at least kCells, and far enough for the spin.
    std::int32_t targetPlayerIndex = 40;
    platform::AudioClipPtr tickSound;

    void ResetReel();
    void StartAnimation(const std::vector<Bet>& bets, const RoundWinner& winner, float duration);
    // A bettor drawn with a weight equal to his bet; the last bet's when none is drawn, none for no bets.
    std::optional<BetsUser> GetRandomBetsUser(const std::vector<Bet>& bets);
    // The scroll value at which the reel stops; random, anew at each read.
    float TargetOffset() const;

    // The faces' generator (time-seeded by default); tests give a seeded one.
    void SetRandomSource(std::shared_ptr<platform::IRandomSource> source) { _random.SetSource(std::move(source)); }

    const std::vector<PlayerImage>& playerImages() const { return _playerImages; }
    // Ticks played since the reel started.
    int ticksPlayed() const { return _ticks; }
    bool IsSpinning() const;

protected:
    void Start() override;

private:
    float CellWidth() const;
    float ReelWidth() const;
    // The strip position under the middle at the scroll value.
    std::int32_t MiddleIndex(float value) const;
    void Step(float value, const std::vector<Bet>& bets, const RoundWinner& winner);
    void AddCell();

    std::vector<PlayerImage> _playerImages;
    std::int32_t _lastPlayerImageIndex = 0;
    std::int32_t _currentIndex = 0;
    std::int32_t _lastIndex = 0;
    int _ticks = 0;
    platform::SystemRandom _random;
    platform::Tween _spin;
    platform::CompositeDisposable _pictures;
};

}  // namespace game
