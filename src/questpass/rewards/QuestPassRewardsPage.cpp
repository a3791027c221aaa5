/*
 * Draws the season's level rewards as a horizontal track, the regular levels first and the final
 * level in a view of its own. Each published state runs Redraw, which rebinds the reused level
 * views, places them by hand and sets the width of the completed background; the first state also
 * scrolls to a level, one frame later. Taps come back through callbacks that carry a level number
 * or a price, and the controller checks the latest state or the token balance before it calls the
 * feed's source. The builders at the end create the page and the level templates in code.
 */
#include "questpass/rewards/QuestPassRewardsPage.h"

#include <algorithm>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/extensions/ScrollRectExtensions.h"
#include "foundation/i18n/I18n.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "questpass/window/QuestPassControls.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// These sizes shape the level templates and also serve as the fallback width for a view without a
// rect, so positions on the track and the background's width both build on them.
constexpr Vector2 kRegularSize{240, 620};
constexpr Vector2 kLastSize{380, 620};

// A missing reward and a reward with an empty component list count the same: the level has nothing
// on that row and its tile is made transparent.
bool HasComponents(const QuestPassLevelReward& reward) { return reward.reward && !reward.reward->components.empty(); }

const QuestPassState* PublishedState() { return QuestPassStateFeed::Latest(); }

float WidthOf(const Ref<RectTransform>& rect, Vector2 fallback) { return rect ? rect->rect().width : fallback.x; }

}  // namespace

// --- reward tile ---

void QuestPassRewardView::Awake() {
    // Subscribed once, while _onClick is read at the time of the tap, so a later Bind replaces the
    // action without adding a second subscription.
    if (button)
        button->onClick()
            .Subscribe([self = RefAs<QuestPassRewardView>()](Unit) {
                if (self && self->_onClick) self->_onClick();
            })
            .AddTo(*this);
}

void QuestPassRewardView::OnDestroy() {
    // The pulse of an available reward loops without end, so it has to be killed along with the
    // tile it writes to.
    if (_pulse) _pulse.Kill();
}

void QuestPassRewardView::SetVisible(bool shown) {
    // Only the alpha changes; the object stays active and keeps its place in the level.
    if (canvasGroup) canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
}

// Runs again on the same tile for each new state, so every part is set both ways, on and off. The
// button is interactable only while the reward is available, and that goes for a locked premium
// tile too.
void QuestPassRewardView::Bind(const QuestPassLevelReward& reward, bool locked, std::function<void()> onClick) {
    _onClick = std::move(onClick);
    if (reward.reward) {
        // An expandable tile without a spawner falls back to the single reward view.
        if (expandable && rewardsSpawner)
            rewardsSpawner->Init(*reward.reward);
        else if (rewardView)
            rewardView->BindReward(*reward.reward);
    }
    if (button) button->SetInteractable(reward.isAvailable);
    if (backgroundImage) {
        auto colour = backgroundImage->color();
        colour.a = reward.isCollected ? 0.6f : 1.0f;
        backgroundImage->SetColor(colour);
    }
    if (collectedCheckmarkImage) collectedCheckmarkImage->SetActive(reward.isCollected);
    if (lockImage) lockImage->SetActive(locked);
    if (highlightImage) highlightImage->gameObject().SetActive(reward.isAvailable);

    // The old tween goes first, since two tweens on the same highlight and container would fight
    // over alpha and scale.
    if (_pulse) _pulse.Kill();
    _pulsingAvailable = reward.isAvailable;
    if (!highlightImage || !container) return;
    auto& highlight = *highlightImage;
    auto& scaled = *container;
    if (reward.isAvailable) {
        // The pulse swings between its starting values and its targets, so alpha 0 and scale 1 are
        // restored first; otherwise it would start from wherever the killed tween stopped.
        auto colour = highlight.color();
        colour.a = 0;
        highlight.SetColor(colour);
        scaled.SetLocalScale({1, 1, 1});
        _pulse = Tween(Tweens::NewSequence()
                           .Append(FadeTo(highlight, availableForCollectionAlpha, availableForCollectionTime))
                           .Join(ScaleTo(scaled, availableForCollectionScale, availableForCollectionTime)))
                     .SetEase(availableForCollectionEase)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetTarget(*this);
    } else {
        // Eases back to rest instead of snapping, in half the pulse's time: a time of 0.8 gives
        // 0.4. The highlight object is already inactive here, so the change the player sees is the
        // container's scale.
        const double half = availableForCollectionTime / 2.0;
        _pulse = Tween(Tweens::NewSequence().Append(FadeTo(highlight, 0, half)).Join(ScaleTo(scaled, 1.0f, half)))
                     .SetEase(availableForCollectionEase)
                     .SetTarget(*this);
    }
}

