/*
 * Runs the form that founds a club: a name field, a grid of pictures to choose from and a button
 * that sends the request. Typing checks the name at once; the button runs the whole check in
 * Valid, which goes through name, picture, coins and level, and only then calls CreateClub. The
 * chosen tile is shared state: a tile's tap handler sets it, Valid requires it and CreateClub
 * reads its picture id. A successful answer updates the local user's profile and role, a failed
 * one shows the server's message. The templates at the end build the page and its tiles.
 */
#include "clubs/pages/CreateClubPage.h"

#include <algorithm>

#include "clubs/ClubWidgets.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/Regex.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;

using clubui::SetActive;
using clubui::SetText;

namespace {

// An empty text counts as blank, since all_of is true for an empty range. The lambda takes an
// unsigned char because isspace is undefined for negative values, which bytes of non-ASCII letters
// can be as plain char.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Characters, not bytes: a letter of two bytes counts once.
std::size_t CodePoints(const std::string& text) {
    // In UTF-8 every byte after the first of a letter has the form 10xxxxxx, and those are left
    // out. "été" is five bytes long but counts as 3, so it is still too short for a club name.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string LevelLine() {
    return I18n::Get("CREATE_CLUB_LEVEL") + " " + std::to_string(CreateClubController::ClubCreationLevelRequired) + ".";
}

float Now() { return static_cast<float>(platform::Engine::Current().time().unscaledTime); }

}  // namespace

// Tile.

void SelectableClubAvatar::Init(const ClubAvatar& clubAvatar, std::optional<ClubLeagueKey> leagueKey) {
    _avatarId = clubAvatar.id;
    if (avatarView) avatarView->Initialize(clubAvatar.id, leagueKey);
}

platform::Observable<platform::Unit> SelectableClubAvatar::OnClickAsObservable() const {
    // Without a picture view the stream never emits, so callers can subscribe without testing for
    // one.
    return avatarView ? avatarView->OnAvatarClick() : platform::Observable<platform::Unit>::Never();
}

void SelectableClubAvatar::Check() {
    if (checkMark) checkMark->SetActive(true);
}

void SelectableClubAvatar::Uncheck() {
    if (checkMark) checkMark->SetActive(false);
}

// Only hides the tile and notes the start; Update does the rest. A set _spawnDelay means that an
// animation is waiting or running.
void SelectableClubAvatar::ShowSpawnAnimation(float delay) {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    _spawnDelay = delay;
    _spawnTime = Now();
}

void SelectableClubAvatar::Update() {
    if (!_spawnDelay) return;
    auto rect = GetComponent<platform::RectTransform>();
    // Negative while the delay lasts, and the tile stays hidden until then. With a delay of 0.2
    // started at 10.0, nothing shows before 10.2. At 10.35 elapsed is 0.15, so t is 0.5, eased
    // 0.75 and the scale 0.775; at 10.5 the scale is 1.
    const float elapsed = Now() - _spawnTime - *_spawnDelay;
    if (elapsed < 0) return;
    if (canvasGroup) canvasGroup->SetAlpha(1);
    // The tweening library's default ease: out quadratic.
    const float t = std::min(1.0f, elapsed / 0.3f);
    const float eased = 1 - (1 - t) * (1 - t);
    const float scale = 0.1f + 0.9f * eased;
    if (rect) rect->SetLocalScale({scale, scale, 1});
    // Ends the animation; from then on Update returns at its first line.
    if (t >= 1) _spawnDelay.reset();
}

// Page.

