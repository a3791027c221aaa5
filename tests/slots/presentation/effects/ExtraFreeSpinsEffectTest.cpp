// The extra free spins announcement: "+1" while it fades in, then each count with a pulse and a sound,
// the last sound repeating once the list runs out; then it fades out and removes itself.
#include "slots/presentation/effects/ExtraFreeSpinsEffect.h"

#include "EffectsFixture.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"

namespace effectstest {
namespace {

using game::ExtraFreeSpinsEffect;

class ExtraFreeSpinsEffectTest : public EffectsTest {};

TEST_F(ExtraFreeSpinsEffectTest, CountsUpOneByOneWithAPulseEachThenRemovesItself) {
    auto object = GameObject::Create("ExtraFreeSpins");
    auto effect = object->AddComponent<ExtraFreeSpinsEffect>();
    effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    auto count = GameObject::Create("Count", object);
    effect->extraFreeSpinsCountContainer = count->AddComponent<platform::RectTransform>();
    effect->stringToImagesConverter = count->AddComponent<game::StringToImagesConverter>();
    // Gives '+' and each digit an entry whose string is the character itself, so texts such as
    // "+1" have an entry for both of their characters.
    for (char c : std::string("+0123456789"))
        effect->stringToImagesConverter->charactersConfiguration.push_back({static_cast<char16_t>(c), std::string(1, c)});
    effect->maxScaleValue = 1.5f;
    effect->incrementationSounds = {platform::MakeClip("tick_1"), platform::MakeClip("tick_2")};

    bool done = false;
    Run(effect->ShowEffect(3), done);
    // No tick has passed yet: starting the routine already sets the first text, while the group is
    // still fully transparent.
    EXPECT_EQ(effect->stringToImagesConverter->text(), "+1");
    EXPECT_FLOAT_EQ(effect->canvasGroup->alpha(), 0);

    std::vector<std::string> texts;
    int pulses = 0;
    bool up = false;
    // These references are taken apart from the effect because it removes itself during the wait.
    // The predicate tests each one before using it, so the last call does not read through a
    // reference that has gone empty.
    auto converter = effect->stringToImagesConverter;
    auto pulse = effect->extraFreeSpinsCountContainer;
    // TicksUntil calls this predicate before each tick, so it doubles as a sampler: the first call
    // sees "+1" before any frame has run, and a text is stored when it differs from the last one
    // stored.
    const double took = TicksUntil([&] {
        if (converter && (texts.empty() || texts.back() != converter->text())) texts.push_back(converter->text());
        if (pulse) {
            // The threshold lies just under the peak of 1.5. Counting the change from below to
            // above it makes a pulse that stays large for several frames count once.
            const bool nowUp = pulse->localScale().x > 1.4f;
            if (nowUp && !up) ++pulses;
            up = nowUp;
        }
        return done;
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"+1", "+2", "+3"}));
    EXPECT_EQ(pulses, 3);
    // Three counts share two clips, so the third count plays tick_2 again.
    EXPECT_EQ(InterfaceSoundsPlayed(), (std::vector<std::string>{"tick_1", "tick_2", "tick_2"}));
    // The sum is 2.3 s; the 0.2 s share is taken once per count, here three times.
    EXPECT_NEAR(took, 0.1 + 3 * 0.2 + 1.5 + 0.1, 0.1);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace effectstest
