/*
 * Start copies the loaded banners, builds the page dots and subscribes to swipes and taps; from
 * then on those two inputs drive everything. A swipe changes the index at once and then moves the
 * row of three images. When the tween ends, the pictures are reassigned around the new index and
 * the row returns to its resting place, so three images serve a list of any length. Swipes and
 * taps are both refused while the tween is active, so a tap acts on the banner that stands in the
 * middle.
 */
#include "lobby/promotions/AdsSliderController.h"

#include <stdexcept>
#include <string>

#include "foundation/analytics/GameAnalytics.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonEnum.h"
#include "lobby/promotions/AdsAssetsDataSource.h"
#include "lobby/promotions/PromotionActions.h"
#include "lobby/slots/SlotsDataSource.h"
#include "platform/services/Log.h"
#include "platform/tween/UiTweens.h"
#include "slots/engine/navigator/SlotNavigator.h"
#include "store/safe/SafeDialogWindow.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Unit;

// ---- Page indicators ----------------------------------------------------------------------------

void AdsSliderPageIndicator::SetAsSelected(bool selected) {
    _selected = selected;
    if (indicatorImage) indicatorImage->SetColor(selected ? activeColor : inactiveColor);
}

// The list and the remembered dot are cleared before the container check, so without a container
// the list stays empty and later selections do nothing. A count of 0 ends the same way, as index 0
// is then out of range.
void AdsSliderPageIndicatorsController::Init(int count) {
    _indicators.clear();
    _lastActiveIndicator = {};
    if (!indicatorsContainer) return;
    for (int i = 0; i < count; ++i) {
        auto indicator = pageIndicatorTemplate.Instantiate(indicatorsContainer);
        if (!indicator) continue;
        indicator->SetAsSelected(false);
        _indicators.push_back(indicator);
    }
    SelectIndicator(0);
}

// An index outside the list keeps the current selection. The old dot is switched off before the
// new one is switched on, so selecting the same index twice still leaves it selected.
void AdsSliderPageIndicatorsController::SelectIndicator(int index) {
    if (index < 0 || index >= static_cast<int>(_indicators.size())) return;
    if (_lastActiveIndicator) _lastActiveIndicator->SetAsSelected(false);
    _lastActiveIndicator = _indicators[static_cast<std::size_t>(index)];
    if (_lastActiveIndicator) _lastActiveIndicator->SetAsSelected(true);
}

// ---- Slider -------------------------------------------------------------------------------------

void AdsSliderController::Start() {
    // Width and resting position are read once, and each slide is measured from them rather than
    // from the row's current place, so repeated slides cannot add up to a drift.
    if (imagesContainer) {
        _containerWidth = imagesContainer->rect().width;
        _restPosition = imagesContainer->anchoredPosition();
    }
    const auto& data = AdsAssetsDataSource::AdsSliderData();
    if (!data) {
        platform::Log::Error("Ads data not found. Game was probably improperly initialized");
        return;
    }
    _adsData = data->ads;
    _ready = true;
    if (indicatorsController) indicatorsController->Init(static_cast<int>(_adsData.size()));
    if (inputHandler) {
        inputHandler->Initialize();
        inputHandler->OnSlide().Subscribe([this](SliderInputHandler::SlideDirection d) { Slide(d); }).AddTo(*this);
    }
    if (button) button->onClick().Subscribe([this](Unit) { OnButtonClick(); }).AddTo(*this);
    SetupImageContainers();
}

// Keeps an index inside the list in both directions. With 5 banners, -1 gives -1 % 5 = -1, then 4,
// and 5 gives 0. The second modulo is needed because C++ keeps the sign of a negative left
// operand; an empty list returns 0 to avoid dividing by zero.
int AdsSliderController::Wrap(int index) const {
    const int n = static_cast<int>(_adsData.size());
    return n == 0 ? 0 : ((index % n) + n) % n;
}

void AdsSliderController::SetupImageContainers() {
    if (_adsData.empty()) return;
    auto show = [this](const platform::Ref<platform::Image>& image, int index) {
        if (image) image->SetSprite(_adsData[static_cast<std::size_t>(Wrap(index))].adSprite);
    };
    // With two banners both neighbours show the same picture: at index 0 the left one is Wrap(-1)
    // = 1 and the right one is 1.
    show(prevAdImage, _currentIndex - 1);
    show(currentAdImage, _currentIndex);
    show(nextAdImage, _currentIndex + 1);
}

