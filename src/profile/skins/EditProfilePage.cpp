/*
 * Builds the edit-profile pages for frames, backgrounds, titles and avatars, and keeps track of
 * the marked entry. The first three share the build steps of the header's EditProfileSkinPage and
 * supply only their repository, entry setup and follow-up work. The avatar page has its own build,
 * because its entries are made in a callback once their picture is loaded, possibly after the page
 * is finished. _lastSelectedSkin is the shared state: building sets it to the worn skin, a choice
 * moves it, and Save and the preview read it.
 */
#include "profile/skins/EditProfilePage.h"

#include <algorithm>

#include "foundation/GameData.h"
#include "foundation/json/JsonEnum.h"
#include "startup/profile/SkinsManager.h"

namespace game {

namespace {

SkinsManager* Skins() { return SkinsManager::instanceExists() ? SkinsManager::instance() : nullptr; }

}  // namespace

// The pointer leads into the user's record rather than to a copy, so the callers here fetch it
// anew each time and don't store it.
const UserProfile* CurrentEditedProfile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}

// The id wins over the provider: id 12 gives "12" whatever the provider is. With neither, the key
// is empty, and entries with the same key share one slot in _skinsList, where the last one stays.
std::string SkinEntryKey(std::optional<std::int32_t> id, std::optional<AuthProviderType> provider) {
    if (id) return std::to_string(*id);
    if (provider)
        if (const auto name = EnumToName(*provider)) return std::string(*name);
    return {};
}

// ---- Frame ----

std::shared_ptr<const SkinAssetsRepository<FrameSkinAssetData>> EditProfileFramePage::KindRepository() const {
    if (_framesRepository) return _framesRepository;
    return Skins() ? Skins()->framesRepo : nullptr;
}

void EditProfileFramePage::SetUpEntry(SelectablePlayerFrame& entry, const SkinsUserSkinResponse& skin,
                                      const FrameSkinAssetData& asset) {
    entry.Init(skin, asset.Frame(), asset.DescriptionI18NKey());
}

void EditProfileFramePage::AfterBuild() {
    if (!avatarPreview) return;
    // Runs after the entries are spawned, so the worn frame is already marked. The id shown is the
    // marked entry's, else the default asset's, else 0 when there is no repository.
    std::int32_t frameId = skinsRepository ? skinsRepository->DefaultAsset().Id() : 0;
    if (_lastSelectedSkin && _lastSelectedSkin->BoundSkin() && _lastSelectedSkin->BoundSkin()->id)
        frameId = *_lastSelectedSkin->BoundSkin()->id;
    const auto* profile = CurrentEditedProfile();
    avatarPreview->InitPreview(frameId, profile ? std::optional(profile->defaultProfilePictureId.Value()) : std::nullopt,
                               profile ? profile->avatar : std::string());
}

void EditProfileFramePage::OnSelectionChanged(const SkinsUserSkinResponse& skin) {
    if (avatarPreview && skin.id) avatarPreview->UpdateFramePreview(*skin.id);
}

// ---- Background ----

std::shared_ptr<const SkinAssetsRepository<BackgroundSkinAssetData>> EditProfileBackgroundPage::KindRepository() const {
    if (_backgroundsRepository) return _backgroundsRepository;
    return Skins() ? Skins()->backgroundsRepo : nullptr;
}

void EditProfileBackgroundPage::SetUpEntry(SelectablePlayerBackground& entry, const SkinsUserSkinResponse& skin,
                                           const BackgroundSkinAssetData& asset) {
    entry.Init(skin, asset.Thumbnail(), asset.DescriptionI18NKey());
}

// ---- Title ----

std::shared_ptr<const SkinAssetsRepository<TitleSkinAssetData>> EditProfileTitlePage::KindRepository() const {
    if (_titlesRepository) return _titlesRepository;
    return Skins() ? Skins()->titlesRepo : nullptr;
}

