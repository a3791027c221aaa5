// The currency flight, the picture counters and the text counter, ticked on the test clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/toolkit/Sprites.h"
#include "platform/tween/Ease.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"
#include "ui/animations/CurrencyAcquisitionAnimation.h"
#include "ui/animations/ImagesBasedCounter.h"
#include "ui/animations/StringToImagesConverter.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

using namespace game;
using platform::Ref;
using platform::Vector3;

namespace {

// One step of the test clock, in seconds. Events can only be seen at a frame boundary, so the
// flight tests give their time tolerances as multiples of this step.
constexpr double kDt = 0.01;

// Sets the current culture for one test body. The destructor sets the invariant culture, not the
// one that was current before, so an inner scope would not give an outer one its culture back.
class CultureScope {
public:
    explicit CultureScope(const char* name) { platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::GetCultureInfo(name)); }
    ~CultureScope() { platform::CultureInfo::SetCurrentCulture(platform::CultureInfo::InvariantCulture()); }
};

// The spawn point lies at (500, 100), with the coin counter at (100, 900) and the token counter at
// (900, 900). The two counters are 800 apart, so a flight to the wrong one cannot be mistaken for
// a near hit.
class CurrencyFlight : public ::testing::Test {
protected:
    CurrencyFlight() {
        auto canvas = uitest::CanvasAt("Canvas", 0);
        auto root = uitest::Panel("Flights", canvas->gameObject().ref(), {0, 0, 1000, 1000});
        animation = root->AddComponent<CurrencyAcquisitionAnimation>();
        animation->itemsContainer = uitest::Place(platform::GameObject::Create("Items", root), {0, 0, 1000, 1000});
        animation->defaultSpawnPosition = uitest::Place(platform::GameObject::Create("Spawn", root), {500, 100, 0, 0});
        animation->defaultDestinationPosition = uitest::Place(platform::GameObject::Create("Coins", root), {100, 900, 0, 0});
        animation->alternativeDefaultDestinationPosition =
            uitest::Place(platform::GameObject::Create("Tokens", root), {900, 900, 0, 0});
        animation->currencyCoinSprite = "coin";
        animation->currencyTokenSprite = "token";
        animation->currencyRpSprite = "rp";
        // The factory builds each icon under the parent it is handed, and the template's type is
        // the key under which the pool is looked up later.
        animation->currencyView = platform::Template<platform::Image>::Of<platform::Image>([](const Ref<platform::GameObject>& parent) {
            return uitest::ImageAt("Icon", parent, {0, 0, 40, 40});
        });
        frames.Tick(1, kDt);
    }

    // The argument true takes in inactive icons as well. The tests need those: a landed icon is
    // recognised by being inactive, and pooled icons are counted.
    std::vector<Ref<platform::Image>> Icons() {
        return animation->itemsContainer->gameObject().GetComponentsInChildren<platform::Image>(true);
    }
    static bool Near(Vector3 a, Vector3 b, float within) { return std::hypot(a.x - b.x, a.y - b.y) <= within; }

    testsupport::FrameDriver frames;
    Ref<CurrencyAcquisitionAnimation> animation;
};

}  // namespace

