/*
 * Builds the edit-profile window, the country window and their list entries in code, as templates
 * whose builder functions create the objects under a given parent. Small helpers make the repeated
 * parts (buttons, pictures, pages, entries, window panels), and each template then fills the
 * component fields and activates the object as its last step. That order matters, because
 * components such as the country row and the main page bind their controls on waking and skip
 * fields that are still empty. AddProfileWindowTemplates hands the finished window templates to
 * the spawner.
 */
#include "profile/edit/EditProfileTemplates.h"
#include "profile/window/ProfileWindowTemplates.h"

#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ScrollRect.h"
#include "ui/buttons/ButtonLongPressListener.h"
#include "ui/decorations/PlayerDecorations.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::CanvasGroup;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Vector2;

namespace {

// Size and offset are relative to the parent's centre, and the label takes the button's full size.
// An empty text makes a button without a label object.
Ref<KvButton> GameButton(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                         const std::string& text = "", bool longPress = false) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size, offset);
    object->AddComponent<Image>();
    if (longPress) object->AddComponent<ButtonLongPressListener>();
    auto button = object->AddComponent<KvButton>();
    if (!text.empty()) ui::Label("Label", object, size, {}, text);
    return button;
}

Ref<GameObject> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset = {}) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size, offset);
    // Raycasts are switched off so that a picture lying over a button, such as a check mark or a
    // padlock, does not take its taps.
    object->AddComponent<Image>()->SetRaycastTarget(false);
    return object;
}

// A page under the container: stretched, with the opacity group the tab menu shows it through.
template <class T>
Ref<T> Page(const std::string& name, const Ref<GameObject>& container) {
    // Gives the page its opacity group before the page is handed on; the caller fills in the
    // page's other fields.
    auto object = GameObject::Create(name, container);
    ui::Stretch(object);
    auto group = object->AddComponent<CanvasGroup>();
    auto page = object->AddComponent<T>();
    page->canvasGroup = group;
    return page;
}

// One section per rarity, stacked down the page.
std::vector<Ref<SkinRaritySection>> Sections(const Ref<GameObject>& page) {
    std::vector<Ref<SkinRaritySection>> sections;
    const SkinRarity rarities[] = {SkinRarity::COMMON, SkinRarity::RARE, SkinRarity::EPIC, SkinRarity::LEGENDARY};
    // Centres run 240, 80, -80, -240: steps of 160 for sections 150 high leave a gap of 10 between
    // neighbours.
    float y = 240;
    for (const auto rarity : rarities) {
        // The rarity's enum name serves both as object name and as visible label; a rarity without
        // a name would fall back to "COMMON".
        const std::string name(EnumToName(rarity).value_or("COMMON"));
        auto object = GameObject::Create("Section_" + name, page);
        ui::Centred(object, {1200, 150}, {0, y});
        ui::Label("Rarity", object, {300, 40}, {-450, 60}, name);
        auto container = GameObject::Create("Skins", object);
        auto section = object->AddComponent<SkinRaritySection>();
        section->sectionRarity = rarity;
        ui::Centred(container, {1200, 110}, {0, -10});
        // The skins get a container of their own, so the section's rarity label is not among its
        // children.
        section->skinsContainer = container;
        sections.push_back(section);
        y -= 160;
    }
    return sections;
}

// The parts every entry shares: its button (with a long press), its check mark and its grey effect.
template <class T>
Ref<T> Entry(const std::string& name, const Ref<GameObject>& parent) {
    auto object = GameObject::Create(name, parent);
    // The entry is returned still inactive. Each template that calls this must fill the fields of
    // its own type and then activate the object; without that last call the entry would stay
    // invisible.
    object->SetActive(false);
    ui::Centred(object, {110, 110});
    object->AddComponent<Image>();
    auto longPress = object->AddComponent<ButtonLongPressListener>();
    auto button = object->AddComponent<KvButton>();
    auto grey = object->AddComponent<platform::GreyscaleEffect>();
    // The effect starts off, so an entry looks normal until the page's code greys it.
    grey->SetEnabled(false);
    auto entry = object->AddComponent<T>();
    entry->canvasGroup = object->AddComponent<CanvasGroup>();
    entry->button = button;
    entry->longPressListener = longPress;
    // A list of one: only the entry's own object carries the effect, while children such as the
    // check mark have none.
    entry->greyscaleEffectSkinElements = {grey};
    // Centred 40 right and 40 up, the mark spans 20 to 60 on both axes and so sticks out 5 beyond
    // the corner of the 110 wide entry.
    auto check = Picture("Check", object, {40, 40}, {40, 40});
    check->SetActive(false);
    entry->checkIcon = check;
    return entry;
}

