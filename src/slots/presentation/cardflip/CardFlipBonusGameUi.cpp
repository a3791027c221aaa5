/*
 * Plays an already drawn card-flip game: cards turn, bars fill, the prize window opens and the
 * view hides. StartBonusGame stores the values and starts the ShowBonusGame routine, which waits
 * for each turn and makes it itself when the player is late. Taps and automatic turns both go
 * through TurnCard, which advances _currentIndex, the shared count that the routine watches.
 * Callbacks that may outlive their component hold a reference and check it before use.
 */
#include "slots/presentation/cardflip/CardFlipBonusGameUi.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Ref;
using platform::Vector3;

// ---- Card ---------------------------------------------------------------------------------------

void CardFlipBonusGameCardFlipAnimation::ResetAnimation() {
    // Stops a turn in progress, whose callbacks would otherwise swap the sides again after the
    // reset. Kill finds the sequence because StartFlipAnimation sets this component as its target.
    platform::Tweens::Kill(*this);
    if (cardReverseRectTransform) {
        cardReverseRectTransform->gameObject().SetActive(true);
        cardReverseRectTransform->SetLocalScale({1, 1, 1});
    }
    if (cardObverseRectTransform) {
        cardObverseRectTransform->gameObject().SetActive(false);
        // The face waits at zero width, from which the second half of the turn widens it.
        cardObverseRectTransform->SetLocalScale({0, 1, 1});
    }
}

// Starts from the reset state, so a repeated call begins a new turn instead of running two at
// once. A missing side is replaced by a pause of the same length, so the end is still signalled
// after 0.5 seconds.
void CardFlipBonusGameCardFlipAnimation::StartFlipAnimation() {
    ResetAnimation();
    auto self = RefAs<CardFlipBonusGameCardFlipAnimation>();
    auto sequence = platform::Tweens::NewSequence();
    if (cardReverseRectTransform)
        sequence.Append(platform::ScaleTo(*cardReverseRectTransform, Vector3{0, 1, 1}, HalfTurnSeconds).SetEase(platform::Ease::Linear));
    else
        sequence.AppendInterval(HalfTurnSeconds);
    // Swaps the sides while both have zero width, so the change cannot be seen.
    sequence.AppendCallback([self] {
        auto* animation = self.get();
        if (!animation) return;
        if (animation->cardReverseRectTransform) animation->cardReverseRectTransform->gameObject().SetActive(false);
        if (animation->cardObverseRectTransform) animation->cardObverseRectTransform->gameObject().SetActive(true);
    });
    // Widens from 0 to -1, not to 1, so the face ends up mirrored horizontally.
    if (cardObverseRectTransform)
        sequence.Append(platform::ScaleTo(*cardObverseRectTransform, Vector3{-1, 1, 1}, HalfTurnSeconds).SetEase(platform::Ease::Linear));
    else
        sequence.AppendInterval(HalfTurnSeconds);
    sequence.SetTarget(*this).OnComplete([self] {
        if (auto* animation = self.get()) animation->_ended.OnNext({});
    });
}

void CardFlipBonusGameCard::Flip(const std::string& multiplierSprite) {
    // Set before the turn starts, while the face is still hidden.
    if (cardObverseImage) cardObverseImage->SetSprite(multiplierSprite);
    // Besides stopping further taps, this marks the card as turned for TextViewLines.
    if (flipButton) flipButton->SetInteractable(false);
    if (flipAnimation) flipAnimation->StartFlipAnimation();
}