void AdsSliderController::Slide(SliderInputHandler::SlideDirection direction) {
    if (!_ready || _slideTween.IsActive() || _adsData.size() < 2 || !imagesContainer) return;
    const bool next = direction == SliderInputHandler::SlideDirection::NEXT;
    // The index already names the incoming banner while the row still moves; pictures and dots
    // follow on completion.
    _currentIndex = Wrap(_currentIndex + (next ? 1 : -1));
    if (button) button->SetInteractable(false);
    // Going to the next banner pulls the row left: at a width of 600 and a rest x of 0 the target
    // is -600, which puts the right-hand image in the middle.
    const platform::Vector2 target{_restPosition.x + (next ? -_containerWidth : _containerWidth), _restPosition.y};
    _slideTween = platform::MoveAnchoredTo(*imagesContainer, target, kSlideDuration)
                      .SetEase(platform::Ease::InOutSine)
                      .OnComplete([this] {
                          if (button) button->SetInteractable(true);
                          // The neighbour now stands in the middle. Giving its picture to the
                          // middle image and moving the row back belong together in this callback;
                          // doing only one would show the wrong banner.
                          SetupImageContainers();
                          if (imagesContainer) imagesContainer->SetAnchoredPosition(_restPosition);
                          if (indicatorsController) indicatorsController->SelectIndicator(_currentIndex);
                      });
}

std::string AdsSliderController::AdName(const AdsSliderAdConfig& banner) {
    std::string label = banner.sceneName;
    if (SlotsDataSource::instanceExists())
        if (const auto slot = SlotsDataSource::GetSlotDataById(banner.slotId); slot && !slot->name.empty())
            label = slot->name;
    return std::string(EnumToName(banner.action).value_or("?")) + " " + label;
}

void AdsSliderController::OnButtonClick() {
    if (!_ready || _slideTween.IsActive() || _adsData.empty()) return;
    // Slide stores only wrapped indices, so this one is in range once the list is known not to be
    // empty.
    const auto banner = _adsData[static_cast<std::size_t>(_currentIndex)];
    // Logged before the action is chosen, so banners without an action and machines the player
    // cannot enter are counted too.
    GameAnalytics::LogEvent(GameAnalytics::Events::AdsSliderClicks, {{"ad_name", AdName(banner)}});
    switch (banner.action) {
        case AdsSliderAdClickActionType::MOVE_TO_SCENE: PromotionActions::MoveToScene(banner.sceneName); return;
        case AdsSliderAdClickActionType::OPEN_SHOP: PromotionActions::OpenStore(); return;
        case AdsSliderAdClickActionType::OPEN_CLUB_TOURNAMENT_WINDOW: WindowsSpawner::OpenClubTournament(); return;
        case AdsSliderAdClickActionType::NONE: return;
        case AdsSliderAdClickActionType::OPEN_WINDOW: PromotionActions::OpenWindow(banner.windowToOpen); return;
        case AdsSliderAdClickActionType::MOVE_TO_SLOT_SCENE: MoveToSlot(banner); return;
        case AdsSliderAdClickActionType::OPEN_QUEST_PASS_WINDOW: PromotionActions::OpenQuestPass(); return;
        case AdsSliderAdClickActionType::OPEN_VARNHOLD_EVENT_WINDOW: WindowsSpawner::OpenVarnholdEventWindow(); return;
        case AdsSliderAdClickActionType::OPEN_SAFE_WINDOW: SafeDialogWindow::Open(); return;
        case AdsSliderAdClickActionType::OPEN_TREASURE_MAP:
            WindowsSpawner::OpenTreasureHunt();
            return;
    }
    throw std::out_of_range("action");
}

// PromotedMachine returns only machines that have a SlotInfo, so it is dereferenced here
// unchecked. A disabled machine is reported as such even when its requirements are also unmet.
void AdsSliderController::MoveToSlot(const AdsSliderAdConfig& banner) {
    const auto slot = PromotionActions::PromotedMachine(banner.slotId);
    if (!slot) return;
    if (!slot->SlotInfo->enabled) {
        ShowSlotErrorMsg("SLOT_NOT_AVAILABLE_YET");
        return;
    }
    if (!slot->SlotInfo->SlotRequirementsMet()) {
        ShowSlotErrorMsg("SLOT_UNLOCK_REQUIREMENTS_NOT_MET");
        return;
    }
    SlotNavigator::NavigateToSlot(*slot);
}

void AdsSliderController::ShowSlotErrorMsg(const std::string& messageKey) {
    DialogBuilder::ShowSimpleInformationDialog(I18n::Get(messageKey));
    LoadingScreenManager::HideLoadingScreen();
}

}  // namespace game