// A flag with its overlay.
Ref<CountryFlagView> Flag(const Ref<GameObject>& parent, Vector2 offset) {
    auto object = Picture("Flag", parent, {80, 60}, offset);
    auto flag = object->AddComponent<CountryFlagView>();
    flag->flagIconImage = object->GetComponent<Image>();
    // A child of the same size as the flag, so it covers the picture exactly and can be switched
    // on its own. The country row and the main page turn it off for the hidden country, which has
    // no code.
    flag->overlay = Picture("FlagOverlay", object, {80, 60});
    return flag;
}

// A window's panel over a shade, and its close button.
template <class T>
Ref<T> WindowPanel(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Ref<GameObject>& panel) {
    // Hands back two things: the window component as the result, and through panel the object that
    // the caller hangs the content on. The caller also activates the window once its fields are
    // filled.
    auto root = ui::WindowObject(name, parent);
    ui::Shade(root, {0, 0, 0, 0.6f});
    panel = GameObject::Create("Panel", root);
    auto panelRect = ui::Centred(panel, size);
    panel->AddComponent<Image>();
    auto window = root->template AddComponent<T>();
    // The panel, not the root, is the content window, so the shade behind it stays apart from the
    // content.
    window->contentWindow = panelRect;
    // Placed from the panel's size: for 1000 by 900 the centre is (460, 400), so the 80 wide
    // button touches the right edge and stays 10 below the top.
    auto close = ui::MakeButton("CloseButton", panel, {80, 80}, {size.x / 2 - 40, size.y / 2 - 50}, "X");
    // The handler checks the window at each tap, and the subscription is tied to the window
    // itself.
    close->onClick()
        .Subscribe([w = window](platform::Unit) {
            if (w) w->CloseWindow();
        })
        .AddTo(*window);
    return window;
}

// Hands the tab component back through the last parameter; the callers here use that and not the
// returned button. The text is translated as the window is built.
Ref<KvButton> Tab(const std::string& name, const Ref<GameObject>& row, float x, const std::string& key,
                  Ref<TabMenuButton>& tab) {
    auto button = GameButton(name, row, {220, 80}, {x, 0}, I18n::Get(key));
    tab = button->gameObject().AddComponent<TabMenuButton>();
    tab->button = button;
    return button;
}

}  // namespace

Template<SelectablePlayerAvatar> SelectablePlayerAvatarTemplate() {
    return Template<SelectablePlayerAvatar>::Of<SelectablePlayerAvatar>([](const Ref<GameObject>& parent) {
        auto entry = Entry<SelectablePlayerAvatar>("Avatar", parent);
        // The entry's own image, the one under the button, shows the avatar, so no child picture
        // is needed.
        entry->avatarImage = entry->gameObject().template GetComponent<Image>();
        // Last, after the avatar image is set, since Entry leaves the object inactive.
        entry->gameObject().SetActive(true);
        return entry;
    });
}

Template<SelectablePlayerFrame> SelectablePlayerFrameTemplate() {
    return Template<SelectablePlayerFrame>::Of<SelectablePlayerFrame>([](const Ref<GameObject>& parent) {
        auto entry = Entry<SelectablePlayerFrame>("Frame", parent);
        // As with the avatar, the entry's own image shows the frame.
        entry->avatarFrame = entry->gameObject().template GetComponent<Image>();
        entry->gameObject().SetActive(true);
        return entry;
    });
}

