// Animation events and button bindings call these by name; a cue whose target the editor left unset
// must do nothing rather than fail.
#include <gtest/gtest.h>

#include "foundation/behaviours/ActiveStateManager.h"
#include "foundation/behaviours/ParticlePlayer.h"
#include "support/FrameDriver.h"

using namespace platform;

TEST(CueComponents, SwitchAndPlayTheirTargetsAndIgnoreUnsetOnes) {
    testsupport::FrameDriver frames;
    auto target = GameObject::Create("Glow");
    auto effect = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    auto cues = GameObject::Create("Cues");
    auto switcher = cues->AddComponent<game::ActiveStateManager>(target);
    auto player = cues->AddComponent<game::ParticlePlayer>(effect);

    switcher->Deactivate();
    EXPECT_FALSE(target->activeSelf());
    switcher->Activate();
    EXPECT_TRUE(target->activeSelf());
    player->PlayParticles();
    EXPECT_TRUE(effect->isPlaying());

    auto unset = GameObject::Create("Unset");
    unset->AddComponent<game::ActiveStateManager>()->Activate();
    unset->AddComponent<game::ParticlePlayer>()->PlayParticles();
    GameObject::Destroy(target);
    frames.Tick();
    switcher->Deactivate();
}
