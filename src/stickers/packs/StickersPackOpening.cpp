/*
 * Drives an opening as a chain in which each stage starts the next: OpeningRoutine waits out the
 * page change, the completion of the pack animation calls ShowResults, and the Reveal coroutine
 * ends with OnAllResultsDisplayed, which brings the album back. _opening stays set along that
 * chain and blocks a second OpenPack. Each stage takes its speed when it starts, while the switch
 * rescales the stored sequences that already run. Sticker views are pooled, so binding and
 * appearing must reset whatever the previous group left behind.
 */
#include "stickers/packs/StickersPackOpening.h"

#include <algorithm>
#include <cctype>

#include "foundation/sound/SoundsExtensions.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/Preferences.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenSpeed.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "stickers/packs/StickersPackAds.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// Accepts null, so callers can pass an unset picture and test just the result.
Ref<RectTransform> RectOf(const Component* c) { return c ? c->GetComponent<RectTransform>() : Ref<RectTransform>(); }

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// The slot is returned by reference, so the same call serves to set the hook and to read it. Being
// a local static, it is built on first use and does not depend on initialization order between
// source files. An unset hook is an empty std::function that throws when called, so test it first,
// as StickersTutorialAvailable does.
std::function<bool()>& StickersTutorialHooks::Available() {
    static std::function<bool()> hook;
    return hook;
}

std::function<StickersPackListResponse()>& StickersTutorialHooks::Packs() {
    static std::function<StickersPackListResponse()> hook;
    return hook;
}

std::function<StickersTutorialOpening()>& StickersTutorialHooks::OpeningResult() {
    static std::function<StickersTutorialOpening()> hook;
    return hook;
}

// --- PackOpeningSticker

std::string PackOpeningSticker::DuplicateText(std::int64_t coins) {
    return "<size=75%><sprite name=coin></size> + " + FormatNumber(coins, "#,##");
}

// Must precede both animations, which branch on the stored duplicate flag. Both groups start at
// alpha 0, so the sticker stays invisible until its delay in the appear animation has passed. The
// badge is switched either way because a reused view may still show the one of its last sticker.
void PackOpeningSticker::Bind(const StickersOpenedStickerResponse& opened, const SharedCompoundSticker& sticker) {
    _openedSticker = opened;
    // Without a season sticker, one is built from the server's data alone, with null as its second
    // part.
    if (stickerItem) stickerItem->BindWithNonUserData(sticker ? *sticker : StickersCompoundSticker(opened.sticker, nullptr));
    if (duplicateText) duplicateText->SetText(DuplicateText(opened.duplicateCoinsReward));
    if (stickerGroup) stickerGroup->SetAlpha(0);
    if (duplicateGroup) duplicateGroup->SetAlpha(0);
    SetShown(duplicateBadge, opened.duplicate);
}

// Plays in one phase for a new sticker and in two for a duplicate. With a duration of 0.3 and a
// delay of 0.3, the sticker arrives from 0.3 to 0.6; a duplicate then dims to 0.3 alpha while its
// coin text fades in, from 0.6 to 0.9. The new-sticker sound is left out for duplicates, which get
// their own at the second phase.
Sequence PackOpeningSticker::StartAppearAnimation(double duration, double delay) {
    auto sequence = Tweens::NewSequence();
    const auto rect = RectOf(stickerItem.get());
    const auto badge = duplicateBadge ? duplicateBadge->GetComponent<RectTransform>() : Ref<RectTransform>();
    // The start pose is set at once rather than in the sequence: a reused view still has the
    // shifted, shrunken pose in which StartHideAnimation left it.
    if (rect) {
        rect->SetAnchoredPosition({0, 100});
        rect->SetLocalScale({1.1f, 1.1f, 1});
    }
    if (badge) badge->SetLocalScale({1.1f, 1.1f, 1});
    const bool duplicate = _openedSticker.duplicate;
    if (!duplicate && newStickerSound) sequence = sequence.InsertCallback(delay, [sound = newStickerSound] { SoundsExtensions::PlaySound(sound); });
    if (stickerGroup) sequence = sequence.Insert(delay, FadeTo(*stickerGroup, 1, duration));
    if (rect) {
        sequence = sequence.Insert(delay, MoveAnchoredTo(*rect, {0, 0}, duration));
        sequence = sequence.Insert(delay, ScaleTo(*rect, 1.0f, duration));
    }
    if (duplicate) {
        // The second phase starts exactly where the first ends, so the two fades of stickerGroup
        // never overlap.
        const double then = delay + duration;
        sequence = sequence.InsertCallback(then, [sound = duplicateSound, particles = duplicateParticles] {
            if (sound) SoundsExtensions::PlaySound(sound);
            if (particles) particles->Play();
        });
        if (stickerGroup) sequence = sequence.Insert(then, FadeTo(*stickerGroup, 0.3f, duration));
        if (duplicateGroup) sequence = sequence.Insert(then, FadeTo(*duplicateGroup, 1, duration));
        if (badge) sequence = sequence.Insert(then, ScaleTo(*badge, 1.0f, duration));
    }
    return sequence.SetTarget(*this);
}

