/*
 * Builds a machine UI around a controller whose rounds come from a queue the test fills, and
 * serves it scripted server replies. The constructor prepares the global player, the clock and the
 * machine data, and Build then wires UI, controller and effect templates together from those
 * members. Each finished round raises an event that the fixture counts and stores, which is what
 * TickUntilRoundCompleted waits on. Replies and the Reports filter use the same request path, so
 * the two must change together.
 */
#include "slots/presentation/ui/SlotUiFixture.h"

#include "foundation/AccessToken.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "slots/presentation/effects/CompoundWinEffect.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using platform::Template;

namespace slotuitest {

// The base receives empty grid and hit lists, and only the line hits are filled in here. The first
// wildHits of them carry one wild: lineHits 3 with wildHits 1 gives wild counts 1, 0, 0. The coins
// and free spins come from the recipe, so the payout of 50 on each hit does not change
// GetWonCoins.
RecipeRound::RecipeRound(const RoundRecipe& recipe, const SlotSymbol* symbol, std::int64_t bet)
    : BaseSlotRoundResult({}, {}, {}, bet), _recipe(recipe) {
    for (int i = 0; i < recipe.lineHits; ++i)
        LineHitResults.emplace_back(i, std::span<const std::int32_t>{}, 3, std::vector<SlotPosition>{},
                                    i < recipe.wildHits ? 1 : 0, symbol, 50);
}

std::shared_ptr<const BaseSlotRoundResult> ScriptedController::PlayRound(std::int64_t bet, std::int64_t, std::int64_t,
                                                                         const SlotGrid* firstDraw) {
    // Checked before the script, so a failing round consumes no recipe and the queue is intact
    // once the flag is cleared.
    if (failRounds) throw std::logic_error("the round's feature table is missing");
    if (!script.empty()) {
        // Copied, not referenced, because pop_front destroys the front element.
        const auto recipe = script.front();
        script.pop_front();
        return std::make_shared<RecipeRound>(recipe, Config().GetSymbolByName("SEVEN"), bet);
    }
    SlotGrid grid = firstDraw ? *firstDraw : KvSlotExtensionMethods::ToLists(SymbolsProvider()->DrawSymbols());
    // Both hit lists are computed before the grid is moved into the result; afterwards it would be
    // empty.
    auto scatters = HitChecker()->GetScatterHitResults(grid);
    auto lines = HitChecker()->GetLinesHitResults(grid);
    return std::make_shared<SimpleSlotRoundResult>(std::move(grid), std::move(scatters), std::move(lines), bet);
}

SlotGrid ScriptedController::BonusGameSymbolsDraw(BonusGameTier) {
    return KvSlotExtensionMethods::ToLists(SymbolsProvider()->DrawSymbols());
}

platform::Routine ProbeSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult>,
                                                              std::int64_t freeSpinsCount) {
    if (timeline) timeline->push_back("present " + std::to_string(freeSpinsCount));
    // The count is reported before the wait, so listeners have it while the round is still being
    // presented: 3 comes out as 2.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    co_await platform::WaitSeconds{roundSeconds};
}

SlotUiTest::SlotUiTest() {
    GameData::Reset();
    StartLocalisation();
    AbsoluteTime::UpdateTimeReference(kServerTime);
    AccessToken::Set("tok-spin");
    machine = SlotConfigLoader::LoadMachine(platform::Resources(KV_DATA_DIR), "slots/test_machine.json");
    global.UpdateBetsList({{100, 1}, {200, 1}, {500, 1}, {1000, 1}, {5000, 20}});
    provider = machine.MakeProvider("base", random);
    checker = machine.MakeHitChecker();
    auto user = std::make_shared<User>();
    user->id = 42;
    user->profile.emplace();
    // The same id that AnswerJson writes, so replies describe this player.
    user->profile->id = 42;
    user->profile->coins.SetValue(kStartCoins);
    user->profile->level.SetValue(kStartLevel);
    user->misc.emplace();
    user->gameSettings.emplace();
    user->notificationSettings.emplace();
    GameData::User() = user;
}

SlotUiTest::~SlotUiTest() {
    // The controller goes first, while the player record still exists; the reset then keeps that
    // record from reaching the next test.
    controller.reset();
    GameData::Reset();
}

