/*
 * Builds the whole profile window in code: the object tree, the components on it and the
 * references between them. Small helpers make buttons, pictures, areas and rows; larger ones make
 * the statistics page, the gallery and the header repeated on two pages.
 * PlayerProfileWindowTemplate then lays out the main page and links the header parts of the other
 * pages into the main page's views, so one update reaches all three. Offsets count from the
 * parent's centre, with y growing upwards. SetProfileWindowTemplates hands the template to the
 * spawner.
 */
#include "profile/window/ProfileWindowTemplates.h"

#include <string>
#include <type_traits>

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Effects.h"
#include "ui/countries/CountriesManager.h"
#include "ui/decorations/PlayerDecorations.h"
#include "profile/window/ManageAccountButton.h"
#include "profile/window/PlayerProfileManager.h"
#include "ui/widgets/tabs/TabMenu.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::Stretch;

namespace {

// The label is made even for an empty text, so a caller can take it through the out parameter and
// fill it later, as StatGroupTemplate does for the group's name. The object's own Image is the
// button's face.
Ref<KvButton> Button(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                     const std::string& text = "", Ref<Text>* label = nullptr) {
    auto o = GameObject::Create(name, parent);
    Centred(o, size, offset);
    o->AddComponent<Image>();
    auto button = o->AddComponent<KvButton>();
    auto l = Label("Label", o, size, {}, text);
    if (label) *label = l;
    return button;
}

Ref<Image> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create(name, parent);
    Centred(o, size, offset);
    auto image = o->AddComponent<Image>();
    // Pictures let pointer hits pass, so one laid over a button, such as the avatar's frame, does
    // not take its taps.
    image->SetRaycastTarget(false);
    return image;
}

Ref<GameObject> Area(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create(name, parent);
    Centred(o, size, offset);
    return o;
}

// A statistics row: name, value and the viewer's value under its marker.
Ref<UserProfileStatsItem> StatRowView(const Ref<GameObject>& parent, Vector2 offset = {}) {
    auto o = Area("StatRow", parent, {500, 50}, offset);
    auto row = o->AddComponent<UserProfileStatsItem>();
    row->statNameText = Label("Name", o, {240, 50}, {-130, 0});
    row->statValueText = Label("Value", o, {120, 50}, {60, 0});
    row->localUserStatsContainer = Area("Viewer", o, {120, 50}, {190, 0});
    // Starts hidden, and so does each marker inside, so both this container and one marker have to
    // be activated before a viewer's value shows.
    row->localUserStatsContainer->SetActive(false);
    // Names and slots pair by index, so Up must stay with localUserUpValueText and so on. The
    // three holders share one spot.
    const char* markers[] = {"Up", "Down", "Equal"};
    Ref<Text>* slots[] = {&row->localUserUpValueText, &row->localUserDownValueText, &row->localUserEqualValueText};
    for (int i = 0; i < 3; ++i) {
        auto holder = Area(markers[i], row->localUserStatsContainer, {120, 50}, {});
        holder->SetActive(false);
        *slots[i] = Label("Text", holder, {120, 50}, {});
    }
    return row;
}

// Rows stack downwards as they are added.
Template<UserProfileStatsItem> StatRowTemplate() {
    return Template<UserProfileStatsItem>::Of<UserProfileStatsItem>([](const Ref<GameObject>& parent) {
        // The row's place comes from the children already there: the first lands at 0, the second
        // at -55, the third at -110. Anything else put into the container would count as a row.
        const float below = parent ? -55.0f * static_cast<float>(parent->children().size()) : 0.0f;
        return StatRowView(parent, {0, below});
    });
}

