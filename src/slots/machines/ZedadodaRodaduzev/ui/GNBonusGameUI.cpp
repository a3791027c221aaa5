/*
 * Replays a finished board game on screen from its result, deciding nothing about the outcome.
 * StartBonusGameSequence opens the screen and clears the cells, then awaits the rounds, the
 * jackpot and a short pause before Exit fades everything out. In each round new symbols land
 * first, then multiplier effects fly between cells one change id at a time, and the total is
 * updated last. The routines check a reference to this component after their waits before they
 * touch its members again.
 */
#include "slots/machines/ZedadodaRodaduzev/ui/GNBonusGameUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevBonusGame.h"

namespace game {

using platform::Routine;

// x picks the column and y the cell in it. Gives null for a position off the board, beyond the
// configured reels, or with no reel assigned, so callers must check.
GNSymbolReel* GNBonusGameUI::Cell(GnCell cell) const {
    if (!GNBonusGameBoard::Inside(cell) || static_cast<std::size_t>(cell.x) >= reels.size()) return nullptr;
    const auto& column = reels[static_cast<std::size_t>(cell.x)];
    if (static_cast<std::size_t>(cell.y) >= column.size()) return nullptr;
    return column[static_cast<std::size_t>(cell.y)].get();
}

void GNBonusGameUI::UpdateFreeSpinsText(std::int32_t freeSpins) {
    if (!freeSpinsText) return;
    const auto text = std::to_string(freeSpins);
    // An unchanged number gets no pulse.
    if (freeSpinsText->text() == text) return;
    auto rect = freeSpinsText->GetComponent<platform::RectTransform>();
    if (!rect) {
        freeSpinsText->SetText(text);
        return;
    }
    // The text changes at the peak of the pulse, 0.15 s in, and the whole pulse lasts 0.3 s. That
    // fits in the 0.5 s ShowBonusRounds leaves between its two updates, so they don't overlap.
    const auto label = freeSpinsText;
    platform::Tweens::NewSequence()
        .Append(platform::ScaleTo(*rect, 1.2f, 0.15))
        .AppendCallback([label, text] {
            if (label) label->SetText(text);
        })
        .Append(platform::ScaleTo(*rect, 1.0f, 0.15))
        .SetTarget(*rect);
}

void GNBonusGameUI::StartAddedSymbolAnimation(GnCell position, std::int32_t symbolIndex, const GnBonusSymbol* symbol) {
    auto* cell = Cell(position);
    if (cell == nullptr) return;
    // Both sounds are copied into the callback, which then doesn't need this component when the
    // reel stops.
    const auto clip = symbol != nullptr ? symbol->symbolSound : platform::AudioClipPtr{};
    const auto stop = reelStopSound;
    // Each later symbol adds one step to both the symbol count and the time, so landings are
    // staggered: index 2 gets the base values plus two steps.
    cell->StartReelAnimation(LandingSymbols + LandingSymbolsStep * symbolIndex,
                             static_cast<float>(LandingSeconds + LandingSecondsStep * symbolIndex),
                             [stop, clip] {
                                 SoundsExtensions::PlaySound(stop);
                                 SoundsExtensions::PlaySound(clip);
                             },
                             symbol);
}

// Prefers the place of the number itself, then the cell's, then the zero vector, so a flight
// always has end points.
platform::Vector3 GNBonusGameUI::NumberPosition(GnCell cell) const {
    const auto* reel = Cell(cell);
    if (reel == nullptr) return {};
    const auto view = reel->VisibleBonusGameSymbol();
    if (view && view->counterText)
        if (auto rect = view->counterText->GetComponent<platform::RectTransform>()) return rect->position();
    if (auto rect = reel->GetComponent<platform::RectTransform>()) return rect->position();
    return {};
}

// Flies a copy of each affector's number to the changed cell, then writes the new value there. The
// views and texts are read right away, so the symbols must have landed before the call.
platform::Tween GNBonusGameUI::StartAddedMultiplierChangeAnimation(
    const GNBonusGameResult::RoundState::SymbolStateChange& change, double delay) {
    // With no affectors the tween is empty and the target's number is left as it is.
    if (change.AffectorSymbolPositions.empty()) return {};
    auto* target = Cell(change.SymbolPosition);
    const auto view = target != nullptr ? target->VisibleBonusGameSymbol() : platform::Ref<GNBonusGameSymbolView>{};
    const platform::Vector3 to = NumberPosition(change.SymbolPosition);
    auto parent = effectsContainer ? effectsContainer->gameObject().ref() : gameObject().ref();
    auto sequence = platform::Tweens::NewSequence();
    // The copies go when the whole animation ends, however it ends.
    auto copies = std::make_shared<std::vector<platform::Ref<platform::GameObject>>>();
    for (std::size_t a = 0; a < change.AffectorSymbolPositions.size(); ++a) {
        const GnCell from = change.AffectorSymbolPositions[a];
        const auto* source = Cell(from);
        auto copy = platform::GameObject::Create("FlyingNumber", parent);
        auto rect = copy->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({120, 50});
        auto text = copy->AddComponent<platform::Text>();
        const auto sourceView = source != nullptr ? source->VisibleBonusGameSymbol() : platform::Ref<GNBonusGameSymbolView>{};
        text->SetText(sourceView && sourceView->counterText ? sourceView->counterText->text() : "");
        rect->SetPosition(NumberPosition(from));
        copies->push_back(copy);
        // Flights are staggered within a change and, through delay, between changes: with a delay
        // of two steps, the second affector (a = 1) leaves at three steps.
        const double at = delay + NumberFlightStep * static_cast<double>(a);
        sequence = sequence.Insert(at, platform::MoveTo(*rect, to, NumberFlightSeconds))
                       .InsertCallback(at + NumberFlightSeconds, [text] {
                           // Blanked on arrival: destroying it would end the other numbers' flights.
                           if (text) text->SetText("");
                       });
    }
    const std::int32_t value = change.NewValue;
    // The new value and its sound come only on completion, after the last number has arrived,
    // while the copies are removed on a kill as well.
    return sequence
        .OnComplete([view, value] {
            if (view) view->UpdateMultiplierValue(value);
        })
        .OnKill([copies] {
            for (const auto& copy : *copies)
                if (copy) platform::GameObject::Destroy(copy);
        })
        .SetTarget(*this);
}

// The result is held by reference across the waits, so it must stay alive and unchanged until the
// routine ends.
Routine GNBonusGameUI::StartBonusGameSequence(const GNBonusGameResult& result, std::function<void()> onSpinStarted) {
    const auto self = RefAs<GNBonusGameUI>();
    if (multiplierText) multiplierText->SetText("0");
    if (freeSpinsText) freeSpinsText->SetText(std::to_string(ZedadodaRodaduzevBonusGame::SpinsInHand));
    if (auto group = GetComponent<platform::CanvasGroup>()) {
        group->SetAlpha(0);
        platform::FadeTo(*group, 1.0f, FadeDuration).SetTarget(*this);
    }
    if (bonusGameBackground) {
        bonusGameBackground->gameObject().SetActive(true);
        platform::FadeTo(*bonusGameBackground, 1.0f, BackgroundFadeDuration).SetTarget(*bonusGameBackground);
    }
    if (boardVisibilityController) {
        auto hide = boardVisibilityController->HideBoard(static_cast<float>(FadeDuration));
        if (bonusGameInfoPanel) {
            const auto panel = bonusGameInfoPanel;
            // The info panel slides in only after the main board has hidden; without a board
            // controller it slides in at once.
            platform::Tweens::NewSequence()
                .Append(hide)
                .Append(platform::MoveAnchoredTo(*panel, {panel->anchoredPosition().x, 0}, FadeDuration))
                .SetTarget(*panel);
        }
    } else if (bonusGameInfoPanel) {
        platform::MoveAnchoredTo(*bonusGameInfoPanel, {bonusGameInfoPanel->anchoredPosition().x, 0}, FadeDuration)
            .SetTarget(*bonusGameInfoPanel);
    }
    // The cells may still show the previous game's symbols, so they are cleared before the first
    // round.
    for (const auto& column : reels)
        for (const auto& cell : column)
            if (cell) cell->ResetReels();
    // Named, so that GCC destroys the moved callback once.
    auto rounds = ShowBonusRounds(result, std::move(onSpinStarted));
    co_await std::move(rounds);
    // The component may have been destroyed during the wait; from here on the members are used
    // only if it still exists.
    if (!self) co_return;
    co_await TryToShowJackpotAnimation(result);
    if (!self) co_return;
    co_await platform::WaitSeconds{0.5};
    if (!self) co_return;
    ++_gamesShown;
    // Not awaited: the routine finishes while the closing fades are still running.
    Exit();
}

void GNBonusGameUI::Exit() {
    const auto self = RefAs<GNBonusGameUI>();
    auto sequence = platform::Tweens::NewSequence();
    if (bonusGameInfoPanel) {
        const auto panel = bonusGameInfoPanel;
        sequence = sequence.Join(platform::MoveAnchoredTo(
            *panel, {panel->anchoredPosition().x, -panel->rect().height}, FadeDuration));
    }
    if (auto group = GetComponent<platform::CanvasGroup>()) sequence = sequence.Join(platform::FadeTo(*group, 0.0f, FadeDuration));
    if (bonusGameBackground) sequence = sequence.Join(platform::FadeTo(*bonusGameBackground, 0.0f, BackgroundFadeDuration));
    // The main board returns after the joined fades. The interval keeps the sequence open while it
    // fades in, so this object is switched off only after that.
    if (boardVisibilityController) {
        const auto board = boardVisibilityController;
        sequence = sequence.AppendCallback([board] {
            if (board) board->ShowBoard(static_cast<float>(FadeDuration));
        });
        sequence = sequence.AppendInterval(FadeDuration);
    }
    sequence.OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

Routine GNBonusGameUI::ShowBonusRounds(const GNBonusGameResult& result, std::function<void()> onSpinStarted) {
    const auto self = RefAs<GNBonusGameUI>();
    for (const auto& round : result.Rounds()) {
        if (!self) co_return;
        if (onRoundStarted) onRoundStarted();
        // Shows the count before this spin is spent, then the stored one half a second later: a
        // round storing 2 shows 3, then 2.
        UpdateFreeSpinsText(round.FreeSpins + 1);
        SoundsExtensions::PlaySound(spinningSound);
        const auto changes = round.SymbolStateChanges();
        std::size_t first = 0;
        // Relies on the initializations standing at the front of the list; first ends at the first
        // effect, and its running value also staggers the landings.
        for (; first < changes.size() && changes[first].IsSymbolInitialization; ++first)
            StartAddedSymbolAnimation(changes[first].SymbolPosition, static_cast<std::int32_t>(first), changes[first].Symbol);
        if (onSpinStarted) onSpinStarted();
        for (const auto& column : reels)
            for (const auto& cell : column)
                if (cell) cell->StartReelAnimation(EmptySpinSymbols, static_cast<float>(EmptySpinSeconds), {}, nullptr);
        co_await platform::WaitSeconds{0.5};
        if (!self) co_return;
        UpdateFreeSpinsText(round.FreeSpins);
        co_await platform::WaitSeconds{2.0};
        if (!self) co_return;
        // The effect steps by id, in order of first appearance.
        for (std::size_t start = first; start < changes.size();) {
            const std::int32_t id = changes[start].ChangeId;
            std::vector<platform::Tween> group;
            std::size_t j = 0;
            std::size_t next = changes.size();
            // Collects the changes with this id, and next marks where the following id begins: ids
            // 7, 7, 8 give a group of two and next = 2.
            for (std::size_t i = start; i < changes.size(); ++i) {
                if (changes[i].ChangeId != id) {
                    if (next == changes.size() && i > start) next = i;
                    continue;
                }
                group.push_back(StartAddedMultiplierChangeAnimation(changes[i], NumberFlightStep * static_cast<double>(j++)));
            }
            // The group's tweens run side by side. All must end before the next id starts, because
            // its flying copies take their text from numbers these tweens update.
            for (const auto& tween : group) {
                auto wait = platform::WaitForTween(tween);
                co_await wait;
                if (!self) co_return;
            }
            // Changes of one id come together, so the next id starts where this one stops.
            start = next;
            while (start < changes.size() && changes[start].ChangeId == id) ++start;
        }
        if (multiplierText) multiplierText->SetText(std::to_string(round.Multiplier));
        // No check is needed right after this wait: the next pass checks self before using a
        // member, and after the last round none is used.
        co_await platform::WaitSeconds{0.75};
    }
}

Routine GNBonusGameUI::TryToShowJackpotAnimation(const GNBonusGameResult& result) {
    // A final multiplier equal to the cap counts as a jackpot; without a configuration there is
    // none.
    if (config == nullptr || result.FinalMultiplier < config->MaxBonusGameMultiplierValue()) co_return;
    ++_jackpotsShown;
    SoundsExtensions::PlaySound(jackpotSound);
    // Brings game time back to normal speed before the waits and fades below.
    platform::Time::SetTimeScale(1);
    if (!jackpotAmination) {
        // Without the jackpot picture the pause is still kept, so the sound has time before the
        // screen closes.
        co_await platform::WaitSeconds{JackpotSeconds};
        co_return;
    }
    const auto jackpot = jackpotAmination;
    jackpot->gameObject().SetActive(true);
    if (jackpotPartice) jackpotPartice->Play();
    jackpot->SetAlpha(0);
    // Insert takes a time from the start of the sequence: fade in from 0 to 0.5 s, hold, then fade
    // out from 4.5 to 5 s.
    auto sequence = platform::Tweens::NewSequence()
                        .Append(platform::FadeTo(*jackpot, 1.0f, 0.5).SetEase(platform::Ease::OutSine))
                        .Insert(4.5, platform::FadeTo(*jackpot, 0.0f, 0.5).SetEase(platform::Ease::InSine))
                        .SetTarget(*jackpot);
    auto wait = platform::WaitForTween(sequence);
    co_await wait;
    // The picture is checked again because it may have been destroyed during the animation.
    if (jackpot) jackpot->gameObject().SetActive(false);
}

}  // namespace game
