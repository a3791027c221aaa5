/*
 * Fills three pop-up windows from the data given to Init and turns the player's taps into values
 * on streams. The auto-play window keeps one settings record in step with its controls; Start
 * copies what the controls show at that moment, so values set by an earlier Init carry over. The
 * bet list and the package row build one item per entry from a template, place the items
 * themselves and publish the index of the tapped one.
 */
#include "slots/presentation/windows/SlotMachineWindows.h"

#include <cmath>
#include <cstdlib>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"

namespace game {

using platform::Ref;
using platform::Unit;

namespace {

std::string Stake(std::int64_t value) { return EngineeringNotation::Convert(static_cast<double>(value), 4); }

// Nothing places a grid's children: the item takes its cell, rows from the grid's top, columns
// centred.
void PlaceInGrid(platform::Component& item, const platform::GridLayoutGroup& grid, std::size_t index) {
    auto rect = item.GetComponent<platform::RectTransform>();
    auto gridRect = grid.GetComponent<platform::RectTransform>();
    if (!rect) return;
    const auto columns = static_cast<std::size_t>(std::max(1, grid.constraintCount));
    // Columns are counted from the middle: with 3 columns, index 4 gives 4 % 3 - 1 = 0, the
    // centre; with 4 columns, index 0 gives -1.5.
    const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    const float row = static_cast<float>(index / columns);
    // Centre of the first row, half a cell below the top edge: a grid 600 high with cells of 100
    // gives 250.
    const float top = gridRect ? gridRect->sizeDelta().y / 2 - grid.cellSize.y / 2 : 0;
    rect->SetAnchoredPosition({column * (grid.cellSize.x + grid.spacing.x), top - row * (grid.cellSize.y + grid.spacing.y)});
}

}  // namespace

// ---- Auto play --------------------------------------------------------------------------------

void AutoPlayWindow::Awake() {
    BaseWindowScript::Awake();
    // The lower end is fixed at 1, and an upper end below 1 is raised to it, so the range is never
    // reversed.
    if (spinsAmountSlider) spinsAmountSlider->SetRange(1, std::max(1.0f, spinsAmountSlider->maxValue()));
    if (increaseButton) _increaseHold = increaseButton->GetComponent<ButtonLongPressListener>();
    if (decreaseButton) _decreaseHold = decreaseButton->GetComponent<ButtonLongPressListener>();
}

void AutoPlayWindow::Init(std::int32_t maxSpins, const std::optional<AutoPlayData>& last) {
    if (spinsAmountSlider) spinsAmountSlider->SetRange(spinsAmountSlider->minValue(), static_cast<float>(maxSpins));
    if (!last) return;
    // The whole record is copied first because the toggles below are set silently, and no handler
    // would carry their values over.
    _settings = *last;
    if (quickSpinToggle) quickSpinToggle->SetIsOnWithoutNotify(last->QuickSpin);
    if (stopOnBigWinToggle) stopOnBigWinToggle->SetIsOnWithoutNotify(last->StopOnBigWin);
    if (stopOnBonusGameToggle) stopOnBonusGameToggle->SetIsOnWithoutNotify(last->StopOnBonusGameWin);
    // An unset count has no slider position, so the slider goes to its minimum; a Start that
    // follows writes that number into the record in its place.
    if (spinsAmountSlider)
        spinsAmountSlider->SetValue(last->NumberOfSpins ? static_cast<float>(*last->NumberOfSpins)
                                                        : spinsAmountSlider->minValue());
}

void AutoPlayWindow::Start() {
    // Each binding first takes the control's current value, so the record says what the window shows.
    const auto bindToggle = [this](const Ref<platform::Toggle>& toggle, bool AutoPlayData::*option) {
        if (!toggle) return;
        _settings.*option = toggle->isOn();
        toggle->onValueChanged().Subscribe([this, option](bool on) { _settings.*option = on; }).AddTo(*this);
    };
    bindToggle(quickSpinToggle, &AutoPlayData::QuickSpin);
    bindToggle(stopOnBigWinToggle, &AutoPlayData::StopOnBigWin);
    bindToggle(stopOnBonusGameToggle, &AutoPlayData::StopOnBonusGameWin);
    if (spinsAmountSlider) {
        OnSpinsChanged(spinsAmountSlider->value());
        spinsAmountSlider->onValueChanged().Subscribe([this](float v) { OnSpinsChanged(v); }).AddTo(*this);
    }
    if (increaseButton) increaseButton->onClick().Subscribe([this](Unit) { Step(1); }).AddTo(*this);
    if (decreaseButton) decreaseButton->onClick().Subscribe([this](Unit) { Step(-1); }).AddTo(*this);
    if (_increaseHold)
        _increaseHold->OnLongPress().Subscribe([this](Unit) { StartRoutine(HoldStepping(1)); }).AddTo(*this);
    if (_decreaseHold)
        _decreaseHold->OnLongPress().Subscribe([this](Unit) { StartRoutine(HoldStepping(-1)); }).AddTo(*this);
    if (saveButton) saveButton->onClick().Subscribe([this](Unit) { Save(); }).AddTo(*this);
}

// Rounds the slider value to a whole count, so 12.6 becomes 13, and stores it in the record that
// Save publishes. Each step button is disabled at its own end of the range.
void AutoPlayWindow::OnSpinsChanged(float value) {
    const auto n = static_cast<std::int32_t>(std::lround(value));
    if (spinsAmountText) spinsAmountText->SetText(std::to_string(n));
    if (spinsAmountSlider) {
        if (increaseButton) increaseButton->SetInteractable(spinsAmountSlider->value() != spinsAmountSlider->maxValue());
        if (decreaseButton) decreaseButton->SetInteractable(spinsAmountSlider->value() != spinsAmountSlider->minValue());
    }
    _settings.NumberOfSpins = n;
}

// Only the slider is moved here; label, buttons and record follow through its change stream, which
// Start ties to OnSpinsChanged.
void AutoPlayWindow::Step(int direction) {
    if (spinsAmountSlider) spinsAmountSlider->SetValue(spinsAmountSlider->value() + static_cast<float>(direction));
}

// Runs from a long press until neither button is held. The first step comes at once, then at most
// 50 a second at an interval of 0.02 s. At the end of the range it keeps waiting without stepping.
platform::Routine AutoPlayWindow::HoldStepping(int direction) {
    while ((_increaseHold && _increaseHold->IsHolding) || (_decreaseHold && _decreaseHold->IsHolding)) {
        if (spinsAmountSlider) {
            const float v = spinsAmountSlider->value();
            if (direction > 0 ? v < spinsAmountSlider->maxValue() : v > spinsAmountSlider->minValue()) Step(direction);
        }
        co_await platform::WaitSeconds{kStepInterval};
    }
}

void AutoPlayWindow::Save() {
    // An unset count is not equal to 0 and so is published; only a stored 0 is held back. The
    // window closes in both cases.
    if (_settings.NumberOfSpins != 0) _onSave.OnNext(_settings);
    CloseWindow();
}

// ---- Bet selection ----------------------------------------------------------------------------

void BetsSelectorItem::Initialize(std::int32_t betIndex, std::int64_t betValue) {
    _betIndex = betIndex;
    if (stakeText) stakeText->SetText(Stake(betValue));
}

void BetsSelectorItem::Highlight() {
    if (buttonImage) buttonImage->SetColor(highlightedColor);
}

void BetsSelectorItem::Unhighlight() {
    if (buttonImage) buttonImage->SetColor(defaultColor);
}

void BetsSelectorWindow::Init(std::int32_t currentBetIndex) {
    if (!itemsContainer || !globalSlotsData) return;
    fixedItemHeight = itemsContainer->spacing.y + itemsContainer->cellSize.y;
    if (const auto next = globalSlotsData->GetNextAvailableStake(playerLevel)) {
        if (nextLevelText) {
            auto text = I18n::Get("REACH_LEVEL_TO_UNLOCK");
            if (const auto at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(next->requiredLevel));
            nextLevelText->SetText(text);
        }
        if (nextLevelStakeText) nextLevelStakeText->SetText(Stake(next->value));
    } else {
        // With nothing left to unlock the list gets 4 columns. This has to be settled before the
        // items are placed and the row offset is worked out.
        if (nextStakeContainer) nextStakeContainer->SetActive(false);
        fixedColumnNumber = 4;
    }
    itemsContainer->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    itemsContainer->constraintCount = fixedColumnNumber;
    const auto grid = itemsContainer->gameObject().ref();
    const auto bets = globalSlotsData->GetAvailableBets(playerLevel);
    for (std::size_t i = 0; i < bets.size(); ++i) {
        auto item = itemTemplate.Instantiate(grid);
        item->Initialize(static_cast<std::int32_t>(i), bets[i].value);
        PlaceInGrid(*item, *itemsContainer, i);
        if (item->Button()) item->Button()->onClick().Subscribe([this, item](Unit) { OnItemClicked(item); }).AddTo(*this);
        if (static_cast<std::int32_t>(i) == currentBetIndex) {
            item->Highlight();
            _activeItem = item;
        }
        _items.push_back(item);
    }
    // The active item's row comes into view.
    if (auto rect = itemsContainer->GetComponent<platform::RectTransform>()) {
        // Whole rows above the active one: index 7 with 3 columns is in row 2, so a row height of
        // 120 moves the content up by 240 from its present position.
        const float up = std::abs(fixedItemHeight * static_cast<float>(currentBetIndex / fixedColumnNumber));
        rect->SetAnchoredPosition({rect->anchoredPosition().x, rect->anchoredPosition().y + up});
    }
}

void BetsSelectorWindow::OnItemClicked(const Ref<BetsSelectorItem>& item) {
    // With the current index outside the list no item is active yet.
    if (_activeItem) _activeItem->Unhighlight();
    _onBetSelected.OnNext(item->BetIndex());
    // Highlighting comes after the old item was reset, so a tap on the item already active leaves
    // it highlighted; its index is published again all the same.
    item->Highlight();
    _activeItem = item;
}

// ---- Bonus purchase ---------------------------------------------------------------------------

void BonusGamePurchasePackage::Init(const BonusGamePurchasePackageData& data) {
    _index = data.Index;
    if (costText) costText->SetText(Stake(data.Cost));
    if (canvasGroup) canvasGroup->SetAlpha(data.Available ? 1.0f : kUnavailableAlpha);
    if (icon) icon->SetSprite(data.Icon);
    // Both buttons publish the same index, whatever Available says; that flag changes only the
    // opacity.
    for (const auto& button : {mainButton, smallButton})
        if (button) button->onClick().Subscribe([this](Unit) { _onPackageSelected.OnNext(_index); }).AddTo(*this);
}

void BonusGamePurchaseWindow::Init(const std::vector<BonusGamePurchasePackageData>& packages) {
    if (!packagesContainer) return;
    for (const auto& child : packagesContainer->children())
        platform::GameObject::Destroy(child->ref());
    _packages.clear();
    for (const auto& data : packages) {
        auto view = packageTemplate.Instantiate(packagesContainer);
        view->Init(data);
        if (auto rect = view->GetComponent<platform::RectTransform>()) {
            // _packages.size() is the number already placed, so 3 packages get -1, 0 and 1; at a
            // width of 200 that is -240, 0 and 240. With an empty list the loop does not run, so
            // size() - 1 cannot wrap around.
            const float x = static_cast<float>(_packages.size()) - static_cast<float>(packages.size() - 1) / 2;
            rect->SetAnchoredPosition({x * (rect->sizeDelta().x + kPackageSpacing), 0});
        }
        view->OnPackageSelected()
            .Subscribe([this](std::int32_t index) {
                _onPackageSelected.OnNext(index);
                CloseWindow();
            })
            .AddTo(*this);
        _packages.push_back(view);
    }
}

}  // namespace game