Template<UserProfileStatsItemGroup> StatGroupTemplate() {
    return Template<UserProfileStatsItemGroup>::Of<UserProfileStatsItemGroup>([](const Ref<GameObject>& parent) {
        // Groups are 60 high and step by 70, which leaves a gap of 10: 0, -70, -140.
        const float below = parent ? -70.0f * static_cast<float>(parent->children().size()) : 0.0f;
        auto o = Area("StatGroup", parent, {520, 60}, {0, below});
        auto group = o->AddComponent<UserProfileStatsItemGroup>();
        group->itemView = StatRowTemplate();
        // Matches the 55 step of StatRowTemplate; change both together.
        group->itemHeight = 55;
        group->button = Button("GroupToggle", o, {520, 60}, {}, "", &group->statGroupNameText);
        // Starts with no height, 60 below the heading's centre, and serves as the container for
        // the group's rows.
        auto items = Area("Items", o, {520, 0}, {0, -60});
        group->statItemsContainer = items->GetComponent<RectTransform>();
        group->containerCanvasGroup = items->AddComponent<CanvasGroup>();
        group->dropdownIcon = Area("Arrow", o, {30, 30}, {230, 0})->GetComponent<RectTransform>();
        return group;
    });
}

Ref<UserProfileStatsPage> StatisticsPage(const Ref<GameObject>& page) {
    auto stats = page->AddComponent<UserProfileStatsPage>();
    stats->groupsList = Area("Groups", page, {520, 600}, {-280, 150});
    stats->separateItemsList = Area("SeparateRows", page, {520, 300}, {300, 150});
    stats->itemGroupView = StatGroupTemplate();
    stats->separateStatItemView = StatRowTemplate();
    return stats;
}

// A skin of the gallery.
template <class View>
Template<SkinGallerySkinView> SkinViewTemplate() {
    // The template is typed by the common base while each instance is built as View, so one
    // sub-page class can serve the four kinds of skin.
    return Template<SkinGallerySkinView>::Of<View>([](const Ref<GameObject>& parent) {
        // Its section lays it beside the earlier ones.
        auto button = Button("Skin", parent, {70, 70}, {0, 0});
        auto view = button->gameObject().AddComponent<View>();
        view->button = button;
        view->skinImage = button->gameObject().template GetComponent<Image>();
        // Centred at 28 with a half size of 12, the mark reaches 40, which is 5 beyond the skin's
        // edge at 35, in the lower right corner.
        auto mark = Picture("CheckMark", button->gameObject().ref(), {24, 24}, {28, -28});
        mark->SetSprite("check_mark");
        view->checkMark = mark->gameObject().ref();
        // Compiled for titles alone, so the other views need no titleView member. The title's
        // frame is drawn on the same image as the skin.
        if constexpr (std::is_same_v<View, SkinGalleryTitleView>) {
            view->titleView = button->gameObject().AddComponent<PlayerTitleView>();
            view->titleView->titleSkinText = Label("Title", button->gameObject().ref(), {70, 30}, {});
            view->titleView->playerTitleFrame = button->gameObject().AddComponent<PlayerTitleFrame>();
            view->titleView->playerTitleFrame->titleSkinFrame = view->skinImage;
        }
        return view;
    });
}

template <class View>
Ref<SkinGallerySubPage> GallerySubPage(const std::string& name, const Ref<GameObject>& parent, float x, const char* key) {
    auto o = Area(name, parent, {360, 640}, {x, -20});
    auto page = o->AddComponent<SkinGallerySubPage>();
    page->statNameTranslationKey = key;
    // The row reaches from 265 to 315, above the first section, whose top edge is at 240.
    page->skinStatsRow = StatRowView(o, {0, 290});
    page->skinViewTemplate = SkinViewTemplate<View>();
    // Three parallel lists: entry i gives the object name, the translation key and the rarity of
    // one section, so an added rarity goes into all three and into the loop's count.
    const char* names[] = {"Common", "Rare", "Epic", "Legendary"};
    const char* keys[] = {"COMMON", "RARE", "EPIC", "LEGENDARY"};
    const SkinRarity rarities[] = {SkinRarity::COMMON, SkinRarity::RARE, SkinRarity::EPIC, SkinRarity::LEGENDARY};
    for (int i = 0; i < 4; ++i) {
        // Centres at 180, 50, -80 and -210; a height of 120 leaves 10 between sections.
        auto sectionObject = Area(std::string(names[i]) + "Section", o, {360, 120}, {0, 180.0f - 130.0f * static_cast<float>(i)});
        auto section = sectionObject->AddComponent<SkinRaritySection>();
        section->sectionRarity = rarities[i];
        Label("Rarity", sectionObject, {360, 30}, {0, 45}, ui::Key(std::string("RARITY_") + keys[i]));
        // Sized for one skin and set 5 from the section's left edge (-175 against -180), which
        // leaves the space to its right for further skins.
        section->skinsContainer = Area("Skins", sectionObject, {70, 70}, {-140, -10});
        page->raritySectionsList.push_back(section);
    }
    return page;
}

