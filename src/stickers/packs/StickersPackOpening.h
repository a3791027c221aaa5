// Opening a sticker pack in the album. StickersPackOpeningUIManager turns the album to its
// pack-opening page, asks the server to open the pack and, once both the page change and the answer
// are done, plays the pack's four-second animation (PackOpeningAnimation, its look by tier) and then
// the reveal (StickersPackOpeningResultsUIManager): the drawn stickers four at a time, each group
// waiting for a tap on the page; a duplicate shows the coins it paid (PackOpeningSticker). After the
// last group the album page returns, with the panels the opening hid, and a free pack's opening asks
// for the pack promotion. The speed switch ("ACCELERATE_STICKERS_OPENING_ANIMATION") plays everything
// three times faster, also what already runs. The stickers tutorial opens its scripted pack through
// OpenPackTutorial without a request. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "stickers/album/StickersLists.h"
#include "stickers/album/StickersScene.h"
#include "ui/buttons/Switch.h"

namespace game {

class StickersPackAdsManager;

// The stickers tutorial's scripted opening: the draw, the packs after it and the season after it.
struct StickersTutorialOpening {
    StickersPackOpeningResultResponse packOpeningResult;
    StickersPackListResponse packs;
    StickersSeasonDetailsResponse season;
};

// What the album asks of the stickers tutorial; the tutorial sets it, and until then nothing is
// available.
struct StickersTutorialHooks {
    static std::function<bool()>& Available();
    static std::function<StickersPackListResponse()>& Packs();
    static std::function<StickersTutorialOpening()>& OpeningResult();
    static bool StickersTutorialAvailable() { return Available() && Available()(); }
};

class PackOpeningSticker : public platform::Component {
public:
    platform::Ref<StickerListItem> stickerItem;
    platform::Ref<platform::CanvasGroup> stickerGroup;
    platform::Ref<platform::GameObject> duplicateBadge;
    platform::Ref<platform::CanvasGroup> duplicateGroup;
    platform::Ref<platform::Text> duplicateText;
    platform::AudioClipPtr duplicateSound;
    platform::AudioClipPtr newStickerSound;
    platform::Ref<platform::ParticleSystem> duplicateParticles;

    // A sticker the season lacks shows without a picture.
    void Bind(const StickersOpenedStickerResponse& opened, const SharedCompoundSticker& sticker);
    platform::Sequence StartAppearAnimation(double duration, double delay);
    platform::Sequence StartHideAnimation(double duration);
    const StickersOpenedStickerResponse& Opened() const { return _openedSticker; }
    // "<size=75%><sprite name=coin></size> + {0:#,##}"
    static std::string DuplicateText(std::int64_t coins);

private:
    StickersOpenedStickerResponse _openedSticker;
};

class PackOpeningAnimation : public platform::Component {
public:
    struct PackConfig {
        platform::Sprite packSprite;
        platform::Color effectsColor = platform::Color::white();
    };
    static constexpr double AcceleratedAnimationTimeScale = 3.0;
    static constexpr double StandardAnimationTimeScale = 1.0;
    static constexpr double AnimationSeconds = 4.0;

    std::vector<PackConfig> packConfigsByTier;
    PackConfig freePackConfig;
    platform::Ref<platform::Image> packImage;
    platform::Ref<platform::Image> packInsideLightImage;
    platform::Ref<platform::Image> packLight1Image;
    platform::Ref<platform::Image> packLight2Image;
    platform::Ref<platform::Image> packLightSpreadImage;
    platform::Ref<platform::Image> fullColorImage;
    std::vector<platform::Ref<platform::ParticleSystem>> particles;
    platform::AudioClipPtr openingSound;

