// The club creation page: a player without a club types a name, picks one of the built-in club
// pictures and, at level 100 with 500,000,000 coins, founds a club; the server takes the price and
// answers the player's profile, and the player becomes the club's leader with every permission.
// Invalid input shows its error text or dialog and sends nothing. SelectableClubAvatar is the
// pickable picture tile, which the club settings' picture choice uses too. Scene components; main
// thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "clubs/panel/ClubsMainPanel.h"
#include "clubs/services/ClubServices.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Text.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "ui/clubs/ClubAvatarView.h"

namespace game {

class SelectableClubAvatar : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<ClubAvatarView> avatarView;
    platform::Ref<platform::GameObject> checkMark;

    std::int32_t AvatarId() const { return _avatarId; }
    // The picture of the avatar, in the tier's frame when one is given.
    void Init(const ClubAvatar& clubAvatar, std::optional<ClubLeagueKey> leagueKey);
    platform::Observable<platform::Unit> OnClickAsObservable() const;
    void Check();
    void Uncheck();
    // Hidden at once; after the delay it shows at a tenth of its size and grows to full size in 0.3 s.
    void ShowSpawnAnimation(float delay);

protected:
    void Update() override;

private:
    std::int32_t _avatarId = 0;
    std::optional<float> _spawnDelay;
    float _spawnTime = -1;
};

// The club name rule, first match wins: empty or blank ("ENTER_CLUB_NAME_2"), fewer than 4
// characters ("T0O_SHORT_CLUB_NAME"), else valid exactly when it matches the name pattern, the error
// text then being "INVALID_CLUB_NAME". Founding and the club settings both check names by it.
struct ClubNameCheck {
    bool valid = false;
    std::string errorKey;
};
ClubNameCheck CheckClubName(const std::string& name);

class CreateClubController : public ClubsPage, public ITranslationsReloader {
public:
    static constexpr std::int32_t ClubCreationCost = 500'000'000;
    static constexpr std::int32_t ClubCreationLevelRequired = 100;
    static constexpr const char* ClubNamePattern = R"(^(?!^\s)([A-Za-z0-9 \-]{4,20}$))";

    platform::Ref<platform::GameObject> avatarsGrid;
    platform::Template<SelectableClubAvatar> avatarTemplate;
    platform::Ref<platform::Button> createButton;
    platform::Ref<platform::InputField> clubNameInput;
    platform::Ref<platform::Text> nameErrorText;
    platform::Ref<platform::GameObject> avatarErrorText;
    platform::Ref<platform::Text> costText;
    platform::Ref<platform::Text> levelText;

    // Whether the name may be sent; sets the name error text to the reason either way.
    bool IsClubNameCorrect(const std::string& name);
    // The checks before sending, in order: the name, a picture, the coins, the level.
    bool Valid();
    void ReloadTranslations() override;
    const platform::Ref<SelectableClubAvatar>& SelectedAvatar() const { return _lastSelectedAvatar; }

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void OnClubNameChanged(const std::string& text);
    void CreateClub();

    platform::Ref<SelectableClubAvatar> _lastSelectedAvatar;
    std::optional<CreateClubService> _createClubService;
    platform::CompositeDisposable _subscriptions;
};

platform::Template<SelectableClubAvatar> SelectableClubAvatarTemplate();
platform::Template<ClubsPage> CreateClubPageTemplate();

}  // namespace game