// --- regular level ---

void QuestPassLevelViewRegular::Awake() {
    if (purchaseNextLevelButton)
        purchaseNextLevelButton->onClick()
            .Subscribe([self = RefAs<QuestPassLevelViewRegular>()](Unit) {
                if (self && self->_onPurchase) self->_onPurchase();
            })
            .AddTo(*this);
}

// Each tile gets its own copy of onRewardClick with its type bound in, which is how the controller
// tells a premium tap from a free one. A tile without components is hidden and not bound.
void QuestPassLevelViewRegular::Bind(const QuestPassSeasonLevel& level, bool premiumUnlocked,
                                     std::int32_t currentLevel,
                                     std::function<void(QuestPassRewardView::RewardType)> onRewardClick,
                                     std::function<void()> onPurchase) {
    _onPurchase = std::move(onPurchase);
    const auto bindTile = [&](const Ref<QuestPassRewardView>& tile, const QuestPassLevelReward& reward, bool locked,
                              QuestPassRewardView::RewardType type) {
        if (!tile) return;
        const bool shown = HasComponents(reward);
        tile->SetVisible(shown);
        if (shown) tile->Bind(reward, locked, [onRewardClick, type] { onRewardClick(type); });
    };
    bindTile(premiumReward, level.premiumReward, !premiumUnlocked, QuestPassRewardView::RewardType::PREMIUM);
    bindTile(freeReward, level.freeReward, false, QuestPassRewardView::RewardType::FREE);

    // The plain sprite is saved on the first bind, before the active one can replace it. A reused
    // view needs it again when it is bound to a level not yet reached.
    if (nodeImage && !_nodeSprite) _nodeSprite = nodeImage->sprite();
    const bool reached = currentLevel >= level.seasonLevel;
    if (progressBar) progressBar->SetFillAmount(reached ? 1.0f : 0.0f);
    if (checkBoxImage) checkBoxImage->SetActive(reached);
    if (levelText) {
        levelText->gameObject().SetActive(!reached);
        levelText->SetText(std::to_string(level.seasonLevel));
    }
    if (nodeImage) nodeImage->SetSprite(reached ? nodeActiveSprite : _nodeSprite.value_or(Sprite()));
    // Only the level right after the current one can be bought: at level 4 the button shows on
    // level 5. The sum is made in 64 bits so that it cannot overflow at the largest 32-bit level.
    if (purchaseNextLevelButton)
        purchaseNextLevelButton->gameObject().SetActive(static_cast<std::int64_t>(level.seasonLevel) ==
                                                        static_cast<std::int64_t>(currentLevel) + 1);
    if (purchaseNextLevelButtonText) purchaseNextLevelButtonText->SetText(std::to_string(level.levelUpTokensPrice));
}

// --- final level ---

