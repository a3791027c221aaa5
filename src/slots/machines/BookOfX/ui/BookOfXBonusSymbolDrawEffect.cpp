/*
 * Plays one showing of the book animation as a single timed coroutine. Initialize copies the
 * books, picks the symbol to show and starts Play, which moves from stage to stage by fixed waits
 * while tweens run alongside. Only when Play reaches its end does it permit closing and start the
 * timer; the button and the timer then share CloseEffect, whose flags let just one of them
 * through. Awake must have run before Initialize, because it sets the hidden starting state that
 * Play reveals step by step.
 */
#include "slots/machines/BookOfX/ui/BookOfXBonusSymbolDrawEffect.h"

#include <cmath>

#include "foundation/extensions/AnimatorExtensions.h"
#include "foundation/extensions/ImageExtensions.h"
#include "foundation/random/WeightedRandom.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Ref;

void BookOfXBonusSymbolDrawEffect::Awake() {
    // The handler holds a bare this, so the subscription is tied to this component's lifetime.
    if (closeButton) closeButton->onClick().Subscribe([this](const platform::Unit&) { CloseEffect(); }).AddTo(*this);
    if (backgroundImage) ImageExtensions::SetAlpha(*backgroundImage, 0);
    for (const auto& hidden : {bookOpenAnimationImage ? bookOpenAnimationImage->gameObject().ref() : Ref<platform::GameObject>(),
                               bonusGameTextAnimationObject, bookContent, pressAnywhereText})
        if (hidden) hidden->SetActive(false);
    // Flash and big book start both transparent and at zero scale, because Play fades them in and
    // grows them at the same time.
    for (const auto& image : {flashImage, bigBookImage})
        if (image) {
            ImageExtensions::SetAlpha(*image, 0);
            if (auto rect = image->GetComponent<platform::RectTransform>()) rect->SetLocalScale(platform::Vector3{0, 0, 0});
        }
}

// Call once per copy: it appends to _flying and starts Play. The configuration and the symbols are
// kept as plain pointers, so they must outlive the animation.
void BookOfXBonusSymbolDrawEffect::Initialize(const std::vector<const SlotSymbol*>& addedBonusSymbols,
                                              const std::vector<const SlotSymbol*>& allBonusSymbols,
                                              std::int64_t wonFreeSpins,
                                              const std::vector<Ref<BookOfXSymbolView>>& bookSymbolObjects,
                                              const BookOfXConfiguration* config) {
    _configuration = config;
    if (flyingSymbolsLayer)
        for (const auto& book : bookSymbolObjects) {
            if (!book || !book->SymbolImage()) continue;
            // The flying books are copies with the size, position and sprite of the originals, so
            // the views on the reels are not moved. Books without a picture are skipped, and
            // without a layer there are none at all.
            auto object = platform::GameObject::Create("FlyingBook", flyingSymbolsLayer->gameObject().ref());
            auto rect = object->AddComponent<platform::RectTransform>();
            if (auto source = book->SymbolImage()->GetComponent<platform::RectTransform>()) {
                rect->SetSizeDelta(source->sizeDelta());
                rect->SetPosition(source->position());
            }
            auto image = object->AddComponent<platform::Image>();
            image->SetSprite(book->SymbolImage()->sprite());
            _flying.push_back(image);
        }
    SoundsExtensions::PlaySound(startBonusSound);
    // A newly added symbol wins over the earlier ones; with both lists empty _drawn stays null and
    // the picture is left as it was.
    _drawn = !addedBonusSymbols.empty() ? addedBonusSymbols.front() : (!allBonusSymbols.empty() ? allBonusSymbols.front() : nullptr);
    StartRoutine(Play(!addedBonusSymbols.empty(), wonFreeSpins));
}

void BookOfXBonusSymbolDrawEffect::ShowEntry(std::size_t index) {
    if (index >= _roulette.size()) return;
    if (drawnSymbolImage && _roulette[index] != nullptr) drawnSymbolImage->SetSprite(_roulette[index]->image);
}

