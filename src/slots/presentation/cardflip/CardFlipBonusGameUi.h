// The card-flip bonus game's view: a table of face-down cards over which the player turns cards one at
// a time. The outcome was drawn with the round (CardFlipBonusGameController), so the view only reveals
// the drawn values in order, whichever card is tapped; a card not tapped within
// requiredTimeToFlipCardAutomatically is turned by itself. Each value's bar shows one more part per
// card of that value; after the last card the reward window opens, and when it has gone the view fades
// out and hides. The game counts the values revealed, so two cards turned in one frame, or a tap racing
// the automatic flip, never leave it waiting for a turn that cannot come. Scene components; main
// thread; game time.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/TextView.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"
#include "ui/animations/ImagesBasedCounter.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

// A card's turn: the back narrows to nothing, then the face widens to its full (mirrored) width.
class CardFlipBonusGameCardFlipAnimation : public platform::Component {
public:
    static constexpr double HalfTurnSeconds = 0.25;

    platform::Ref<platform::RectTransform> cardReverseRectTransform;
    platform::Ref<platform::RectTransform> cardObverseRectTransform;

    void StartFlipAnimation();
    // Back shown at full size, face hidden.
    void ResetAnimation();
    platform::Observable<platform::Unit> OnFLipAnimationEnded() const { return _ended.AsObservable(); }

private:
    platform::Signal _ended;
};

class CardFlipBonusGameCard : public platform::Component, public platform::TextViewContent {
public:
    platform::Ref<platform::Button> flipButton;
    platform::Ref<platform::Image> cardObverseImage;
    platform::Ref<CardFlipBonusGameCardFlipAnimation> flipAnimation;

    // Shows the picture on the face, stops reacting and turns over.
    void Flip(const std::string& multiplierSprite);
    // Face down and reacting again.
    void ResetCard();
    // Once turned, the picture its face shows.
    std::vector<std::string> TextViewLines() const override;

protected:
    void OnDisable() override { ResetCard(); }
};

// The parts of a value's bar, one shown per card of that value.
class CardFlipBonusGameProgressBarProgress : public platform::Component {
public:
    std::vector<platform::Ref<platform::Image>> bars;
    platform::Color barsColor{1, 0.8f, 0.2f, 1};

    // Shows part min(shown, parts - 1) and counts one more.
    void ShowNextPart();
    void ResetBars();
    std::int32_t PartsShown() const { return _shown; }

protected:
    void Start() override;

private:
    std::int32_t _shown = 0;
};

class CardFlipBonusGameProgressBar : public platform::Component {
public:
    platform::Ref<CardFlipBonusGameProgressBarProgress> progress;
};

struct CardFlipBonusGameProgressBarConfig {
    std::int32_t multiplier = 0;
    platform::Ref<CardFlipBonusGameProgressBar> progressBar;
};

// The prize: the winning value's picture and, for a coin prize, the coins counted up; it collects
// itself after AutoCollectSeconds.
class CardFlipBonusGameRewardWindow : public BaseWindowScript, public platform::TextViewContent {
public:
    static constexpr double AutoCollectSeconds = 10;
    static constexpr float CountSeconds = 1.5f;

    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::Text> infoText;
    platform::Ref<ImagesBasedCounter> rewardCounter;
    platform::Ref<platform::Button> collectButton;

    void Init(const std::string& picture);
    void Init(const std::string& picture, std::int64_t rewardValue);
    // The collect button's action: collected, closed.
    void CloseRewardWindow();
    bool Collected() const { return _collected; }
    std::int64_t RewardValue() const { return _rewardValue; }
    // The prize's picture.
    std::vector<std::string> TextViewLines() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    platform::Tween WindowEntryAnimation() override;

private:
    bool _collected = false;
    std::int64_t _rewardValue = 0;
    platform::Disposable _autoCollect;
};

enum class CardFlipBonusGameRewardType { BET_MULTIPLIER = 0, FREE_SPINS_MULTIPLIER = 1 };

class CardFlipBonusGameUi : public platform::Component {
public:
    static constexpr double FadeSeconds = 0.5;

    const CardFlipBonusGameConfiguration* configuration = nullptr;
    CardFlipBonusGameRewardType rewardType = CardFlipBonusGameRewardType::BET_MULTIPLIER;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::RectTransform> cardsContainer;
    platform::Ref<platform::CanvasGroup> cardsContainerCanvasGroup;
    float requiredTimeToFlipCardAutomatically = 10;
    platform::AudioClipPtr cardFlipSound;
    platform::AudioClipPtr rewardSound;
    std::vector<CardFlipBonusGameProgressBarConfig> progressBars;
    platform::Template<CardFlipBonusGameRewardWindow> rewardWindowTemplate;

    // Shows the view and plays the game over the drawn values; totalRewardValue is what the reward
    // window counts up (the bet times the multiplier), or the free spins won (not shown). The view
    // hides itself at the end; IsShowing tells the machine when.
    void StartBonusGame(std::vector<std::int32_t> drawnValues, std::int64_t totalRewardValue);
    bool IsShowing() const { return _showing; }

    // Turns the card over on the next value; nothing once every value is revealed or for a card
    // already turned. The cards' buttons call it.
    void TurnCard(const platform::Ref<CardFlipBonusGameCard>& card);
    // Turns a card chosen uniformly from those left; nothing without a card left or a value to show.
    void FlipRandomCard();

    std::int32_t RevealedCount() const { return _currentIndex; }
    const std::vector<platform::Ref<CardFlipBonusGameCard>>& RemainingCards() const { return _remainingCards; }
    const platform::Ref<CardFlipBonusGameRewardWindow>& RewardWindow() const { return _rewardWindow; }

protected:
    // Hides the view once a game has ended (outside the game's routine, which deactivating would cut).
    void LateUpdate() override;

private:
    platform::Routine ShowBonusGame();
    void CollectCards();
    void ShowRewardWindow();

    std::vector<platform::Ref<CardFlipBonusGameCard>> _remainingCards;
    std::map<std::int32_t, platform::Ref<CardFlipBonusGameProgressBar>> _progressBarByValue;
    platform::Ref<CardFlipBonusGameRewardWindow> _rewardWindow;
    std::vector<std::int32_t> _drawnValues;
    std::int32_t _currentIndex = 0;
    bool _lastFlipCompleted = false;
    bool _cardClicked = false;
    bool _showing = false;
    bool _hideRequested = false;
    std::int64_t _totalRewardValue = 0;
    // Cards whose buttons this view already listens to.
    std::vector<platform::Component*> _wiredCards;
};

}  // namespace game
