/*
 * Builds the card-flip table and its reward window object by object and wires the parts into the
 * components that run them. The table gets its cards laid out in centred rows and one bar per
 * multiplier, both taken from the configuration. The view keeps a pointer to that configuration
 * and a template of the reward window, which is built only when a game reaches its prize. The
 * number of parts in a bar has to agree with the draw rule of three.
 */
#include "slots/presentation/cardflip/CardFlipBonusGameTemplates.h"

#include <algorithm>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/LayoutGroup.h"
#include "ui/animations/StringToImagesConverter.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Vector2;

namespace {

constexpr Vector2 kCard{180, 250};
// Three parts, because a game ends when one value has come up three times: the winner's bar is
// then full. The placing of the parts below also assumes three.
constexpr std::int32_t kBarParts = 3;

// Makes one side of a card, stretched over the whole card, and returns its rectangle so that the
// flip animation can scale it.
Ref<platform::RectTransform> Face(const std::string& name, const Ref<GameObject>& card, const std::string& sprite) {
    auto side = GameObject::Create(name, card);
    auto rect = ui::Stretch(side);
    auto image = side->AddComponent<Image>();
    image->SetSprite(sprite);
    // Taps have to pass through to the card object, which carries the button.
    image->SetRaycastTarget(false);
    return rect;
}

}  // namespace

Template<CardFlipBonusGameRewardWindow> CardFlipBonusGameRewardWindowTemplate() {
    return Template<CardFlipBonusGameRewardWindow>::Of<CardFlipBonusGameRewardWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("CardFlipBonusGameRewardWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.7f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {900, 700});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<CardFlipBonusGameRewardWindow>();
        window->contentWindow = panelRect;
        auto picture = GameObject::Create("Reward", panel);
        ui::Centred(picture, {300, 300}, {0, 120});
        window->rewardImage = picture->AddComponent<Image>();
        auto counterObject = GameObject::Create("Counter", panel);
        ui::Centred(counterObject, {600, 100}, {0, -80});
        auto converter = counterObject->AddComponent<StringToImagesConverter>();
        // Maps each character a formatted amount can use to a picture name, so '7' becomes
        // "win_digit_7". The separators have entries of their own.
        for (const char c : std::string("0123456789,. "))
            converter->charactersConfiguration.push_back({static_cast<char16_t>(c), std::string("win_digit_") + c});
        window->rewardCounter = counterObject->AddComponent<ImagesBasedCounter>();
        window->rewardCounter->stringToImagesConverter = converter;
        window->infoText = ui::Label("Info", panel, {800, 60}, {0, -170}, ui::Key("CARD_FLIP_BONUS_REWARD"));
        window->collectButton = ui::MakeButton("Collect", panel, {360, 110}, {0, -280}, ui::Key("COLLECT"));
        // Activation comes last, once the fields are filled: Awake subscribes to collectButton,
        // and Start reads rewardCounter and infoText.
        root->SetActive(true);
        return window;
    });
}