// Catches icons that appear together, land at the wrong time or never go back to the pool.
TEST_F(CurrencyFlight, IconsFlyOneAfterAnotherAndLandAfterTheirFlight) {
    // A count of zero must create no icon at all, not even a hidden one, because Icons() would
    // list that too.
    animation->StartAnimation(CurrencyAcquisitionAnimation::CurrencyType::CURRENCY_COIN, std::nullopt, std::nullopt, 0);
    frames.Advance(2, kDt);
    EXPECT_TRUE(Icons().empty());

    const double started = frames.engine().time().time;
    animation->StartAnimation(CurrencyAcquisitionAnimation::CurrencyType::CURRENCY_COIN, std::nullopt, std::nullopt, 3);
    std::map<const platform::Image*, double> appeared, landed;
    // 300 frames of 0.01 s make 3 s, well past the last landing at about 0.08 + 1.3 s. Sampling
    // before the tick lets frame 0 catch an icon that is already visible at the start time.
    for (int frame = 0; frame < 300; ++frame) {
        for (const auto& icon : Icons()) {
            // emplace leaves an existing entry alone, so each map keeps the first time an icon was
            // seen in that state.
            if (icon->gameObject().activeSelf()) appeared.emplace(icon.get(), frames.engine().time().time);
            else if (appeared.contains(icon.get())) landed.emplace(icon.get(), frames.engine().time().time);
        }
        frames.Tick(1, kDt);
    }
    // These sizes are asserted, not just expected, because landed.at() below throws for an icon
    // that never landed.
    ASSERT_EQ(appeared.size(), 3u);
    ASSERT_EQ(landed.size(), 3u);
    std::vector<double> starts;
    for (const auto& [icon, at] : appeared) {
        starts.push_back(at - started);
        EXPECT_NEAR(landed.at(icon) - at, 1.3, 3 * kDt);
        EXPECT_EQ(icon->sprite(), "coin");
    }
    // The map is ordered by image address, not by time, so the start times must be sorted before
    // neighbours are compared.
    std::sort(starts.begin(), starts.end());
    // A gap of 0.04 s is four frames and the tolerance is 0.015 s, so icons that start together,
    // or only two frames apart, fail.
    EXPECT_NEAR(starts[1] - starts[0], 0.04, 1.5 * kDt);
    EXPECT_NEAR(starts[2] - starts[1], 0.04, 1.5 * kDt);
    // All three rest in the pool, parked at the start with no size; the next flight reuses them.
    EXPECT_EQ(animation->pool().GetPool(animation->currencyView.type()).size(), 3u);
    for (const auto& icon : Icons()) EXPECT_EQ(icon->rectTransform()->localScale().x, 0);
    animation->StartAnimation(CurrencyAcquisitionAnimation::CurrencyType::CURRENCY_TOKEN, std::nullopt, std::nullopt, 1);
    // Still three and not four: the new flight took an icon out of the pool. Icons() includes
    // hidden ones, so a newly made fourth would be counted.
    EXPECT_EQ(Icons().size(), 3u);
}

// Catches tokens sent to the coin counter (or coins and points to the token counter).
TEST_F(CurrencyFlight, WithoutAnEndTokensFlyToTheTokenCounterAndTheRestToTheCoinCounter) {
    // Linear easing and zero spread keep the path free of sideways scatter, so the nearest
    // distance depends on the destination alone.
    animation->ease = platform::Ease::Linear;
    animation->spreadWideMaxValue = 0;
    animation->spreadHeightMaxValue = 0;
    using Type = CurrencyAcquisitionAnimation::CurrencyType;
    const std::pair<Type, Vector3> cases[] = {{Type::CURRENCY_TOKEN, {900, 900, 0}},
                                              {Type::CURRENCY_COIN, {100, 900, 0}},
                                              {Type::CURRENCY_RP, {100, 900, 0}}};
    for (const auto& [type, destination] : cases) {
        animation->StartAnimation(type, std::nullopt, std::nullopt, 1);
        // Starts far beyond any distance in the scene, so a case in which no icon ever becomes
        // active fails the check below.
        float nearest = 1e9f;
        // 200 frames make 2 s, longer than the 1.3 s flight. The icon is back in the pool before
        // the next case starts and cannot count towards that case's distance.
        for (int frame = 0; frame < 200; ++frame) {
            frames.Tick(1, kDt);
            for (const auto& icon : Icons())
                if (icon->gameObject().activeSelf()) {
                    const Vector3 at = icon->rectTransform()->position();
                    nearest = std::min(nearest, std::hypot(at.x - destination.x, at.y - destination.y));
                }
        }
        // A straight flight from (500, 100) to the wrong counter stays more than 700 away from the
        // right one, so 25 leaves room for the distance covered between frames without hiding a
        // mix-up.
        EXPECT_LT(nearest, 25) << static_cast<int>(type);
    }
    // 7 is none of the enumerators, and such a type must be refused with an exception instead of
    // falling back to a counter.
    EXPECT_THROW(animation->StartAnimation(static_cast<Type>(7)), std::out_of_range);
}