void CreateClubController::Start() {
    _createClubService.emplace(RestClient::Clubs());
    auto self = RefAs<CreateClubController>();
    if (clubNameInput)
        _subscriptions.Add(clubNameInput->onValueChanged().Subscribe([self](const std::string& text) {
            if (self) self->OnClubNameChanged(text);
        }));
    if (createButton)
        _subscriptions.Add(createButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            // The button stays tappable with a wrong form, and Valid tells the player what is
            // missing.
            if (self && self->Valid()) self->CreateClub();
        }));
    auto avatars = DefaultAvatarsManager::GetAllDefaultClubAvatars();
    // Highest id first. The order matters beyond the sort, as tiles take their grid places in the
    // order in which they are made.
    std::stable_sort(avatars.begin(), avatars.end(), [](const ClubAvatar& a, const ClubAvatar& b) { return a.id > b.id; });
    if (avatarsGrid && avatarTemplate)
        for (const auto& avatar : avatars) {
            auto tile = avatarTemplate.Instantiate(avatarsGrid);
            if (!tile) continue;
            // A club that does not exist yet has no league, so the picture is shown without a
            // tier.
            tile->Init(avatar, std::nullopt);
            tile->gameObject().SetName("ClubPicture" + std::to_string(avatar.id));
            _subscriptions.Add(tile->OnClickAsObservable().Subscribe([self, tile](platform::Unit) {
                if (!self || !tile) return;
                if (self->avatarErrorText) self->avatarErrorText->SetActive(false);
                // The old tile is unchecked before the new one is checked. When the same tile is
                // tapped twice, this order leaves it checked; the other way round would clear its
                // mark.
                if (self->_lastSelectedAvatar) self->_lastSelectedAvatar->Uncheck();
                tile->Check();
                self->_lastSelectedAvatar = tile;
            }));
        }
    ReloadTranslations();
}

// Builds the two lines that join a translated text with a number, so they have to be set from code
// and again after a change of language.
void CreateClubController::ReloadTranslations() {
    SetText(costText, I18n::Get("CREATE_CLUB_COST") + " " +
                          platform::FormatNumber(static_cast<double>(ClubCreationCost), "#,##0.##") + "!");
    SetText(levelText, LevelLine());
}

// The first failing test decides the message: blank, then fewer than four characters, then the
// pattern. The last line returns an error key even for a correct name, so callers must go by valid
// and not by the key.
ClubNameCheck CheckClubName(const std::string& name) {
    if (name.empty() || Blank(name)) return {false, "ENTER_CLUB_NAME_2"};
    if (CodePoints(name) < 4) return {false, "T0O_SHORT_CLUB_NAME"};
    return {platform::RegexIsMatch(name, CreateClubController::ClubNamePattern, true), "INVALID_CLUB_NAME"};
}

// Writes the error text but leaves its visibility to the callers: typing shows or hides it, while
// Valid only ever shows it.
bool CreateClubController::IsClubNameCorrect(const std::string& name) {
    const auto check = CheckClubName(name);
    SetText(nameErrorText, I18n::Get(check.errorKey));
    return check.valid;
}

void CreateClubController::OnClubNameChanged(const std::string& text) {
    const bool correct = IsClubNameCorrect(text);
    if (nameErrorText) nameErrorText->gameObject().SetActive(!correct);
}

bool CreateClubController::Valid() {
    // A missing field gives an empty name, which fails the check below. CreateClub relies on that
    // when it uses the field without a test.
    const std::string name = clubNameInput ? clubNameInput->text() : std::string();
    if (!IsClubNameCorrect(name)) {
        if (nameErrorText) nameErrorText->gameObject().SetActive(true);
        return false;
    }
    if (!_lastSelectedAvatar) {
        if (avatarErrorText) avatarErrorText->SetActive(true);
        return false;
    }
    const auto& user = GameData::User();
    // Without a user or profile both values count as 0. Exactly the required coins or level is
    // enough, as the tests below are strict.
    const std::int64_t coins = user && user->profile ? user->profile->coins.Value() : 0;
    const std::int32_t level = user && user->profile ? user->profile->level.Value() : 0;
    if (coins < ClubCreationCost) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NOT_ENOUGH_COINS"));
        return false;
    }
    if (level < ClubCreationLevelRequired) {
        DialogBuilder::ShowSimpleInformationDialog(LevelLine());
        return false;
    }
    return true;
}

