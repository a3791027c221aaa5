// The treasure hunt against the test's own game server: the map's holder (loads, the reset watch,
// loads dropped during a spin, the spin's answer patched into the state, bad replies refused), the
// board's layout and arrows, the probability table and the free-compass badge, the window's spins,
// packs and advert compass, the walks on the frame clock, and the spin answers the board cannot play.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/treasure/TreasureHuntBoard.h"
#include "events/treasure/TreasureHuntMapDataSource.h"
#include "events/treasure/TreasureHuntProbabilityTable.h"
#include "events/treasure/TreasureHuntTemplates.h"
#include "events/treasure/TreasureHuntWindow.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/PlatformService.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/Random.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/support/StoreFixture.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kState = "/rest/treasure-map/state";
constexpr const char* kSpin = "/rest/treasure-map/spin";
constexpr std::int64_t kHour = 3'600'000;

// One field; rewards of 1000 coins times the tier.
std::string Field(int level, int number, const std::string& type, double probability, int tier = 1) {
    return R"({"position":{"level":)" + std::to_string(level) + R"(,"number":)" + std::to_string(number) +
           R"(},"tier":)" + std::to_string(tier) + R"(,"type":")" + type + R"(","probability":)" +
           std::to_string(probability) + R"(,"rewardResponse":{"components":[{"type":"COINS","value":)" +
           std::to_string(1000 * tier) + "}]}}";
}

// Rings of the given sizes, outside in, then the jackpot. The middle field of each edge changes level:
// in on the top and bottom edges (and every edge of the outer ring), out on the sides.
std::string Fields(const std::vector<int>& rings) {
    std::string out;
    int level = 1;
    for (const int n : rings) {
        const int p = n / 4;
        int changes = 0;
        for (int k = 0; k < n; ++k) changes += k % p == p / 2 ? 1 : 0;
        const double change = level == 1 ? 0.05 : 0.125;
        const double reward = (1.0 - change * changes) / (n - changes);
        for (int k = 0; k < n; ++k) {
            const bool changing = k % p == p / 2;
            const int edge = k / p;
            const std::string type = !changing ? "REWARD" : level == 1 || edge % 2 == 0 ? "LEVEL_UP" : "LEVEL_DOWN";
            out += (out.empty() ? "" : ",") + Field(level, k + 1, type, changing ? change : reward);
        }
        ++level;
    }
    out += "," + Field(level, 1, "JACKPOT", 1);
    return "[" + out + "]";
}

std::string Position(std::optional<std::pair<int, int>> at) {
    return at ? R"({"level":)" + std::to_string(at->first) + R"(,"number":)" + std::to_string(at->second) + "}" : "null";
}

std::string MapUser(std::optional<std::pair<int, int>> at, int free, int premium, std::int64_t reset) {
    return R"({"userId":17,"position":)" + Position(at) + R"(,"compasses":)" + std::to_string(free) +
           R"(,"compassesPremium":)" + std::to_string(premium) + R"(,"nextMapResetTime":)" + std::to_string(reset) + "}";
}