// Everything starts at 0 here; the stagger between stickers comes from the caller, which inserts
// each returned sequence at its own offset. The end pose, 100 below and at 0.6 scale, stays until
// the next StartAppearAnimation.
Sequence PackOpeningSticker::StartHideAnimation(double duration) {
    auto sequence = Tweens::NewSequence();
    const auto rect = RectOf(stickerItem.get());
    if (stickerGroup) sequence = sequence.Insert(0, FadeTo(*stickerGroup, 0, duration));
    if (rect) {
        sequence = sequence.Insert(0, MoveAnchoredTo(*rect, {0, -100}, duration));
        sequence = sequence.Insert(0, ScaleTo(*rect, 0.6f, duration));
    }
    // For a new sticker the badge is inactive and duplicateGroup is still at alpha 0, so there is
    // nothing to hide.
    if (_openedSticker.duplicate) {
        if (duplicateGroup) sequence = sequence.Insert(0, FadeTo(*duplicateGroup, 0, duration));
        if (const auto badge = duplicateBadge ? duplicateBadge->GetComponent<RectTransform>() : Ref<RectTransform>())
            sequence = sequence.Insert(0, ScaleTo(*badge, 0.5f, duration));
    }
    return sequence.SetTarget(*this);
}

// --- PackOpeningAnimation

const PackOpeningAnimation::PackConfig* PackOpeningAnimation::ConfigFor(const StickersPackResponse& pack) const {
    // The returned pointer refers to this component's own configs, so it is valid only while they
    // are not changed.
    if (pack.freePack) return &freePackConfig;
    // The one case that yields null; SetupPackUI then keeps the current sprite and colours.
    if (packConfigsByTier.empty()) return nullptr;
    // Negative tiers must be handled before the cast below, which would turn -1 into a huge index
    // and select the last config instead of the first.
    if (pack.tier < 0) return &packConfigsByTier.front();
    // With three configs, tier 5 gets index 2.
    if (static_cast<std::size_t>(pack.tier) >= packConfigsByTier.size()) return &packConfigsByTier.back();
    return &packConfigsByTier[static_cast<std::size_t>(pack.tier)];
}

// Rewinds the pictures to the state StartOpeningAnimation expects, so it has to run before each
// opening: the previous one left the pack hidden and the lights lit and enlarged.
void PackOpeningAnimation::SetupPackUI(const StickersPackResponse& pack) {
    if (const auto* config = ConfigFor(pack)) {
        if (packImage) packImage->SetSprite(config->packSprite);
        // This sets the alpha along with the tint, so the pass that makes the pictures transparent
        // has to come after it.
        for (const auto& image : {packLight1Image, packLight2Image, packInsideLightImage, packLightSpreadImage, fullColorImage})
            if (image) image->SetColor(config->effectsColor);
    }
    if (packImage) packImage->gameObject().SetActive(true);
    auto transparent = [](const Ref<Image>& image) {
        if (!image) return;
        auto colour = image->color();
        colour.a = 0;
        image->SetColor(colour);
    };
    for (const auto& image : {packLight1Image, packInsideLightImage, packLight2Image, packLightSpreadImage, fullColorImage})
        transparent(image);
    // The starting sizes for the scale tweens: the second light grows from 1 to 1.15, the spread
    // light from nothing to 3.
    if (auto rect = RectOf(packLight2Image.get())) rect->SetLocalScale({1, 1, 1});
    if (auto rect = RectOf(packLightSpreadImage.get())) rect->SetLocalScale({0, 0, 1});
}

