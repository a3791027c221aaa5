/*
 * Runs a spin from the charge to the closing event. BeginSpin computes the whole result and takes
 * the price; RunSpin then reports it, waits for the server's answer and plays the computed rounds
 * in order. The answer is parked in _pendingUserUpdate while the reels play and reaches the user
 * record after the win effect. IsPlaying bars a second spin meanwhile, _bet and _charged describe
 * the running one, and CanChangeTimeScale decides whether it may be sped up. Awake connects the
 * controller and Start initialises the reels, both needed before the first spin.
 */
#include "slots/presentation/ui/BaseSlotUI.h"

#include <cmath>
#include <exception>
#include <string>

#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/model/User.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "server/rest/JackpotWS.h"
#include "slots/engine/results/SlotResultsHandlerFactory.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/TreasureHuntDataSource.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Ref;
using platform::Routine;

namespace {

// Null without a user or a profile, so callers check before touching coins or level. The pointer
// leads into the user record; fetch it afresh instead of storing it.
UserProfile* PlayerProfile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}

// Reels() returns a reference, so the case without a configuration needs a list that outlives the
// call. The static empty templates in the getters below serve the same end.
const std::vector<Ref<BaseReel>>& NoReels() {
    static const std::vector<Ref<BaseReel>> none;
    return none;
}

}  // namespace

// ---- Wiring and properties ----------------------------------------------------------------------

KVSlotController* BaseSlotUI::SlotController() const {
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->SlotController() : nullptr;
}

const BaseSlotConfig* BaseSlotUI::Configuration() const {
    auto* controller = SlotController();
    return controller ? &controller->Config() : nullptr;
}

const std::vector<Ref<BaseReel>>& BaseSlotUI::Reels() const {
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->Reels() : NoReels();
}

platform::Vector2 BaseSlotUI::SymbolSize() const {
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->SymbolSize() : platform::Vector2{};
}

const platform::Template<KVSlotSymbolView>& BaseSlotUI::SymbolView() const {
    static const platform::Template<KVSlotSymbolView> none;
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->SymbolView() : none;
}

const platform::Template<KvSlotEffect>& BaseSlotUI::FreeSpinEffect() const {
    static const platform::Template<KvSlotEffect> none;
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->FreeSpinEffect() : none;
}

const platform::Template<::game::LevelUpEffect>& BaseSlotUI::LevelUpEffect() const {
    static const platform::Template<::game::LevelUpEffect> none;
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->LevelUpEffect() : none;
}

const platform::Template<::game::CompoundWinEffect>& BaseSlotUI::CompoundWinEffect() const {
    static const platform::Template<::game::CompoundWinEffect> none;
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->CompoundWinEffect() : none;
}

platform::AudioClipPtr BaseSlotUI::LineHitSound() const {
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->LineHitSound() : nullptr;
}

platform::AudioClipPtr BaseSlotUI::SpinSound() const {
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->SpinSound() : nullptr;
}

std::vector<Ref<platform::ParticleSystem>> BaseSlotUI::CoinsParticles() const {
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->CoinsParticles()
                                     : std::vector<Ref<platform::ParticleSystem>>{};
}

Ref<platform::RectTransform> BaseSlotUI::EffectsContainer() const {
    return commonSlotUIConfiguration ? commonSlotUIConfiguration->EffectsContainer() : Ref<platform::RectTransform>{};
}

Ref<KVSlotLineDrawer> BaseSlotUI::SlotLineDrawer() const {
    if (!commonSlotUIConfiguration) return {};
    const auto& presenter = commonSlotUIConfiguration->LineAnimator();
    return presenter ? presenter->SlotLineDrawer() : Ref<KVSlotLineDrawer>{};
}

double BaseSlotUI::TimeScale() const { return platform::Time::timeScale(); }

void BaseSlotUI::SetTimeScale(double scale) { platform::Time::SetTimeScale(scale); }

// ---- Life cycle ---------------------------------------------------------------------------------

