// The mystery view: the symbol underneath is kept, shown and revealed with its trigger and sound;
// covering fires the other trigger and sound.
#include "slots/presentation/symbols/KVSlotMysterySymbolView.h"

#include <gtest/gtest.h>

#include "SymbolViewFixture.h"
#include "platform/engine/Engine.h"
#include "support/FrameDriver.h"

using game::KVSlotMysterySymbolView;
using platform::Animator;

// Takes a mystery view through one cycle: it is sized, given a symbol to hide, and covered again.
// The animator's triggers and the played sounds are then read back as a record of what happened
// and in which order.
TEST(MysterySymbolView, RevealsTheSymbolUnderneathAndCoversIt) {
    testsupport::FrameDriver frames;
    auto view = symboltest::ViewTemplate<KVSlotMysterySymbolView>().Instantiate();
    // The cast to a reference throws if the template built another kind of view, so the test stops
    // here.
    auto& mystery = dynamic_cast<KVSlotMysterySymbolView&>(*view);
    auto underneath = platform::GameObject::Create("Underneath", view->gameObject().ref());
    underneath->AddComponent<platform::RectTransform>();
    mystery.symbolUnderneathImage = underneath->AddComponent<platform::Image>();
    mystery.symbolAnimator = view->gameObject().AddComponent<Animator>();
    mystery.revealSound = platform::MakeClip("reveal");
    mystery.coverSound = platform::MakeClip("cover");
    game::SlotSymbol wild("Wild", "0", "");
    wild.image = "wild.png";

    mystery.InitializeMysterySymbol({120, 90});
    EXPECT_EQ(view->rectTransform().rect().size(), (platform::Vector2{120, 90}));

    mystery.SetSymbol(&wild);
    // The same address is expected back, so the symbol must outlive its use by the view.
    EXPECT_EQ(mystery.SymbolUnderneath(), &wild);
    EXPECT_EQ(mystery.symbolUnderneathImage->sprite(), "wild.png");
    // No reveal is requested by name: its trigger and sound come from the calls above, and
    // covering adds exactly one of each after them.
    mystery.CoverMysterySymbolWithAnimation();

    EXPECT_EQ(mystery.symbolAnimator->firedTriggers(),
              (std::vector<std::int32_t>{Animator::StringToHash("Reveal"), Animator::StringToHash("Cover")}));
    const auto& sounds = frames.engine().Service<platform::Audio>().oneShots();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].clip, "reveal");
    EXPECT_EQ(sounds[1].clip, "cover");
    EXPECT_EQ(sounds[1].channel, platform::AudioChannel::InterfaceSounds);
}