Template<SelectablePlayerBackground> SelectablePlayerBackgroundTemplate() {
    return Template<SelectablePlayerBackground>::Of<SelectablePlayerBackground>([](const Ref<GameObject>& parent) {
        auto entry = Entry<SelectablePlayerBackground>("Background", parent);
        entry->skinImage = entry->gameObject().template GetComponent<Image>();
        // At 120 around an entry of 110, the frame shows a border of 5 on each side. It starts
        // hidden and is separate from the check mark, so either can be shown without the other.
        auto frame = Picture("SelectedFrame", entry->gameObject().ref(), {120, 120});
        frame->SetActive(false);
        entry->selectedFrameImage = frame;
        entry->gameObject().SetActive(true);
        return entry;
    });
}

Template<SelectablePlayerTitle> SelectablePlayerTitleTemplate() {
    return Template<SelectablePlayerTitle>::Of<SelectablePlayerTitle>([](const Ref<GameObject>& parent) {
        auto entry = Entry<SelectablePlayerTitle>("Title", parent);
        auto titleObject = GameObject::Create("PlayerTitle", entry->gameObject().ref());
        // A title is much wider than its entry: 300 against 110, so it reaches 95 beyond the entry
        // on each side.
        ui::Centred(titleObject, {300, 80});
        auto frameObject = Picture("TitleFrame", titleObject, {300, 80});
        auto titleFrame = frameObject->AddComponent<PlayerTitleFrame>();
        // The frame component sits on the picture object and uses that object's image; the title
        // view above it refers to the component.
        titleFrame->titleSkinFrame = frameObject->GetComponent<Image>();
        auto title = titleObject->AddComponent<PlayerTitleView>();
        title->playerTitleFrame = titleFrame;
        // Created after the frame picture, so the text is the later sibling and is drawn over the
        // frame. It is empty until a title is set.
        title->titleSkinText = ui::Label("TitleText", titleObject, {280, 60}, {});
        entry->playerTitleView = title;
        // Mirrors the check mark: the padlock spans -60 to -20 and the mark 20 to 60, so both can
        // be shown without overlapping.
        auto padlock = Picture("Padlock", entry->gameObject().ref(), {40, 40}, {-40, 40});
        padlock->SetActive(false);
        entry->padlockImage = padlock;
        entry->gameObject().SetActive(true);
        return entry;
    });
}

Template<SelectableCountryRow> SelectableCountryRowTemplate() {
    return Template<SelectableCountryRow>::Of<SelectableCountryRow>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Country", parent);
        // Switched off while it is built: SelectableCountryRow::Awake subscribes to the button
        // only when the field is set, so a row that woke earlier would ignore taps.
        object->SetActive(false);
        auto rect = object->AddComponent<platform::RectTransform>();
        // Anchor and pivot both lie at the top centre, so a row's vertical position is the
        // distance of its top edge from the top of the content.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({900, 100});
        auto background = object->AddComponent<Image>();
        auto button = object->AddComponent<KvButton>();
        auto row = object->AddComponent<SelectableCountryRow>();
        // Select and Unselect change only this image's opacity, to 0.5 and 0, so its colour set
        // here or elsewhere is kept.
        row->backgroundImage = background;
        row->button = button;
        // The parts share the 900 wide row without overlapping: flag from -420 to -340, name from
        // -300 to 300, check mark from 360 to 420.
        row->countryFlag = Flag(object, {-380, 0});
        row->countryNameText = ui::Label("Name", object, {600, 80}, {0, 0});
        auto check = Picture("CheckMark", object, {60, 60}, {390, 0});
        check->SetActive(false);
        row->checkMarkIcon = check;
        object->SetActive(true);
        return row;
    });
}