void BaseSlotUI::Awake() {
    // The developer overlay finds the machine of a freshly loaded scene through this.
    NeighbourServices::current().loadedSlotSpins = []() -> std::optional<NeighbourServices::SlotSpins> {
        // The lambda captures nothing and looks the machine up on each call, so it holds no
        // pointer to this UI after the scene is gone.
        auto machines = platform::Engine::Current().FindObjectsOfType<BaseSlotUI>();
        if (machines.empty()) return std::nullopt;
        return machines.front()->UiEvents().OnSpinCompleted.AsObservable();
    };
    auto compasses = platform::Engine::Current().FindObjectsOfType<::game::SlotsCompassReceivingAnimation>(true);
    if (!compasses.empty()) SlotsCompassReceiveAnimation = compasses.front();
    if (commonSlotUIConfiguration) {
        if (auto lines = commonSlotUIConfiguration->LineAnimator())
            lines->OnLineHitObservable().Subscribe([this](const HitInfo& hit) { OnLineHit(hit); }).AddTo(*this);
        if (auto scatters = commonSlotUIConfiguration->ScatterHitAnimator())
            scatters->OnScatterHitObservable().Subscribe([this](const HitInfo& hit) { OnScatterHit(hit); }).AddTo(*this);
    }
    ConnectController();
}

// The controller is no scene component of its own here, so the UI makes the controller's first-frame
// subscriptions to the spin events for it, tied to the UI's lifetime.
void BaseSlotUI::ConnectController() {
    auto* controller = SlotController();
    if (controller == nullptr) return;
    _uiEvents.OnRoundCompleted.Subscribe([controller](const RoundCompletedEvent& e) { controller->OnRoundCompleted(e.first); })
        .AddTo(*this);
    _uiEvents.OnFreeSpinsCountUpdated.Subscribe([controller](std::int64_t count) { controller->OnFreeSpinsCountUpdated(count); })
        .AddTo(*this);
    _uiEvents.OnFreeSpinsStarted.Subscribe([controller](platform::Unit) { controller->OnFreeSpinsStarted(); }).AddTo(*this);
    _uiEvents.OnEverySpinStarted
        .Subscribe([this, controller](platform::Unit) {
            // RunSpin puts the speed back to 1 after every round, so quick spin has to be applied
            // again as each round starts.
            if (controller->AutoPlayData && controller->AutoPlayData->QuickSpin) SetFastAnimation();
        })
        .AddTo(*this);
}

void BaseSlotUI::Start() {
    if (auto drawer = SlotLineDrawer()) drawer->Init(SymbolSize());
    auto* controller = SlotController();
    if (controller == nullptr) return;
    const auto& config = controller->Config();
    // The reels receive plain pointers; the symbols stay owned by the configuration, which
    // therefore has to outlive the reels' use of them.
    std::vector<const SlotSymbol*> symbols;
    symbols.reserve(config.Symbols().size());
    for (const auto& symbol : config.Symbols()) symbols.push_back(symbol.get());
    for (const auto& reel : Reels())
        if (reel)
            reel->Init(SymbolSize(), SymbolView(), controller->SymbolsProvider(), config.ReelsSizes(), symbols,
                       config.GetMaxSymbolSize());
}

void BaseSlotUI::OnDestroy() {
    GameData::CurrentSlot().reset();
    if (_pendingUserUpdate) {
        // An answer that has already arrived carries the user's new record, so that record is
        // applied in place of a refund; doing both would count the price twice.
        TryToUpdateUserProfile();
    } else if (_charged != 0) {
        // Closed after the charge and before the answer: what was taken goes back.
        if (auto* profile = PlayerProfile()) profile->coins.SetValue(CheckedAdd(profile->coins.Value(), _charged));
    }
    _bet = 0;
    _charged = 0;
    // The speed belongs to platform::Time and not to this machine, so closing at double speed
    // would otherwise leave it doubled.
    if (platform::Engine::HasCurrent()) SetStandardTimeScale();
}

// ---- The spin -----------------------------------------------------------------------------------

bool BaseSlotUI::StartPaidSpin(std::int64_t bet, const BonusGamePurchase* purchase) {
    // BeginSpin raises this flag on acceptance. Reading it straight after StartRoutine relies on
    // the routine running up to its first wait within that call, and BeginSpin comes before any
    // wait in RunSpin.
    _startAccepted = false;
    StartRoutine(PlayRound(bet, purchase ? std::optional<BonusGamePurchase>(*purchase) : std::nullopt));
    return _startAccepted;
}

bool BaseSlotUI::StartTutorialSpin(std::int64_t bet) {
    _startAccepted = false;
    StartRoutine(PlayRoundTutorial(bet));
    return _startAccepted;
}

Routine BaseSlotUI::PlayRound(std::int64_t bet, std::optional<BonusGamePurchase> bonusGamePurchase) {
    return RunSpin(bet, std::move(bonusGamePurchase), false);
}