namespace {

// A picture by its own name, without the folders it is kept in.
std::string PictureName(const platform::Ref<platform::Image>& image) {
    if (!image) return {};
    const auto& sprite = image->sprite();
    // Keeps what follows the last slash: "cards/gold/x5" gives "x5", and a name without a slash is
    // kept whole.
    const auto slash = sprite.rfind('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

}  // namespace

std::vector<std::string> CardFlipBonusGameCard::TextViewLines() const {
    // A button that still reacts means the card is face down, so its picture must not be given
    // away.
    if (!flipButton || flipButton->interactable() || !cardObverseImage) return {};
    const auto name = PictureName(cardObverseImage);
    return name.empty() ? std::vector<std::string>{} : std::vector<std::string>{"shows " + name};
}

// Runs at the start of a game, through CollectCards, and also whenever the card is disabled, so
// hiding the view turns its cards back.
void CardFlipBonusGameCard::ResetCard() {
    if (flipAnimation) flipAnimation->ResetAnimation();
    if (flipButton) flipButton->SetInteractable(true);
}

// ---- Bars ---------------------------------------------------------------------------------------

void CardFlipBonusGameProgressBarProgress::Start() {
    for (const auto& bar : bars)
        if (bar) bar->SetColor(barsColor);
}

void CardFlipBonusGameProgressBarProgress::ShowNextPart() {
    if (bars.empty()) return;
    // With 3 parts, calls show parts 0, 1 and 2; a fourth call stays on part 2 instead of running
    // past the end, though the count still rises to 4.
    const auto part = std::min<std::size_t>(static_cast<std::size_t>(_shown), bars.size() - 1);
    if (bars[part]) bars[part]->gameObject().SetActive(true);
    ++_shown;
}

void CardFlipBonusGameProgressBarProgress::ResetBars() {
    for (const auto& bar : bars)
        if (bar) bar->gameObject().SetActive(false);
    // Has to go back together with the parts, or the next game would start filling the bar in the
    // middle.
    _shown = 0;
}

// ---- Reward window ------------------------------------------------------------------------------

void CardFlipBonusGameRewardWindow::Awake() {
    windowAnimationType = WindowAnimationType::FADE;
    BaseWindowScript::Awake();
    // The timer may fire after the window is destroyed, hence the reference. The handle is kept so
    // that closing the window early can cancel it.
    _autoCollect = platform::Engine::Current().timers().Schedule(AutoCollectSeconds, [self = RefAs<CardFlipBonusGameRewardWindow>()] {
        if (auto* window = self.get(); window && !window->_collected) window->CloseRewardWindow();
    });
    if (collectButton)
        collectButton->onClick()
            .Subscribe([self = RefAs<CardFlipBonusGameRewardWindow>()](platform::Unit) {
                if (auto* window = self.get()) window->CloseRewardWindow();
            })
            .AddTo(*this);
}

platform::Tween CardFlipBonusGameRewardWindow::WindowEntryAnimation() {
    auto& group = CanvasGroup();
    group.SetAlpha(0);
    return platform::FadeTo(group, 1, 1.0);
}

std::vector<std::string> CardFlipBonusGameRewardWindow::TextViewLines() const {
    const auto name = PictureName(rewardImage);
    return name.empty() ? std::vector<std::string>{} : std::vector<std::string>{"prize " + name};
}

void CardFlipBonusGameRewardWindow::Init(const std::string& picture) {
    if (rewardImage) rewardImage->SetSprite(picture);
    if (infoText) {
        auto color = infoText->color();
        // Changes only the alpha, so the text keeps its colour and stays invisible until Start
        // fades it in.
        color.a = 0;
        infoText->SetColor(color);
    }
}

void CardFlipBonusGameRewardWindow::Init(const std::string& picture, std::int64_t rewardValue) {
    // Shares the picture and text setup. The other overload leaves the reward value at its default
    // of 0, which Start takes as no amount to count.
    Init(picture);
    _rewardValue = rewardValue;
}

void CardFlipBonusGameRewardWindow::Start() {
    BaseWindowScript::Start();
    auto self = RefAs<CardFlipBonusGameRewardWindow>();
    // Fades the text in over half a second, after the count when there is an amount and at once
    // when there is none.
    const auto showInfo = [self] {
        if (auto* window = self.get(); window && window->infoText) platform::FadeTo(*window->infoText, 1, 0.5);
    };
    // Start reads the reward value here, so Init must have been called before it runs; a later
    // Init would not bring the counter back.
    if (rewardCounter) rewardCounter->gameObject().SetActive(_rewardValue > 0);
    if (_rewardValue > 0 && rewardCounter)
        rewardCounter->StartCounting(static_cast<double>(_rewardValue), CountSeconds).OnComplete(showInfo);
    else
        showInfo();
}

void CardFlipBonusGameRewardWindow::CloseRewardWindow() {
    // The button and the timer both lead here; the flag lets the first one close the window and
    // turns the second into a no-op.
    if (_collected) return;
    _collected = true;
    _autoCollect.Dispose();
    CloseWindow();
}

void CardFlipBonusGameRewardWindow::OnDestroy() {
    // Covers a window destroyed without being collected, whose timer would otherwise stay
    // scheduled.
    _autoCollect.Dispose();
    BaseWindowScript::OnDestroy();
}

// ---- Game view ----------------------------------------------------------------------------------

void CardFlipBonusGameUi::StartBonusGame(std::vector<std::int32_t> drawnValues, std::int64_t totalRewardValue) {
    _drawnValues = std::move(drawnValues);
    _totalRewardValue = totalRewardValue;
    _showing = true;
    // Drops a hide still pending from the previous game, so LateUpdate does not deactivate the
    // view that is just being shown.
    _hideRequested = false;
    // Must come before the routine starts, since the routine runs on this object and the view is
    // inactive between games.
    gameObject().SetActive(true);
    StartRoutine(ShowBonusGame());
}

// Puts every card back face down and into the list of cards left. The first game also connects
// their buttons and animations; later games reuse those connections.
void CardFlipBonusGameUi::CollectCards() {
    _remainingCards.clear();
    if (!cardsContainer) return;
    for (const auto& card : cardsContainer->gameObject().GetComponentsInChildren<CardFlipBonusGameCard>(true)) {
        card->ResetCard();
        _remainingCards.push_back(card);
        // Without this check each new game would add another subscription to the same card, and
        // one tap would call TurnCard several times.
        if (std::find(_wiredCards.begin(), _wiredCards.end(), card.get()) != _wiredCards.end() || !card->flipButton) continue;
        _wiredCards.push_back(card.get());
        auto self = RefAs<CardFlipBonusGameUi>();
        card->flipButton->onClick()
            .Subscribe([self, card](platform::Unit) {
                if (auto* ui = self.get()) ui->TurnCard(card);
            })
            .AddTo(*this);
        card->flipAnimation->OnFLipAnimationEnded()
            .Subscribe([self](platform::Unit) {
                auto* ui = self.get();
                // TurnCard advances the index at once, while the animation ends half a second
                // later. With 5 values, the end of the fifth turn therefore sees 5 >= 5 and
                // releases the routine.
                if (ui && ui->_currentIndex >= static_cast<std::int32_t>(ui->_drawnValues.size())) ui->_lastFlipCompleted = true;
            })
            .AddTo(*this);
    }
}

void CardFlipBonusGameUi::TurnCard(const Ref<CardFlipBonusGameCard>& card) {
    if (!card || _currentIndex >= static_cast<std::int32_t>(_drawnValues.size())) return;
    const auto found = std::find(_remainingCards.begin(), _remainingCards.end(), card);
    // A card no longer in the list has been turned in this game; stopping here keeps it from using
    // up a second value.
    if (found == _remainingCards.end()) return;
    SoundsExtensions::PlaySound(cardFlipSound);
    const auto value = _drawnValues[static_cast<std::size_t>(_currentIndex)];
    const auto* entry = configuration ? configuration->GetMultiplierConfigByValue(value) : nullptr;
    // A value without an entry still turns its card and counts as revealed, so the routine moves
    // on.
    card->Flip(entry ? entry->multiplierSprite : std::string());
    if (const auto bar = _progressBarByValue.find(value); bar != _progressBarByValue.end() && bar->second && bar->second->progress)
        bar->second->progress->ShowNextPart();
    // Erased only after the last use of card: FlipRandomCard passes a reference into this very
    // list, which the erase would make refer to another element.
    _remainingCards.erase(found);
    _cardClicked = true;
    ++_currentIndex;
}

void CardFlipBonusGameUi::FlipRandomCard() {
    if (_remainingCards.empty() || _currentIndex >= static_cast<std::int32_t>(_drawnValues.size())) return;
    // The upper bound is taken as exclusive: with 4 cards left the pick is 0 to 3. It decides only
    // which card turns, not which value appears.
    const auto pick = platform::Engine::Current().Service<platform::Random>().Range(0, static_cast<int>(_remainingCards.size()));
    TurnCard(_remainingCards[static_cast<std::size_t>(pick)]);
}

platform::Routine CardFlipBonusGameUi::ShowBonusGame() {
    _progressBarByValue.clear();
    for (const auto& config : progressBars) {
        _progressBarByValue[config.multiplier] = config.progressBar;
        if (config.progressBar && config.progressBar->progress) config.progressBar->progress->ResetBars();
    }
    CollectCards();
    _currentIndex = 0;
    _lastFlipCompleted = false;
    if (canvasGroup) canvasGroup->SetAlpha(0);
    if (cardsContainerCanvasGroup) {
        cardsContainerCanvasGroup->SetAlpha(0);
        // Cards take no input until their fade has finished, so a tap cannot turn a half-visible
        // card.
        cardsContainerCanvasGroup->SetInteractable(false);
        cardsContainerCanvasGroup->SetBlocksRaycasts(false);
    }
    if (canvasGroup) {
        auto shown = platform::WaitForTween(platform::FadeTo(*canvasGroup, 1, FadeSeconds));
        co_await shown;
    }
    // Not awaited: the loop below starts at once, so the first card's time limit already runs
    // during this fade.
    if (cardsContainerCanvasGroup)
        platform::FadeTo(*cardsContainerCanvasGroup, 1, FadeSeconds).OnComplete([group = cardsContainerCanvasGroup] {
            if (auto* g = group.get()) {
                g->SetInteractable(true);
                g->SetBlocksRaycasts(true);
            }
        });

    const auto values = static_cast<std::int32_t>(_drawnValues.size());
    for (std::int32_t step = 0; step < values; ++step) {
        if (_currentIndex > step) continue;  // turned already, in the same frame as the one before
        if (_remainingCards.empty()) {
            platform::Log::Error("The card-flip game ran out of cards with " + std::to_string(values - _currentIndex) +
                                 " values unrevealed");
            break;
        }
        // Set anew for each step, so every turn gives the player the full time again.
        const double deadline = platform::Time::time() + requiredTimeToFlipCardAutomatically;
        auto turnedOrLate = platform::WaitUntil{[this, step, deadline] {
            return _currentIndex > step || platform::Time::time() >= deadline;
        }};
        co_await turnedOrLate;
        // Checked again after the wait, because it also ends when the player has turned a card;
        // without the check a second one would follow. At step 2 an index of 3 means the turn is
        // done, while 2 means the time ran out.
        if (_currentIndex <= step) FlipRandomCard();
        _cardClicked = false;
    }
    if (cardsContainerCanvasGroup) {
        cardsContainerCanvasGroup->SetInteractable(false);
        cardsContainerCanvasGroup->SetBlocksRaycasts(false);
    }
    // Lets the last card finish turning before the prize appears. When the cards ran out early the
    // wait is skipped, since the flag is set only once every value has been turned.
    if (_currentIndex >= values) {
        auto flipped = platform::WaitUntil{[this] { return _lastFlipCompleted; }};
        co_await flipped;
    }

    // The last drawn value is the winning one, so its entry supplies the sound.
    if (!_drawnValues.empty())
        if (const auto* entry = configuration ? configuration->GetMultiplierConfigByValue(_drawnValues.back()) : nullptr)
            if (entry->hitSound) SoundsExtensions::PlaySound(entry->hitSound);
    ShowRewardWindow();
    if (_rewardWindow) {
        // The reference turns empty when the window is gone, whether the player or the timer
        // closed it.
        auto gone = platform::WaitUntil{[this] { return !_rewardWindow; }};
        co_await gone;
    }

    if (canvasGroup) {
        auto faded = platform::WaitForTween(platform::FadeTo(*canvasGroup, 0, FadeSeconds));
        co_await faded;
    }
    if (cardsContainerCanvasGroup) cardsContainerCanvasGroup->SetAlpha(0);
    // Reports the game as over but leaves the deactivation to LateUpdate, as it would cut this
    // routine off.
    _showing = false;
    _hideRequested = true;
}

void CardFlipBonusGameUi::LateUpdate() {
    if (!_hideRequested) return;
    _hideRequested = false;
    // Looks at _showing once more, so a game started in the meantime keeps the view active.
    if (!_showing) gameObject().SetActive(false);
}

void CardFlipBonusGameUi::ShowRewardWindow() {
    // Forgets the previous window first, so an early return leaves nothing for the routine to wait
    // on.
    _rewardWindow = {};
    if (!rewardWindowTemplate) return;
    const auto* entry = configuration && !_drawnValues.empty() ? configuration->GetMultiplierConfigByValue(_drawnValues.back()) : nullptr;
    const std::string picture = entry ? entry->multiplierSprite : std::string();
    if (WindowsSpawner::instanceExists())
        _rewardWindow = WindowsSpawner::instance()->OpenWindow(rewardWindowTemplate);
    else
        _rewardWindow = rewardWindowTemplate.Instantiate(gameObject().ref());
    if (!_rewardWindow) return;
    // For free spins the amount is not passed on, so the window shows the picture and text without
    // a counter.
    if (rewardType == CardFlipBonusGameRewardType::FREE_SPINS_MULTIPLIER)
        _rewardWindow->Init(picture);
    else
        _rewardWindow->Init(picture, _totalRewardValue);
    SoundsExtensions::PlaySound(rewardSound);
}

}  // namespace game