std::string CompassProduct(int id, const std::string& priceType, int compasses, const std::string& extra = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"priceType":")" + priceType + R"(","baseReward":{"components":[{"type":"COMPASS_PREMIUM","value":)" +
           std::to_string(compasses) + R"(}]},"reward":{"components":[{"type":"COMPASS_PREMIUM","value":)" +
           std::to_string(compasses) + "}]}" + extra + "}";
}

// [AD, IAP of 10, IAP of 3].
std::string Products(std::int64_t adNext = 0) {
    return "[" + CompassProduct(1000, "AD", 1, adNext ? R"(,"nextPurchaseAvailableAt":)" + std::to_string(adNext) : "") + "," +
           CompassProduct(1002, "IAP", 10, R"(,"iapPackage":"compass_pack_10")") + "," +
           CompassProduct(1001, "IAP", 3, R"(,"iapPackage":"compass_pack_3")") + "]";
}

std::string State(std::optional<std::pair<int, int>> at, int free, int premium, std::int64_t reset,
                  const std::string& products = Products(), const std::vector<int>& rings = {16, 8}) {
    return R"({"mapUser":)" + MapUser(at, free, premium, reset) + R"(,"fields":)" + Fields(rings) +
           R"(,"userProducts":)" + products + "}";
}

// A spin's answer: the marker's new place, the hit field at its next tier, 1000 coins claimed.
std::string SpinAnswer(std::optional<std::pair<int, int>> at, int free, int premium, const std::string& hitField,
                       std::int64_t reset) {
    return R"({"mapUser":)" + MapUser(at, free, premium, reset) +
           R"(,"claimedReward":{"claimedReward":{"components":[{"type":"COINS","value":1000}]},"updatedUser":{"id":17,"profile":{"coins":6000,"tokens":100},"misc":{},"gameSettings":{}}},"nextTierField":)" +
           hitField + "}";
}

TreasureMapStateResponse Parse(const std::string& json) { return JsonSettings::Deserialize<TreasureMapStateResponse>(json); }

class TreasureHunt : public storetest::StoreFixture {
protected:
    static constexpr std::int64_t kLater = kNow + 24 * kHour;

    TreasureHunt() {
        frames.engine().Service<platform::Random>().SetSource(std::make_shared<platform::SeededRandomSource>(5));
        GameData::WasProperlyLaunched() = true;
        GameData::User()->gameSettings.emplace();
    }
    ~TreasureHunt() override { GameData::WasProperlyLaunched() = false; }

    // The holder in the scene, its first load answered with the state.
    TreasureHuntMapDataSource& Holder(const std::string& state) {
        server.On("GET", kState, Reply::Ok(state));
        platform::GameObject::Create("TreasureHuntDataSource")->AddComponent<TreasureHuntMapDataSource>();
        auto* holder = TreasureHuntMapDataSource::Current();
        TickStillUntil([&] { return holder->MapState().Value().has_value(); }, "the first map state");
        frames.Tick();
        return *holder;
    }
    // The window opened with the state, until its first state is shown.
    platform::Ref<TreasureHuntWindowController> Open(const std::string& state) {
        auto& holder = Holder(state);
        InstallTreasureHuntWindows(*WindowsSpawner::instance());
        const auto loads = RequestsFor("GET", kState);
        WindowsSpawner::OpenTreasureHunt();
        TickUntilRequested("GET", kState, loads + 1, "the window's load");
        TickStillUntil([&] { return !holder.IsLoading().Value(); }, "the window's map");
        frames.Tick(3);
        return Find<TreasureHuntWindowController>();
    }
    // The catalogue of the phone store knows the compass packs.
    void StartCatalogue() {
        auto* store = &platform::InstallPlatformService<platform::PurchaseService>(std::make_shared<platform::ScriptedPurchaseService>());
        auto product = [](std::string id, std::string price, double value) {
            platform::StoreProduct p;
            p.id = std::move(id);
            p.availableToPurchase = true;
            p.metadata = {std::move(price), "USD", value};
            return p;
        };
        store->products = {product("compass_pack_3", "$0.99", 0.99), product("compass_pack_10", "$2.99", 2.99)};
        server.On("GET", "/dict/store/iap-package/consumables", Reply::Ok(R"(["compass_pack_3","compass_pack_10"])"));
        auto purchaser = platform::GameObject::Create("Payments")->AddComponent<Purchaser>();
        purchaser->Initialize();
        TickUntil([&] { return purchaser->IsInitialized(); }, "the catalogue");
    }
    // Collects every rewards window on screen; false when there was none.
    bool CollectRewards() {
        bool any = false;
        for (auto& window : frames.engine().FindObjectsOfType<RewardsWindow>()) {
            if (!Click(window->collectButton)) continue;
            any = true;
        }
        frames.Tick(2);
        return any;
    }
    // Ticks until the window is idle again, collecting the rewards on the way.
    void TickUntilIdle(const platform::Ref<TreasureHuntWindowController>& controller) {
        for (int i = 0; i < 6000 && controller && controller->Spinning(); ++i) {
            frames.Tick(1, 0.05);
            CollectRewards();
        }
        ASSERT_FALSE(controller && controller->Spinning());
    }
    std::string Text(const platform::Ref<platform::Text>& text) { return text ? text->text() : std::string(); }
};

// ---- the holder ----

// Catches a reset watch that runs before any state (or on a held state whose load runs), and a past
// reset time that is not asked for again on the frame after its load ends.
TEST_F(TreasureHunt, ResetWatchWaitsForTheFirstStateAndReloadsAPastResetOnTheNextFrame) {
    server.On("GET", kState, Reply::Ok(State(std::nullopt, 0, 0, kNow - 1000)).HeldUntilReleased());
    platform::GameObject::Create("TreasureHuntDataSource")->AddComponent<TreasureHuntMapDataSource>();
    auto* holder = TreasureHuntMapDataSource::Current();
    TickUntilRequested("GET", kState, 1, "the first load");
    frames.Tick(5);
    EXPECT_FALSE(holder->MapState().Value().has_value());
    EXPECT_EQ(RequestsFor("GET", kState), 1u);

    server.On("GET", kState, Reply::Ok(State(std::nullopt, 0, 0, kLater)));
    server.Release("GET", kState);
    TickStillUntil([&] { return holder->MapState().Value().has_value(); }, "the past state");
    TickUntilRequested("GET", kState, 2, "the reload of the past reset");
    TickStillUntil([&] { return !holder->IsLoading().Value(); }, "the later state");
    frames.Tick(5);
    EXPECT_EQ(RequestsFor("GET", kState), 2u);
    EXPECT_EQ(holder->MapState().Value()->mapUser->nextMapResetTime, kLater);
}

// Catches a load that runs beside a spin (a machine's compass grant among them) and a spin's answer
// that is not patched into the state: the hit field's next tier, the answer's player, seen through the
// list the old state shares.
TEST_F(TreasureHunt, LoadsDuringASpinAreDroppedAndTheAnswerPatchesTheState) {
    auto& holder = Holder(State({{1, 4}}, 1, 0, kLater));
    const auto before = *holder.MapState().Value();
    server.On("POST", kSpin, Reply::Ok(SpinAnswer({{1, 6}}, 0, 0, Field(1, 6, "REWARD", 0.1, 2), kLater)).HeldUntilReleased());
    std::optional<TreasureMapSpinResponse> answer;
    auto sub = holder.Spin().Subscribe([&](const TreasureMapSpinResponse& a) { answer = a; });
    TickUntilRequested("POST", kSpin, 1, "the spin");
    static_cast<TreasureHuntDataSource&>(holder).LoadData();  // as a machine asks
    holder.LoadData();
    frames.Tick(3);
    EXPECT_EQ(RequestsFor("GET", kState), 1u);
    EXPECT_TRUE(holder.IsLoading().Value());

    server.Release("POST", kSpin);
    TickStillUntil([&] { return answer.has_value(); }, "the answer");
    const auto& state = *holder.MapState().Value();
    const auto hit = std::find_if(state.fields->begin(), state.fields->end(),
                                  [](const auto& f) { return f.position == TreasureMapPosition{1, 6}; });
    EXPECT_EQ(hit->tier, 2);
    EXPECT_EQ(state.mapUser->position->number, 6);
    EXPECT_EQ(state.mapUser->compasses, 0);
    EXPECT_EQ(state.fields.get(), before.fields.get());
    EXPECT_EQ(before.mapUser->compasses, 1);
    frames.Tick(2);
    EXPECT_FALSE(holder.IsLoading().Value());
}

// Catches bad replies taken in (a text for a number, an unknown field type) or that clear the state
// held, and a spin's answer for a field the map lacks that is taken as a success.
TEST_F(TreasureHunt, BadRepliesAreRefusedNamingTheRecordAndTheStateStays) {
    auto& holder = Holder(State({{1, 1}}, 2, 0, kLater));
    std::vector<std::string> errors;
    auto errorsSub = holder.OnMapStateLoadingError().Subscribe([&](std::exception_ptr e) {
        errors.push_back(ExceptionExtensions::ParsePotentialWwwErrorMessage(e).message);
    });
    const auto good = State({{1, 1}}, 2, 0, kLater);
    std::string textForNumber = good;
    textForNumber.replace(textForNumber.find(R"("compasses":2)"), 13, R"("compasses":"two")");
    std::string unknownType = good;
    unknownType.replace(unknownType.find(R"("type":"REWARD")"), 15, R"("type":"TRAPDOOR")");
    for (const auto& bad : {textForNumber, unknownType}) {
        const auto loads = RequestsFor("GET", kState);
        server.On("GET", kState, Reply::Ok(bad));
        holder.LoadData();
        TickUntilRequested("GET", kState, loads + 1, "the bad state");
        TickStillUntil([&] { return !holder.IsLoading().Value(); }, "the refusal");
    }
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_GE(log.Count(platform::LogLevel::Exception) + log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "TreasureMapStateResponse") ||
                log.Contains(platform::LogLevel::Error, "TreasureMapStateResponse"));
    EXPECT_EQ(holder.MapState().Value()->mapUser->compasses, 2);

    server.On("POST", kSpin, Reply::Ok(SpinAnswer({{1, 2}}, 1, 0, Field(9, 9, "REWARD", 0.1, 2), kLater)));
    std::exception_ptr failed;
    auto sub = holder.Spin().Subscribe([](const TreasureMapSpinResponse&) { ADD_FAILURE() << "taken"; },
                                       [&](std::exception_ptr e) { failed = e; });
    TickStillUntil([&] { return failed != nullptr; }, "the refused answer");
    EXPECT_THROW(std::rethrow_exception(failed), std::invalid_argument);
    EXPECT_EQ(holder.MapState().Value()->mapUser->compasses, 2);
}

// ---- the board ----

class TreasureBoard : public TreasureHunt {
protected:
    platform::Ref<TreasureHuntBoard> Board(const std::string& state, GridCell size = {5, 5}) {
        auto o = platform::GameObject::Create("Board");
        auto board = o->AddComponent<TreasureHuntBoard>();
        board->mapSize = size;
        board->boardField = TreasureHuntBoardFieldTemplate();
        board->Init(Parse(state));
        return board;
    }
};

// Catches fields put on the wrong cell or edge, a corner not marked, the centre misplaced on a larger
// grid, and arrows turned the wrong way (the corners 45 degrees further).
TEST_F(TreasureBoard, FieldsSitOnTheirRingsAndArrowsPointBetweenThem) {
    auto board = Board(State(std::nullopt, 0, 0, kLater));
    struct Case {
        int level, number, x, y;
        MapEdge edge;
        bool corner;
    };
    for (const auto& c : std::vector<Case>{{1, 1, 0, 0, MapEdge::TOP, true},
                                           {1, 5, 4, 0, MapEdge::RIGHT, true},
                                           {1, 9, 4, 4, MapEdge::BOTTOM, true},
                                           {1, 13, 0, 4, MapEdge::LEFT, true},
                                           {1, 16, 0, 1, MapEdge::LEFT, false},
                                           {2, 3, 3, 1, MapEdge::RIGHT, true}}) {
        const auto* data = board->DataOf({c.level, c.number});
        ASSERT_NE(data, nullptr) << c.level << ", " << c.number;
        EXPECT_EQ(data->MapCoordinates, (GridCell{c.x, c.y})) << c.level << ", " << c.number;
        EXPECT_EQ(data->Edge, c.edge) << c.level << ", " << c.number;
        EXPECT_EQ(data->IsOnTheCorner, c.corner) << c.level << ", " << c.number;
    }
    EXPECT_EQ(board->DataOf({3, 1})->MapCoordinates, (GridCell{2, 2}));
    EXPECT_EQ(board->GetFieldsDataForLevel(1).size(), 16u);
    EXPECT_EQ(board->GetFieldsDataForLevel(2).size(), 8u);

    auto big = Board(State(std::nullopt, 0, 0, kLater, "[]", {24, 16, 8}), {7, 7});
    EXPECT_EQ(big->DataOf({2, 1})->MapCoordinates, (GridCell{1, 1}));
    EXPECT_EQ(big->DataOf({4, 1})->MapCoordinates, (GridCell{3, 3}));

    struct Arrow {
        TreasureMapFieldType type;
        std::optional<MapEdge> edge;
        bool corner;
        float turn;
    };
    for (const auto& a : std::vector<Arrow>{{TreasureMapFieldType::LEVEL_UP, MapEdge::TOP, false, 180},
                                            {TreasureMapFieldType::LEVEL_UP, MapEdge::RIGHT, false, 90},
                                            {TreasureMapFieldType::LEVEL_UP, MapEdge::BOTTOM, false, 0},
                                            {TreasureMapFieldType::LEVEL_UP, MapEdge::LEFT, true, 315},
                                            {TreasureMapFieldType::LEVEL_DOWN, MapEdge::TOP, false, 0},
                                            {TreasureMapFieldType::LEVEL_DOWN, MapEdge::RIGHT, true, 315},
                                            {TreasureMapFieldType::LEVEL_DOWN, MapEdge::BOTTOM, false, 180},
                                            {TreasureMapFieldType::LEVEL_DOWN, MapEdge::LEFT, false, 90},
                                            {TreasureMapFieldType::LEVEL_UP, std::nullopt, false, 0}})
        EXPECT_EQ(TreasureHuntBoardField::ArrowTurn(a.type, a.edge, a.corner), a.turn);
    EXPECT_FALSE(TreasureHuntBoardField::ArrowTurn(TreasureMapFieldType::REWARD, MapEdge::TOP, true));
    // The arrows lead between the rings: in from the outer ring's top, out from the inner ring's side.
    EXPECT_EQ(board->GetFiledThatTheArrowPointsTo({1, 3}, 2)->Field.position, (TreasureMapPosition{2, 2}));
    EXPECT_EQ(board->GetFiledThatTheArrowPointsTo({2, 4}, 1)->Field.position, (TreasureMapPosition{1, 7}));
    EXPECT_EQ(board->GetFiledThatTheArrowPointsTo({2, 2}, 3)->Field.position, (TreasureMapPosition{3, 1}));
    // Without a position the outer ring and the jackpot are lit, the inner ring dimmed.
    EXPECT_EQ(board->ViewOf({1, 2})->DimmingAlpha(), 0);
    EXPECT_EQ(board->ViewOf({2, 1})->DimmingAlpha(), 1);
    EXPECT_EQ(board->ViewOf({3, 1})->DimmingAlpha(), 0);
}

// Catches a field whose position has no cell written out of range (or crashing the board), and an
// empty ring walked with a remainder by 0.
TEST_F(TreasureBoard, AFieldWithoutACellIsLeftOutAndAnEmptyRingIsNotWalked) {
    auto board = Board(State(std::nullopt, 0, 0, kLater), {3, 3});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no cell"));
    EXPECT_EQ(board->DataOf({1, 4}), nullptr);
    EXPECT_NE(board->DataOf({1, 1}), nullptr);

    auto empty = Board(R"({"mapUser":{"userId":17},"fields":[],"userProducts":[]})");
    empty->ShowInfiniteSpinAnimation(std::nullopt);
    frames.Tick(5);
    EXPECT_FALSE(empty->Walking());
    bool failed = false;
    empty->ShowSpinningResults(TreasureMapPosition{1, 1}, [] { ADD_FAILURE() << "landed"; }, [&] { failed = true; });
    frames.Tick(5);
    EXPECT_TRUE(failed);
}

// ---- the table and the badge ----

// Catches a section per ring missing or mixed up, the jackpot listed, rows out of order by chance and
// the percent written otherwise than with two decimals.
TEST_F(TreasureBoard, TheTableListsTheOuterAndInnerTracks) {
    const auto culture = platform::CultureInfo::CurrentCulture();
    platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::InvariantCulture());
    auto table = platform::GameObject::Create("Table")->AddComponent<TreasureHuntProbabilityTable>();
    auto window = TreasureHuntWindowTemplate().Instantiate();
    auto made = window->gameObject().GetComponentsInChildren<TreasureHuntProbabilityTable>(true).front();
    table->tablePartTemplate = made->tablePartTemplate;
    auto board = Board(State(std::nullopt, 0, 0, kLater));
    board->probabilityTable = table;
    board->Init(Parse(State(std::nullopt, 0, 0, kLater)));
    std::vector<platform::Ref<TreasureHuntProbabilityTablePart>> parts;
    for (const auto& child : table->gameObject().children())
        if (!child->IsDestroyRequested()) parts.push_back(child->GetComponent<TreasureHuntProbabilityTablePart>());
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(Text(parts[0]->headerText), "Outside track");
    EXPECT_EQ(Text(parts[1]->headerText), "Inside track");
    EXPECT_EQ(parts[0]->spawnPlace->children().size(), 16u);
    EXPECT_EQ(parts[1]->spawnPlace->children().size(), 8u);
    auto row = parts[1]->spawnPlace->children().front()->GetComponent<TreasureHuntProbabilityTableRow>();
    EXPECT_EQ(Text(row->probabilityText), "12.50 %");
    platform::CultureInfo::SetCurrentCulture(culture);
    // The outer ring's level changes (0.05) come before its rewards.
    auto first = parts[0]->spawnPlace->children().front()->GetComponent<TreasureHuntProbabilityTableRow>();
    EXPECT_EQ(first->field->Shown()->type, TreasureMapFieldType::LEVEL_UP);
}

