// BookOfX's scene played against the loopback game server: a paid spin whose nine books win one free
// spin plays the book animation with its roulette, closing by itself 7 s after it ends (a tap on
// "Close" before does nothing), and the chalk transition into the bonus; the free spin's expansion
// over three reels of three rows places its nine views 0.2 s apart and draws the ten lines 0.25 s
// apart, rising in pitch, ending a second after the last; the last free spin leaves through
// "Bonus_OFF" with the scene's music. A chain with a retrigger that adds no symbol plays no second
// roulette and no second transition.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../common/MachineSceneFixture.h"
#include "foundation/sound/SoundController.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/machines/BookOfX/BookOfXSlotController.h"
#include "slots/machines/BookOfX/ui/BookOfXScene.h"
#include "slots/machines/BookOfX/ui/BookOfXSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

void Tap(const platform::Ref<platform::Button>& button) {
    platform::EventSystem::current().Tap(button->GetComponent<platform::RectTransform>()->WorldRect().center());
}

class BookOfXPlay : public MachineSceneTest {
protected:
    BookOfXPlay() {
        auto managers = platform::GameObject::Create("Managers");
        managers->DontDestroyOnLoad();
        platform::GameObject::Create("Sound", managers)
            ->AddComponent<SoundController>(platform::MakeClip("click"), platform::MakeClip("theme"));
        frames.Tick();
    }
    // The paid round: books on the first three reels (nine, one free spin), kings elsewhere; TEN is the
    // only symbol the bonus can draw. The free spins show tens on the first three reels and aces
    // beyond, and books at the given weight beside the tens (0: no retrigger).
    static void BookMachine(nlohmann::json& file, int freeSpinBooks) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "BOOK", {1, 1, 1, 0, 0});
        SetWeights(file, "base", "KING", {0, 0, 0, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "TEN", {3, 3, 3, 0, 0});
        SetWeights(file, "freeSpins", "BOOK", {freeSpinBooks, freeSpinBooks, freeSpinBooks, 0, 0});
        SetWeights(file, "freeSpins", "ACE", {0, 0, 0, 1, 1});
        file["machine"]["scatterBookSymbolFreeSpinPayouts"] = nlohmann::json::parse("[0, 0, 0, 1]");
        for (auto& entry : file["machine"]["bonusDrawWeights"]) entry["weight"] = entry["name"] == "TEN" ? 1 : 0;
    }
};

}  // namespace

// Would catch the book animation closed by an early tap or never by its timer, a trigger without its
// roulette or chalk, expansion cells or lines at other paces or pitches, and the exit without
// "Bonus_OFF" or the scene's music.
TEST_F(BookOfXPlay, BookOfXPlaysItsBookAnimationExpansionAndTransitions) {
    Rig(kBookOfXConfigFile, [](nlohmann::json& file) { BookMachine(file, 0); });
    Load(RegisterBookOfXScene, kBookOfXSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<BookOfXSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntilWithin([&] { return !ui->BookAnimations().empty(); }, 20, 1.0 / 30));
    auto book = ui->BookAnimations().front();
    ASSERT_TRUE(frames.TickUntilWithin([&] { return book && book->RouletteTicks() > 0; }, 20, 1.0 / 30));
    Tap(book->closeButton);
    frames.Tick(2);
    ASSERT_TRUE(book) << "a tap before the end closed the book";
    ASSERT_TRUE(frames.TickUntilWithin([&] { return book && book->CanBeClosed(); }, 20, 1.0 / 30));
    EXPECT_EQ(book->RouletteEntries().size(), 31u);
    ASSERT_NE(book->DrawnSymbol(), nullptr);
    EXPECT_EQ(book->DrawnSymbol()->symbolName, "TEN");
    frames.Advance(6.8, 1.0 / 30);
    EXPECT_TRUE(book) << "closed before its 7 s";
    frames.Advance(0.8, 1.0 / 30);
    EXPECT_FALSE(book) << "not closed 7 s after its end";

    ASSERT_TRUE(TickUntilCompleted(1.0 / 50)) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ASSERT_EQ(full.RoundResult.size(), 2u);

    ASSERT_EQ(ui->Transitions().size(), 2u);
    EXPECT_TRUE(ui->Transitions()[0].toBonus);
    EXPECT_EQ(ui->Transitions()[0].trigger, "Bonus_ON");
    EXPECT_EQ(ui->Transitions()[0].chalkSymbol, "TEN");
    EXPECT_FALSE(ui->Transitions()[1].toBonus);
    EXPECT_EQ(ui->Transitions()[1].trigger, "Bonus_OFF");
    const auto& music = frames.engine().Service<platform::Audio>().music();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->clip, "theme") << "the scene's music is not back";
    bool bonusMusic = false;
    for (const auto& track : frames.engine().Service<platform::Audio>().musicStarts())
        bonusMusic = bonusMusic || track.clip == "BookOfX_bonus_theme";
    EXPECT_TRUE(bonusMusic) << "the free spins' music never played";

    const auto& cells = ui->PlacedCells();
    ASSERT_EQ(cells.size(), 9u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].reel, static_cast<std::int32_t>(i / 3));
        EXPECT_EQ(cells[i].row, static_cast<std::int32_t>(i % 3));
        if (i > 0) {
            EXPECT_NEAR(cells[i].time - cells[i - 1].time, 0.2, 0.03);
        }
    }
    const auto& lines = ui->BookLinesShown();
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i].pitch, 1.0f + 0.025f * static_cast<float>(i));
        if (i > 0) {
            EXPECT_NEAR(lines[i].time - lines[i - 1].time, 0.25, 0.03);
        }
    }
    EXPECT_FLOAT_EQ(lines.back().pitch, 1.225f);
    EXPECT_NEAR(ui->BookLinesEnded() - lines.back().time, 0.25 + 1.0, 0.05);
}

// Would catch a retrigger that adds no symbol replaying the roulette or the transition into the bonus.
TEST_F(BookOfXPlay, BookOfXRetriggersWithoutASecondRouletteOrTransition) {
    Rig(kBookOfXConfigFile, [](nlohmann::json& file) { BookMachine(file, 1); });
    Load(RegisterBookOfXScene, kBookOfXSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<BookOfXSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    bool retriggered = false;
    std::size_t roulettes = 0;
    for (int spin = 0; spin < 6 && !retriggered; ++spin) {
        completed = 0;
        const std::size_t before = ui->BookAnimations().size();
        TapSpinButton();
        std::vector<platform::Ref<BookOfXBonusSymbolDrawEffect>> seen;
        ASSERT_TRUE(frames.TickUntilWithin(
            [&] {
                for (const auto& effect : ui->BookAnimations())
                    if (effect && effect->CanBeClosed() && std::find(seen.begin(), seen.end(), effect) == seen.end()) {
                        seen.push_back(effect);
                        roulettes += effect->RouletteEntries().empty() ? 0 : 1;
                        Tap(effect->closeButton);
                    }
                return completed > 0;
            },
            600, 1.0 / 20))
            << "spin " << spin << " never completed";
        retriggered = ui->BookAnimations().size() - before > 1;
        EXPECT_EQ(roulettes, static_cast<std::size_t>(spin + 1)) << "one roulette a chain";
    }
    ASSERT_TRUE(retriggered);
    std::size_t into = 0;
    for (const auto& transition : ui->Transitions()) into += transition.toBonus ? 1 : 0;
    EXPECT_EQ(into, ui->Transitions().size() / 2) << "one transition in and one out a chain";
}
