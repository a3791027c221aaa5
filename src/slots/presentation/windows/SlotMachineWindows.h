// The small windows the controller opens over a machine from its bottom board: the auto-play window
// (number of automatic spins and three options), the bet selection (every bet the player's level
// allows, with the next bet still to unlock) and the bonus-purchase window (the machine's bonus-game
// packages at their price). Each reports the player's choice on a stream; the controller acts on it.
// Opened through WindowsSpawner. Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/Text.h"
#include "slots/engine/SlotConfig.h"
#include "slots/engine/SlotUtils.h"
#include "ui/buttons/ButtonLongPressListener.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class AutoPlayWindow : public BaseWindowScript {
public:
    // Seconds between two steps of a held increase or decrease button.
    static constexpr double kStepInterval = 0.02;

    platform::Ref<platform::Toggle> quickSpinToggle;
    platform::Ref<platform::Toggle> stopOnBigWinToggle;
    platform::Ref<platform::Toggle> stopOnBonusGameToggle;
    // Whole numbers: the number of spins.
    platform::Ref<platform::Slider> spinsAmountSlider;
    platform::Ref<platform::Text> spinsAmountText;
    platform::Ref<platform::Button> saveButton;
    platform::Ref<platform::Button> increaseButton;
    platform::Ref<platform::Button> decreaseButton;

    // The largest number of spins, and the settings to edit (none: fresh ones; unlimited spins open
    // at 1).
    void Init(std::int32_t maxSpins, const std::optional<AutoPlayData>& last);
    // The settings when the player saves them; a record of 0 spins is not published.
    platform::Observable<AutoPlayData> OnSave() const { return _onSave.AsObservable(); }
    const AutoPlayData& Settings() const { return _settings; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSpinsChanged(float value);
    void Step(int direction);
    platform::Routine HoldStepping(int direction);
    void Save();

    AutoPlayData _settings;
    platform::Subject<AutoPlayData> _onSave;
    platform::Ref<ButtonLongPressListener> _increaseHold;
    platform::Ref<ButtonLongPressListener> _decreaseHold;
};

class BetsSelectorItem : public platform::Component {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> stakeText;
    platform::Ref<platform::Image> buttonImage;
    platform::Color highlightedColor{1, 0.85f, 0.2f, 1};
    platform::Color defaultColor{1, 1, 1, 1};

    void Initialize(std::int32_t betIndex, std::int64_t betValue);
    void Highlight();
    void Unhighlight();
    const platform::Ref<platform::Button>& Button() const { return button; }
    std::int32_t BetIndex() const { return _betIndex; }

private:
    std::int32_t _betIndex = 0;
};

class BetsSelectorWindow : public BaseWindowScript {
public:
    platform::Template<BetsSelectorItem> itemTemplate;
    platform::Ref<platform::GridLayoutGroup> itemsContainer;
    platform::Ref<platform::GameObject> nextStakeContainer;
    platform::Ref<platform::Text> nextLevelStakeText;
    platform::Ref<platform::Text> nextLevelText;
    float fixedItemHeight = 0;
    std::int32_t fixedColumnNumber = 3;
    // The bets and the player's level they are listed for; set by the opener before Init.
    const GlobalSlotsData* globalSlotsData = nullptr;
    std::int32_t playerLevel = 0;

    // Lists the bets, highlights the current one and scrolls its row into view.
    void Init(std::int32_t currentBetIndex);
    // The chosen bet's index; the window stays open.
    platform::Observable<std::int32_t> OnBetSelected() const { return _onBetSelected.AsObservable(); }
    const std::vector<platform::Ref<BetsSelectorItem>>& Items() const { return _items; }
    const platform::Ref<BetsSelectorItem>& ActiveItem() const { return _activeItem; }

private:
    void OnItemClicked(const platform::Ref<BetsSelectorItem>& item);

    std::vector<platform::Ref<BetsSelectorItem>> _items;
    platform::Ref<BetsSelectorItem> _activeItem;
    platform::Subject<std::int32_t> _onBetSelected;
};

// One package as the window offers it, built by the opener from the machine's configuration.
struct BonusGamePurchasePackageData {
    std::int32_t Index = 0;
    // The current bet times the package's cost multiplier.
    std::int64_t Cost = 0;
    // The player's coins cover the cost.
    bool Available = false;
    platform::Sprite Icon;
};

class BonusGamePurchasePackage : public platform::Component {
public:
    // An unavailable package is dimmed to this opacity, and can still be chosen.
    static constexpr float kUnavailableAlpha = 0.3f;

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Button> mainButton;
    platform::Ref<platform::Button> smallButton;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Text> costText;

    void Init(const BonusGamePurchasePackageData& data);
    platform::Observable<std::int32_t> OnPackageSelected() const { return _onPackageSelected.AsObservable(); }

private:
    std::int32_t _index = 0;
    platform::Subject<std::int32_t> _onPackageSelected;
};

class BonusGamePurchaseWindow : public BaseWindowScript {
public:
    // The gap between two packages in the row.
    static constexpr float kPackageSpacing = 40;

    platform::Template<BonusGamePurchasePackage> packageTemplate;
    platform::Ref<platform::GameObject> packagesContainer;

    // Replaces the packages shown.
    void Init(const std::vector<BonusGamePurchasePackageData>& packages);
    // The chosen package's index; the window then closes.
    platform::Observable<std::int32_t> OnPackageSelected() const { return _onPackageSelected.AsObservable(); }
    const std::vector<platform::Ref<BonusGamePurchasePackage>>& Packages() const { return _packages; }

private:
    std::vector<platform::Ref<BonusGamePurchasePackage>> _packages;
    platform::Subject<std::int32_t> _onPackageSelected;
};

}  // namespace game