// Builds the whole timeline up front at normal speed and then applies the time scale, so the
// positions below are unscaled seconds; at triple speed the four seconds take about 1.33. The
// sequence is returned so that the caller can attach what follows its completion.
Sequence PackOpeningAnimation::StartOpeningAnimation(bool accelerate) {
    // The old sequence goes before the new one is stored, because its OnKill handler empties
    // _running and would otherwise wipe the new handle.
    _running.Kill();
    if (openingSound) SoundsExtensions::PlaySound(openingSound);
    auto sequence = Tweens::NewSequence();
    sequence = sequence.InsertCallback(0.3, [systems = particles] {
        for (const auto& system : systems)
            if (system) system->Play();
    });
    if (packLight1Image) sequence = sequence.Insert(0, FadeTo(*packLight1Image, 1, 3));
    if (packLight2Image) {
        sequence = sequence.Insert(0.8, FadeTo(*packLight2Image, 0.5f, 1));
        if (auto rect = RectOf(packLight2Image.get())) sequence = sequence.Insert(0.8, ScaleTo(*rect, 1.15f, 1));
    }
    if (packInsideLightImage) sequence = sequence.Insert(0.8, FadeTo(*packInsideLightImage, 1, 1));
    if (packLightSpreadImage) {
        sequence = sequence.Insert(1, FadeTo(*packLightSpreadImage, 1, 2));
        if (auto rect = RectOf(packLightSpreadImage.get())) sequence = sequence.Insert(1, ScaleTo(*rect, 3.0f, 2));
    }
    // The flash reaches full alpha at 2.2 + 0.7 = 2.9, the moment at which the pack is switched
    // off and the flash starts to fade. Change these three times together, or the pack will vanish
    // in plain view.
    if (fullColorImage) sequence = sequence.Insert(2.2, FadeTo(*fullColorImage, 1, 0.7));
    sequence = sequence.InsertCallback(2.9, [pack = packImage] {
        if (pack) pack->gameObject().SetActive(false);
    });
    if (fullColorImage) sequence = sequence.Insert(2.9, FadeTo(*fullColorImage, 0, 0.8));
    if (auto rect = RectOf(packImage.get()))
        sequence = sequence.Insert(0, ShakeAnchored(*rect, {10, 10}, AnimationSeconds, 10, 90, true).SetEase(Ease::InQuart));
    // The timeline is four seconds long whatever the pictures present.
    sequence = sequence.InsertCallback(AnimationSeconds, [] {});
    // The handler tests its reference because the sequence may end when the component is already
    // gone.
    sequence = sequence.SetTarget(*this).OnKill([self = RefAs<PackOpeningAnimation>()] {
        if (self) self->_running = {};
    });
    SetTimeScale(sequence, accelerate ? AcceleratedAnimationTimeScale : StandardAnimationTimeScale);
    _running = sequence;
    return sequence;
}

// Affects just the sequence in progress; the next opening gets its speed from the argument of
// StartOpeningAnimation.
void PackOpeningAnimation::TryToAccelerateCurrentTween() { SetTimeScale(_running, AcceleratedAnimationTimeScale); }

void PackOpeningAnimation::TryToResetTweenSpeed() { SetTimeScale(_running, StandardAnimationTimeScale); }

void PackOpeningAnimation::OnDestroy() { _running.Kill(); }

// --- StickersPackOpeningResultsUIManager

void StickersPackOpeningResultsUIManager::Start() {
    // A tap merely sets a flag, which WaitForUserInput polls.
    if (button)
        button->onClick()
            .Subscribe([self = RefAs<StickersPackOpeningResultsUIManager>()](Unit) {
                if (self) self->_buttonClicked = true;
            })
            .AddTo(*this);
    if (waitForUserInputText) waitForUserInputText->gameObject().SetActive(false);
}

void StickersPackOpeningResultsUIManager::OnDestroy() {
    _appear.Kill();
    _hide.Kill();
}

// A reveal still in progress is stopped first, since two of them would drive the same pooled
// views. The speed is kept in a member because later groups and the hide animation read it again.
void StickersPackOpeningResultsUIManager::ShowResults(const StickersPackOpeningResultResponse& result, bool accelerate) {
    _accelerateAnimation = accelerate;
    if (_reveal) StopRoutine(_reveal);
    _reveal = StartRoutine(Reveal(result.openedStickers));
}