Template<EditCountryWindow> EditCountryWindowTemplate() {
    return Template<EditCountryWindow>::Of<EditCountryWindow>([](const Ref<GameObject>& parent) {
        // Filled by WindowPanel below; it is empty before that call.
        Ref<GameObject> panel;
        auto window = WindowPanel<EditCountryWindow>("EditCountryWindow", parent, {1000, 900}, panel);
        ui::Label("Title", panel, {800, 80}, {0, 400}, ui::Key("COUNTRY"));
        auto listObject = GameObject::Create("CountryList", panel);
        // At 700 high the list shows seven full rows of 100, or parts of eight while it is between
        // two. Its width leaves 10 on each side of the 900 wide rows.
        ui::Centred(listObject, {920, 700}, {0, -20});
        listObject->AddComponent<Image>();  // takes the drags
        auto content = GameObject::Create("Content", listObject);
        auto contentRect = content->AddComponent<platform::RectTransform>();
        // The content hangs from the top edge as the rows do, so a change of its height moves the
        // bottom and leaves the first row in place. It starts at height 0, having no rows yet.
        contentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({900, 0});
        auto scroll = listObject->AddComponent<platform::ScrollRect>();
        scroll->SetContent(contentRect);
        scroll->SetHorizontal(false);
        auto list = listObject->AddComponent<platform::RecyclingListView>();
        // The list view and the scroll rectangle must share one content object: the one puts rows
        // into what the other moves.
        list->SetContent(contentRect);
        window->listView = list;
        // GetRowView instantiates this when the list has no row to reuse; without it the list
        // would get no rows.
        window->selectableCountryRowView = SelectableCountryRowTemplate();
        // Must equal the height set in SelectableCountryRowTemplate. GetRowHeight answers with
        // this number for each row, so a mismatch would leave gaps between rows or make them
        // overlap.
        window->rowHeight = 100;
        // Comes after listView is set, because EditCountryWindow::Start makes itself the data
        // source only when it finds a list.
        window->gameObject().SetActive(true);
        return window;
    });
}