namespace {

// The converter and its layout group share one object, 400 wide and 80 high. The height matters:
// the automatic width test derives its result from it.
class PictureText : public ::testing::Test {
protected:
    PictureText() {
        auto canvas = uitest::CanvasAt("Canvas", 0);
        auto object = uitest::Panel("Counter", canvas->gameObject().ref(), {0, 0, 400, 80});
        converter = object->AddComponent<StringToImagesConverter>();
        converter->container = object->AddComponent<platform::HorizontalLayoutGroup>();
        // The width a character without a picture gets; the gap test expects this 12 in place of
        // the preferred 30.
        converter->spaceSeparatorWidth = 12;
        // Only the digits and the comma get a picture, named after the character, such as
        // "digit_7". Any other character, like the x used below, has none.
        for (char c : std::string("0123456789,"))
            converter->charactersConfiguration.push_back({static_cast<char16_t>(c), std::string("digit_") + c});
    }

    testsupport::FrameDriver frames;
    Ref<StringToImagesConverter> converter;
};

}  // namespace

// Catches images destroyed and made anew for a shorter text, or left showing beyond it.
TEST_F(PictureText, AShorterTextReusesTheFirstImagesAndHidesTheRest) {
    converter->Convert("1,234,567");
    // Plain auto copies the list, so the first images can still be compared after the converter
    // has changed its own.
    const auto first = converter->CharacterImageViewInstances();
    ASSERT_EQ(first.size(), 9u);
    // Six characters after nine: indices 0 to 5 must stay active and 6 to 8 must be hidden but
    // kept in the list.
    converter->Convert("12,345");
    const auto& now = converter->CharacterImageViewInstances();
    ASSERT_EQ(now.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(now[i].get(), first[i].get());
        EXPECT_EQ(now[i]->gameObject().activeSelf(), i < 6) << i;
    }
    // Index 2 held the digit 2 of "1,234,567" and now holds the comma of "12,345", so a reused
    // image must also change its picture.
    EXPECT_EQ(now[2]->Image()->sprite(), "digit_,");
    converter->Convert("1,234,567");
    EXPECT_TRUE(now[8]->gameObject().activeSelf());
}

// Catches a character without a picture drawn as an empty white box or with a stale width.
TEST_F(PictureText, ACharacterWithoutAPictureIsATransparentGap) {
    converter->SetPreferredCharactersWidth(true);
    converter->preferredWidth = 30;
    converter->Convert("1x2");
    const auto& images = converter->CharacterImageViewInstances();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[1]->Image()->sprite(), "");
    EXPECT_EQ(images[1]->Image()->color(), platform::Color::clear());
    // The gap takes the separator width of 12 although the fixed width of 30 is switched on, and
    // the minimum is set too, so the layout cannot squeeze it.
    EXPECT_EQ(images[1]->layoutElement->preferredWidth(), 12);
    EXPECT_EQ(images[1]->layoutElement->minWidth(), 12);
    // Below zero, so the gap claims no share of the container's spare room.
    EXPECT_LT(images[1]->layoutElement->flexibleWidth(), 0);
    EXPECT_EQ(images[0]->Image()->color(), platform::Color::white());
    EXPECT_EQ(images[0]->layoutElement->preferredWidth(), 30);
    // The gap becomes a digit again: opaque, with the digits' width.
    converter->Convert("123");
    EXPECT_EQ(images[1]->Image()->color(), platform::Color::white());
    EXPECT_EQ(platform::LayoutUtility::GetPreferredWidth(images[1]->gameObject()), 30);
}

// Catches automatic widths that ignore the picture's shape or the container's height.
TEST_F(PictureText, AutomaticWidthsFollowThePicturesAspectRatioWhileTheyFit) {
    // The picture is 50 by 100 and the container is 80 high, so the width must be 80 * 50 / 100 =
    // 40.
    platform::SpriteCatalog::current().Register("digit_1", {{0, 0, 50, 100}});
    converter->SetAutomaticallyCalculateWidthByCharactersAspectRatio(true);
    // The two width modes exclude each other: with the automatic one on, the fixed one reads as
    // off.
    EXPECT_FALSE(converter->PreferredCharactersWidth());
    converter->Convert("1");
    EXPECT_FLOAT_EQ(converter->CharacterImageViewInstances()[0]->layoutElement->preferredWidth(), 40);
}