// Takes the list by value: the coroutine outlives the call that started it and needs its own copy.
// Ten stickers give groups of 4, 4 and 2, and the third is the last because 8 + 4 >= 10. An empty
// list skips the loop and reports completion right away.
Routine StickersPackOpeningResultsUIManager::Reveal(std::vector<StickersOpenedStickerResponse> stickers) {
    for (std::size_t first = 0; first < stickers.size(); first += GroupSize) {
        const std::vector<StickersOpenedStickerResponse> group(
            stickers.begin() + static_cast<std::ptrdiff_t>(first),
            stickers.begin() + static_cast<std::ptrdiff_t>(std::min(stickers.size(), first + GroupSize)));
        const bool last = first + GroupSize >= stickers.size();
        _appear.Kill();
        auto appear = Tweens::NewSequence().SetTarget(*this);
        _appear = appear;
        // Fires once per group, before its stickers are bound and start to appear.
        OnStickersRevealed.OnNext({});
        UIUtils::UpdateListWithReusedItems(
            &group, stickerTemplate, _pool, resultsLayoutGroup,
            [&](PackOpeningSticker& view, const StickersOpenedStickerResponse& opened, int k) {
                view.Bind(opened, dataManager ? dataManager->GetStickerById(opened.stickerId()) : nullptr);
                // The position in the group sets the delay: at the default values the fourth
                // sticker (k = 3) starts at 0.45 and has arrived at 0.75, or at 1.05 with the
                // duplicate phase.
                appear = appear.Insert(0, view.StartAppearAnimation(appearAnimationDuration, appearAnimationInterval * k));
            });
        SetTimeScale(appear, _accelerateAnimation ? AcceleratedAnimationTimeScale : StandardAnimationTimeScale);
        auto appeared = WaitForTween(appear);
        co_await appeared;
        // The stickers tutorial goes on through its own steps.
        if (StickersTutorialHooks::StickersTutorialAvailable()) co_return;
        // Not reached while the tutorial is available: the routine has then ended after its first
        // group without firing OnAllResultsDisplayed, and HideStickersTutorial has to do the rest.
        co_await WaitForUserInput(last);
        co_await ShowHideStickersAnimation();
    }
    OnAllResultsDisplayed.OnNext({});
}

void StickersPackOpeningResultsUIManager::ShowPrompt(const std::string& key) {
    if (!waitForUserInputText) return;
    ui::Translate(waitForUserInputText, key);
    waitForUserInputText->gameObject().SetActive(true);
}

Routine StickersPackOpeningResultsUIManager::WaitForUserInput(bool last) {
    // Cleared when the wait begins, so a tap made during the appear animation does not skip the
    // group.
    _buttonClicked = false;
    _waiting = true;
    ShowPrompt(last ? "PRESS_ANYWHERE_TO_CONTINUE" : "CLICK_TO_REVEAL_MORE_STICKERS");
    WaitUntil clicked{[this] { return _buttonClicked; }};
    co_await clicked;
    _waiting = false;
    if (waitForUserInputText) waitForUserInputText->gameObject().SetActive(false);
}

// Shared by the normal reveal and the tutorial. Hides the views that are active and returns when
// the last has faded.
Routine StickersPackOpeningResultsUIManager::ShowHideStickersAnimation() {
    _hide.Kill();
    auto hide = Tweens::NewSequence().SetTarget(*this);
    int k = 0;
    for (const auto& view : _pool) {
        if (!view || !view->gameObject().activeSelf()) continue;
        // k advances for visible views alone, so inactive ones in the pool leave no gap. Two
        // visible stickers start at 0 and 0.08 and are done at 0.33 with the default durations.
        hide = hide.Insert(hideAnimationInterval * k++, view->StartHideAnimation(hideAnimationDuration));
    }
    SetTimeScale(hide, _accelerateAnimation ? AcceleratedAnimationTimeScale : StandardAnimationTimeScale);
    _hide = hide;
    auto hidden = WaitForTween(hide);
    co_await hidden;
    // Switched off after the wait, since the fade needs the views active; the next hide then skips
    // those that were not shown again.
    for (const auto& view : _pool)
        if (view) view->gameObject().SetActive(false);
}

// The flag covers groups still to come, the two calls cover what is already playing.
void StickersPackOpeningResultsUIManager::TryToAccelerateCurrentTween() {
    _accelerateAnimation = true;
    SetTimeScale(_appear, AcceleratedAnimationTimeScale);
    SetTimeScale(_hide, AcceleratedAnimationTimeScale);
}

void StickersPackOpeningResultsUIManager::TryToResetTweenSpeed() {
    _accelerateAnimation = false;
    SetTimeScale(_appear, StandardAnimationTimeScale);
    SetTimeScale(_hide, StandardAnimationTimeScale);
}