void QuestPassLevelViewLast::Bind(const QuestPassSeasonLevel& level, std::int64_t currentPoints,
                                  std::int32_t currentLevel, std::function<void()> onRewardClick) {
    // Only the free reward of the final level is drawn, so its tile is never locked.
    if (rewardView) rewardView->Bind(level.freeReward, false, std::move(onRewardClick));
    if (nodeImage && !_nodeSprite) _nodeSprite = nodeImage->sprite();
    // True from one level before the final one: with a final level of 30, level 29 already counts.
    // From there the gauge and the text show the points against requiredRp; below that the gauge
    // is empty and the text is hidden.
    const bool near = static_cast<std::int64_t>(currentLevel) + 1 >= level.seasonLevel;
    if (nodeImage) nodeImage->SetSprite(near ? nodeReachedSprite : _nodeSprite.value_or(Sprite()));
    if (progressBar) progressBar->SetFillAmount(near ? 1.0f : 0.0f);
    if (radialRpProgressBar)
        radialRpProgressBar->SetFillAmount(near ? QuestPassProgress(currentPoints, level.requiredRp) : 0.0f);
    if (rpText)
        rpText->SetText(near ? std::to_string(currentPoints) + "/" + std::to_string(level.requiredRp) : std::string());
    if (rpTextContainer) rpTextContainer->SetActive(near);
    // A missing count is taken as 0, which hides the badge.
    const auto stacked = level.stackedFreeRewardsToCollect.value_or(0);
    if (stackedItemsIndicator) stackedItemsIndicator->SetActive(stacked > 0);
    if (stackedItemsIndicatorText && stacked > 0) stackedItemsIndicatorText->SetText(std::to_string(stacked));
}

// --- completed background ---

void QuestPassCompletedBackground::Start() {
    auto rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // The pivot moves to the left middle without moving the rectangle.
    const auto before = rect->rect();
    const auto pivot = rect->pivot();
    rect->SetPivot({0, 0.5f});
    const auto position = rect->anchoredPosition();
    // The anchored position is that of the pivot, so it has to move with it. With pivot x 0.5,
    // width 200 and position 100 the left edge is at 0, and the new position 100 - 0.5 * 200 = 0
    // keeps it there.
    rect->SetAnchoredPosition({position.x + (0 - pivot.x) * before.width, position.y + (0.5f - pivot.y) * before.height});
    // With the pivot on the left edge, later widths grow to the right only, starting from nothing.
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, 0);
}

float QuestPassCompletedBackground::Width() const {
    auto rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->rect().width : 0.0f;
}

// A running tween is killed before either path, or it would go on to overwrite the new width. The
// animated path starts from the width now on screen, so a state that arrives in the middle of a
// tween causes no jump.
void QuestPassCompletedBackground::UpdateBackground(float width, bool animate) {
    if (_widthTween) _widthTween.Kill();
    auto rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    if (!animate) {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
        return;
    }
    _widthTween = Tweens::Value(rect->rect().width, width, backgroundWidthAnimDuration, [rect](float value) {
                      if (rect) rect->SetSizeWithCurrentAnchors(Axis::Horizontal, value);
                  }).SetTarget(*this);
}

// --- the page ---

void QuestPassRewardsListController::Start() {
    if (collectAllRewardsButton)
        collectAllRewardsButton->onClick()
            .Subscribe([](Unit) {
                if (auto* source = QuestPassStateFeed::Source()) source->CollectAllRewards();
            })
            .AddTo(*this);
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) { Redraw(state); });
}

void QuestPassRewardsListController::OnEnable() {
    // The null check also covers an OnEnable that comes before the builder has set the button.
    if (collectAllRewardsButton) collectAllRewardsButton->gameObject().SetActive(true);
}

void QuestPassRewardsListController::OnDisable() {
    // A first layout still waiting for its frame must not scroll and size a disabled page.
    // Clearing the handle keeps Redraw from stopping the same routine again.
    if (_firstLayout) {
        StopRoutine(_firstLayout);
        _firstLayout = {};
    }
    if (collectAllRewardsButton) collectAllRewardsButton->gameObject().SetActive(false);
}

