// The edit-profile window against a loopback game server: the main page's nickname, country and
// gender, the skin pages, the country list, and the one profile update a save sends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/PointerEvents.h"
#include "platform/toolkit/RectTransform.h"
#include "profile/edit/EditProfileTemplates.h"
#include "startup/common/Placeholders.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "startup/profile/SkinsManager.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "ui/countries/CountriesManager.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using testsupport::Reply;

namespace {

// Builds one skin entry of the server's answer as JSON text. The extra text goes unescaped between
// the braces of "requirements", so it must be complete members, such as "minLevel":50; left out,
// the requirements are an empty object.
std::string Skin(int id, const char* rarity, bool available, const char* extra = "") {
    return std::string(R"({"id":)") + std::to_string(id) + R"(,"name":"s","obtainingType":"NORMAL","rarity":")" +
           rarity + R"(","requirements":{)" + extra + R"(},"available":)" + (available ? "true" : "false") + "}";
}

// Wraps a skin's JSON as an avatar entry. Without a provider the field is a bare JSON null; with
// one it is a quoted name, which the avatar page later uses as the key of the entry.
std::string Avatar(const std::string& skin, const std::string& url = "", const char* provider = nullptr) {
    return R"({"userSkin":)" + skin + R"(,"avatarUrl":")" + url + R"(","authProvider":)" +
           (provider ? std::string("\"") + provider + "\"" : std::string("null")) + "}";
}

// Each test starts with a signed-in player and a loaded scene but no window. A test may then
// replace the player with SignIn, sets the server's replies, and calls Open, which returns once
// the skin state has arrived. From there it taps through Click and ShowTab and reads the result
// from the window, the dialog on screen, the player's profile or the recorded requests.
class EditProfile : public testsupport::GameServerTest {
protected:
    EditProfile() {
        frames.engine().Service<platform::Resources>().SetRoot(KV_DATA_DIR);
        AccessToken::Set("player");
        // The tests lean on these values: "POL" has three letters and so counts as a hidden
        // country, gender false selects the female button, and frame 0 and title 201 are the worn
        // ones.
        SignIn(R"({"id":17,"nick":"Old Nick","countryCode":"POL","gender":false,"frameId":0,"playerTitleId":201})");
        StartLocalisation();
        // The scene is built in code under this name, so it must be registered before LoadScene
        // asks for it. The managers and window templates are made inside it, ahead of any window a
        // test opens.
        frames.engine().scenes().Register("Profile", [] {
            BuildUiRoot();
            auto managers = GameObject::Create("Managers");
            AddCountriesManager(managers);
            managers->AddComponent<SkinsManager>();
            managers->AddComponent<DefaultAvatarsManager>();
            AddProfileWindowTemplates();
        });
        frames.engine().scenes().LoadScene("Profile");
        frames.Tick(2);
    }
    // The player and the token are reached through static accessors and outlive the fixture, so
    // they are cleared here; otherwise the next test would begin with this one's player.
    ~EditProfile() override {
        GameData::User().reset();
        AccessToken::Clear();
    }

    // Replaces the whole user, not just some fields, so a reference taken from Profile() earlier
    // no longer refers to the current player. The tests that need another player call it before
    // Open, so that the window starts from that profile.
    static void SignIn(const std::string& profile) {
        GameData::User() =
            std::make_shared<User>(JsonSettings::Deserialize<User>(R"({"id":17,"profile":)" + profile + R"(,"misc":{}})"));
    }

    // Opens the window on the skin state and waits until it has loaded.
    void Open(const std::string& skins = R"({"avatars":[],"frames":[],"backgrounds":[],"playerTitles":[]})") {
        // The reply is set before the window opens, because opening is what leads to the request.
        // The default answer has all four lists present but empty.
        server.On("GET", "/rest/skins", Reply::Ok(skins));
        window = PlayerProfileEditProfileWindow::Open();
        ASSERT_TRUE(window);
        // Subscribed before any further frame runs, so that the wait below sees the event.
        window->OnDataLoaded().Subscribe([this](platform::Unit) { loaded = true; });
        TickUntil([this] { return loaded; }, "the skin state loaded");
    }