Ref<SkinGalleryPage> GalleryPage(const Ref<GameObject>& page) {
    auto gallery = page->AddComponent<SkinGalleryPage>();
    // Four columns 360 wide at steps of 380 leave gaps of 20; the outer edges lie at -750 and 750,
    // within the 1560 wide page area.
    gallery->avatarsPage = GallerySubPage<SkinGalleryAvatarView>("Avatars", page, -570, "GALLERY_AVATARS");
    gallery->framesPage = GallerySubPage<SkinGalleryFrameView>("Frames", page, -190, "GALLERY_FRAMES");
    gallery->backgroundsPage = GallerySubPage<SkinGalleryBackgroundView>("Backgrounds", page, 190, "GALLERY_BACKGROUNDS");
    gallery->playerTitlesPage = GallerySubPage<SkinGalleryTitleView>("Titles", page, 570, "GALLERY_TITLES");
    return gallery;
}

Ref<PlayerProfileInfoTab> InfoTab(const std::string& name, const Ref<GameObject>& parent, Vector2 offset) {
    auto o = Area(name, parent, {300, 50}, offset);
    auto tab = o->AddComponent<PlayerProfileInfoTab>();
    // The icon takes -150 to -110 and the text -90 to 150, so they stay clear of each other.
    tab->iconImage = Picture("Icon", o, {40, 40}, {-130, 0});
    tab->targetText = Label("Text", o, {240, 50}, {30, 0});
    return tab;
}

// Nickname, avatar and the other repeated parts of a page other than the main one.
struct PageHeader {
    Ref<PlayerAvatarView> avatar;
    Ref<Text> nickname, level, coins, tokens, club;
    Ref<Image> background;
};

// Only makes the parts and returns them; the caller has to link them into the main page's views,
// or they would never be filled.
PageHeader Header(const Ref<GameObject>& page) {
    PageHeader header;
    // Made first so that the later parts lie over it.
    header.background = Picture("Background", page, {1560, 760}, {0, 0});
    auto avatar = Picture("Avatar", page, {90, 90}, {-700, 300});
    header.avatar = avatar->gameObject().AddComponent<PlayerAvatarView>();
    header.avatar->avatarImage = avatar;
    header.avatar->frameImage = Picture("Frame", avatar->gameObject().ref(), {100, 100}, {});
    header.nickname = Label("Nickname", page, {300, 40}, {-500, 320});
    header.level = Label("Level", page, {120, 40}, {-500, 280});
    header.coins = Label("Coins", page, {200, 40}, {-250, 320});
    header.tokens = Label("Tokens", page, {200, 40}, {-250, 280});
    header.club = Label("Club", page, {260, 40}, {0, 320});
    return header;
}

Ref<TabMenuItemPage> Page(const std::string& name, const Ref<GameObject>& container) {
    auto o = GameObject::Create(name, container);
    Stretch(o);
    auto page = o->AddComponent<TabMenuItemPage>();
    page->canvasGroup = o->AddComponent<CanvasGroup>();
    // Each page starts hidden and the tab menu is left to show the chosen one; otherwise the three
    // stretched pages would lie on top of each other.
    page->Hide();
    return page;
}

Ref<TabMenuButton> Tab(const std::string& name, const Ref<GameObject>& parent, float x, const std::string& key) {
    Ref<Text> label;
    // The tab strip is centred on the content, so the 430 here lifts the buttons: they span 395 to
    // 465, above the page area, which ends at 340. The text is looked up once, as the window is
    // built.
    auto button = Button(name, parent, {300, 70}, {x, 430}, I18n::Get(key), &label);
    auto tab = button->gameObject().AddComponent<TabMenuButton>();
    tab->button = button;
    tab->titleText = label;
    return tab;
}

}  // namespace