// The views are bound before PlaceViews and BackgroundWidth run, because both read the view list
// and its active flags. The state's seasonLevels must not be null; an empty list is allowed.
void QuestPassRewardsListController::Redraw(const QuestPassState& state) {
    const bool premium = state.user.isPremium;
    const auto level = state.user.reputationLevel;
    const auto& all = *state.seasonLevels;
    // The last entry is the final level and is left out here. The empty check keeps end() - 1 from
    // stepping before the beginning; with a single level this list is empty.
    const std::vector<QuestPassSeasonLevel> regular(all.begin(), all.empty() ? all.end() : all.end() - 1);
    std::size_t lastReached = 0;
    std::optional<std::size_t> focus;
    UIUtils::UpdateListWithReusedItems(
        &regular, levelView, _rewardViews, rewardsContainer,
        [&](QuestPassLevelViewRegular& view, const QuestPassSeasonLevel& item, int index) {
            // The item belongs to a list local to Redraw that is gone by the time of a tap, so the
            // callbacks carry copies of the number and the price.
            const auto number = item.seasonLevel;
            const auto price = item.levelUpTokensPrice;
            view.Bind(
                item, premium, level,
                [self = RefAs<QuestPassRewardsListController>(), number](QuestPassRewardView::RewardType type) {
                    if (self) self->OnRewardClick(number, type);
                },
                [self = RefAs<QuestPassRewardsListController>(), price] {
                    if (self) self->PurchaseNextLevel(price);
                });
            const auto i = static_cast<std::size_t>(index);
            // For season levels 1 to 4 in order and a player at level 3, lastReached ends at index
            // 2.
            if (level >= item.seasonLevel) lastReached = i;
            // Keeps the first index with a reward to collect, looking at the premium row for a
            // premium player and at the free row otherwise. Without one, the scroll goes to
            // lastReached.
            if (!focus && (premium ? item.premiumReward.isAvailable : item.freeReward.isAvailable)) focus = i;
        });
    if (!all.empty()) {
        const auto& final = all.back();
        // Created once and bound again for each later state.
        if (!_lastLevelView) _lastLevelView = lastLevelView.Instantiate(rewardsContainer);
        const auto number = final.seasonLevel;
        if (_lastLevelView)
            _lastLevelView->Bind(final, state.user.reputationPoints, level,
                                 [self = RefAs<QuestPassRewardsListController>(), number] {
                                     if (self) self->OnRewardClick(number, QuestPassRewardView::RewardType::FREE);
                                 });
    }
    PlaceViews();
    if (collectAllRewardsButton) collectAllRewardsButton->SetInteractable(state.levelRewardAvailable);
    // A pending first layout holds the width of an older state and would write it over the newer
    // one.
    if (_firstLayout) {
        StopRoutine(_firstLayout);
        _firstLayout = {};
    }
    const float width = BackgroundWidth(state, lastReached);
    if (_firstUpdateCompleted) {
        if (completedBackground) completedBackground->UpdateBackground(width, true);
        return;
    }
    // Later states take the animated path above, which leaves the player's scroll position alone.
    _firstUpdateCompleted = true;
    _firstLayout = StartRoutine(FirstLayout(focus.value_or(lastReached), width));
}

// Adds up the views through lastReached, skipping inactive ones. For levels 1 to 5 with regular
// views 240 wide and a final one 380 wide, level 3 gives 3 * 240 = 720 and level 5 gives 4 * 240 +
// 380 = 1340.
float QuestPassRewardsListController::BackgroundWidth(const QuestPassState& state, std::size_t lastReached) const {
    float width = 0;
    for (std::size_t i = 0; i <= lastReached && i < _rewardViews.size(); ++i)
        if (_rewardViews[i] && _rewardViews[i]->gameObject().activeSelf())
            width += WidthOf(_rewardViews[i]->rectTransform, kRegularSize);
    const auto& all = *state.seasonLevels;
    if (!all.empty() && state.user.reputationLevel >= all.back().seasonLevel && _lastLevelView)
        width += WidthOf(_lastLevelView->rectTransform, kLastSize);
    return width;
}