    // Chooses a tab as a tap on its button does.
    void ShowTab(const std::string& name) {
        // Tabs are matched by the name of their object; a name that matches none taps nothing and
        // reports nothing, so a misspelt tab shows up only in the checks that follow.
        for (const auto& tab : frames.engine().FindObjectsOfType<TabMenuButton>())
            if (tab->gameObject().name() == name) Click(tab->button);
        frames.Tick(2);
    }
    // Calls the button's click handler directly, without a position or a hit test, so it also
    // reaches a button that is covered or in a hidden section. An empty reference gives false,
    // which the tests do not check; they look at the effect instead.
    static bool Click(const Ref<platform::Button>& button) {
        if (!button) return false;
        platform::PointerEventData data;
        button->OnPointerClick(data);
        return true;
    }
    // Takes the last object found when there are several, and gives an empty reference when there
    // is none, so callers can test for absence as well as presence.
    template <class T>
    Ref<T> Find() {
        auto found = frames.engine().FindObjectsOfType<T>();
        return found.empty() ? Ref<T>{} : found.back();
    }
    // Gives an empty string while no dialog or no message text exists, which lets TickUntil poll
    // it until a dialog appears.
    std::string DialogMessage() {
        auto dialog = Find<DialogWindow>();
        return dialog && dialog->messageText ? dialog->messageText->text() : std::string();
    }
    // Keeps only the profile updates, so the loading of skins and pictures does not disturb the
    // counts. The requests are copied, so the result stays as it was when asked.
    std::vector<testsupport::RecordedRequest> Posts() const {
        std::vector<testsupport::RecordedRequest> posts;
        for (const auto& r : server.Requests())
            if (r.method == "POST" && r.path == "/rest/user/profile") posts.push_back(r);
        return posts;
    }
    // Removes the dialog without pressing any of its buttons, then runs a frame so that a later
    // Find or DialogMessage does not pick up the old one.
    void CloseDialog() {
        if (auto dialog = Find<DialogWindow>()) GameObject::Destroy(dialog->gameObject().ref());
        frames.Tick();
    }
    // Looked up anew on each call, so a check made after a save reads the player as the save left
    // it. It needs a signed-in user.
    UserProfile& Profile() { return *GameData::User()->profile; }

    testsupport::LogCapture log;
    Ref<PlayerProfileEditProfileWindow> window;
    bool loaded = false;
};

}  // namespace