Routine BaseSlotUI::PlayRoundTutorial(std::int64_t bet) { return RunSpin(bet, std::nullopt, true); }

// Accepts or refuses a spin. A refusal returns none and leaves the coins untouched: a spin is
// already running, there is no controller, the player cannot pay, or the result could not be
// computed.
std::optional<SlotFullResult> BaseSlotUI::BeginSpin(std::int64_t bet, const BonusGamePurchase* purchase, bool tutorial) {
    if (IsPlaying) return std::nullopt;
    auto* controller = SlotController();
    if (controller == nullptr) {
        platform::Log::Error("A slot UI without a controller cannot spin");
        return std::nullopt;
    }
    // A purchase costs its own price in place of the bet: with a bet of 100 and a BonusGameCost of
    // 8000 the player needs at least 8000 coins, exactly 8000 being enough, while _bet stays 100
    // for the win thresholds.
    const std::int64_t price = tutorial ? 0 : (purchase ? purchase->BonusGameCost : bet);
    auto* profile = PlayerProfile();
    if (!tutorial && (profile == nullptr || profile->coins.Value() < price)) return std::nullopt;
    IsPlaying = true;
    _bet = bet;
    std::optional<SlotFullResult> full;
    try {
        full = tutorial ? controller->SimulateFullRound(bet, 0, false, nullptr)
                        : controller->SimulateFullRound(bet, price, purchase != nullptr,
                                                        purchase ? &purchase->GameStartSymbols : nullptr);
    } catch (const std::exception& error) {
        // Nothing has been charged yet: the machine stays as it was, ready for the next spin.
        platform::Log::Error(std::string("The spin could not be computed and was not started: ") + error.what());
        IsPlaying = false;
        _bet = 0;
        return std::nullopt;
    }
    if (!tutorial) {
        profile->coins.SetValue(profile->coins.Value() - price);
        // Remembered until the answer is settled, so that OnDestroy knows how much to give back.
        _charged = price;
    }
    _startAccepted = true;
    return full;
}

// Serves paid and tutorial spins. A tutorial spin has no server answer, so it skips the report,
// the wait, the level-up check and the profile update, and ends through its own branch after the
// win effect.
Routine BaseSlotUI::RunSpin(std::int64_t bet, std::optional<BonusGamePurchase> purchase, bool tutorial) {
    auto started = BeginSpin(bet, purchase ? &*purchase : nullptr, tutorial);
    if (!started) co_return;
    const SlotFullResult full = std::move(*started);
    SoundsExtensions::PlaySound(SpinSound());
    _uiEvents.OnSpinStarted.OnNext(full);
    if (!tutorial) SendResult(full);
    // Started before the wait below, so the reels already animate while the answer is on its way.
    // The loop repeats the call from the second round on, as the first round is covered here.
    RunPreResultsAnimationOnAllReels();

    if (!tutorial) {
        if (!full.RoundResult.empty() && full.RoundResult.front() && HasPreResultsFall(*full.RoundResult.front())) {
            // Quick spin is normally applied by OnEverySpinStarted, which is raised later in the
            // loop; without this call the early fall would play at normal speed.
            RestoreAutoSpinsTimeScale();
            co_await RunPreResultsAnimationFallingReels(full.RoundResult.front());
        }
        // OnSpinAnswer raises the flag as its last step, so once this wait ends the pending user
        // and quest are in place for the end of the routine.
        auto answered = platform::WaitUntil{[this] { return _resultWasSent; }};
        co_await answered;
        if (const auto& slot = GameData::CurrentSlot())
            GameAnalytics::LogSlotSpin(slot->id, slot->name, full.Bet, full.WonCoins);
    }

    for (std::size_t i = 0; i < full.RoundResult.size(); ++i) {
        _uiEvents.OnReelsStopTriggered.OnNext({});
        if (i > 0) RunPreResultsAnimationOnAllReels();
        // A history shorter than the rounds reads as 0. With a history of 0, 3, 2, 1 the started
        // event is raised at i = 1 and not again, because DuringFreeSpins stays true until the
        // loop is over.
        const std::int64_t freeSpins = i < full.FreeSpinsHistory.size() ? full.FreeSpinsHistory[i] : 0;
        if (freeSpins > 0) {
            if (!DuringFreeSpins) _uiEvents.OnFreeSpinsStarted.OnNext({});
            DuringFreeSpins = true;
        }
        _uiEvents.OnEverySpinStarted.OnNext({});
        co_await RoundSimulationResultAnimation(full.RoundResult[i], freeSpins);
        // Clears what the round left behind, be it double speed or a lock taken for the free-spins
        // effect, so the next round starts at speed 1 and may be accelerated again.
        SetStandardTimeScale();
        CanChangeTimeScale = true;
    }

    DuringFreeSpins = false;
    _uiEvents.OnSpinCompleted.OnNext({full.WonCoins, full.Bet});
    // Holds the win effect at normal speed; both endings below lift the lock. _bet must still be
    // set here, because ShowWinEffect measures the win against it.
    LockAcceleration();
    co_await ShowWinEffect(full.WonCoins);

    if (tutorial) {
        CanChangeTimeScale = true;
        _bet = 0;
        IsPlaying = false;
        _uiEvents.OnRoundCompleted.OnNext({full, _pendingTrackedQuestUpdate});
        co_return;
    }
    // Has to come before TryToUpdateUserProfile: it compares the pending level with the profile's,
    // and after the update the two would be equal. The effect is created here, but its end is
    // awaited after the record has been updated.
    auto levelUp = TryToShowLevelUpEffect();
    CanChangeTimeScale = true;
    _bet = 0;
    // From here on, closing the machine must not refund the price, since the spin has been played
    // out and its answer is about to be applied.
    _charged = 0;
    TryToUpdateUserProfile();
    auto levelUpGone = platform::WaitUntil{[levelUp] { return !levelUp; }};
    co_await levelUpGone;
    // Cleared before the event, so a subscriber that starts the next spin from it gets past the
    // check in BeginSpin.
    IsPlaying = false;
    _uiEvents.OnRoundCompleted.OnNext({full, _pendingTrackedQuestUpdate});
}