void QuestPassRewardsListController::PlaceViews() {
    // The track runs left to right: the regular levels in order, then the final one.
    float x = 0;
    // With anchor and pivot at the left middle, x is a view's left edge, so each view starts where
    // the one before ends: 0, 240, 480 and so on. The templates come centred, hence the anchors
    // are set here.
    const auto place = [&x](const Ref<RectTransform>& rect, Vector2 fallback) {
        if (!rect) return;
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        x += WidthOf(rect, fallback);
    };
    for (const auto& view : _rewardViews)
        if (view && view->gameObject().activeSelf()) place(view->rectTransform, kRegularSize);
    if (_lastLevelView) place(_lastLevelView->rectTransform, kLastSize);
    // The content becomes as wide as the whole track, which gives the scroll its range.
    if (auto content = rewardsContainer ? rewardsContainer->GetComponent<RectTransform>() : Ref<RectTransform>{})
        content->SetSizeWithCurrentAnchors(Axis::Horizontal, x);
}

// Focus and width are taken by value because the routine resumes after Redraw has returned.
Routine QuestPassRewardsListController::FirstLayout(std::size_t focus, float width) {
    // The layout settles by the end of the frame.
    co_await NextFrame();
    _focusedIndex = focus;
    // The focus is an index into the regular views, so the final level is never scrolled to; the
    // bounds check also covers an empty list.
    if (scrollRect && focus < _rewardViews.size() && _rewardViews[focus] && _rewardViews[focus]->rectTransform)
        ScrollRectExtensions::FocusOnItem(*scrollRect, *_rewardViews[focus]->rectTransform);
    if (completedBackground) completedBackground->UpdateBackground(width, false);
    // The routine clears its own handle, so a later Redraw or OnDisable finds no finished routine
    // to stop.
    _firstLayout = {};
}

// The level is looked up again by number, so availability is judged by the state at the time of
// the tap and not by the one the tile was bound with. The premium check comes first and leads a
// player without premium to the purchase window.
void QuestPassRewardsListController::OnRewardClick(std::int32_t levelNumber, QuestPassRewardView::RewardType type) {
    const auto* state = PublishedState();
    if (!state) return;
    const bool premiumTile = type == QuestPassRewardView::RewardType::PREMIUM;
    if (premiumTile && !state->user.isPremium) {
        QuestPassWindows::OpenPurchaseWindow();
        return;
    }
    for (const auto& level : *state->seasonLevels) {
        if (level.seasonLevel != levelNumber) continue;
        const auto& reward = premiumTile ? level.premiumReward : level.freeReward;
        if (reward.isAvailable)
            if (auto* source = QuestPassStateFeed::Source()) source->CollectReward(levelNumber, premiumTile);
        return;
    }
}

// The price is the one bound to the tapped button. It serves the balance check and the question,
// while the request to the source carries no price. A tap during a refresh is dropped.
void QuestPassRewardsListController::PurchaseNextLevel(std::int32_t price) {
    if (QuestPassStateFeed::IsRefreshing()) return;
    const auto& user = GameData::User();
    if (!user) return;
    if (user->profile->tokens.Value() < price) {
        if (StorePurchasesController::instanceExists())
            StorePurchasesController::instance()->ShowNotEnoughTokensDialogWindow(price);
        return;
    }
    DialogBuilder(I18n::Get("QUEST_PASS_PURCHASE_LEVEL"),
                  QuestPassStateFeed::FormatKey("QUEST_PASS_PURCHASE_LEVEL_QUESTION", std::to_string(price)))
        .Alert(
            [] {
                auto* source = QuestPassStateFeed::Source();
                if (!source) return;
                // Only a failure is answered here, with its message; the page itself redraws when
                // the next state is published.
                source->PurchaseNextLevel().Subscribe([](const auto&) {}, [](std::exception_ptr error) {
                    DialogBuilder::ShowSimpleInformationDialog(
                        ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
                });
            },
            [] {})
        .Show();
}

void QuestPassRewardsActivityIndicator::Start() {
    // Hidden until the first state arrives, so the badge does not show before there is a count.
    if (indicator) indicator->SetActive(false);
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) {
        const auto count = state.AvailableCollectibleRewardsCount();
        if (indicator) indicator->SetActive(count > 0);
        if (indicatorText) indicatorText->SetText(std::to_string(count));
    });
}