// Catches a nickname rule not applied while typing or at saving: the message follows each edit, and an
// invalid nickname shows "INVALID_NICKNAME" and sends nothing.
TEST_F(EditProfile, AnInvalidNicknameShowsTheMessageAndSendsNothing) {
    Open();
    auto& main = *window->mainPage;
    EXPECT_EQ(main.nicknameInputField->text(), "Old Nick");
    EXPECT_FALSE(main.wrongInputMessageContainer->activeSelf());
    // Each entry is wrong in its own way: an underscore, a leading space, two spaces in a row, a
    // letter outside ASCII (the two bytes are UTF-8 for an e with diaeresis), and nothing at all.
    for (const char* typed : {"Ann_Marie", " Ann", "Ann  Marie", "Zo\xC3\xAB", ""}) {
        main.nicknameInputField->Type(typed);
        EXPECT_TRUE(main.wrongInputMessageContainer->activeSelf()) << typed;
    }
    // Only plain letters, so the length alone can make it invalid.
    main.nicknameInputField->Type(std::string(100'000, 'a'));  // pasted
    EXPECT_TRUE(main.wrongInputMessageContainer->activeSelf());
    Click(window->saveButtons.back());
    EXPECT_EQ(DialogMessage(), I18n::Get("INVALID_NICKNAME"));
    // Gives a request sent by mistake the time to reach the server; checked at once, the empty
    // list would prove little.
    frames.Tick(5);
    EXPECT_TRUE(Posts().empty());
    EXPECT_TRUE(window);
    // A hyphen, a single inner space and a digit are all accepted, and the message goes away with
    // the edit itself, without a frame in between.
    main.nicknameInputField->Type("Ann-Marie 2");
    EXPECT_FALSE(main.wrongInputMessageContainer->activeSelf());
}

// Catches a body that drops a field, sends the hidden country as its text, or leaves the window open
// and the player unchanged after the answer.
TEST_F(EditProfile, SavingSendsOneUpdateAndMergesTheAnswer) {
    Open();
    auto& main = *window->mainPage;
    EXPECT_EQ(main.currentCountryNameText->text(), I18n::Get("COUNTRY_HIDDEN")) << "POL is no two-letter code";
    EXPECT_EQ(main.SelectedCountryCode(), std::nullopt);
    bool changed = false, saved = false;
    Profile().ProfileDataChangedEvent().Subscribe([&](platform::Unit) { changed = true; });
    window->OnSaved().Subscribe([&](platform::Unit) { saved = true; });
    // The answer carries picture 3, title 202 and background 52, none of which the request sends.
    // Finding them in the profile afterwards shows that the answer was merged, not the sent values
    // copied.
    server.On("POST", "/rest/user/profile",
              Reply::Ok(R"({"id":17,"profile":{"id":17,"nick":"Ann-Marie 2","gender":false,"defaultProfilePictureId":3,)"
                        R"("playerTitleId":202,"backgroundId":52}})"));
    main.nicknameInputField->Type("Ann-Marie 2");
    Click(window->saveButtons.back());
    // Checked before any frame runs: the tap itself must mark the window as loading and block its
    // input, so that a second tap cannot send a second update.
    EXPECT_TRUE(window->IsLoading());
    EXPECT_FALSE(window->CanvasGroup().interactable());
    // The reference turns false once the window is destroyed, so this waits for the closing
    // itself.
    TickUntil([&] { return !window; }, "the window closed after the save");
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    // Compared as text, so the order of the fields counts and an unset choice must be written as
    // null, not left out. The four skins are null because no skin page was built; the hidden
    // country is null too, not "POL" or its display text.
    EXPECT_EQ(posts[0].body, R"({"nickname":"Ann-Marie 2","countryCode":null,"gender":false,"avatarSkin":null,)"
                             R"("frameSkin":null,"playerTitleSkin":null,"backgroundSkin":null})");
    EXPECT_TRUE(changed);
    EXPECT_TRUE(saved);
    EXPECT_EQ(Profile().nick.Value(), "Ann-Marie 2");
    EXPECT_EQ(Profile().defaultProfilePictureId.Value(), 3);
    EXPECT_EQ(Profile().playerTitleId.Value(), 202);
    EXPECT_EQ(Profile().backgroundId.Value(), 52);
}

// Catches a refused save that closes the window, keeps the input blocked or hides the server's reason.
TEST_F(EditProfile, ARefusedSaveKeepsTheWindowWithTheServersMessage) {
    Open();
    // The dialog puts the message and the hash on separate lines and ends with a space, hence
    // "Nickname taken\nh1 " below.
    server.On("POST", "/rest/user/profile", Reply::Status(400, R"({"message":"Nickname taken","hash":"h1"})"));
    Click(window->saveButtons.back());
    TickUntil([&] { return !DialogMessage().empty(); }, "the refusal shown");
    EXPECT_EQ(DialogMessage(), "Nickname taken\nh1 ");
    // Half a second at 60 frames a second, so that a window closing late after the refusal is
    // caught too.
    frames.Tick(30);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsLoading());
    EXPECT_TRUE(window->CanvasGroup().interactable());
    EXPECT_EQ(Profile().nick.Value(), "Old Nick");
    // The choices stay for another try.
    server.On("POST", "/rest/user/profile", Reply::Ok(R"({"id":17,"profile":{"id":17,"nick":"Old Nick"}})"));
    CloseDialog();
    Click(window->saveButtons.back());
    TickUntil([&] { return !window; }, "the second try saved");
    // The refused update and the accepted one; the second try sends a request of its own.
    EXPECT_EQ(Posts().size(), 2u);
}

// Catches a failed skin state that leaves the input blocked or lets the save buttons send anything.
TEST_F(EditProfile, AFailedSkinStateShowsTheFailureAndSavesNothing) {
    server.On("GET", "/rest/skins", Reply::Status(500, R"({"message":"down","hash":"x"})"));
    // Opened directly instead of through Open(), which waits for the loaded event; here the
    // failure dialog is the sign to wait for.
    window = PlayerProfileEditProfileWindow::Open();
    TickUntil([&] { return !DialogMessage().empty(); }, "the failure shown");
    EXPECT_EQ(DialogMessage(), "down\nx ");
    EXPECT_FALSE(window->IsLoading());
    // The tabs stay invisible, since there is no skin state to show in them. The save button is
    // tapped all the same, to show that it sends nothing.
    EXPECT_FLOAT_EQ(window->tabContainerCanvasGroup->alpha(), 0);
    Click(window->saveButtons.back());
    frames.Tick(5);
    EXPECT_TRUE(Posts().empty());
}

// Catches a gender button that re-emits its own value, recolours the wrong buttons, or sends the
// hidden gender as a value.
TEST_F(EditProfile, GenderButtonsSwitchTheChoice) {
    Open();
    auto& main = *window->mainPage;
    // The choice has three states: true for male, false for female and no value for hidden.
    std::vector<std::optional<bool>> emitted;
    main.OnGenderSwitched().Subscribe([&](std::optional<bool> g) { emitted.push_back(g); });
    auto gradient = [](const Ref<KvButton>& b) { return b->gameObject().GetComponent<platform::UiGradient>(); };
    // The player starts as female, so the male button still has its unselected colour here. It is
    // kept to check that the female button takes that colour once the choice moves away.
    const auto unselectedTop = gradient(main.maleGenderButton)->color1;
    EXPECT_EQ(gradient(main.femaleGenderButton)->color1, main.selectedGenderTopColor);

    Click(main.femaleGenderButton);  // already selected
    EXPECT_TRUE(emitted.empty());
    Click(main.maleGenderButton);
    EXPECT_EQ(emitted, (std::vector<std::optional<bool>>{true}));
    EXPECT_EQ(gradient(main.maleGenderButton)->color1, main.selectedGenderTopColor);
    EXPECT_EQ(gradient(main.maleGenderButton)->color2, main.selectedGenderBotColor);
    EXPECT_EQ(gradient(main.femaleGenderButton)->color1, unselectedTop);
    Click(main.hiddenGenderButton);
    EXPECT_EQ(emitted.back(), std::nullopt);
    // One for male and one for hidden; the tap on the button already selected added none.
    EXPECT_EQ(emitted.size(), 2u);
    EXPECT_EQ(main.Save()->gender, std::nullopt);
}

// Catches a country list out of order, without the hidden country first, with the current country
// unmarked, or a choice that reaches the main page only later.
TEST_F(EditProfile, TheCountryListMarksTheChoiceAndUpdatesTheMainPage) {
    // A two-letter code this time, so the country is recognised and has a row to mark.
    SignIn(R"({"id":17,"nick":"Old Nick","countryCode":"US","gender":true})");
    Open();
    auto& main = *window->mainPage;
    EXPECT_EQ(main.SelectedCountryCode(), "US");
    Click(main.editCountryButton);
    auto countries = Find<EditCountryWindow>();
    ASSERT_TRUE(countries);
    frames.Tick(2);
    const auto choices = main.CountryChoices();
    ASSERT_GT(choices.size(), 3u);
    EXPECT_EQ(choices[0].IsoCode, "");
    EXPECT_EQ(choices[0].DisplayName, I18n::Get("COUNTRY_HIDDEN"));
    // Starts at 2 because entry 0 is the hidden country, which stands first whatever its name. The
    // first comparison is between entries 2 and 1; equal names pass, as only a name sorting before
    // its predecessor fails.
    for (std::size_t i = 2; i < choices.size(); ++i)
        EXPECT_FALSE(CultureTextLess(choices[i].DisplayName, choices[i - 1].DisplayName)) << choices[i].DisplayName;

    auto& list = *countries->listView;
    EXPECT_EQ(list.VisibleRange().first, 0);
    auto hiddenRow = list.RowAt(0)->GetComponent<SelectableCountryRow>();
    EXPECT_EQ(hiddenRow->gameObject().name(), "Country_" + I18n::Get("COUNTRY_HIDDEN"));
    EXPECT_FALSE(hiddenRow->IsSelected());
    // The player's country is marked where it scrolls into view.
    int us = 0;
    while (choices[static_cast<std::size_t>(us)].IsoCode != "US") ++us;
    // An offset of the row's index times the row height brings that row to the top of the view.
    // RowAt is asked only after scrolling, since only the rows in view are made.
    list.SetScrollOffset(static_cast<float>(us) * countries->rowHeight);
    auto usRow = list.RowAt(us)->GetComponent<SelectableCountryRow>();
    EXPECT_TRUE(usRow->IsSelected());
    EXPECT_FLOAT_EQ(usRow->backgroundImage->color().a, 0.5f);

    list.SetScrollOffset(0);
    // Fetched again because rows are reused while scrolling: the reference from before may by now
    // show another country.
    hiddenRow = list.RowAt(0)->GetComponent<SelectableCountryRow>();
    Click(hiddenRow->button);
    EXPECT_TRUE(hiddenRow->IsSelected());
    EXPECT_EQ(main.SelectedCountryCode(), std::nullopt);
    EXPECT_EQ(main.currentCountryNameText->text(), I18n::Get("COUNTRY_HIDDEN"));
    // Back to the former choice, to see that its row is drawn without the mark although it was out
    // of view when the choice changed.
    list.SetScrollOffset(static_cast<float>(us) * countries->rowHeight);
    EXPECT_FALSE(list.RowAt(us)->GetComponent<SelectableCountryRow>()->IsSelected()) << "the mark moved";
    // The position depends on the sorting of the display names, so it is searched for by code
    // instead of being written down.
    auto poland = static_cast<int>(std::find_if(choices.begin(), choices.end(), [](const auto& c) { return c.IsoCode == "PL"; }) -
                                   choices.begin());
    list.SetScrollOffset(static_cast<float>(poland) * countries->rowHeight);
    auto polandRow = list.RowAt(poland)->GetComponent<SelectableCountryRow>();
    EXPECT_EQ(polandRow->gameObject().name(), "Country_Poland");
    Click(polandRow->button);
    EXPECT_EQ(main.SelectedCountryCode(), "PL");
    EXPECT_EQ(main.currentCountryNameText->text(), "Poland");
    EXPECT_TRUE(countries) << "the window stays open";
    // The choice reaches what would be saved, not only the text on the main page.
    EXPECT_EQ(main.Save()->countryCode, "PL");
}

// Catches the worn frame 0 left unmarked, a page that saves without a mark, and a preview that does
// not follow the frame chosen.
TEST_F(EditProfile, TheFramePageMarksTheDefaultAndDrivesThePreview) {
    // Three frames for three cases: 0 is worn, 101 can be chosen, and 104 is locked behind level
    // 50. They fall into two rarities, which the section check at the end relies on.
    Open(R"({"avatars":[],"frames":[)" + Skin(0, "COMMON", true) + "," + Skin(101, "COMMON", true) + "," +
         Skin(104, "LEGENDARY", false, R"("minLevel":50)") + R"(],"backgrounds":[],"playerTitles":[]})");
    auto& page = *window->framePage;
    // A page is built when its tab is first shown. Until then it has nothing to save, and the
    // update carries null for it.
    EXPECT_FALSE(window->backgroundPage->Save()) << "a page never built gives none";
    ShowTab("FrameTab");
    EXPECT_TRUE(window->avatarPreviewContainer->activeSelf());
    ASSERT_TRUE(page.LastSelectedSkin());
    EXPECT_EQ(page.LastSelectedSkin()->BoundSkin()->id, 0);
    EXPECT_TRUE(page.LastSelectedSkin()->checkIcon->activeSelf());
    auto& preview = *page.avatarPreview;
    EXPECT_EQ(preview.framePreview->sprite(), "frame_default");
    Click(page.Entry("101")->button);
    // The preview changes with the tap itself; no frame runs between the two.
    EXPECT_EQ(preview.framePreview->sprite(), "frame_bronze");
    EXPECT_FALSE(page.Entry("0")->IsSelected);
    EXPECT_EQ(page.Save()->skinId, 101);
    // The worn entry's tap and a locked entry's tap explain; a long press on the locked one does nothing.
    Click(page.Entry("101")->button);
    // The second tap on the chosen entry keeps it chosen and opens the requirements instead.
    EXPECT_EQ(window->framePage->LastSelectedSkin(), page.Entry("101"));
    EXPECT_EQ(Find<DialogWindow>()->titleText->text(), I18n::Get("REQUIREMENTS"));
    // Needed for the checks below: with this dialog still open, the one expecting no dialog after
    // the long press would fail.
    CloseDialog();
    auto locked = page.Entry("104");
    EXPECT_TRUE(locked->greyscaleEffectSkinElements[0]->enabled());
    EXPECT_FALSE(locked->longPressListener->enabled());
    // The listener is already disabled, so the handler is called directly to show that it also
    // refuses by itself.
    locked->OnSkinLongPress();
    EXPECT_FALSE(Find<DialogWindow>());
    Click(locked->button);
    EXPECT_EQ(DialogMessage(), FormatPlaceholders(I18n::Get("REQUIRED_LEVEL"), {"50"}));
    EXPECT_EQ(page.Save()->skinId, 101) << "a locked entry is never chosen";
    // Empty sections hide.
    for (const auto& section : page.raritySectionsList)
        EXPECT_EQ(section->gameObject().activeSelf(),
                  section->SectionRarity() == SkinRarity::COMMON || section->SectionRarity() == SkinRarity::LEGENDARY);
}

// Catches a frame page without an entry of the worn frame that still saves one.
TEST_F(EditProfile, WithNoEntryMarkedAPageSavesNone) {
    // Frame 103 is worn, but the list offers only 101, so no entry can take the mark and the
    // preview falls back to the default frame.
    SignIn(R"({"id":17,"nick":"Old Nick","frameId":103})");
    Open(R"({"avatars":[],"frames":[)" + Skin(101, "COMMON", true) + R"(],"backgrounds":[],"playerTitles":[]})");
    ShowTab("FrameTab");
    EXPECT_FALSE(window->framePage->LastSelectedSkin());
    EXPECT_FALSE(window->framePage->Save());
    EXPECT_EQ(window->framePage->avatarPreview->framePreview->sprite(), "frame_default");
}

// Catches the account picture placed after the built-in avatars, entries laid over each other,
// the account picture described as an ordinary skin, a late picture that reopens a hidden section,
// or a preview that downloads the picture again.
TEST_F(EditProfile, TheAccountPictureComesFirstAndLate) {
    const auto url = server.Url("/me.png");
    // The download is answered with 404, and the entry is still expected to appear, only later
    // than the built-in ones.
    server.On("GET", "/me.png", Reply::Status(404));
    SignIn(R"({"id":17,"nick":"Old Nick","defaultProfilePictureId":3,"avatar":")" + url + R"("})");
    // The server lists 3, then 1, then the account picture, so a page that kept this order would
    // put the account picture last. That entry has neither an id nor a rarity and is known by its
    // provider alone.
    Open(R"({"avatars":[)" + Avatar(Skin(3, "RARE", true)) + "," + Avatar(Skin(1, "RARE", true)) + "," +
         Avatar(R"({"name":"me","requirements":{},"available":true})", url, "GOOGLE_PLAY_GAMES") +
         R"(],"frames":[],"backgrounds":[],"playerTitles":[]})");
    auto& page = *window->avatarPage;
    ShowTab("AvatarTab");
    EXPECT_EQ(page.EntryCount(), 2u) << "the account picture waits for its download";
    ASSERT_TRUE(page.LastSelectedSkin());
    EXPECT_EQ(page.LastSelectedSkin()->BoundAvatar()->userSkin.id, 3);
    // No avatar in the answer is marked COMMON, so this section starts hidden. It is checked again
    // once the late entry has arrived.
    auto common = page.raritySectionsList[0];
    EXPECT_FALSE(common->gameObject().activeSelf());
    TickUntil([&] { return page.EntryCount() == 3; }, "the account picture's entry");
    auto account = page.Entry("GOOGLE_PLAY_GAMES");
    ASSERT_TRUE(account);
    // Being child 0 of its parent makes it the first entry of its section, although it was added
    // after the others.
    EXPECT_EQ(account->gameObject().parent()->GetChild(0), account->gameObject().ref());
    // Side by side in their order, so that each takes its own touches.
    const auto& rare = page.Entry("1")->gameObject().parent()->children();
    ASSERT_EQ(rare.size(), 2u);
    // The right edge of the first entry may touch the left edge of the second but not pass it.
    EXPECT_LE(rare[0]->GetComponent<platform::RectTransform>()->WorldRect().xMax(),
              rare[1]->GetComponent<platform::RectTransform>()->WorldRect().xMin())
        << "an entry lies over the one before";
    EXPECT_FALSE(common->gameObject().activeSelf()) << "a hidden section stays hidden";
    EXPECT_EQ(account->GetRequirementsDescription(),
              FormatPlaceholders(I18n::Get("SKIN_REQUIREMENTS_PROVIDER"), {"GOOGLE_PLAY_GAMES"}));
    EXPECT_EQ(page.LastSelectedSkin(), page.Entry("3")) << "the late picture takes no mark";

    // Counted after the picture's own download, so every request from here on would come from the
    // preview.
    const auto downloads = server.RequestCount();
    account->OnSkinClick();  // its section is hidden: no tap reaches it
    EXPECT_EQ(page.avatarPreview->avatarPreview->sprite(), account->avatarImage->sprite());
    // An account picture is saved as id -1 with its provider, a built-in avatar as its id without
    // one. Switching back and forth below shows that neither part is left over from the previous
    // choice.
    EXPECT_EQ(page.Save()->id, -1);
    EXPECT_EQ(page.Save()->authProviderAvatar, AuthProviderType::GOOGLE_PLAY_GAMES);
    Click(page.Entry("1")->button);
    EXPECT_EQ(page.avatarPreview->avatarPreview->sprite(), "avatar_1");
    EXPECT_EQ(page.Save()->id, 1);
    EXPECT_EQ(page.Save()->authProviderAvatar, std::nullopt);
    account->OnSkinClick();
    // A repeated download would need some frames to reach the server and be counted.
    frames.Tick(3);
    EXPECT_EQ(page.avatarPreview->avatarPreview->sprite(), account->avatarImage->sprite());
    EXPECT_EQ(server.RequestCount(), downloads) << "the preview reloads from the cache";
}

// Catches titles that keep the old gender's text when the main page switches it, and the darkening of
// a locked title lost to its drawing.
TEST_F(EditProfile, SwitchingTheGenderRedrawsEveryTitle) {
    Open(R"({"avatars":[],"frames":[],"backgrounds":[],"playerTitles":[)" + Skin(201, "COMMON", true) + "," +
         Skin(202, "RARE", false, R"("minLevel":15)") + "]}");
    ShowTab("TitleTab");
    // Titles do not use the avatar preview, so its container is hidden on this tab, while the
    // frame tab shows it.
    EXPECT_FALSE(window->avatarPreviewContainer->activeSelf());
    auto& page = *window->titlePage;
    auto lucky = page.Entry("201"), roller = page.Entry("202");
    ASSERT_TRUE(lucky && roller);
    EXPECT_TRUE(lucky->IsSelected) << "the worn title";
    // The player signed in with gender false, hence the female text.
    EXPECT_EQ(lucky->playerTitleView->titleSkinText->text(), I18n::Get("TITLE_LUCKY_FEMALE"));
    EXPECT_TRUE(roller->padlockImage->activeSelf());
    EXPECT_FALSE(lucky->padlockImage->activeSelf());
    ShowTab("MainTab");
    Click(window->mainPage->maleGenderButton);
    // The title tab is not the one showing, and no frame has run since the tap: the entries are
    // redrawn directly by the switch, hidden or not.
    EXPECT_EQ(lucky->playerTitleView->titleSkinText->text(), I18n::Get("TITLE_LUCKY_MALE"));
    EXPECT_EQ(roller->playerTitleView->titleSkinText->text(), I18n::Get("TITLE_HIGH_ROLLER_MALE"));
    // Compared after the redraw, because that is the moment when the darkening of the locked title
    // could be lost. The open title serves as the reference, so no fixed colour is needed.
    EXPECT_LT(roller->playerTitleView->titleSkinText->color().r, lucky->playerTitleView->titleSkinText->color().r);
}

// Catches a country window that makes a row per country, or rows that keep another country's mark
// once reused.
TEST_F(EditProfile, AListOfManyCountriesMakesOnlyTheVisibleRows) {
    Open();
    Click(window->mainPage->editCountryButton);
    auto countries = Find<EditCountryWindow>();
    ASSERT_TRUE(countries);
    std::vector<CountriesManager::Country> many;
    // Counting from 1000 gives every name four digits, "Land 1000" to "Land 1249", so their order
    // as text is also their order as numbers.
    for (int i = 0; i < 250; ++i) many.push_back({"C" + std::to_string(i), "Land " + std::to_string(1000 + i), ""});
    // Replaces the list the window opened with and marks the first entry, whose row is among the
    // first to be reused.
    countries->Initialize(many, std::string("C0"));
    frames.Tick(2);
    auto& list = *countries->listView;
    // The range is half open: its second value is one past the last visible row.
    const auto visible = static_cast<std::size_t>(list.VisibleRange().second - list.VisibleRange().first);
    EXPECT_LT(visible, 10u);
    EXPECT_TRUE(list.RowAt(0)->GetComponent<SelectableCountryRow>()->IsSelected());
    // Small steps with a frame after each make the rows change hands many times, as a slow drag
    // would; a single jump would hardly test the reuse.
    for (float offset = 0; offset < 24'000; offset += 35) {
        list.SetScrollOffset(offset);
        frames.Tick();
    }
    // One spare row is allowed, for a position where the first and the last row are both cut off
    // by the edges. Hundreds of steps later the total must still be no higher.
    EXPECT_LE(list.RowsCreated(), visible + 1);
    const auto [first, last] = list.VisibleRange();
    for (int i = first; i < last; ++i) {
        auto row = list.RowAt(i)->GetComponent<SelectableCountryRow>();
        // The name shows that a reused row was bound to its new country, and the next check that
        // it shed the mark of "C0".
        EXPECT_EQ(row->gameObject().name(), "Country_Land " + std::to_string(1000 + i));
        EXPECT_FALSE(row->IsSelected()) << i;
    }
}
