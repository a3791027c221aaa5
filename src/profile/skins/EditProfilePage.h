// The edit-profile skin pages: one generic page over the asset kind, the entry kind, the skin record
// and the request part it saves, and the four pages of the avatar, frame, background and title. A
// page builds itself the first time it gets its list (later lists are ignored): the skins in the skin
// list order, each entry in the section of its rarity (no section: no entry), empty sections hidden,
// the worn skin marked. Choosing an entry moves the mark; Save gives the page's part of the profile
// update, or none when no entry is marked. Scene components; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/User.h"
#include "foundation/skins/SkinAssetsRepository.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/RectTransform.h"
#include "profile/skins/EditProfileAvatarPreview.h"
#include "profile/skins/EditProfileSelectable.h"
#include "profile/skins/SkinRaritySection.h"
#include "server/skins/SkinModel.h"
#include "startup/profile/AvatarAssetsRepository.h"
#include "ui/widgets/tabs/TabMenu.h"

namespace game {

// The signed-in player's profile, or none.
const UserProfile* CurrentEditedProfile();

// The key of an entry in a page: the skin id, or the sign-in provider of an account picture.
std::string SkinEntryKey(std::optional<std::int32_t> id, std::optional<AuthProviderType> provider = std::nullopt);

template <class TAsset, class TSelectable, class TResponse, class TRequest>
class EditProfilePage : public TabMenuItemPage {
public:
    std::shared_ptr<const SkinAssetsRepository<TAsset>> skinsRepository;
    platform::Template<TSelectable> selectableView;
    platform::Ref<platform::RectTransform> skinsContainer;

    virtual void InitializePage(const std::vector<TResponse>& skins) { SpawnSkins(skins); }
    virtual void SpawnSkins(const std::vector<TResponse>&) { SelectItemInUse(); }
    virtual void SelectItemInUse() {
        if (_lastSelectedSkin) _lastSelectedSkin->Select();
    }
    virtual void SpawnSingleSkin(const TResponse&, std::int32_t) {}
    virtual void SpawnSingleSkin(const TResponse&) {}
    virtual std::optional<TRequest> Save() = 0;
    virtual void OnSkinSelected(const TResponse& skin) = 0;

    bool PageInitialized() const { return _pageInitialized; }
    const platform::Ref<TSelectable>& LastSelectedSkin() const { return _lastSelectedSkin; }
    // The entry under a key (SkinEntryKey), or none.
    platform::Ref<TSelectable> Entry(const std::string& key) const {
        const auto it = _skinsList.find(key);
        return it == _skinsList.end() ? platform::Ref<TSelectable>() : it->second;
    }
    std::size_t EntryCount() const { return _skinsList.size(); }

protected:
    // Unselects the marked entry and marks the one under the key.
    void MoveMark(const std::string& key) {
        if (_lastSelectedSkin) _lastSelectedSkin->Unselect();
        _lastSelectedSkin = Entry(key);
    }