void EditProfileTitlePage::SetUpEntry(SelectablePlayerTitle& entry, const SkinsUserSkinResponse& skin,
                                      const TitleSkinAssetData& asset) {
    std::shared_ptr<const TitleSkinAssetsRepository> drawn = titleSkinAssetsRepository;
    // The static cast checks nothing: it relies on skinsRepository being the title repository that
    // KindRepository handed out. Only the drawn title comes from here; the description key below
    // is still taken from the page's own asset.
    if (!drawn) drawn = std::static_pointer_cast<const TitleSkinAssetsRepository>(skinsRepository);
    const auto& title = drawn ? drawn->GetSkinAssetById(skin.id) : asset;
    std::optional<bool> gender = _gender;
    // The flag is needed because an empty _gender is also a valid choice. Until the first switch
    // the profile's gender is drawn, afterwards the last one given, even if that is none.
    if (!_genderSwitched)
        if (const auto* profile = CurrentEditedProfile()) gender = profile->gender;
    entry.Init(skin, title, gender, asset.DescriptionI18NKey());
}

void EditProfileTitlePage::OnGenderSwitched(std::optional<bool> gender) {
    _genderSwitched = true;
    _gender = gender;
    for (const auto& [key, entry] : _skinsList)
        if (entry) entry->UpdateTitle(gender);
}

// ---- Avatar ----

std::shared_ptr<const AvatarAssetsRepository> EditProfileAvatarPage::Avatars() const {
    if (_avatarsRepository) return _avatarsRepository;
    return Skins() ? Skins()->avatarsRepo : nullptr;
}

void EditProfileAvatarPage::InitializePage(const std::vector<SkinsUserAvatarSkinResponse>& avatars) {
    if (_pageInitialized) return;
    _pageInitialized = true;
    // Must be set before SpawnSkins, which reads it for the sort order, and MakeEntry, which reads
    // it for the description.
    skinsRepository = Avatars();
    SpawnSkins(avatars);
    if (!avatarPreview) return;
    const auto* profile = CurrentEditedProfile();
    const std::int32_t frameId = profile ? profile->frameId.Value() : 0;
    // A mark exists here only if the worn avatar's picture arrived during SpawnSkins. Otherwise
    // the preview starts with the default avatar, or id 0 without a repository.
    if (_lastSelectedSkin && _lastSelectedSkin->BoundAvatar()) {
        const auto& avatar = *_lastSelectedSkin->BoundAvatar();
        avatarPreview->InitPreview(frameId, avatar.userSkin.id, avatar.avatarUrl);
    } else {
        avatarPreview->InitPreview(frameId, skinsRepository ? skinsRepository->DefaultAsset().Id() : 0, "");
    }
}

void EditProfileAvatarPage::SpawnSkins(const std::vector<SkinsUserAvatarSkinResponse>& avatars) {
    std::vector<SkinsUserAvatarSkinResponse> others;
    std::optional<SkinsUserAvatarSkinResponse> accountPicture;
    for (const auto& avatar : avatars)
        if (!accountPicture && !avatar.avatarUrl.empty())
            accountPicture = avatar;
        else
            others.push_back(avatar);
    auto repository = skinsRepository;
    SkinListOrder order;
    if (repository)
        order.assetOrder = [repository](std::optional<std::int32_t> id) { return repository->GetSkinAssetById(id).Order(); };
    SortSkins(others, order);
    // Inserted after the sort so that the order cannot move it from the front.
    if (accountPicture) others.insert(others.begin(), *accountPicture);
    for (const auto& avatar : others) SpawnSingleSkin(avatar, avatar.userSkin.id.value_or(-1));
    for (const auto& section : raritySectionsList)
        if (section) section->DisableIfEmpty();
    SelectItemInUse();
    // Set last on purpose: entries made during the loop above only record the mark, and
    // SelectItemInUse then selects the marked one once. Entries made later see the flag and select
    // themselves.
    _built = true;
}