void BaseSlotUI::SendResult(const SlotFullResult& full) {
    // Reset before the handler is called; doing it afterwards would erase an answer delivered
    // within that call and leave RunSpin waiting.
    _resultWasSent = false;
    if (!GameData::CurrentSlot()) {
        platform::Log::Error("No machine is the current slot: the spin is not reported");
        return;
    }
    SlotResultsHandlerFactory::GetResultsHandler().SendResult(
        *this, full, [this](const SlotSpinResponse& answer) { OnSpinAnswer(answer); });
}

void BaseSlotUI::OnSpinAnswer(const SlotSpinResponse& answer) {
    // Parked instead of applied, because the profile would otherwise hold the outcome while the
    // reels are still moving. RunSpin applies it after the win effect, OnDestroy if the machine
    // closes sooner.
    _pendingUserUpdate = std::make_shared<User>(answer.userResponse);
    // Compared later with the user's own update time, so this answer does not overwrite a record
    // that came in after it.
    _spinResultSentTime = AbsoluteTime::GetUtcTime();
    try {
        // An unreadable quest costs just the quest: it is cleared, and the method still goes on to
        // release the waiting spin.
        _pendingTrackedQuestUpdate = TrackedSlotQuestPassQuest::FromAnswer(answer.quest);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("The spin answer's tracked quest does not read: ") + error.what());
        _pendingTrackedQuestUpdate.reset();
    }
    _onResultsSent.OnNext(answer.safe);
    if (answer.treasureMapFreeSpinAdded) {
        if (TreasureHuntDataSource::instanceExists()) TreasureHuntDataSource::instance()->LoadData();
        if (SlotsCompassReceiveAnimation) SlotsCompassReceiveAnimation->ShowCompassReceiveAnimation();
    }
    _resultWasSent = true;
}

void BaseSlotUI::TryToUpdateUserProfile() {
    if (!_pendingUserUpdate) return;
    const auto& user = GameData::User();
    if (!user) return;
    if (_spinResultSentTime < user->lastUserProfileUpdate) return;  // a newer record is already in
    user->UpdateAll(*_pendingUserUpdate);
    _pendingUserUpdate.reset();
}

// Returns an empty reference when there is nothing to show, which ends RunSpin's wait at once. A
// pending level of 8 against a current 7 shows 8 and stores 7 in oldLevel; 7 against 7 does
// nothing.
Ref<::game::LevelUpEffect> BaseSlotUI::TryToShowLevelUpEffect() {
    auto* profile = PlayerProfile();
    if (!_pendingUserUpdate || !_pendingUserUpdate->profile || profile == nullptr) return {};
    const std::int32_t level = _pendingUserUpdate->profile->level.Value();
    if (level <= profile->level.Value()) return {};
    // Stored before the template check, so the old level is recorded even on a machine without a
    // level-up effect.
    profile->oldLevel = profile->level.Value();
    const auto& effectTemplate = LevelUpEffect();
    if (!effectTemplate) return {};
    auto container = EffectsContainer();
    auto effect = effectTemplate.Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    effect->Init(level);
    return effect;
}