// Call only after Valid has returned true: the name field and the chosen tile are dereferenced
// untested. The loading screen covers the form while the request runs, and both outcomes take it
// down.
void CreateClubController::CreateClub() {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    _subscriptions.Add(_createClubService->CreateCub(clubNameInput->text(), _lastSelectedAvatar->AvatarId())
                           .Subscribe(
                               [](const UserProfile& profile) {
                                   if (auto& user = GameData::User()) {
                                       user->UpdateUserProfile(profile, true);
                                       // The role is set locally, so the player counts as leader
                                       // at once without another request.
                                       user->ClubMemberRole = ClubMemberRoleResponse{ClubMemberRole::LEADER, true, true, true, true};
                                   }
                                   // Outside the test for a user, so the screen is taken down even
                                   // if there is none any more.
                                   LoadingScreenManager::HideLoadingScreen();
                               },
                               [](std::exception_ptr error) {
                                   LoadingScreenManager::HideLoadingScreen();
                                   DialogBuilder::ShowSimpleInformationDialog(
                                       ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
                               }));
}

// Templates.

Template<SelectableClubAvatar> SelectableClubAvatarTemplate() {
    // Counts the tiles made from this template. It is shared because the count has to outlive
    // single calls of the builder, which captures it by value.
    auto made = std::make_shared<int>(0);
    return Template<SelectableClubAvatar>::Of<SelectableClubAvatar>([made](const Ref<GameObject>& parent) {
        // Nothing lays out the grid: six tiles a line, each after the one made before.
        const int k = (*made)++;
        // Column is k % 6 and row is k / 6, with steps of 150 and 140. The first tile stands at
        // (-375, 110); the eighth, k = 7, is in column 1 of row 1 at (-225, -30).
        auto view = ClubAvatarView::Build("ClubPicture", parent, {120, 120},
                                          {-375.0f + 150.0f * static_cast<float>(k % 6), 110.0f - 140.0f * static_cast<float>(k / 6)});
        auto& o = view->gameObject();
        auto tile = o.AddComponent<SelectableClubAvatar>();
        tile->canvasGroup = o.AddComponent<platform::CanvasGroup>();
        tile->avatarView = view;
        auto check = GameObject::Create("CheckMark", o.ref());
        ui::Centred(check, {40, 40}, {45, -45});
        check->AddComponent<Image>()->SetSprite("check_mark");
        // Lets a tap on the mark reach the picture beneath it.
        check->GetComponent<Image>()->SetRaycastTarget(false);
        check->SetActive(false);
        tile->checkMark = check;
        return tile;
    });
}

Template<ClubsPage> CreateClubPageTemplate() {
    return Template<ClubsPage>::Of<CreateClubController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("CreateClubPage", parent);
        ui::Stretch(o);
        o->SetActive(false);
        auto page = o->AddComponent<CreateClubController>();
        ui::Label("NameLabel", o, {400, 60}, {-500, 320}, ui::Key("CLUB_NAME"));
        auto input = GameObject::Create("ClubNameInput", o);
        ui::Centred(input, {600, 70}, {0, 320});
        input->AddComponent<Image>();
        page->clubNameInput = input->AddComponent<platform::InputField>();
        // Made without a text key, because IsClubNameCorrect fills it with the message that fits.
        // It stays hidden until a name is typed or the button is tapped.
        page->nameErrorText = ui::Label("NameError", o, {800, 50}, {0, 260});
        page->nameErrorText->gameObject().SetActive(false);
        ui::Label("PictureLabel", o, {400, 60}, {-500, 200}, ui::Key("CLUB_PICTURE"));
        auto grid = GameObject::Create("ClubPictures", o);
        ui::Centred(grid, {900, 300}, {0, 50});
        page->avatarsGrid = grid;
        // A new template for each page built, so the tile counter starts at 0 and the grid fills
        // from its first place.
        page->avatarTemplate = SelectableClubAvatarTemplate();
        // This error has one fixed text, so the page only switches the object on and off.
        auto avatarError = GameObject::Create("PictureError", o);
        ui::Centred(avatarError, {800, 50}, {0, -130});
        ui::Label("Text", avatarError, {800, 50}, {}, ui::Key("SELECT_CLUB_PICTURE"));
        avatarError->SetActive(false);
        page->avatarErrorText = avatarError;
        // The cost and level labels get no key either; ReloadTranslations writes them at the end
        // of Start.
        page->costText = ui::Label("CostText", o, {900, 50}, {0, -190});
        page->levelText = ui::Label("LevelText", o, {900, 50}, {0, -240});
        page->createButton = ui::MakeButton("CreateClubButton", o, {400, 90}, {0, -320}, ui::Key("CREATE_CLUB"));
        o->SetActive(true);
        return page;
    });
}

}  // namespace game