// Callers see only IPlayerProfileWindow; the instance is a PlayerProfileManager whose references
// are set here by hand. The order matters in two ways: later siblings lie over earlier ones, and
// an object must exist before its reference is copied.
Template<IPlayerProfileWindow> PlayerProfileWindowTemplate() {
    return Template<IPlayerProfileWindow>::Of<PlayerProfileManager>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("PlayerProfileWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = Centred(panel, {1600, 950});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<PlayerProfileManager>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::ANCHORED;
        window->contentWindow = panelRect;

        // The loading indicator lies over the content, which stays invisible until the player is in.
        auto content = GameObject::Create("Content", panel);
        Stretch(content);
        window->profileContent = content->AddComponent<CanvasGroup>();
        // A sibling of the content and not its child: LoadData sets the content's alpha to 0,
        // which would hide the indicator with it.
        window->progressBar = Area("LoadingIndicator", panel, {300, 60}, {0, 0});
        Label("Text", window->progressBar, {300, 60}, {}, ui::Key("LOADING"));

        auto pages = Area("Pages", content, {1560, 760}, {0, -40});
        auto mainPage = Page("MainPage", pages);
        auto statsPage = Page("StatisticsPage", pages);
        auto galleryPage = Page("SkinsGalleryPage", pages);
        const auto& main = mainPage->gameObject().ref();

        // The main page: identity, title, progress, currencies, ranking, club, activity, info tabs.
        window->backgroundView = main->AddComponent<PlayerProfileBackgroundView>();
        window->backgroundView->backgroundImage = Picture("Background", main, {1560, 760}, {});
        window->backgroundView->backgroundGradient = window->backgroundView->backgroundImage->gameObject().AddComponent<UiGradient>();
        // The avatar is itself a button: its image serves as both the button's face and the avatar
        // picture, and a tap on it opens the editor's avatar page.
        window->editProfileAvatarButton = Button("ProfileAvatar", main, {160, 160}, {-620, 230});
        window->playerIdentityView = main->AddComponent<PlayerProfilePlayerIdentityView>();
        auto& identity = *window->playerIdentityView;
        identity.playerAvatarView = window->editProfileAvatarButton->gameObject().AddComponent<PlayerAvatarView>();
        identity.playerAvatarView->avatarImage = window->editProfileAvatarButton->gameObject().GetComponent<Image>();
        identity.playerAvatarView->frameImage =
            Picture("Frame", window->editProfileAvatarButton->gameObject().ref(), {176, 176}, {});
        identity.playerNicknameText = Label("Nickname", main, {400, 50}, {-330, 280});
        identity.playerIdText = Label("PlayerId", main, {300, 40}, {-330, 230});
        auto title = Area("Title", main, {300, 50}, {-330, 180});
        identity.playerTitle = title->AddComponent<PlayerTitleView>();
        identity.playerTitle->titleSkinText = Label("Text", title, {300, 50}, {});
        identity.playerTitle->playerTitleFrame = title->AddComponent<PlayerTitleFrame>();
        identity.playerTitle->playerTitleFrame->titleSkinFrame = Picture("Frame", title, {320, 60}, {});
        window->editProfileButton = Button("EditProfileButton", main, {260, 70}, {-620, 90}, I18n::Get("EDIT_PROFILE"));

        window->experienceBarView = main->AddComponent<PlayerProfileExperienceBarView>();
        window->experienceBarView->levelText = Label("Level", main, {120, 50}, {-70, 280});
        window->experienceBarView->experiencePointsText = Label("Experience", main, {300, 40}, {-70, 230});
        window->experienceBarView->experienceBarFillAmountSteer = Picture("ExperienceBar", main, {300, 20}, {-70, 200});
        window->currencyView = main->AddComponent<PlayerProfileCurrencyView>();
        window->currencyView->coinsText = Label("Coins", main, {260, 50}, {250, 280});
        window->currencyView->tokensText = Label("Tokens", main, {260, 50}, {250, 230});
        window->rankingView = main->AddComponent<PlayerProfileRankingView>();
        window->rankingView->rankingIconImage = Picture("RankingIcon", main, {60, 60}, {500, 280});
        window->rankingView->rankingPlaceText = Label("RankingPlace", main, {200, 50}, {620, 280});
        window->rankingView->percentOfBestPlayersText = Label("BestPlayers", main, {360, 40}, {580, 230});
        window->clubIdentityView = main->AddComponent<PlayerProfileClubIdentityView>();
        window->clubIdentityView->clubIdentityContainer = Area("Club", main, {400, 60}, {250, 130});
        window->clubIdentityView->clubNameText = Label("ClubName", window->clubIdentityView->clubIdentityContainer, {400, 60}, {});
        // The club's picture, a tap opening the club card.
        auto clubButton = ui::MakeButton("ClubCardButton", window->clubIdentityView->clubIdentityContainer, {60, 60}, {-240, 0});
        // Spans -270 to -210, just left of the container's edge at -200, yet it is a child of the
        // container and so is hidden together with the club's name.
        window->clubIdentityView->clubAvatarButton = clubButton;
        window->clubIdentityView->clubAvatarView = clubButton->gameObject().AddComponent<ClubAvatarView>();
        window->clubIdentityView->clubAvatarView->avatarImage = clubButton->GetComponent<Image>();
        // Same place and size as the club container, so the two are alternatives and not to be
        // shown together.
        window->clubIdentityView->noClubIndicator = Label("NoClub", main, {400, 60}, {250, 130}, ui::Key("NO_CLUB"))->gameObject().ref();
        window->inviteToClubView = main->AddComponent<PlayerProfileInviteToClubView>();
        window->inviteToClubView->invitePlayerToClubButton = ui::MakeButton("InviteToClubButton", main, {300, 70}, {600, 130});
        // Off from the start, so no invitation is offered before a player has been loaded.
        window->inviteToClubView->invitePlayerToClubButton->gameObject().SetActive(false);
        window->activityIndicatorView = main->AddComponent<PlayerProfileActivityIndicatorView>();
        window->activityIndicatorView->diodeImage = Picture("Diode", main, {30, 30}, {-480, 130});
        window->activityIndicatorView->lastActiveText = Label("LastActive", main, {400, 40}, {-250, 130});
        window->activityIndicatorView->diodes = {{"diode_green", DiodeTimeSpan::GREEN_HOURS, {}},
                                                 {"diode_orange", DiodeTimeSpan::ORANGE_7_DAYS, {}},
                                                 {"diode_red", DiodeTimeSpan::RED_MORE_THEN_7_DAYS, {}}};

        window->infoView = main->AddComponent<PlayerProfileInfoView>();
        auto& info = *window->infoView;
        info.loginStreakTab = InfoTab("LoginStreakTab", main, {-550, -60});
        info.countryTab = InfoTab("CountryTab", main, {-200, -60});
        // The flag is drawn on the tab's icon image, so the country needs no picture of its own.
        info.countryTab->flagView = info.countryTab->gameObject().AddComponent<CountryFlagView>();
        info.countryTab->flagView->flagIconImage = info.countryTab->iconImage;
        info.genderTab = InfoTab("GenderTab", main, {150, -60});
        info.dateOfIncorporationTab = InfoTab("RegistrationTab", main, {500, -60});
        info.femaleIcon = "gender_female";
        info.maleIcon = "gender_male";
        // The UID tab and the account button: the own profile only.
        window->hideUidTab = Area("UidTab", main, {1000, 80}, {0, -200});
        info.uidTab = InfoTab("Uid", window->hideUidTab, {-350, 0});
        info.uidButton = ui::MakeButton("UidButton", window->hideUidTab, {80, 50}, {-150, 0}, ui::Key("SHOW"));
        info.checkMark = Picture("UidHidden", window->hideUidTab, {30, 30}, {-90, 0})->gameObject().ref();
        auto account = Button("ManageAccountButton", window->hideUidTab, {360, 70}, {300, 0}, I18n::Get("MANAGE_ACCOUNT"));
        // The button is set right after the component is added, as its Start subscribes only to a
        // button already there.
        account->gameObject().AddComponent<ManageAccountButton>()->button = account;

        // The placeholders over the main page's texts until the player is in.
        window->placeholderView = main->AddComponent<PlayerProfilePlaceholderView>();
        // These are the very texts and frame that the views write to, so the player's answer
        // replaces the placeholders with nothing to clear. The repositories stay unset here, which
        // makes SetPlaceholders take SkinsManager's.
        window->placeholderView->nickname = identity.playerNicknameText;
        window->placeholderView->titleText = identity.playerTitle->titleSkinText;
        window->placeholderView->frameImage = identity.playerAvatarView->frameImage;
        window->placeholderView->activityLabel = window->activityIndicatorView->lastActiveText;
        window->placeholderView->rankingPercentage = window->rankingView->percentOfBestPlayersText;

        // The statistics and gallery pages repeat the player's header.
        const auto statsHeader = Header(statsPage->gameObject().ref());
        window->statsPage = StatisticsPage(statsPage->gameObject().ref());
        const auto galleryHeader = Header(galleryPage->gameObject().ref());
        window->skinGalleryPage = GalleryPage(galleryPage->gameObject().ref());
        // The views sit on the main page but hold the header parts of the other two as well: one
        // call of the currency view, for example, writes the coins to coinsText, coinsTextStats
        // and coinsTextSkinsGallery.
        identity.playerAvatarViewStats = statsHeader.avatar;
        identity.playerNicknameTextStats = statsHeader.nickname;
        identity.playerAvatarViewSkinsGallery = galleryHeader.avatar;
        identity.playerNicknameTextSkinsGallery = galleryHeader.nickname;
        window->experienceBarView->levelTextStats = statsHeader.level;
        window->experienceBarView->levelTextSkinsGallery = galleryHeader.level;
        window->currencyView->coinsTextStats = statsHeader.coins;
        window->currencyView->tokensTextStats = statsHeader.tokens;
        window->currencyView->coinsTextSkinsGallery = galleryHeader.coins;
        window->currencyView->tokensTextSkinsGallery = galleryHeader.tokens;
        window->clubIdentityView->clubNameTextStats = statsHeader.club;
        window->clubIdentityView->clubNameTextSkinsGallery = galleryHeader.club;
        window->backgroundView->backgroundImageStats = statsHeader.background;
        window->backgroundView->backgroundImageSkinsGallery = galleryHeader.background;

        // The three tabs.
        auto tabs = Area("Tabs", content, {1000, 80}, {});
        auto provider = tabs->AddComponent<SerializedTabMenuItemsProvider>();
        // Each item pairs a button with its page; buttons 300 wide at steps of 340 leave gaps of
        // 40.
        provider->menuItems = {TabMenuItem(Tab("ProfileTab", tabs, -340, "PROFILE"), mainPage),
                               TabMenuItem(Tab("StatisticsTab", tabs, 0, "STATISTICS"), statsPage),
                               TabMenuItem(Tab("SkinsGalleryTab", tabs, 340, "SKINS_GALLERY"), galleryPage)};
        auto menu = tabs->AddComponent<TabMenuController>();
        menu->menuItemsProvider = provider;
        menu->pageTransitionType = TabMenuPageTransitionAnimator::Type::INSTANT;
        menu->pageContainer = pages->GetComponent<RectTransform>();

        // Put on the panel and not on the content, so the window can be closed while it is still
        // loading and the content is invisible.
        ui::MakeButton("CloseButton", panel, {80, 80}, {760, 430}, "X")
            ->onClick()
            .Subscribe([w = window](Unit) {
                if (w) w->CloseWindow();
            })
            .AddTo(*window);
        // Comes last, when the references are in place: PlayerProfileManager::Awake, for one,
        // reads placeholderView.
        root->SetActive(true);
        return Ref<PlayerProfileManager>(window);
    });
}

// Only stores the template; the window itself is built when the template's function runs.
void SetProfileWindowTemplates(WindowsSpawner& spawner) { spawner.playerProfileWindow = PlayerProfileWindowTemplate(); }

}  // namespace game