void EditProfileAvatarPage::SpawnSingleSkin(const SkinsUserAvatarSkinResponse& avatar, std::int32_t key) {
    auto repository = Avatars();
    if (!repository) return;
    auto self = RefAs<EditProfileAvatarPage>();
    // Each load has its own subscription tied to the page, so unlike in the preview, one load does
    // not replace another.
    repository->LoadAvatar(key, avatar.avatarUrl)
        .Subscribe([self, avatar, key](const platform::Sprite& picture) {
            if (self) self->MakeEntry(avatar, key, picture);
        })
        .AddTo(*this);
}

void EditProfileAvatarPage::MakeEntry(const SkinsUserAvatarSkinResponse& avatar, std::int32_t key,
                                      const platform::Sprite& picture) {
    const auto* asset = skinsRepository ? &skinsRepository->GetSkinAssetById(key) : nullptr;
    // An avatar without a rarity is placed under COMMON, whereas the pages built on
    // EditProfileSkinPage make no entry for such a skin.
    const auto rarity = avatar.userSkin.rarity.value_or(SkinRarity::COMMON);
    platform::Ref<SkinRaritySection> section;
    for (const auto& candidate : raritySectionsList)
        if (candidate && candidate->SectionRarity() == rarity) {
            section = candidate;
            break;
        }
    if (!section || !selectableView) return;
    auto entry = section->InstantiateSkin(selectableView);
    if (!entry) return;
    // Pictures can arrive in any order, so an avatar loaded under -1 is moved to the front of its
    // section whenever it comes, and the section is then laid out again.
    if (key == -1) {
        entry->gameObject().SetAsFirstSibling();
        section->ArrangeSkins();
    }
    entry->Init(avatar, picture, asset ? asset->DescriptionI18NKey() : std::string());
    auto self = RefAs<EditProfileAvatarPage>();
    entry->OnAvatarSelected()
        .Subscribe([self](const SkinsUserAvatarSkinResponse& chosen) {
            if (self) self->OnSkinSelected(chosen);
        })
        .AddTo(*this);
    bool worn = false;
    if (const auto* profile = CurrentEditedProfile()) {
        const auto wornId = profile->defaultProfilePictureId.Value();
        // With worn id 7, the avatar with id 7 matches. With worn id -1, only an avatar without an
        // id whose URL equals the profile's matches, since the id alone cannot tell account
        // pictures apart.
        worn = (avatar.userSkin.id && *avatar.userSkin.id == wornId) ||
               (wornId == -1 && !avatar.userSkin.id && avatar.avatarUrl == profile->avatar);
    }
    if (worn) {
        // A picture that arrives once the page is built marks its entry only while nothing else is
        // marked, so a late download never takes over the player's choice.
        if (!_built) {
            _lastSelectedSkin = entry;
        } else if (!_lastSelectedSkin) {
            _lastSelectedSkin = entry;
            entry->Select();
        }
    }
    _skinsList[SkinEntryKey(avatar.userSkin.id, avatar.authProvider)] = entry;
}

std::optional<SkinsSetUserAvatarRequest> EditProfileAvatarPage::Save() {
    if (!_lastSelectedSkin || !_lastSelectedSkin->BoundAvatar()) return std::nullopt;
    const auto& avatar = *_lastSelectedSkin->BoundAvatar();
    // An avatar without an id is sent as -1, and the provider then tells which account picture is
    // meant.
    return SkinsSetUserAvatarRequest(avatar.userSkin.id.value_or(-1), avatar.authProvider);
}

void EditProfileAvatarPage::OnSkinSelected(const SkinsUserAvatarSkinResponse& avatar) {
    // The key has to be formed exactly as in MakeEntry; a key that is not in _skinsList would
    // leave the page without a mark, and Save would return nothing.
    MoveMark(SkinEntryKey(avatar.userSkin.id, avatar.authProvider));
    if (avatarPreview) avatarPreview->UpdateAvatarPreview(avatar.userSkin.id.value_or(-1), avatar.avatarUrl);
}

}  // namespace game
