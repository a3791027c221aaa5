/*
 * Chooses one asset repository per skin kind and passes it, with the matching part of the
 * showcase, to that kind's sub-page. Or makes the choice and never returns null, which Fill relies
 * on when it dereferences the repository.
 */
#include "profile/gallery/SkinGalleryPage.h"

#include "startup/profile/SkinsManager.h"

namespace game {

namespace {

// The page's own repository, else the skins manager's, else an empty one (placeholders only).
template <class Repository>
std::shared_ptr<const Repository> Or(const std::shared_ptr<const Repository>& own,
                                     std::shared_ptr<const Repository> SkinsManager::* managers) {
    if (own) return own;
    if (SkinsManager::instanceExists())
        if (auto shared = SkinsManager::instance()->*managers) return shared;
    return std::make_shared<const Repository>();
}

// A sub-page that is not set is skipped, so a gallery may leave out a kind.
template <class Repository>
void Fill(const platform::Ref<SkinGallerySubPage>& page, const SkinsGalleryResponse& gallery,
          PlayerProfileVisibilityMode mode, std::optional<bool> gender, const std::shared_ptr<const Repository>& repository) {
    if (page) page->Initialize(gallery, mode, gender, *repository);
}

}  // namespace

void SkinGalleryPage::Initialize(const SkinsShowcaseResponse& showcase, PlayerProfileVisibilityMode mode,
                                 std::optional<bool> gender) {
    // The choice is stored back in the field, so a later Initialize finds it as the page's own
    // repository and does not ask SkinsManager again. To use another repository, set the field
    // before calling.
    avatarsRepository = Or(avatarsRepository, &SkinsManager::avatarsRepo);
    framesRepository = Or(framesRepository, &SkinsManager::framesRepo);
    backgroundsRepository = Or(backgroundsRepository, &SkinsManager::backgroundsRepo);
    titlesRepository = Or(titlesRepository, &SkinsManager::titlesRepo);
    Fill(avatarsPage, showcase.avatars, mode, gender, avatarsRepository);
    Fill(framesPage, showcase.frames, mode, gender, framesRepository);
    Fill(backgroundsPage, showcase.backgrounds, mode, gender, backgroundsRepository);
    Fill(playerTitlesPage, showcase.playerTitles, mode, gender, titlesRepository);
}

}  // namespace game