    platform::Ref<TSelectable> _lastSelectedSkin;
    std::map<std::string, platform::Ref<TSelectable>> _skinsList;
    bool _pageInitialized = false;
};

// The frame, background and title pages: records of one skin, saved as a skin id.
template <class TAsset, class TSelectable>
class EditProfileSkinPage
    : public EditProfilePage<TAsset, TSelectable, SkinsUserSkinResponse, SkinsSetUserSkinRequest> {
    using Base = EditProfilePage<TAsset, TSelectable, SkinsUserSkinResponse, SkinsSetUserSkinRequest>;

public:
    std::vector<platform::Ref<SkinRaritySection>> raritySectionsList;

    void InitializePage(const std::vector<SkinsUserSkinResponse>& skins) override {
        if (this->_pageInitialized) return;
        this->_pageInitialized = true;
        this->skinsRepository = KindRepository();
        auto sorted = skins;
        auto repository = this->skinsRepository;
        SkinListOrder order;
        order.byRarity = SortsByRarity();
        if (repository)
            order.assetOrder = [repository](std::optional<std::int32_t> id) {
                return repository->GetSkinAssetById(id).Order();
            };
        SortSkins(sorted, order);
        SpawnSkins(sorted);
        AfterBuild();
    }

    void SpawnSkins(const std::vector<SkinsUserSkinResponse>& skins) override {
        for (const auto& skin : skins) SpawnSingleSkin(skin);
        for (const auto& section : raritySectionsList)
            if (section) section->DisableIfEmpty();
        this->SelectItemInUse();
    }

    void SpawnSingleSkin(const SkinsUserSkinResponse& skin) override {
        if (!this->skinsRepository) return;
        const TAsset& asset = this->skinsRepository->GetSkinAssetById(skin.id);
        platform::Ref<SkinRaritySection> section;
        for (const auto& candidate : raritySectionsList)
            if (candidate && skin.rarity && candidate->SectionRarity() == *skin.rarity) {
                section = candidate;
                break;
            }
        if (!section || !this->selectableView) return;
        auto entry = section->InstantiateSkin(this->selectableView);
        if (!entry) return;
        // "Frame_12": the template's name and the key, so each entry can be found by name.
        entry->gameObject().SetName(entry->gameObject().name() + "_" + SkinEntryKey(skin.id));
        SetUpEntry(*entry, skin, asset);
        auto self = this->template RefAs<EditProfileSkinPage>();
        entry->OnSkinSelected()
            .Subscribe([self](const SkinsUserSkinResponse& chosen) {
                if (self) self->OnSkinSelected(chosen);
            })
            .AddTo(*this);
        if (const auto* profile = CurrentEditedProfile(); profile && skin.id) {
            const auto worn = WornId(*profile);
            if (*skin.id == worn || (worn == 0 && *skin.id == this->skinsRepository->DefaultAsset().Id()))
                this->_lastSelectedSkin = entry;
        }
        this->_skinsList[SkinEntryKey(skin.id)] = entry;
    }

    std::optional<SkinsSetUserSkinRequest> Save() override {
        const auto& selected = this->_lastSelectedSkin;
        if (!selected || !selected->BoundSkin() || !selected->BoundSkin()->id) return std::nullopt;
        return SkinsSetUserSkinRequest(*selected->BoundSkin()->id);
    }

    void OnSkinSelected(const SkinsUserSkinResponse& skin) override {
        this->MoveMark(SkinEntryKey(skin.id));
        OnSelectionChanged(skin);
    }

protected:
    virtual std::shared_ptr<const SkinAssetsRepository<TAsset>> KindRepository() const = 0;
    virtual bool SortsByRarity() const = 0;
    virtual std::int32_t WornId(const UserProfile& profile) const = 0;
    virtual void SetUpEntry(TSelectable& entry, const SkinsUserSkinResponse& skin, const TAsset& asset) = 0;
    virtual void AfterBuild() {}
    virtual void OnSelectionChanged(const SkinsUserSkinResponse&) {}
};

class EditProfileFramePage : public EditProfileSkinPage<FrameSkinAssetData, SelectablePlayerFrame> {
public:
    // None: SkinsManager's.
    std::shared_ptr<const FrameAssetsRepository> _framesRepository;
    platform::Ref<EditProfileAvatarPreview> avatarPreview;

protected:
    std::shared_ptr<const SkinAssetsRepository<FrameSkinAssetData>> KindRepository() const override;
    bool SortsByRarity() const override { return false; }
    std::int32_t WornId(const UserProfile& profile) const override { return profile.frameId.Value(); }
    void SetUpEntry(SelectablePlayerFrame& entry, const SkinsUserSkinResponse& skin,
                    const FrameSkinAssetData& asset) override;
    // The preview shows the marked frame (the default without a mark) around the worn avatar.
    void AfterBuild() override;
    void OnSelectionChanged(const SkinsUserSkinResponse& skin) override;
};

class EditProfileBackgroundPage : public EditProfileSkinPage<BackgroundSkinAssetData, SelectablePlayerBackground> {
public:
    std::shared_ptr<const BackgroundAssetsRepository> _backgroundsRepository;

protected:
    std::shared_ptr<const SkinAssetsRepository<BackgroundSkinAssetData>> KindRepository() const override;
    bool SortsByRarity() const override { return true; }
    std::int32_t WornId(const UserProfile& profile) const override { return profile.backgroundId.Value(); }
    void SetUpEntry(SelectablePlayerBackground& entry, const SkinsUserSkinResponse& skin,
                    const BackgroundSkinAssetData& asset) override;
};

class EditProfileTitlePage : public EditProfileSkinPage<TitleSkinAssetData, SelectablePlayerTitle> {
public:
    std::shared_ptr<const TitleSkinAssetsRepository> _titlesRepository;
    // Where the entries take the title they draw; none: the page's own repository.
    std::shared_ptr<const TitleSkinAssetsRepository> titleSkinAssetsRepository;

    // Every entry redraws its title for the gender; entries made later draw the last gender given.
    void OnGenderSwitched(std::optional<bool> gender);

protected:
    std::shared_ptr<const SkinAssetsRepository<TitleSkinAssetData>> KindRepository() const override;
    bool SortsByRarity() const override { return true; }
    std::int32_t WornId(const UserProfile& profile) const override { return profile.playerTitleId.Value(); }
    void SetUpEntry(SelectablePlayerTitle& entry, const SkinsUserSkinResponse& skin,
                    const TitleSkinAssetData& asset) override;

private:
    bool _genderSwitched = false;
    std::optional<bool> _gender;
};

class EditProfileAvatarPage : public EditProfilePage<AvatarAssetData, SelectablePlayerAvatar,
                                                     SkinsUserAvatarSkinResponse, SkinsSetUserAvatarRequest> {
public:
    std::shared_ptr<const AvatarAssetsRepository> _avatarsRepository;
    std::vector<platform::Ref<SkinRaritySection>> raritySectionsList;
    platform::Ref<EditProfileAvatarPreview> avatarPreview;

    void InitializePage(const std::vector<SkinsUserAvatarSkinResponse>& avatars) override;
    // The account picture first, then the others in the skin list order without rarity.
    void SpawnSkins(const std::vector<SkinsUserAvatarSkinResponse>& avatars) override;
    // The entry is made when its picture arrives (at once for a built-in avatar).
    void SpawnSingleSkin(const SkinsUserAvatarSkinResponse& avatar, std::int32_t key) override;
    std::optional<SkinsSetUserAvatarRequest> Save() override;
    void OnSkinSelected(const SkinsUserAvatarSkinResponse& avatar) override;

private:
    std::shared_ptr<const AvatarAssetsRepository> Avatars() const;
    void MakeEntry(const SkinsUserAvatarSkinResponse& avatar, std::int32_t key, const platform::Sprite& picture);

    bool _built = false;
};

}  // namespace game