// Catches a default converter that rounds or follows the device's culture.
TEST(ImagesCounter, CountsWithBritishGroupingAndTruncates) {
    // Polish formatting does not group thousands with a comma, so the commas below show that the
    // current culture is ignored. Rounding 1234.9 would give 1,235.
    CultureScope polish("pl-PL");
    EXPECT_EQ(DefaultImagesBasedValueConverter::Format(1234.9), "1,234");
    EXPECT_EQ(DefaultImagesBasedValueConverter::Format(1234567), "1,234,567");

    testsupport::FrameDriver frames;
    auto object = platform::GameObject::Create("Counter");
    object->AddComponent<platform::RectTransform>();
    auto converter = object->AddComponent<StringToImagesConverter>();
    auto counter = object->AddComponent<ImagesBasedCounter>();
    counter->stringToImagesConverter = converter;
    counter->valueConverter = object->AddComponent<DefaultImagesBasedValueConverter>();
    counter->StartCounting(0, 10000, 1.0f);
    frames.Advance(0.5, kDt);
    // Half of the 1 s count to 10000. Even counting adds 100 a frame, so 150 allows for one and a
    // half frames.
    EXPECT_NEAR(static_cast<double>(counter->Value()), 5000, 150);
    frames.Advance(0.6, kDt);
    EXPECT_EQ(converter->text(), "10,000");
    // A count from the value reached, cut short by destroying the counter.
    counter->StartCounting(20000, 1.0f);
    frames.Advance(0.2, kDt);
    platform::GameObject::Destroy(object);
    // Runs well past the planned end of the count, so an animation still writing to the destroyed
    // counter would do so here.
    frames.Advance(1, kDt);
    EXPECT_FALSE(counter);
}

// Catches the text counter restarting from zero, or formatting in the wrong form.
TEST(TextCounter, ShowsTheFormsAndANewCountStartsFromTheValueShown) {
    CultureScope english("en-US");
    testsupport::FrameDriver frames;
    auto object = platform::GameObject::Create("Balance");
    auto animation = object->AddComponent<TextValueIncrementationAnimation>();
    animation->text = object->AddComponent<platform::Text>();
    animation->displayMethod = TextValueIncrementationAnimation::DisplayMethod::FULL_VALUE;
    animation->SetValue(1234567);
    EXPECT_EQ(animation->text->text(), "1,234,567");
    // With a single space as the pattern the digits are shown without grouping.
    animation->pattern = " ";
    animation->SetValue(1234567);
    EXPECT_EQ(animation->text->text(), "1234567");
    animation->displayMethod = TextValueIncrementationAnimation::DisplayMethod::ENGINEERING_NOTATION;
    animation->SetValue(1234567);
    // 1234567 / 1000000 = 1.234567, shown rounded to three decimals, unlike the picture counter's
    // default converter, which truncates.
    EXPECT_EQ(animation->text->text(), "1.235M");

    animation->pattern = "#,##0.##";
    animation->displayMethod = TextValueIncrementationAnimation::DisplayMethod::FULL_VALUE;
    animation->SetValue(0);
    animation->UpdateValueWithAnimation(1000);
    frames.Advance(0.25, kDt);
    const std::int64_t midway = animation->CurrentValue();
    // Half the value after 0.25 s means the default count lasts 0.5 s, or about 20 a frame; 40
    // allows for two frames.
    EXPECT_NEAR(static_cast<double>(midway), 500, 40);
    animation->UpdateValueWithAnimation(2000);
    frames.Tick(1, kDt);
    // From about 500 to 2000 in 0.5 s is some 30 a frame, so one frame stays within 60 of the
    // midway value. A count restarted from zero would show about 40 and fail the lower bound.
    EXPECT_GE(animation->CurrentValue(), midway);
    EXPECT_LT(animation->CurrentValue(), midway + 60);
    frames.Advance(0.6, kDt);
    EXPECT_EQ(animation->text->text(), "2,000");
}