// Shows the prompt and nothing more: it neither waits for a tap nor sets _waiting, so the tutorial
// has to decide when to call HideStickersTutorial.
void StickersPackOpeningResultsUIManager::WaitForInputTutorial() { ShowPrompt("PRESS_ANYWHERE_TO_CONTINUE"); }

// Finishes what Reveal left open for the tutorial. The event at the end is what lets the opening
// manager restore the album page and accept another pack.
Routine StickersPackOpeningResultsUIManager::HideStickersTutorial() {
    if (waitForUserInputText) waitForUserInputText->gameObject().SetActive(false);
    co_await ShowHideStickersAnimation();
    OnAllResultsDisplayed.OnNext({});
}

// --- StickersPackOpeningUIManager

bool StickersPackOpeningUIManager::GetSpinAnimationAccelerationState() {
    // Compared without regard to case, so "True", as written by the setter, and "true" both count
    // as on; whatever else is stored counts as off.
    const auto stored = Engine::Current().Service<Preferences>().GetString(OpeningAnimationAccelerationStatePrefsKey);
    std::string lower;
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold.
    for (const char c : stored) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower == "true";
}

void StickersPackOpeningUIManager::SetSpinAnimationAccelerationState(bool on) {
    auto& preferences = Engine::Current().Service<Preferences>();
    preferences.SetString(OpeningAnimationAccelerationStatePrefsKey, on ? "True" : "False");
    preferences.Save();
}

// The switch on the page decides when there is one; the stored preference is the fallback.
bool StickersPackOpeningUIManager::Accelerated() const {
    return openingAnimationAccelerateToggle ? openingAnimationAccelerateToggle->IsActive : GetSpinAnimationAccelerationState();
}

void StickersPackOpeningUIManager::Start() {
    auto self = RefAs<StickersPackOpeningUIManager>();
    if (openingAnimationAccelerateToggle) {
        // The stored state is applied before the subscription, so the handler that writes the
        // preference is not attached yet.
        openingAnimationAccelerateToggle->SwitchState(GetSpinAnimationAccelerationState(), false);
        openingAnimationAccelerateToggle->OnValueChanged()
            .Subscribe([self](bool on) {
                if (self) self->OnAccelerationToggleValueChanged(on);
            })
            .AddTo(*this);
    }
    if (resultsUIManager)
        resultsUIManager->OnAllResultsDisplayed
            .Subscribe([self](Unit) {
                if (self) self->OnAllResultsDisplayed();
            })
            .AddTo(*this);
}

// Both parts are told, because the switch can be flipped during the pack animation as well as
// during the reveal.
void StickersPackOpeningUIManager::OnAccelerationToggleValueChanged(bool on) {
    SetSpinAnimationAccelerationState(on);
    if (on) {
        if (packOpeningAnimation) packOpeningAnimation->TryToAccelerateCurrentTween();
        if (resultsUIManager) resultsUIManager->TryToAccelerateCurrentTween();
    } else {
        if (packOpeningAnimation) packOpeningAnimation->TryToResetTweenSpeed();
        if (resultsUIManager) resultsUIManager->TryToResetTweenSpeed();
    }
}

// Keeps the page change in _pageChange for OpeningRoutine to wait on. Without a transition manager
// an empty sequence takes its place, so the routine needs no separate case.
void StickersPackOpeningUIManager::SetUIState(State state) {
    _currentState = state;
    SetShown(topPanel, false);
    SetShown(bottomPanel, false);
    _pageChange = transitionManager ? transitionManager->ChangePage(StickersPageTransitionManager::Page::PACK_OPENING) : Sequence();
}

// The season check comes before _opening is set, so a refused call does not block the next one.
// The pack gets its look right away, while the page turns and the request is under way.
void StickersPackOpeningUIManager::OpenPack(const StickersPackResponse& pack) {
    const auto season = stickersUIManager ? stickersUIManager->SelectedSeason.Value() : nullptr;
    if (!season) {
        Log::Warning("Cant open stickers pack while there is no season selected");
        return;
    }
    // A second tap while the page turns would open a second pack over the first.
    if (_opening) return;
    _opening = true;
    const auto contextSeasonId = season->Id;
    SetUIState(pack.freePack ? State::FREE_PACK : State::PURCHASABLE_PACK);
    if (packOpeningAnimation) packOpeningAnimation->SetupPackUI(pack);
    if (!openingDataProvider) return;
    auto self = RefAs<StickersPackOpeningUIManager>();
    openingDataProvider->OpenPack(pack.packId, contextSeasonId)
        .Subscribe(
            [self](const StickersPackOpeningResultResponse& result) {
                // The answer may come before or after the page has turned; OpeningRoutine waits
                // for whatever remains of the turn.
                if (self) self->StartRoutine(self->OpeningRoutine(result, {}, std::nullopt));
            },
            [self](std::exception_ptr error) {
                Log::Exception(error);
                // After a failure no reveal will run to clear the flag, so it is cleared here.
                if (self) self->_opening = false;
                // The opening page stays behind the error, which leads back to the lobby.
                ShowStickersConnectionError();
            })
        .AddTo(*this);
}

