// Ranking places, title frames, background skins and the covering background.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/content/AddressableAssetsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/OnDemandContent.h"
#include "platform/toolkit/RawImage.h"
#include "platform/toolkit/Screen.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/decorations/PlayerDecorations.h"

using namespace game;
using platform::GameObject;
using platform::Ref;

namespace {

// Gives the tests below a log capture and a frame driver. log is declared first, so it is
// constructed before frames and destroyed after it, and is there for whatever is logged while the
// driver starts or shuts down.
class Decorations : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
};

}  // namespace

TEST_F(Decorations, TheTopPlacesShowACupAndTheOthersTheirNumber) {
    auto object = GameObject::Create("Place");
    auto place = object->AddComponent<RankingPlace>();
    place->placeText = object->AddComponent<platform::Text>();
    place->placeTextContainer = GameObject::Create("Number", object);
    place->cupImage = GameObject::Create("Cup", object)->AddComponent<platform::Image>();
    // Place n takes the texture at index n - 1: place 2 shows cup2 from index 1, while place 4 is
    // past the three textures and falls back to its number.
    place->cupTextures = {RankingPlace::Place("cup1"), RankingPlace::Place("cup2"), RankingPlace::Place("cup3")};
    // One component goes through all the rows, so the order matters: place 4 hides the cup and
    // place 1 must bring it back. Zero and negative places show neither cup nor number.
    struct Case {
        std::int64_t place;
        const char* cup;
        bool number;
    } cases[] = {{2, "cup2", false}, {4, "", true}, {1, "cup1", false}, {0, "", false}, {-3, "", false}};
    for (const auto& c : cases) {
        place->Init(c.place);
        EXPECT_EQ(place->cupImage->gameObject().activeSelf(), *c.cup != 0) << c.place;
        // The sprite is compared only where a cup is expected; what a hidden cup image still holds
        // is left open.
        if (*c.cup) {
            EXPECT_EQ(place->cupImage->sprite(), c.cup);
        }
        EXPECT_EQ(place->placeTextContainer->activeSelf(), c.number) << c.place;
        // The text is written even while its container is hidden: place 2 shows a cup, yet the
        // text still reads "2".
        EXPECT_EQ(place->placeText->text(), std::to_string(c.place));
    }
}

TEST_F(Decorations, ATitleFrameShowsItsBadgeOnlyWhenItHasOneAndDarkensWhenLocked) {
    auto object = GameObject::Create("Title");
    auto frame = object->AddComponent<PlayerTitleFrame>();
    auto frameImage = object->AddComponent<platform::Image>();
    frame->titleSkinFrame = frameImage;
    frame->titleSkinBadge = GameObject::Create("Badge", object)->AddComponent<platform::Image>();
    TitleSkinAssetData gold;
    gold.titleFrame = "frame_gold";
    gold.titleFrameBadge = "badge_gold";
    frame->Init(gold);
    EXPECT_EQ(frameImage->sprite(), "frame_gold");
    EXPECT_TRUE(frame->titleSkinBadge->gameObject().activeSelf());
    // No badge name is set here. Coming after gold, this checks that a badge already on screen is
    // switched off, not merely that it starts hidden.
    TitleSkinAssetData plain;
    plain.titleFrame = "frame_plain";
    frame->Init(plain);
    EXPECT_FALSE(frame->titleSkinBadge->gameObject().activeSelf());

    // Darkening halves red, green and blue and makes the frame opaque: 0.8, 0.6, 1 become 0.4,
    // 0.3, 0.5, and alpha goes from 0.5 to 1. Halving a float is exact, so the exact comparison
    // holds.
    frameImage->SetColor({0.8f, 0.6f, 1, 0.5f});
    frame->DarkenFrame();
    EXPECT_EQ(frameImage->color(), (platform::Color{0.4f, 0.3f, 0.5f, 1}));

    // The same field also accepts a RawImage, which has a texture and no sprite, so SetFrame has
    // to fill whichever kind of picture it finds there.
    auto raw = GameObject::Create("Raw")->AddComponent<platform::RawImage>();
    frame->titleSkinFrame = raw;
    frame->SetFrame("frame_gold");
    ASSERT_TRUE(raw->texture());
    EXPECT_EQ(raw->texture()->name, "frame_gold");
}

