// Directional particles: items spread around the source, fly to the target and go back to the pool;
// the burst calls back once, when most of it has arrived.
#include "slots/presentation/effects/KvSlotDirectionalParticles.h"

#include <cmath>
#include <memory>

#include "EffectsFixture.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace effectstest {
namespace {

using game::KvSlotDirectionalParticles;
using platform::RectTransform;

class DirectionalParticlesTest : public EffectsTest {
protected:
    void SetUp() override {
        frames.engine().Service<platform::Random>().SetSource(std::make_shared<platform::SeededRandomSource>(7));
        auto root = GameObject::Create("Effects");
        root->AddComponent<RectTransform>();
        container = GameObject::Create("Items", root)->AddComponent<RectTransform>();
        source = GameObject::Create("Source", root)->AddComponent<RectTransform>();
        source->SetAnchoredPosition({-300, 0});
        target = GameObject::Create("Target", root)->AddComponent<RectTransform>();
        target->SetAnchoredPosition({400, 500});
        particles = root->AddComponent<KvSlotDirectionalParticles>();
        particles->itemTemplate = platform::Template<platform::Image>::Of<platform::Image>([](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("Coin", parent);
            object->AddComponent<RectTransform>()->SetLocalScale({});
            return object->AddComponent<platform::Image>();
        });
        particles->particleSprites = {"coin_a", "coin_b"};
    }
    std::vector<Ref<platform::Image>> ActiveItems() { return container->gameObject().GetComponentsInChildren<platform::Image>(); }

    Ref<RectTransform> container, source, target;
    Ref<KvSlotDirectionalParticles> particles;
};

// Item i arrives 0.7 + 0.5 + 0.4 s after it starts, one start every 0.04 s: with 15 items the 12th
// arrival (item 11) calls back, with 3 or fewer the first.
TEST_F(DirectionalParticlesTest, CallsBackOnceWhenMostOfTheBurstHasArrived) {
    struct Case {
        int amount;
        double callbackAt;
    };
    for (const Case c : {Case{15, 1.6 + 11 * 0.04}, Case{3, 1.6}, Case{1, 1.6}}) {
        SCOPED_TRACE(c.amount);
        particles->particlesAmount = c.amount;
        int calls = 0;
        double calledAt = -1;
        const double from = elapsed;
        particles->StartAnimation(source, target, container, [&] {
            ++calls;
            calledAt = elapsed - from;
        });
        Advance(1.0);  // every item has spread out; the first ones are shrinking for their flight
        const auto items = ActiveItems();
        EXPECT_EQ(items.size(), static_cast<std::size_t>(c.amount));
        for (const auto& item : items) {
            const auto offset = item->rectTransform()->position() - source->position();
            EXPECT_LE(std::abs(offset.x), 130.0f);
            EXPECT_LE(std::abs(offset.y), 180.0f);
            EXPECT_GT(item->rectTransform()->localScale().x, 0.25f);
            EXPECT_LE(item->rectTransform()->localScale().x, 0.5f);
            EXPECT_TRUE(item->sprite() == "coin_a" || item->sprite() == "coin_b");
        }
        Advance(2.5);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(calledAt, c.callbackAt, 0.07);
        EXPECT_TRUE(ActiveItems().empty());  // all back in the pool
    }
}

TEST_F(DirectionalParticlesTest, WithoutADestinationCallsBackAtOnceAndLogs) {
    int calls = 0;
    particles->StartAnimation(source, {}, container, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    Advance(0.5);
    EXPECT_TRUE(ActiveItems().empty());
}

}  // namespace
}  // namespace effectstest