// Without a new symbol the waits add up to 1 + 1.5 + 1.25 + 1 = 4.75 s plus the opening clip; the
// roulette and its pulse add 5.5 s. The object may be destroyed during a wait, so self is checked
// after each one before a member is touched.
platform::Routine BookOfXBonusSymbolDrawEffect::Play(bool added, std::int64_t wonFreeSpins) {
    const auto self = RefAs<BookOfXBonusSymbolDrawEffect>();
    if (backgroundImage) platform::FadeTo(*backgroundImage, 0.75f, BackgroundFade);
    co_await platform::WaitSeconds{BackgroundFade};
    if (!self) co_return;

    const platform::Vector3 middle = flyingSymbolsLayer ? flyingSymbolsLayer->position() : platform::Vector3{};
    for (const auto& image : _flying)
        if (auto rect = image ? image->GetComponent<platform::RectTransform>() : Ref<platform::RectTransform>())
            platform::MoveTo(*rect, middle, BookFlight);
    co_await platform::WaitSeconds{BookFlight};
    if (!self) co_return;

    for (const auto& image : _flying)
        if (image) image->gameObject().SetActive(false);
    if (bookOpenAnimationImage) bookOpenAnimationImage->gameObject().SetActive(true);
    if (bonusGameTextAnimationObject) bonusGameTextAnimationObject->SetActive(added);
    // Without an animator the opening counts as 0 s and the next stage follows at once.
    const double opening = bookOpenAnimationAnimator ? AnimatorExtensions::GetSumOfAnimationTime(*bookOpenAnimationAnimator) : 0.0;
    if (opening > 0) co_await platform::WaitSeconds{opening};
    if (!self) co_return;

    if (auto tone = bookOpenUIEffect)
        platform::Tweens::Value(0, 0.9f, 0.7, [tone](float v) {
            if (tone) tone->effectFactor = v;
        });
    // The flash peaks at 0.5 s and is gone at 0.9 s. The big book starts at 0.25 s beneath that
    // flash in time, is opaque at 0.4 s and reaches full size at 1.25 s, exactly when the
    // BookWithResults wait ends.
    if (flashImage) {
        platform::FadeTo(*flashImage, 0.75f, 0.5);
        if (auto rect = flashImage->GetComponent<platform::RectTransform>()) platform::ScaleTo(*rect, 1.0f, 0.5);
        platform::FadeTo(*flashImage, 0, 0.4).SetDelay(0.5);
    }
    if (bigBookImage) {
        platform::FadeTo(*bigBookImage, 1, 0.15).SetDelay(0.25);
        if (auto rect = bigBookImage->GetComponent<platform::RectTransform>()) platform::ScaleTo(*rect, 1.0f, 1.0).SetDelay(0.25);
        if (auto tone = bigBookUIEffect)
            platform::Tweens::Value(1, 0, 1.0, [tone](float v) {
                if (tone) tone->effectFactor = v;
            }).SetDelay(0.25);
    }
    co_await platform::WaitSeconds{BookWithResults};
    if (!self) co_return;

    co_await platform::WaitSeconds{BeforeSymbolDraw};
    if (!self) co_return;
    if (bookContent) bookContent->SetActive(true);
    if (freeSpinsCountText) freeSpinsCountText->SetText(std::to_string(wonFreeSpins));
    if (!added) {
        if (drawnSymbolImage && _drawn != nullptr) drawnSymbolImage->SetSprite(_drawn->image);
    } else {
        auto& random = platform::Engine::Current().Service<platform::Random>();
        // These random pictures only fill the run-up and may repeat; the symbol of the round is
        // appended after them, so they cannot change the result. With no weights the roulette
        // holds that symbol alone.
        if (_configuration != nullptr && !_configuration->BonusDrawWeights().empty())
            for (int i = 0; i < RouletteLength; ++i)
                _roulette.push_back(WeightedRandom::Draw(_configuration->BonusDrawWeights(),
                                                         &BookOfXConfiguration::SymbolBonusDrawWeight::Weight, random)
                                        .symbol);
        _roulette.push_back(_drawn);
        std::int64_t shown = -1;
        const double last = static_cast<double>(_roulette.size() - 1);
        // The tween runs over indices, 0 to 30 for a full roulette, and rounds to the nearest:
        // 12.4 shows entry 12 and 12.6 entry 13. Keeping the last index in shown gives one tick
        // per change instead of one per frame, and OutCubic makes the changes slower towards the
        // end.
        platform::Tweens::Value(0, static_cast<float>(last), RouletteDuration, [this, self, shown, &random](float value) mutable {
            if (!self) return;
            const auto index = static_cast<std::int64_t>(std::nearbyint(value));
            if (index == shown) return;
            shown = index;
            ++_ticks;
            SoundsExtensions::PlaySound(symbolDrawTickSound, random.Range(1.0f, 1.5f));
            ShowEntry(static_cast<std::size_t>(index));
        }).SetEase(platform::Ease::OutCubic);
        co_await platform::WaitSeconds{RouletteDuration};
        if (!self) co_return;
        // Sets the final entry outright, so the right symbol stands there whatever step the tween
        // reached last.
        ShowEntry(_roulette.size() - 1);
        SoundsExtensions::PlaySound(symbolHitSound);
        if (symbolGroupTransform)
            platform::Tweens::NewSequence()
                .Append(platform::ScaleTo(*symbolGroupTransform, 1.15f, SymbolHitPulse / 2))
                .Append(platform::ScaleTo(*symbolGroupTransform, 1.0f, SymbolHitPulse / 2));
        co_await platform::WaitSeconds{SymbolHitPulse};
        if (!self) co_return;
    }
    _canBeClosed = true;
    if (pressAnywhereText) pressAnywhereText->SetActive(true);
    StartRoutine(CloseAfterTimer());
}

platform::Routine BookOfXBonusSymbolDrawEffect::CloseAfterTimer() {
    const auto self = RefAs<BookOfXBonusSymbolDrawEffect>();
    // A tap does not cancel this wait. If the tap came at 6.8 s, the timer fires in the middle of
    // the fade and CloseEffect turns it away.
    co_await platform::WaitSeconds{CloseTimer};
    if (self) CloseEffect();
}

void BookOfXBonusSymbolDrawEffect::CloseEffect() {
    // _canBeClosed blocks calls before Play has finished, and _closing blocks a second call while
    // the fade runs.
    if (!_canBeClosed || _closing) return;
    _canBeClosed = false;
    _closing = true;
    auto object = gameObject().ref();
    if (!canvasGroup) {
        platform::GameObject::Destroy(object);
        return;
    }
    // The callback holds the object and not this, and checks it because something else may have
    // destroyed it during the fade.
    platform::FadeTo(*canvasGroup, 0, FadeOut).OnComplete([object] {
        if (object) platform::GameObject::Destroy(object);
    });
}

}  // namespace game