// --- layout ---

namespace {

// Later children draw over earlier ones, so the order of creation puts the highlight, the check
// mark and the lock above the reward.
Ref<QuestPassRewardView> BuildRewardTile(const Ref<GameObject>& parent, const std::string& name, Vector2 offset) {
    auto tileObject = GameObject::Create(name, parent);
    ui::Centred(tileObject, {200, 200}, offset);
    auto background = tileObject->AddComponent<Image>();
    auto tile = tileObject->AddComponent<QuestPassRewardView>();
    tile->backgroundImage = background;
    tile->canvasGroup = tileObject->AddComponent<CanvasGroup>();
    tile->button = tileObject->AddComponent<Button>();
    auto content = GameObject::Create("Container", tileObject);
    tile->container = ui::Centred(content, {180, 180});
    // Makes Bind use rewardView, as this tile is given no spawner.
    tile->expandable = false;
    tile->rewardView = RewardViewTemplate().Instantiate(content);
    auto highlight = GameObject::Create("Highlight", tileObject);
    ui::Centred(highlight, {210, 210});
    tile->highlightImage = highlight->AddComponent<Image>();
    tile->highlightImage->SetSprite("QuestPass/reward_highlight");
    // The highlight is 210 wide on a tile of 200; keeping it out of hit testing stops it from
    // widening the area that takes taps.
    tile->highlightImage->SetRaycastTarget(false);
    auto check = GameObject::Create("Collected", tileObject);
    ui::Centred(check, {60, 60}, {70, -70});
    check->AddComponent<Image>()->SetSprite("QuestPass/check");
    tile->collectedCheckmarkImage = check;
    auto lock = GameObject::Create("Lock", tileObject);
    ui::Centred(lock, {60, 60}, {-70, -70});
    lock->AddComponent<Image>()->SetSprite("QuestPass/lock");
    tile->lockImage = lock;
    return tile;
}

// The level's piece of the progress line and its node, centred on the track.
void BuildTrackPiece(const Ref<GameObject>& root, float width, Ref<Image>& progressBar, Ref<Image>& nodeImage) {
    auto line = GameObject::Create("Progress", root);
    ui::Centred(line, {width, 16}, {0, 10});
    progressBar = line->AddComponent<Image>();
    // Filled lets Bind draw the piece by its fill amount alone, 1 for reached and 0 for not.
    progressBar->SetType(ImageType::Filled);
    auto node = GameObject::Create("Node", root);
    ui::Centred(node, {70, 70}, {0, 10});
    nodeImage = node->AddComponent<Image>();
    nodeImage->SetSprite("QuestPass/node");
}

Template<QuestPassLevelViewRegular> RegularLevelTemplate() {
    return Template<QuestPassLevelViewRegular>::Of<QuestPassLevelViewRegular>([](const Ref<GameObject>& parent) {
        auto root = GameObject::Create("QuestPassLevel", parent);
        // The root stays inactive while it is put together: Awake subscribes only to a button that
        // is already set, so it has to run after the fields are filled, when the root is activated
        // below.
        root->SetActive(false);
        auto rect = ui::Centred(root, kRegularSize);
        auto view = root->AddComponent<QuestPassLevelViewRegular>();
        view->rectTransform = rect;
        view->premiumReward = BuildRewardTile(root, "PremiumReward", {0, 170});
        view->freeReward = BuildRewardTile(root, "FreeReward", {0, -150});
        BuildTrackPiece(root, kRegularSize.x, view->progressBar, view->nodeImage);
        view->nodeActiveSprite = "QuestPass/node_active";
        // The level number and the check mark share the node's centre, and Bind shows one or the
        // other.
        auto node = view->nodeImage->gameObject().ref();
        view->levelText = ui::Label("Level", node, {70, 70}, {});
        auto check = GameObject::Create("CheckBox", node);
        ui::Centred(check, {50, 50});
        check->AddComponent<Image>()->SetSprite("QuestPass/check");
        view->checkBoxImage = check;
        view->purchaseNextLevelButton =
            ui::MakeButton("PurchaseNextLevelButton", root, {200, 70}, {0, -290}, "", &view->purchaseNextLevelButtonText);
        root->SetActive(true);
        return view;
    });
}

Template<QuestPassLevelViewLast> LastLevelTemplate() {
    return Template<QuestPassLevelViewLast>::Of<QuestPassLevelViewLast>([](const Ref<GameObject>& parent) {
        auto root = GameObject::Create("QuestPassFinalLevel", parent);
        // Inactive for the same reason as the regular level: the reward tile's Awake needs its
        // button in place.
        root->SetActive(false);
        auto rect = ui::Centred(root, kLastSize);
        auto view = root->AddComponent<QuestPassLevelViewLast>();
        view->rectTransform = rect;
        view->rewardView = BuildRewardTile(root, "FinalReward", {0, 170});
        BuildTrackPiece(root, kLastSize.x, view->progressBar, view->nodeImage);
        view->nodeReachedSprite = "QuestPass/node_active";
        auto gauge = GameObject::Create("Gauge", root);
        ui::Centred(gauge, {220, 220}, {0, -170});
        view->radialRpProgressBar = gauge->AddComponent<Image>();
        view->radialRpProgressBar->SetType(ImageType::Filled);
        auto points = GameObject::Create("Points", root);
        ui::Centred(points, {220, 60}, {0, -170});
        view->rpTextContainer = points;
        view->rpText = ui::Label("Text", points, {220, 60}, {});
        auto stacked = GameObject::Create("Stacked", root);
        ui::Centred(stacked, {70, 70}, {90, 250});
        stacked->AddComponent<Image>()->SetSprite("Lobby/badge");
        view->stackedItemsIndicator = stacked;
        view->stackedItemsIndicatorText = ui::Label("Count", stacked, {70, 70}, {});
        root->SetActive(true);
        return view;
    });
}

}  // namespace