Routine BaseSlotUI::ShowWinEffect(std::int64_t wonCoins) {
    std::int32_t stages = 0;
    // Counts the thresholds the win reaches, whatever their order. With a bet of 100, thresholds
    // 5, 10 and 20 and a win of 1200, the limits are 500, 1000 and 2000, so two are reached and
    // the overlay gets the zero-based stage 1. A win exactly on a limit counts.
    if (const auto* config = Configuration())
        for (const auto& effect : config->WinEffectsThresholds())
            if (static_cast<double>(_bet) * static_cast<double>(effect.threshold) <= static_cast<double>(wonCoins)) ++stages;
    if (stages == 0 || !CompoundWinEffect()) co_return;
    auto container = EffectsContainer();
    auto overlay = CompoundWinEffect().Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    overlay->Init(stages - 1, wonCoins);
    // The reference turns empty when the overlay is destroyed, and that ends the wait. An overlay
    // that stayed in the scene would hold up the spin; the free-spins and level-up effects are
    // awaited in the same way.
    auto gone = platform::WaitUntil{[overlay] { return !overlay; }};
    co_await gone;
}

// ---- Shared presentation steps ------------------------------------------------------------------

void BaseSlotUI::NotifyFreeSpinsCountUpdated(std::int64_t count) {
    // Callers pass the count less one, so a paid round with count 0 arrives as -1 and is dropped
    // here, while the last free spin arrives as 0 and is published.
    if (count >= 0) _uiEvents.OnFreeSpinsCountUpdated.OnNext(count);
}

// DisplayedSymbols must hold the views of the settled reels by now, so
// TakeDisplayedSymbolsFromReels has to run first.
Routine BaseSlotUI::ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits) {
    if (lineHits.empty() || !commonSlotUIConfiguration) co_return;
    auto presenter = commonSlotUIConfiguration->LineAnimator();
    if (!presenter) co_return;
    co_await presenter->ShowLineHits(std::move(lineHits), DisplayedSymbols);
}

Routine BaseSlotUI::ShowScatterSymbolHits(std::vector<KVSlotScatterHitResult> scatterHits,
                                          SlotSymbol::KVPayoutType payoutType) {
    // Works on the method's own copy, so the caller's list stays whole: PresentPlainRound passes
    // the same hits once for coins and once for free spins.
    std::erase_if(scatterHits, [payoutType](const KVSlotScatterHitResult& hit) {
        return hit.Symbol == nullptr || hit.Symbol->payoutType != payoutType;
    });
    if (scatterHits.empty() || !commonSlotUIConfiguration) co_return;
    auto presenter = commonSlotUIConfiguration->ScatterHitAnimator();
    if (!presenter) co_return;
    co_await presenter->ShowScatterHits(std::move(scatterHits), DisplayedSymbols);
}

Routine BaseSlotUI::ShowScatterFreeSpinHits(std::vector<KVSlotScatterHitResult> scatterHits) {
    co_await ShowScatterSymbolHits(scatterHits, SlotSymbol::KVPayoutType::FREE_SPINS);
    // Looks through the unfiltered list for a free-spins hit and stops at the first, so several
    // such hits still show the effect once, after their own animations.
    for (const auto& hit : scatterHits) {
        if (hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) {
            co_await TryToShowFreeSpinsEffect();
            break;
        }
    }
}

Routine BaseSlotUI::TryToShowFreeSpinsEffect() {
    if (!FreeSpinEffect()) co_return;
    // The lock outlasts the effect and holds for the rest of the round; RunSpin lifts it when the
    // round is over.
    LockAcceleration();
    auto container = EffectsContainer();
    auto effect = FreeSpinEffect().Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    auto gone = platform::WaitUntil{[effect] { return !effect; }};
    co_await gone;
}

void BaseSlotUI::RunPreResultsAnimationOnAllReels() {
    for (const auto& reel : Reels())
        if (reel) reel->TryToStartPreResultAnimation();
}