std::string SlotUiTest::AnswerJson(std::int64_t coins, std::int32_t level, const std::string& quest,
                                   bool treasureMapFreeSpinAdded) {
    // The quest text is pasted in unquoted, so it must already be valid JSON, such as null or an
    // object.
    return R"({"userResponse":{"id":42,"profile":{"id":42,"coins":)" + std::to_string(coins) + R"(,"level":)" +
           std::to_string(level) + R"(},"misc":{},"notificationSettings":{},"gameSettings":{}},)"
           R"("levelReward":null,"safe":{"balance":120},"quest":)" + quest +
           R"(,"treasureMapFreeSpinAdded":)" + (treasureMapFreeSpinAdded ? "true" : "false") + "}";
}

void SlotUiTest::ServeAnswer(std::int64_t coins, std::int32_t level, bool held) {
    auto reply = testsupport::Reply::Ok(AnswerJson(coins, level));
    if (held) reply.HeldUntilReleased();
    server.On("POST", "/rest/slot/spin", reply);
}

void SlotUiTest::Build() {
    // The UI root is made once per test, so Build can run again after CloseMachine.
    if (!uiRootBuilt) BuildUiRoot();
    uiRootBuilt = true;
    machineRoot = GameObject::Create("TestMachine");
    auto effects = GameObject::Create("Effects", machineRoot);
    auto effectsRect = effects->AddComponent<platform::RectTransform>();

    auto uiObject = GameObject::Create("SlotUI", machineRoot);
    // Kept inactive until the configuration is filled and the controller created.
    uiObject->SetActive(false);
    auto config = uiObject->AddComponent<CommonSlotUIConfiguration>();
    ui = uiObject->AddComponent<ProbeSlotUI>();
    ui->commonSlotUIConfiguration = config;

    KVSlotController::Services services;
    // The services are raw pointers to fixture members, which must outlive the controller.
    services.config = machine.config.get();
    services.globalSlotsData = &global;
    services.symbolsProvider = provider.get();
    services.hitChecker = checker.get();
    services.ui = ui.get();
    services.store = &store;
    services.dialogs = &dialogs;
    services.tutorial = &tutorial;
    services.preferences = &frames.engine().Service<platform::Preferences>();
    controller = std::make_unique<ScriptedController>(services);

    config->slotController = controller.get();
    config->effectsContainer = effectsRect;
    config->spinSound = platform::MakeClip("spin");
    config->lineHitSound = platform::MakeClip("line_hit");
    // A long clip: the effect stays until the test dismisses it.
    config->levelUpEffect = Template<LevelUpEffect>::Of<LevelUpEffect>([](const Ref<GameObject>& parent) {
        auto effect = GameObject::Create("LevelUpEffect", parent)->AddComponent<LevelUpEffect>();
        effect->animationClip = platform::AnimationClip{"LevelUp", 60};
        return effect;
    });
    config->compoundWinEffect = Template<CompoundWinEffect>::Of<CompoundWinEffect>([](const Ref<GameObject>& parent) {
        return GameObject::Create("CompoundWinEffect", parent)->AddComponent<CompoundWinEffect>();
    });
    config->freeSpinEffect = Template<KvSlotEffect>::Of<KvSlotEffect>([](const Ref<GameObject>& parent) {
        auto effect = GameObject::Create("FreeSpinsEffect", parent)->AddComponent<KvSlotEffect>();
        effect->customAnimationTime = 1;
        return effect;
    });

    controller->Create();
    uiObject->SetActive(true);
    controller->Start();
    controller->SetBet(0);
    // Subscribed on the UI made by this Build; the counters carry on across rebuilds.
    Events().OnRoundCompleted.Subscribe([this](const BaseSlotUI::RoundCompletedEvent& e) {
        ++roundsCompleted;
        completed.push_back(e);
    });
    frames.Tick();
}

void SlotUiTest::CloseMachine() {
    // Only the objects go: the controller lives until the next Build or the destructor.
    GameObject::Destroy(machineRoot);
    frames.Tick();
}

void SlotUiTest::TickUntilRoundCompleted() {
    // Rounds finished earlier do not count: with 2 completed, this waits for the third.
    const int before = roundsCompleted;
    TickUntil([&] { return roundsCompleted > before; }, "the round-completed event");
}

std::vector<testsupport::RecordedRequest> SlotUiTest::Reports() const {
    std::vector<testsupport::RecordedRequest> out;
    for (auto& r : server.Requests())
        if (r.path == "/rest/slot/spin") out.push_back(r);
    return out;
}

}  // namespace slotuitest