Ref<CardFlipBonusGameUi> BuildCardFlipBonusGame(const Ref<GameObject>& parent, const CardFlipBonusGameConfiguration& configuration,
                                                CardFlipBonusGameRewardType rewardType) {
    auto root = GameObject::Create("CardFlipBonusGame", parent);
    root->SetActive(false);
    ui::Stretch(root);
    root->AddComponent<Image>()->SetColor({0, 0, 0, 0.85f});
    auto view = root->AddComponent<CardFlipBonusGameUi>();
    // Only the address is kept, and the view reads it again during every game to look up pictures
    // and sounds.
    view->configuration = &configuration;
    view->rewardType = rewardType;
    view->canvasGroup = root->AddComponent<platform::CanvasGroup>();
    view->cardFlipSound = platform::MakeClip("card_flip");
    view->rewardSound = platform::MakeClip("card_flip_reward");
    view->rewardWindowTemplate = CardFlipBonusGameRewardWindowTemplate();

    auto cards = GameObject::Create("Cards", root);
    view->cardsContainer = ui::Centred(cards, {1400, 800}, {0, -80});
    view->cardsContainerCanvasGroup = cards->AddComponent<platform::CanvasGroup>();
    // Rows of up to six cards, centred.
    constexpr std::int32_t kColumns = 6;
    // Rounds up so that a part-filled row counts: 9 cards give (9 + 5) / 6 = 2 rows.
    const std::int32_t rows = (configuration.cardsCount + kColumns - 1) / kColumns;
    for (std::int32_t i = 0; i < configuration.cardsCount; ++i) {
        auto cardObject = GameObject::Create("Card" + std::to_string(i + 1), cards);
        const std::int32_t row = i / kColumns;
        // The last row may be shorter. With 9 cards, row 1 has min(6, 9 - 6) = 3.
        const std::int32_t inRow = std::min(kColumns, configuration.cardsCount - row * kColumns);
        // Centres each row on its own card count, with a gap of 20 between cards. A full row runs
        // from -500 to 500 in steps of 200, while a last row of 3 sits at -200, 0 and 200.
        const float x = (static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) / 2) * (kCard.x + 20);
        // Centres the rows in the same way: two rows lie at 135 and -135, one row at 0.
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * (kCard.y + 20);
        ui::Centred(cardObject, kCard, {x, y});
        // An invisible picture over the whole card. Both sides ignore raycasts, so this one is
        // left to receive the taps for the button.
        cardObject->AddComponent<Image>()->SetColor(platform::Color::clear());
        auto card = cardObject->AddComponent<CardFlipBonusGameCard>();
        card->flipButton = cardObject->AddComponent<platform::Button>();
        auto animation = cardObject->AddComponent<CardFlipBonusGameCardFlipAnimation>();
        animation->cardReverseRectTransform = Face("Back", cardObject, "card_back");
        // The picture on the face is set by Flip, when it is known which value the card reveals.
        animation->cardObverseRectTransform = Face("Face", cardObject, "");
        card->cardObverseImage = animation->cardObverseRectTransform->GetComponent<Image>();
        card->flipAnimation = animation;
        // Needs both rectangles assigned above. It hides the face and narrows it to zero width, so
        // the card starts with its back showing.
        animation->ResetAnimation();
    }

    auto bars = GameObject::Create("Bars", root);
    ui::Centred(bars, {1400, 90}, {0, 420});
    bars->AddComponent<platform::HorizontalLayoutGroup>()->spacing = 30;
    for (const auto& entry : configuration.Multipliers()) {
        auto barObject = GameObject::Create("Bar_x" + std::to_string(entry.multiplier), bars);
        // Gives only a size, since the layout group of the row places the bars.
        ui::Centred(barObject, {240, 80});
        auto bar = barObject->AddComponent<CardFlipBonusGameProgressBar>();
        bar->progress = barObject->AddComponent<CardFlipBonusGameProgressBarProgress>();
        for (std::int32_t part = 0; part < kBarParts; ++part) {
            auto partObject = GameObject::Create("Part" + std::to_string(part + 1), barObject);
            // Parts 0, 1 and 2 lie at -80, 0 and 80, which leaves 10 between parts 70 wide.
            ui::Centred(partObject, {70, 60}, {static_cast<float>(part - 1) * 80, 0});
            auto image = partObject->AddComponent<Image>();
            image->SetSprite(entry.multiplierSprite);
            image->SetRaycastTarget(false);
            // Hidden until ShowNextPart activates it, in the order in which the parts are added to
            // the list.
            partObject->SetActive(false);
            bar->progress->bars.push_back(image);
        }
        // Pairs the bar with its value; at the start of a game the view turns these pairs into its
        // lookup by value.
        view->progressBars.push_back({entry.multiplier, bar});
    }
    return view;
}

}  // namespace game