void BaseSlotUI::OverrideSymbolsProviderForAllReels(KVSlotSymbolsProvider* symbolsProvider) {
    for (const auto& reel : Reels())
        if (reel) reel->OverrideSymbolsProvider(symbolsProvider);
}

// An extension point that does nothing here. RunSpin awaits it for the first round of a paid spin,
// before the answer is in, and just when HasPreResultsFall returns true, so a machine overrides
// the two together.
Routine BaseSlotUI::RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult>) { co_return; }

bool BaseSlotUI::HasPreResultsFall(const BaseSlotRoundResult&) const { return false; }

void BaseSlotUI::OnLineHit(const HitInfo&) {
    SoundsExtensions::PlaySound(LineHitSound());
    ShowCoinsEarnedAnimation();
}

void BaseSlotUI::OnScatterHit(const HitInfo& hitInfo) {
    SoundsExtensions::PlaySound(LineHitSound());
    // Free-spins scatters get the sound without the coins, since they do not pay coins themselves.
    if (hitInfo.HitSymbol() != nullptr && hitInfo.HitSymbol()->payoutType == SlotSymbol::KVPayoutType::COINS)
        ShowCoinsEarnedAnimation();
}

void BaseSlotUI::ShowCoinsEarnedAnimation() {
    for (const auto& particles : CoinsParticles())
        if (particles) particles->Play();
}

// ---- Game speed ---------------------------------------------------------------------------------

void BaseSlotUI::LockAcceleration() {
    // SetStandardTimeScale ignores the lock, so the speed can still return to 1 while acceleration
    // is barred; the flag holds back SetFastAnimation.
    SetStandardTimeScale();
    CanChangeTimeScale = false;
}

void BaseSlotUI::SetStandardTimeScale() { SetTimeScale(1); }

void BaseSlotUI::RestoreAutoSpinsTimeScale() {
    auto* controller = SlotController();
    if (controller != nullptr && controller->AutoPlayData && controller->AutoPlayData->QuickSpin) SetFastAnimation();
}

void BaseSlotUI::SetFastAnimation() {
    // Speeds up from normal speed alone: 1.0 becomes 2, while a scale already at 2 is 1.0 away
    // from normal and is left as it is. The tolerance avoids an exact comparison of floating-point
    // values.
    if (std::abs(TimeScale() - 1.0) <= 0.05 && CanChangeTimeScale) SetTimeScale(2);
}

void BaseSlotUI::ShowInfoWindow() {
    if (!infoWindow) return;
    if (auto* spawner = WindowsSpawner::instance()) spawner->OpenWindow(infoWindow);
}

// ---- The plain round of line machines ---------------------------------------------------------

void BaseSlotUI::TakeDisplayedSymbolsFromReels() {
    // A missing reel still adds an empty column, so an index into DisplayedSymbols matches the
    // reel's index.
    DisplayedSymbols.clear();
    for (const auto& reel : Reels())
        DisplayedSymbols.push_back(reel ? reel->VisibleSymbolViews() : std::vector<Ref<KVSlotSymbolView>>{});
}

Routine BaseSlotUI::PresentPlainRound(std::shared_ptr<const BaseSlotRoundResult> round, std::int64_t freeSpinsCount,
                                      BaseReelsAnimationController* stops, bool freeSpinScatters) {
    // The count drops as the round begins: with 3 free spins left on entry, 2 is published before
    // the reels stop.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    // The hit steps below work on the views visible at rest, so the stop sequence is awaited
    // before they are collected. The round is held by shared pointer and thus lives through all
    // these waits.
    if (stops) co_await stops->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    TakeDisplayedSymbolsFromReels();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    if (freeSpinScatters) co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
}

void BaseSlotUI::SwitchReelsForFreeSpins(const BaseSlotRoundResult& round, std::int64_t freeSpinsCount,
                                         KVSlotSymbolsProvider* freeSpinsProvider, KVSlotSymbolsProvider* baseProvider) {
    if (freeSpinsProvider == nullptr || baseProvider == nullptr) return;
    // A paid round (count 0) that wins free spins switches to the free-spins symbols. The last
    // free spin (count 1) switches back, unless it has won more; every other count leaves the
    // reels as they are.
    const bool wonFreeSpins = round.WonFreeSpins() > 0;
    if (freeSpinsCount == 0 && wonFreeSpins) OverrideSymbolsProviderForAllReels(freeSpinsProvider);
    if (freeSpinsCount == 1 && !wonFreeSpins) OverrideSymbolsProviderForAllReels(baseProvider);
}

}  // namespace game