// Catches a badge hidden with free compasses or without the count, and one shown while the advert
// compass still waits (or not shown once its time comes).
TEST_F(TreasureHunt, TheBadgeShowsFreeCompassesAndTheAdvertCompassWhenDue) {
    auto& holder = Holder(State(std::nullopt, 3, 0, kLater));
    auto button = platform::GameObject::Create("TreasureHuntButton");
    auto badge = AddTreasureHuntFreeSpinsIndicator(button, {0, 0});
    frames.Tick(2);
    EXPECT_TRUE(badge->indicator->activeSelf());
    EXPECT_EQ(Text(badge->freeSpinsValueText), "3");

    const auto loads = RequestsFor("GET", kState);
    server.On("GET", kState, Reply::Ok(State(std::nullopt, 0, 0, kLater, Products(kNow + 10'000))));
    holder.LoadData();
    TickUntilRequested("GET", kState, loads + 1, "the state without free compasses");
    TickStillUntil([&] { return holder.MapState().Value()->mapUser->compasses == 0; }, "the new state");
    frames.Tick(2);
    EXPECT_FALSE(badge->indicator->activeSelf());
    AbsoluteTime::UpdateTimeReference(kNow + 11'000);
    frames.Tick(2);
    EXPECT_TRUE(badge->indicator->activeSelf());
    EXPECT_FALSE(badge->freeSpinsValueText->gameObject().activeSelf());
}

// ---- the window ----

// Catches the free compass not spent first, the premium count not dropping (with its pulse) when no
// free one is left, and a closing that is not locked while the walk runs.
TEST_F(TreasureHunt, ASpinSpendsFreeCompassesFirstAndLocksClosing) {
    auto controller = Open(State({{1, 1}}, 2, 5, kLater));
    auto window = controller->window;
    server.On("POST", kSpin, Reply::Ok(SpinAnswer({{1, 2}}, 1, 5, Field(1, 2, "REWARD", 0.1, 2), kLater)).HeldUntilReleased());
    ASSERT_TRUE(Click(controller->spinButton));
    EXPECT_EQ(Text(window->spinButtonText), "1 FREE SPINS");
    EXPECT_EQ(Text(window->compassesText), "5");
    EXPECT_TRUE(controller->Spinning());
    EXPECT_TRUE(window->IsWindowClosingLocked());
    EXPECT_FALSE(Click(window->closeButton));
    controller->OnCloseButtonClicked();
    frames.Tick(3);
    EXPECT_TRUE(window);
    server.Release("POST", kSpin);
    TickUntilIdle(controller);
    EXPECT_FALSE(window->IsWindowClosingLocked());
    EXPECT_EQ(Profile().coins.Value(), 6000);
    EXPECT_EQ(controller->board->ViewOf({1, 2})->Shown()->tier, 2);

    // Now without free compasses: the premium count drops.
    auto& holder = *TreasureHuntMapDataSource::Current();
    const auto loads = RequestsFor("GET", kState);
    server.On("GET", kState, Reply::Ok(State({{1, 2}}, 0, 5, kLater)));
    holder.LoadData();
    TickUntilRequested("GET", kState, loads + 1, "the state without free compasses");
    TickStillUntil([&] { return !holder.IsLoading().Value(); }, "the state");
    frames.Tick(2);
    server.On("POST", kSpin, Reply::Ok(SpinAnswer({{1, 4}}, 0, 4, Field(1, 4, "REWARD", 0.1, 2), kLater)).HeldUntilReleased());
    ASSERT_TRUE(Click(controller->spinButton));
    EXPECT_EQ(Text(window->spinButtonText), "SPIN");
    EXPECT_EQ(Text(window->compassesText), "4");
    frames.Tick(3);
    EXPECT_GT(window->compassesText->gameObject().GetComponent<platform::RectTransform>()->localScale().x, 1.0f);
    server.Release("POST", kSpin);
    TickUntilIdle(controller);
    EXPECT_EQ(Text(window->spinButtonText), "SPIN");
}

// Catches the packs bound out of the server's order, the dialog offering a pack other than the
// smallest (or without its store price), the advert product not shown, and another feature's order
// taken for the window's.
TEST_F(TreasureHunt, PacksBindInOrderAndTheDialogOffersTheSmallest) {
    StartCatalogue();
    auto controller = Open(State(std::nullopt, 0, 0, kLater));
    auto window = controller->window;
    ASSERT_EQ(window->compassesPurchaseViews.size(), 4u);
    EXPECT_EQ(window->compassesPurchaseViews[0]->priceButton->boundProduct()->id, 1000);
    EXPECT_EQ(window->compassesPurchaseViews[1]->priceButton->boundProduct()->id, 1002);
    EXPECT_EQ(window->compassesPurchaseViews[2]->priceButton->boundProduct()->id, 1001);
    EXPECT_EQ(Text(window->compassesPurchaseViews[1]->compassesCountText), "10");
    EXPECT_FALSE(window->compassesPurchaseViews[3]->priceButton->boundProduct()) << "a view past the products keeps its binding";
    EXPECT_EQ(controller->CheapestCompassesPackage()->id, 1001);
    EXPECT_TRUE(window->compassesForAdButton->gameObject().activeSelf());
    EXPECT_EQ(window->compassesForAdButton->boundProduct()->id, 1000);

    ASSERT_TRUE(Click(controller->spinButton));
    frames.Tick(3);
    EXPECT_EQ(RequestsFor("POST", kSpin), 0u);
    auto dialog = controller->purchaseCompassesDialog;
    EXPECT_TRUE(dialog->gameObject().activeInHierarchy());
    EXPECT_EQ(Text(dialog->compassesValueText), "3");
    EXPECT_EQ(Text(dialog->priceText), "$0.99");

    platform::GameObject::Destroy(dialog->gameObject().ref());

    // An order of the quest pass changes nothing here but holds the window's purchases; the
    // window's own order shows its reward, merges the player and reloads the map.
    server.On("POST", "/rest/store/orders", Reply::Ok(R"({"id":"o1","quantity":1,"unitPrice":0,"unitPriceType":"COINS","isIapPurchase":false,"iapPackage":null,"items":[{"id":1,"value":3,"type":"COMPASS_PREMIUM"}]})"));
    server.On("POST", "/rest/store/orders/o1/complete", Reply::Ok(R"({"claimedReward":{"components":[{"type":"COMPASS_PREMIUM","value":3}]},"updatedUser":{"id":17,"profile":{"coins":7000},"misc":{},"gameSettings":{}}})"));
    const auto free = storetest::StoreFixture::Product(R"({"id":7,"priceType":"COINS","priceValue":0,"reward":{"components":[{"type":"COMPASS_PREMIUM","value":3}]}})");
    for (const auto invoker : {PurchaseInvoker::QUEST_PASS, PurchaseInvoker::TREASURE_HUNT}) {
        const auto loads = RequestsFor("GET", kState);
        streams.clear();
        StorePurchasesController::StartPurchase(free, 1, invoker);
        TickUntil([&] { return !streams.empty() && streams.back() == "finished"; }, "the order");
        frames.Tick(3);
        if (invoker == PurchaseInvoker::QUEST_PASS) {
            EXPECT_TRUE(controller->Purchasing());
            EXPECT_EQ(RequestsFor("GET", kState), loads);
            EXPECT_FALSE(CollectRewards());
        } else {
            EXPECT_FALSE(controller->Purchasing());
            TickUntilRequested("GET", kState, loads + 1, "the reload after the purchase");
            EXPECT_TRUE(CollectRewards());
            EXPECT_EQ(Profile().coins.Value(), 7000);
        }
    }
}

// Catches a state of advert products only that resets the advert button or the countdown.
TEST_F(TreasureHunt, AStateOfAdvertProductsOnlyLeavesTheAdvertButtonAndTheCountdown) {
    auto controller = Open(State(std::nullopt, 0, 0, kLater));
    auto& holder = *TreasureHuntMapDataSource::Current();
    const auto loads = RequestsFor("GET", kState);
    server.On("GET", kState, Reply::Ok(State(std::nullopt, 0, 0, kLater + 5 * 24 * kHour, "[" + CompassProduct(1005, "AD", 1) + "]")));
    holder.LoadData();
    TickUntilRequested("GET", kState, loads + 1, "the advert-only state");
    TickStillUntil([&] { return !holder.IsLoading().Value(); }, "the state");
    frames.Tick(2);
    EXPECT_EQ(controller->window->compassesForAdButton->boundProduct()->id, 1000);
    EXPECT_EQ(controller->CompassesForAdProduct()->id, 1005);
    const auto left = Text(controller->window->timeToRefreshText);
    EXPECT_TRUE(left == "1d 0h" || left == "23h 59min") << left;
}

// ---- the walks ----

// Catches a landing that ignores the rest of the running jump or walks fewer than the minimum, and a
// landing that misses the answer's field.
TEST_F(TreasureHunt, AnAnswerAfter235SecondsWaitsTheRestOfTheJumpThenWalksTheMinimum) {
    auto controller = Open(State({{1, 1}}, 1, 0, kLater));
    auto board = controller->board;
    server.On("POST", kSpin, Reply::Ok(SpinAnswer({{1, 9}}, 0, 0, Field(1, 9, "REWARD", 0.1, 2), kLater)).HeldUntilReleased());
    ASSERT_TRUE(Click(controller->spinButton));
    TickStillUntil([&] { return RequestsFor("POST", kSpin) == 1; }, "the spin");
    for (int i = 0; i < 47; ++i) frames.Tick(1, 0.05);
    server.Release("POST", kSpin);
    TickStillUntil([&] { return board->Landing(); }, "the answer");
    EXPECT_NEAR(board->LastLandingDelay(), 0.05, 1e-6);
    for (int i = 0; i < 10 && board->Walks().empty(); ++i) frames.Tick(1, 0.05);
    ASSERT_EQ(board->Walks().size(), 1u);
    const auto& walk = board->Walks()[0];
    EXPECT_GE(walk.endValue, 26 + 1);
    EXPECT_LE(walk.endValue, 26 + 4 + 2 * 16 - 1);
    EXPECT_EQ((walk.start + static_cast<std::int64_t>(walk.endValue)) % 16, 8);
    TickUntilIdle(controller);
}

// Catches a level change that leaves the wrong rings lit, a walk on the next ring that does not start
// where the arrow points or walks fewer than the minimum, and a jackpot that misses a field or lights
// one twice.
TEST_F(TreasureHunt, LevelChangesDimTheRingsAndTheJackpotLightsEveryField) {
    auto controller = Open(State({{1, 1}}, 3, 0, kLater));
    auto board = controller->board;
    server.On("POST", kSpin, Reply::Ok(SpinAnswer({{2, 1}}, 2, 0, Field(2, 1, "REWARD", 0.1, 2), kLater)));
    ASSERT_TRUE(Click(controller->spinButton));
    TickStillUntil([&] { return board->Landing(); }, "the answer");
    for (int i = 0; i < 2000 && board->Walks().size() < 2; ++i) frames.Tick(1, 0.05);
    // The walk goes on on ring 2: every other ring dimmed, ring 2 and the jackpot lit.
    EXPECT_EQ(board->CurrentLevel(), 2);
    EXPECT_EQ(board->ViewOf({1, 1})->DimmingAlpha(), 1);
    EXPECT_EQ(board->ViewOf({1, 12})->DimmingAlpha(), 1);
    EXPECT_EQ(board->ViewOf({2, 5})->DimmingAlpha(), 0);
    EXPECT_EQ(board->ViewOf({3, 1})->DimmingAlpha(), 0);
    ASSERT_EQ(board->Walks().size(), 2u);
    EXPECT_EQ(board->Walks()[1].level, 2);
    EXPECT_GE(board->Walks()[1].endValue, 50);
    // The walk on ring 2 starts at the field the landing's arrow points to.
    const auto started = board->GetFieldsDataForLevel(2)[static_cast<std::size_t>(board->Walks()[1].start)].Field.position;
    EXPECT_TRUE(started == (TreasureMapPosition{2, 2}) || started == (TreasureMapPosition{2, 4}) ||
                started == (TreasureMapPosition{2, 6}) || started == (TreasureMapPosition{2, 8}));
    TickUntilIdle(controller);

    // The jackpot from the outer ring.
    auto& holder = *TreasureHuntMapDataSource::Current();
    const auto loads = RequestsFor("GET", kState);
    server.On("GET", kState, Reply::Ok(State({{1, 1}}, 2, 0, kLater)));
    holder.LoadData();
    TickUntilRequested("GET", kState, loads + 1, "the outer ring again");
    TickStillUntil([&] { return !holder.IsLoading().Value(); }, "the state");
    frames.Tick(2);
    server.On("POST", kSpin, Reply::Ok(SpinAnswer(std::nullopt, 1, 0, Field(3, 1, "JACKPOT", 1), kLater)));
    ASSERT_TRUE(Click(controller->spinButton));
    TickUntilIdle(controller);
    ASSERT_EQ(board->Walks().size(), 2u);
    EXPECT_EQ(board->Walks()[0].level, 1);
    EXPECT_EQ(board->Walks()[1].level, 2);
    const auto& lit = board->JackpotLitOrder();
    EXPECT_EQ(lit.size(), 24u);
    std::set<std::string> distinct;
    for (const auto& p : lit) distinct.insert(p.ToString());
    EXPECT_EQ(distinct.size(), 24u);
    EXPECT_EQ(distinct.count("3, 1"), 0u);
    // Back on the lowest ring before the window is idle.
    EXPECT_EQ(board->ViewOf({1, 4})->DimmingAlpha(), 0);
    EXPECT_EQ(board->ViewOf({2, 4})->DimmingAlpha(), 1);
}

// ---- answers the board cannot play ----

// Catches a window left spinning (closing locked, the highlight running) by an answer whose ring has
// no level-change field or whose field is not on the map, and a map not asked for again after it.
TEST_F(TreasureHunt, AnAnswerTheBoardCannotPlayLeavesTheWindowIdleAndReloadsTheMap) {
    // Ring 2 without a way further in: the jackpot cannot be reached.
    std::string noWayIn = State({{2, 1}}, 2, 0, kLater);
    for (std::size_t at; (at = noWayIn.find(R"("type":"LEVEL_UP")")) != std::string::npos;)
        noWayIn.replace(at, 17, R"("type":"REWARD")");
    auto controller = Open(noWayIn);
    for (const auto& answer : {SpinAnswer(std::nullopt, 1, 0, Field(3, 1, "JACKPOT", 1), kLater),
                               SpinAnswer({{1, 2}}, 1, 0, Field(7, 2, "REWARD", 0.1), kLater)}) {
        const auto loads = RequestsFor("GET", kState);
        server.On("POST", kSpin, Reply::Ok(answer));
        server.On("GET", kState, Reply::Ok(noWayIn));
        ASSERT_TRUE(Click(controller->spinButton));
        for (int i = 0; i < 400 && controller->Spinning(); ++i) frames.Tick(1, 0.05);
        EXPECT_FALSE(controller->Spinning());
        EXPECT_FALSE(controller->board->Walking());
        EXPECT_FALSE(controller->window->IsWindowClosingLocked());
        TickUntilRequested("GET", kState, loads + 1, "the reload");
        TickStillUntil([&] { return !TreasureHuntMapDataSource::Current()->IsLoading().Value(); }, "the map");
        frames.Tick(2);
    }
    EXPECT_TRUE(Click(controller->window->closeButton));
}

}  // namespace