Ref<QuestPassRewardsListController> BuildQuestPassRewardsPage(const Ref<GameObject>& parent) {
    auto page = GameObject::Create("RewardsPage", parent);
    ui::Stretch(page);
    auto viewport = GameObject::Create("Viewport", page);
    auto viewportRect = ui::Centred(viewport, {1700, 640}, {0, 30});
    auto content = GameObject::Create("Levels", viewport);
    auto contentRect = content->AddComponent<RectTransform>();
    // Anchored at its left edge with no width yet; PlaceViews sets the width, and the content then
    // extends to the right.
    contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect->SetPivot({0, 0.5f});
    contentRect->SetSizeDelta({0, 640});
    auto scroll = page->AddComponent<ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewportRect);
    scroll->SetVertical(false);
    // Created before any level view, so the levels draw over it. It starts at the content's left
    // edge, as the track does, so a width of 720 ends exactly where the third 240 wide level ends.
    auto background = GameObject::Create("CompletedBackground", content);
    auto backgroundRect = background->AddComponent<RectTransform>();
    backgroundRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    backgroundRect->SetPivot({0, 0.5f});
    backgroundRect->SetSizeDelta({0, 40});
    backgroundRect->SetAnchoredPosition({0, 10});
    background->AddComponent<Image>()->SetSprite("QuestPass/completed_background");

    auto controller = page->AddComponent<QuestPassRewardsListController>();
    controller->rewardsContainer = content;
    controller->scrollRect = scroll;
    controller->completedBackground = background->AddComponent<QuestPassCompletedBackground>();
    controller->levelView = RegularLevelTemplate();
    controller->lastLevelView = LastLevelTemplate();
    controller->collectAllRewardsButton =
        ui::MakeButton("CollectAllButton", page, {320, 80}, {650, -330}, ui::Key("QUEST_PASS_COLLECT_ALL"));
    return controller;
}

}  // namespace game