void StickersPackOpeningUIManager::OpenPackTutorial(std::function<void()> completion) {
    // Both hooks are called below, and calling an empty std::function throws, so they are tested
    // before the page changes.
    if (!StickersTutorialHooks::Packs() || !StickersTutorialHooks::OpeningResult()) {
        Log::Warning("The stickers tutorial has no pack to open");
        return;
    }
    SetUIState(State::PURCHASABLE_PACK);
    _opening = true;
    const auto packs = StickersTutorialHooks::Packs()();
    const auto tutorial = StickersTutorialHooks::OpeningResult()();
    // The pack shown: the last tier-0 pack of the tutorial's list that the result's list does not hold.
    const StickersPackResponse* shown = nullptr;
    for (const auto& pack : packs.purchasablePacks) {
        if (pack.tier != 0) continue;
        // The owned count is part of the match: a pack listed with one owned before and none after
        // the opening counts as not held, and is therefore the one shown.
        const bool inResult = std::ranges::any_of(tutorial.packs.purchasablePacks, [&](const StickersPackResponse& other) {
            return other.tier == 0 && other.packId == pack.packId && other.ownedPacks == pack.ownedPacks;
        });
        // No break here, so a later match replaces an earlier one. The pointer refers to the local
        // list packs, which lives until the end of this method.
        if (!inResult) shown = &pack;
    }
    if (shown && packOpeningAnimation) packOpeningAnimation->SetupPackUI(*shown);
    StartRoutine(OpeningRoutine(tutorial.packOpeningResult, std::move(completion), tutorial));
}

// The parameters are values because the coroutine suspends while the page turns, after its caller
// has returned.
Routine StickersPackOpeningUIManager::OpeningRoutine(StickersPackOpeningResultResponse result,
                                                     std::function<void()> completion,
                                                     std::optional<StickersTutorialOpening> tutorial) {
    while (_pageChange.IsActive()) co_await NextFrame();
    StartOpeningAnimation(result);
    // This runs as soon as the animation has started, not when it ends. The season is updated
    // first, so the completion callback already finds the new data.
    if (tutorial) {
        if (stickersUIManager) stickersUIManager->ProcessExternalDataUpdate(tutorial->season);
        if (completion) completion();
    }
}

void StickersPackOpeningUIManager::StartOpeningAnimation(const StickersPackOpeningResultResponse& result) {
    auto self = RefAs<StickersPackOpeningUIManager>();
    // Holds its own copy of the result, since it normally runs when the animation completes, long
    // after this call. Accelerated() is read again at that point, so a switch flipped during the
    // animation counts for the reveal.
    auto reveal = [self, result] {
        if (self && self->resultsUIManager) self->resultsUIManager->ShowResults(result, self->Accelerated());
    };
    // Without an animation the stickers are revealed immediately.
    if (!packOpeningAnimation) {
        reveal();
        return;
    }
    packOpeningAnimation->StartOpeningAnimation(Accelerated()).OnComplete(reveal);
}

// The counterpart of SetUIState, reached from both the normal reveal and the tutorial: it unlocks
// OpenPack and restores what that call hid.
void StickersPackOpeningUIManager::OnAllResultsDisplayed() {
    _opening = false;
    if (transitionManager) transitionManager->ChangePage(StickersPageTransitionManager::Page::STICKERS);
    // The panels the opening hid come back with the album page.
    SetShown(topPanel, true);
    SetShown(bottomPanel, true);
    // Depends on the state stored when the opening began. The tutorial opens its pack as
    // PURCHASABLE_PACK, so it never leads to a promotion.
    if (_currentState == State::FREE_PACK && packAdsManager) packAdsManager->RequestAd();
}

}  // namespace game