// Catches the picture of a skin replaced before it arrived overwriting the newer one, and an unknown
// skin drawn with the colours of the skin before it.
TEST_F(Decorations, OnlyThePictureOfTheLastSkinShownIsShown) {
    GameObject::Create("Manager")->AddComponent<AddressableAssetsManager>();
    auto& content = frames.engine().Service<platform::OnDemandContent>();
    // The skin asked for first gets the slower picture, 10 against 2, so bg/5 comes in after bg/7
    // has replaced it. With the numbers swapped the late arrival would not be exercised.
    content.SetRemotePicture("bg/5", {10, false});
    content.SetRemotePicture("bg/7", {2, false});
    const platform::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    auto skin = [](std::int32_t id, const char* picture, platform::Color main, platform::Color accent) {
        BackgroundSkinAssetData asset(id);
        asset.background = picture;
        asset.mainColor = main;
        asset.accentColor = accent;
        return asset;
    };
    auto repository = std::make_shared<BackgroundAssetsRepository>();
    // The default and the placeholder share one picture and differ only in colour, so the gradient
    // tells which of them was used: grey for the default, blue for the placeholder.
    repository->defaultAsset = skin(0, "bg/1", grey, grey);
    repository->placeholderAsset = skin(-1, "bg/1", blue, blue);
    repository->skinAssets = {skin(5, "bg/5", red, blue), skin(7, "bg/7", green, red)};
    auto object = GameObject::Create("Card");
    auto loader = object->AddComponent<BackgroundSkinLoader>();
    loader->backgroundsRepository = repository;
    loader->backgroundSkinGradient = object->AddComponent<platform::UiGradient>();
    loader->backgroundSkinImage = object->AddComponent<platform::Image>();

    // The colours change within the call, while the image stays disabled until its picture is
    // there, so no earlier picture shows under the new colours.
    loader->SetUpBackgroundSkin(5);
    EXPECT_EQ(loader->backgroundSkinGradient->color1, red);
    EXPECT_FALSE(loader->backgroundSkinImage->enabled());
    frames.Tick();
    loader->SetUpBackgroundSkin(7);
    EXPECT_EQ(loader->backgroundSkinGradient->color1, green);
    // Twelve frames go past both delays. Stopping sooner could end the test before bg/5 had its
    // chance to overwrite bg/7.
    frames.Tick(12);
    EXPECT_EQ(loader->backgroundSkinImage->sprite(), "bg/7");
    EXPECT_TRUE(loader->backgroundSkinImage->enabled());

    loader->SetUpBackgroundSkin(99);
    EXPECT_EQ(loader->backgroundSkinGradient->color1, blue);  // unknown: the placeholder
    frames.Tick(2);
    EXPECT_EQ(loader->backgroundSkinImage->sprite(), "bg/1");
}

TEST_F(Decorations, ABackgroundCoversTheScreenWhateverTheAspect) {
    platform::Screen::SetSize(2000, 1000);
    // The expected scale is the larger of the two aspects divided by the smaller. The screen's is
    // 2: a 1000 x 1000 background gives 2 / 1 = 2, a 4000 x 1000 one 4 / 2 = 2, and an equal
    // aspect 1. A zero width has no usable aspect and keeps the scale at 1.
    struct Case {
        float width, height, scale;
    } cases[] = {{1000, 1000, 2}, {4000, 1000, 2}, {2000, 1000, 1}, {0, 1000, 1}};
    for (const auto& c : cases) {
        auto object = GameObject::Create("Background");
        object->AddComponent<platform::RectTransform>()->SetSizeDelta({c.width, c.height});
        object->AddComponent<BackgroundController>();
        // The size is set before the controller is added, and the scale is read only after a frame
        // has run.
        frames.Tick();
        const auto scale = object->GetComponent<platform::RectTransform>()->localScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale) << c.width;
        EXPECT_FLOAT_EQ(scale.y, c.scale) << c.width;
    }
}