Template<PlayerProfileEditProfileWindow> EditProfileWindowTemplate() {
    return Template<PlayerProfileEditProfileWindow>::Of<PlayerProfileEditProfileWindow>([](const Ref<GameObject>& parent) {
        Ref<GameObject> panel;
        auto window = WindowPanel<PlayerProfileEditProfileWindow>("EditProfileWindow", parent, {1500, 950}, panel);
        ui::Label("Title", panel, {800, 80}, {0, 430}, ui::Key("EDIT_PROFILE"));

        // Hangs on the panel beside the tabs and not under them, so the opacity of
        // tabContainerCanvasGroup does not reach it.
        auto progress = Picture("ProgressBar", panel, {120, 120});
        progress->SetActive(false);
        window->progressBar = progress;

        auto tabs = GameObject::Create("Tabs", panel);
        ui::Stretch(tabs);
        // One group over the tab buttons and the pages lets the window fade or block them
        // together. The title, the close button, the preview and the save buttons lie outside it.
        window->tabContainerCanvasGroup = tabs->AddComponent<CanvasGroup>();
        auto row = GameObject::Create("TabButtons", tabs);
        ui::Centred(row, {1400, 80}, {0, 340});
        auto pages = GameObject::Create("Pages", tabs);
        // The pages reach from 280 down to -320, which leaves 20 below the tab buttons, whose
        // lower edge is at 300.
        ui::Centred(pages, {1400, 600}, {0, -20});

        // The main page.
        auto main = Page<EditProfileMainPage>("MainPage", pages);
        const auto& mainObject = main->gameObject().ref();
        ui::Label("NicknameCaption", mainObject, {300, 60}, {-450, 220}, ui::Key("NICKNAME"));
        auto nickname = GameObject::Create("NicknameInput", mainObject);
        ui::Centred(nickname, {600, 80}, {0, 220});
        nickname->AddComponent<Image>();
        main->nicknameInputField = nickname->AddComponent<platform::InputField>();
        auto wrong = GameObject::Create("WrongInputMessage", mainObject);
        ui::Centred(wrong, {900, 60}, {0, 150});
        ui::Label("Label", wrong, {900, 60}, {}, ui::Key("WRONG_NICKNAME_INPUT"));
        // ShowWrongInputMessage switches this container, and its label with it. It starts hidden
        // and gets its proper state when the page loads its values or the text changes.
        wrong->SetActive(false);
        main->wrongInputMessageContainer = wrong;
        ui::Label("CountryCaption", mainObject, {300, 60}, {-450, 60}, ui::Key("COUNTRY"));
        main->countryFlag = Flag(mainObject, {-220, 60});
        main->currentCountryNameText = ui::Label("CountryName", mainObject, {400, 60}, {60, 60});
        // Without this field the page's Awake would not subscribe, and the country window could
        // not be opened from here.
        main->editCountryButton = GameButton("EditCountryButton", mainObject, {200, 70}, {420, 60}, I18n::Get("CHANGE"));
        ui::Label("GenderCaption", mainObject, {300, 60}, {-450, -80}, ui::Key("GENDER"));
        auto genderButton = [&](const std::string& name, float x, const std::string& key) {
            auto button = GameButton(name, mainObject, {220, 80}, {x, -80}, I18n::Get(key));
            // The gradient must sit on the button's own object, where InitializePage looks for it.
            // The three buttons must also start with equal colours, because SwitchButton resets
            // the unselected ones by copying the normal colours of the newly chosen one.
            auto gradient = button->gameObject().AddComponent<platform::UiGradient>();
            gradient->color1 = {0.55f, 0.55f, 0.6f, 1};
            gradient->color2 = {0.35f, 0.35f, 0.4f, 1};
            return button;
        };
        // Centres lie 250 apart and the buttons are 220 wide, so 30 stays free between them.
        main->hiddenGenderButton = genderButton("GenderHidden", -160, "GENDER_HIDDEN");
        main->femaleGenderButton = genderButton("GenderFemale", 90, "GENDER_FEMALE");
        main->maleGenderButton = genderButton("GenderMale", 340, "GENDER_MALE");
        // These replace the page's default of white for both, and must differ from the gradient
        // above for the choice to be visible.
        main->selectedGenderTopColor = {0.45f, 0.85f, 0.35f, 1};
        main->selectedGenderBotColor = {0.2f, 0.6f, 0.15f, 1};
        window->mainPage = main;

        // The skin pages.
        auto avatar = Page<EditProfileAvatarPage>("AvatarPage", pages);
        // Each skin page gets its own four sections and its own entry template; the sections hold
        // no entries yet.
        avatar->raritySectionsList = Sections(avatar->gameObject().ref());
        avatar->selectableView = SelectablePlayerAvatarTemplate();
        window->avatarPage = avatar;
        auto frame = Page<EditProfileFramePage>("FramePage", pages);
        frame->raritySectionsList = Sections(frame->gameObject().ref());
        frame->selectableView = SelectablePlayerFrameTemplate();
        window->framePage = frame;
        auto background = Page<EditProfileBackgroundPage>("BackgroundPage", pages);
        background->raritySectionsList = Sections(background->gameObject().ref());
        background->selectableView = SelectablePlayerBackgroundTemplate();
        window->backgroundPage = background;
        auto title = Page<EditProfileTitlePage>("TitlePage", pages);
        title->raritySectionsList = Sections(title->gameObject().ref());
        title->selectableView = SelectablePlayerTitleTemplate();
        window->titlePage = title;

        // The preview beside the avatar and frame pages, the save button under the others.
        auto previewContainer = GameObject::Create("AvatarPreview", panel);
        // The preview hangs on the panel and not on a page, so it survives a change between the
        // avatar and frame tabs.
        ui::Centred(previewContainer, {300, 400}, {-560, -300});
        auto preview = previewContainer->AddComponent<EditProfileAvatarPreview>();
        preview->avatarPreview = Picture("PreviewAvatar", previewContainer, {180, 180}, {0, 60})->GetComponent<Image>();
        // The frame picture is 220 against the avatar's 180, which leaves a rim of 20. Being
        // created later, it is drawn over the avatar.
        preview->framePreview = Picture("PreviewFrame", previewContainer, {220, 220}, {0, 60})->GetComponent<Image>();
        // Both pages get the same preview object, so an avatar and a frame picked on different
        // tabs can be seen together.
        avatar->avatarPreview = preview;
        frame->avatarPreview = preview;
        // One of two save buttons: this one goes with the preview, the other is centred under the
        // remaining pages. Both join saveButtons, so code that treats the buttons alike has to go
        // through the whole list.
        window->saveButtons.push_back(GameButton("SaveButton", previewContainer, {260, 80}, {0, -120}, I18n::Get("SAVE")));
        // The preview starts hidden and the centred button shown, which fits the main tab.
        previewContainer->SetActive(false);
        window->avatarPreviewContainer = previewContainer;
        auto centred = GameObject::Create("CenteredSave", panel);
        ui::Centred(centred, {300, 100}, {0, -400});
        window->saveButtons.push_back(GameButton("SaveButton", centred, {260, 80}, {}, I18n::Get("SAVE")));
        window->centeredSaveButtonCotnainer = centred;

        // The tabs: the skin pages build themselves from the loaded lists when first chosen.
        auto self = window;
        TabMenuItems items;
        // Reused for each tab: Tab overwrites it, so the handler must be set and the pair stored
        // in items before the next call.
        Ref<TabMenuButton> tab;
        // Tab centres run from -560 to 560 in steps of 280, so buttons 220 wide have gaps of 60
        // and end at 670, inside the row's half width of 700.
        Tab("MainTab", row, -560, "PROFILE", tab);
        tab->onButtonSelected = [self] {
            if (self) self->SwitchAvatarPreview(false);
        };
        window->mainTabButton = tab;
        // Pairs the button with the page it opens; a page left out of items would have no tab.
        items.emplace_back(tab, main);
        Tab("AvatarTab", row, -280, "AVATAR", tab);
        // Runs at each selection of the tab, so the page's initialisation must bear being called
        // again. The page is prepared before the preview is switched on.
        tab->onButtonSelected = [self] {
            if (!self) return;
            self->InitializeAvatarPage();
            self->SwitchAvatarPreview(true);
        };
        window->avatarTabButton = tab;
        items.emplace_back(tab, avatar);
        Tab("FrameTab", row, 0, "FRAME", tab);
        tab->onButtonSelected = [self] {
            if (!self) return;
            self->InitializeFramePage();
            self->SwitchAvatarPreview(true);
        };
        items.emplace_back(tab, frame);
        Tab("BackgroundTab", row, 280, "BACKGROUND", tab);
        // Like the avatar and frame tabs this prepares its page first, but it turns the preview
        // off, since a background does not appear in it.
        tab->onButtonSelected = [self] {
            if (!self) return;
            self->InitializeBackgroundPage();
            self->SwitchAvatarPreview(false);
        };
        items.emplace_back(tab, background);
        Tab("TitleTab", row, 560, "PLAYER_TITLE", tab);
        tab->onButtonSelected = [self] {
            if (!self) return;
            self->InitializePlayerTitlePage();
            self->SwitchAvatarPreview(false);
        };
        items.emplace_back(tab, title);
        auto provider = row->AddComponent<SerializedTabMenuItemsProvider>();
        // The list is moved out here, so any further tab must be added to items above this line.
        provider->menuItems = std::move(items);
        auto controller = tabs->AddComponent<TabMenuController>();
        // The controller gets its tabs through the provider, so the provider is filled first and
        // both are set before the window is activated.
        controller->menuItemsProvider = provider;
        controller->pageTransitionType = TabMenuPageTransitionAnimator::Type::INSTANT;
        window->tabMenuController = controller;
        // Last, once the pages, tabs and buttons are in place: EditProfileMainPage::Awake, for
        // one, subscribes only to the controls it finds then.
        window->gameObject().SetActive(true);
        return window;
    });
}

void SetEditProfileWindowTemplates(WindowsSpawner& spawner) {
    // The spawner keeps templates of the base window type, so the typed template is wrapped in a
    // builder that creates it and instantiates it at once. The object keeps its real type, which
    // is why the main page can cast an opened country window back to EditCountryWindow.
    spawner.editProfileWindow = Template<BaseWindowScript>::Of<PlayerProfileEditProfileWindow>(
        [](const Ref<GameObject>& parent) { return EditProfileWindowTemplate().Instantiate(parent); });
    spawner.editCountryWindow = Template<BaseWindowScript>::Of<EditCountryWindow>(
        [](const Ref<GameObject>& parent) { return EditCountryWindowTemplate().Instantiate(parent); });
}

void AddProfileWindowTemplates() {
    // Without a spawner nothing is set and nothing is reported, so this must be called once the
    // spawner exists, and before the first of these windows is opened.
    if (!WindowsSpawner::instanceExists()) return;
    SetEditProfileWindowTemplates(*WindowsSpawner::instance());
    SetProfileWindowTemplates(*WindowsSpawner::instance());
}

}  // namespace game