    // The look: the free pack's, or by tier (the first below 0, the last past the list).
    const PackConfig* ConfigFor(const StickersPackResponse& pack) const;
    void SetupPackUI(const StickersPackResponse& pack);
    platform::Sequence StartOpeningAnimation(bool accelerate);
    void TryToAccelerateCurrentTween();
    void TryToResetTweenSpeed();
    const platform::Sequence& Running() const { return _running; }

protected:
    void OnDestroy() override;

private:
    platform::Sequence _running;
};

class StickersPackOpeningResultsUIManager : public platform::Component {
public:
    static constexpr std::size_t GroupSize = 4;
    static constexpr double AcceleratedAnimationTimeScale = 3.0;
    static constexpr double StandardAnimationTimeScale = 1.0;

    platform::Ref<StickersDataManager> dataManager;
    platform::Ref<platform::GameObject> resultsLayoutGroup;
    platform::Ref<platform::Button> button;
    platform::Template<PackOpeningSticker> stickerTemplate;
    platform::Ref<platform::Text> waitForUserInputText;
    double appearAnimationDuration = 0.3;
    double appearAnimationInterval = 0.15;
    double hideAnimationDuration = 0.25;
    double hideAnimationInterval = 0.08;

    platform::Subject<platform::Unit> OnAllResultsDisplayed;
    platform::Subject<platform::Unit> OnStickersRevealed;

    void ShowResults(const StickersPackOpeningResultResponse& result, bool accelerate);
    void TryToAccelerateCurrentTween();
    void TryToResetTweenSpeed();
    // The tutorial's steps.
    void WaitForInputTutorial();
    platform::Routine HideStickersTutorial();

    const std::vector<platform::Ref<PackOpeningSticker>>& Views() const { return _pool; }
    bool WaitingForInput() const { return _waiting; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Reveal(std::vector<StickersOpenedStickerResponse> stickers);
    platform::Routine WaitForUserInput(bool last);
    platform::Routine ShowHideStickersAnimation();
    void ShowPrompt(const std::string& key);
    void LayOut();

    std::vector<platform::Ref<PackOpeningSticker>> _pool;
    bool _buttonClicked = false;
    bool _accelerateAnimation = false;
    bool _waiting = false;
    platform::Sequence _appear;
    platform::Sequence _hide;
    platform::RoutineHandle _reveal;
};

class StickersPackOpeningUIManager : public platform::Component {
public:
    enum class State { FREE_PACK = 0, PURCHASABLE_PACK = 1 };
    static constexpr const char* OpeningAnimationAccelerationStatePrefsKey = "ACCELERATE_STICKERS_OPENING_ANIMATION";

    platform::Ref<StickersOpeningDataProvider> openingDataProvider;
    platform::Ref<StickersUIManager> stickersUIManager;
    platform::Ref<StickersPackOpeningResultsUIManager> resultsUIManager;
    platform::Ref<StickersPackAdsManager> packAdsManager;
    platform::Ref<StickersPageTransitionManager> transitionManager;
    platform::Ref<PackOpeningAnimation> packOpeningAnimation;
    platform::Ref<platform::GameObject> topPanel;
    platform::Ref<platform::GameObject> bottomPanel;
    platform::Ref<Switch> openingAnimationAccelerateToggle;

    static bool GetSpinAnimationAccelerationState();
    static void SetSpinAnimationAccelerationState(bool on);
    void OnAccelerationToggleValueChanged(bool on);

    void OpenPack(const StickersPackResponse& pack);
    void OpenPackTutorial(std::function<void()> completion);
    State CurrentState() const { return _currentState; }
    bool Opening() const { return _opening; }

protected:
    void Start() override;

private:
    void SetUIState(State state);
    platform::Routine OpeningRoutine(StickersPackOpeningResultResponse result, std::function<void()> completion,
                                     std::optional<StickersTutorialOpening> tutorial);
    void StartOpeningAnimation(const StickersPackOpeningResultResponse& result);
    void OnAllResultsDisplayed();
    bool Accelerated() const;

    State _currentState = State::PURCHASABLE_PACK;
    platform::Sequence _pageChange;
    bool _opening = false;
};

}  // namespace game
