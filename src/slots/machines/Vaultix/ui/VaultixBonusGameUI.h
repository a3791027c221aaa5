// The Vaultix case-opening bonus screen. StartBonusGameSequence reveals a bonus the round has already
// drawn: into the bonus scenery, then for each case of the tier (one for TIER_1, two for TIER_2,
// three for TIER_3; the case picture changes before the second and the third) the belt runs 2.5 s and
// glides onto a centred case, the "Open" button slides in until it is pressed (or 30 s pass), the
// screen flickers through twenty random contents of the case's list with a tick each, then shows the
// drawn content in its entry's colour (gray when no entry has it) with a pulse: the coins won (the
// coin multiplier × the bet), the free spins, then the free-spin multiplier; and back to the normal
// scenery. The belt sound plays while the screen is active. A scene component; main thread; game time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"
#include "slots/machines/Vaultix/VaultixBonusGameResult.h"
#include "slots/machines/Vaultix/VaultixConfiguration.h"
#include "slots/machines/Vaultix/ui/VaultixBackgroundTransition.h"
#include "slots/machines/Vaultix/ui/VaultixBonusGameScreenController.h"
#include "slots/machines/Vaultix/ui/VaultixCaseManager.h"

namespace game {

class VaultixBonusGameUI : public platform::Component {
public:
    static constexpr double AutoOpenDelay = 30;
    static constexpr int DrawTicks = 20;
    static constexpr double ButtonsSlideDuration = 0.5;

    // One case being opened: its reward list and how its values read.
    class BonusGameStage {
    public:
        explicit BonusGameStage(std::vector<BonusGameConfigurationEntry> values) : availableValues(std::move(values)) {}
        virtual ~BonusGameStage() = default;
        const std::vector<BonusGameConfigurationEntry>& AvailableValues() const { return availableValues; }
        virtual std::string GetValueString(std::int64_t value) const = 0;
        virtual std::string Subtitle() const = 0;

    private:
        std::vector<BonusGameConfigurationEntry> availableValues;
    };
    class BetMultiplierStage final : public BonusGameStage {
    public:
        using BonusGameStage::BonusGameStage;
        std::string GetValueString(std::int64_t value) const override;
        std::string Subtitle() const override { return "BONUS"; }
    };
    class FreeSpinsStage final : public BonusGameStage {
    public:
        using BonusGameStage::BonusGameStage;
        std::string GetValueString(std::int64_t value) const override { return std::to_string(value); }
        std::string Subtitle() const override;
    };
    class FreeSpinsMultiplierStage final : public BonusGameStage {
    public:
        using BonusGameStage::BonusGameStage;
        std::string GetValueString(std::int64_t value) const override { return "x" + std::to_string(value); }
        std::string Subtitle() const override;
    };

    // Editor values, set before the screen wakes.
    platform::Ref<VaultixBackgroundTransition> backgroundTransition;
    platform::Ref<VaultixBonusGameScreenController> screenController;
    platform::Ref<VaultixCaseManager> caseManager;
    platform::Sprite tier1CaseSprite;
    platform::Sprite tier2CaseSprite;
    platform::Sprite tier3CaseSprite;
    // Seconds between two flicker ticks by the flicker's progress 0..1.
    platform::AnimationCurve drawAnimationSpeedByTime;
    platform::Ref<platform::RectTransform> choiceButtonsGroup;
    platform::Ref<platform::Button> openButton;
    platform::AudioClipPtr conveyorBeltSound;
    float conveyorBeltVolume = 1;
    platform::AudioClipPtr bonusGameStartSound;
    platform::AudioClipPtr buttonsSlideSound;
    platform::AudioClipPtr lineHitSound;
    platform::AudioClipPtr tickSound;

    platform::Routine StartBonusGameSequence(VaultixBonusGameResult bonusGameResult, std::int64_t bet,
                                             std::vector<BonusGameConfigurationEntry> betMultiplierRewards,
                                             std::vector<BonusGameConfigurationEntry> freeSpinsRewards,
                                             std::vector<BonusGameConfigurationEntry> freeSpinsMultiplierRewards);
    platform::Routine ShowBonusChoice(const VaultixBonusGameResult& result, std::int64_t bet,
                                      std::vector<BonusGameConfigurationEntry> rewards);
    platform::Routine ShowBonusFreeSpins(const VaultixBonusGameResult& result, std::vector<BonusGameConfigurationEntry> rewards);
    platform::Routine ShowFreeSpinMultiplier(const VaultixBonusGameResult& result,
                                             std::vector<BonusGameConfigurationEntry> rewards);
    platform::Routine ShowInitialBeltAnimation();
    platform::Routine WaitForButtonOpenClick();
    platform::Routine StartDrawAnimation(std::int64_t valueMultiplier);
    platform::Routine ShowDrawResult(std::int64_t wonMultiplier, std::int64_t wonValue);
    platform::Routine AutoPlayRoutine();
    platform::Tween FadeInBeltSound(float duration);
    platform::Tween FadeOutBeltSound(float duration);

    void OnOpenButtonClicked() { _openCaseTrigger = true; }
    bool OpenCaseTrigger() const { return _openCaseTrigger; }
    // The choice screen waits for a press.
    bool WaitingForOpen() const { return _waitingForOpen; }
    const BonusGameStage* CurrentGameStage() const { return _currentGameStage.get(); }
    float BeltVolume() const { return _beltVolume; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void SetBeltVolume(float volume);
    platform::Routine OpenCase(const platform::Sprite* caseSprite, std::unique_ptr<BonusGameStage> stage,
                               std::int64_t valueMultiplier, std::int64_t wonMultiplier, std::int64_t wonValue);

    std::unique_ptr<BonusGameStage> _currentGameStage;
    std::optional<platform::RoutineHandle> _autoPlayRoutine;
    bool _openCaseTrigger = false;
    bool _waitingForOpen = false;
    bool _subscribed = false;
    float _beltVolume = 0;
    std::optional<platform::SoundId> _beltSoundId;
    platform::Tween _beltTween;
    platform::Tween _beltFadeOut;
};

}  // namespace game
