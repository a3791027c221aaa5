/*
 * Builds the lobby tiles' object trees in code and hands their parts to the tile components
 * through public fields. Both kinds of tile take their download view and update badge from the
 * same two helpers, which place everything relative to the tile's size. The machine's tile is
 * returned as a template whose function builds a tree under the parent it is given, while the
 * secondary game's tile is built at once under its row.
 */
#include "lobby/LobbyTemplates.h"

#include "foundation/i18n/I18n.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::Stretch;

namespace {

// The download view over a tile: a loading overlay, and the progress panel.
Ref<SceneLoaderUI> DownloadView(const Ref<GameObject>& tile, Vector2 size) {
    // The loader gets references to the parts made here, so it can switch and fill them later
    // without searching the tree. A new view starts with the checking overlay active and the
    // progress panel inactive.
    auto view = GameObject::Create("Download", tile);
    Stretch(view);
    auto loader = view->AddComponent<SceneLoaderUI>();
    auto picture = GameObject::Create("Thumbnail", view);
    Stretch(picture);
    loader->thumbnail = picture->AddComponent<Image>();
    // The pictures laid over the tile are taken out of raycasts, so that a click passes through to
    // the tile's own button.
    loader->thumbnail->SetRaycastTarget(false);
    auto shade = GameObject::Create("Shade", view);
    Stretch(shade);
    loader->thumbnailShade = shade->AddComponent<Image>();
    loader->thumbnailShade->SetColor({0.3f, 0.3f, 0.3f, 0.8f});
    loader->thumbnailShade->SetRaycastTarget(false);
    auto overlay = GameObject::Create("Checking", view);
    Stretch(overlay);
    Label("Text", overlay, {size.x, 40}, {}, ui::Key("LOADING"));
    loader->loadingOverlay = overlay;
    auto panel = GameObject::Create("Progress", view);
    Stretch(panel);
    auto bar = GameObject::Create("Bar", panel);
    // The bar keeps 10 units free at either side and sits 30 units in from the edge at -size.y /
    // 2: a 260 by 260 tile gets a bar 240 wide, centred at y = -100.
    Centred(bar, {size.x - 20, 16}, {0, -size.y / 2 + 30});
    loader->progressBar = bar->AddComponent<Image>();
    loader->progressBar->SetType(ImageType::Filled);
    loader->progressBar->SetRaycastTarget(false);
    loader->progressText = Label("Megabytes", panel, {size.x, 40}, {0, 20});
    loader->percentText = Label("Percent", panel, {size.x, 40}, {0, -20});
    loader->downloadPanel = panel;
    panel->SetActive(false);
    return loader;
}

// Half the tile's width and pushed into a corner: on a 260 by 260 tile the badge is 130 by 40,
// centred at (65, 110), so its edges meet the tile's at x = 130 and y = 130.
Ref<GameObject> UpdateBadge(const Ref<GameObject>& tile, Vector2 size) {
    auto badge = GameObject::Create("UpdateBadge", tile);
    Centred(badge, {size.x / 2, 40}, {size.x / 4, size.y / 2 - 20});
    badge->AddComponent<Image>()->SetRaycastTarget(false);
    Label("Text", badge, {size.x / 2, 40}, {}, ui::Key("UPDATE"));
    return badge;
}

}  // namespace

Template<SlotTile> SlotTileTemplate(Vector2 size) {
    // The size is captured by value because the function is kept in the template and runs after
    // this call has returned.
    return Template<SlotTile>::Of<SlotTile>([size](const Ref<GameObject>& parent) {
        auto root = GameObject::Create("SlotTile", parent);
        // The root stays inactive until its fields are filled, so that whatever runs on activation
        // finds a complete tile. Keep new parts above the SetActive(true) at the end.
        root->SetActive(false);
        Centred(root, size);
        auto image = root->AddComponent<Image>();
        auto button = root->AddComponent<Button>();
        auto tile = root->AddComponent<SlotTile>();
        tile->tileImage = image;
        tile->button = button;
        tile->greyscaleEffect = root->AddComponent<GreyscaleEffect>();
        tile->nameText = Label("Name", root, {size.x, 50}, {0, -size.y / 2 + 25});
        tile->sceneUpdateAvailableImage = UpdateBadge(root, size);
        tile->sceneLoaderUI = DownloadView(root, size);
        auto requirements = GameObject::Create("Requirements", root);
        Stretch(requirements);
        // Lock and level text both hang under the requirements object, so switching that one
        // object shows or hides them together. It starts hidden.
        auto lock = GameObject::Create("Lock", requirements);
        tile->lockRectTransform = Centred(lock, {80, 80}, {0, 20});
        lock->AddComponent<Image>()->SetRaycastTarget(false);
        tile->requiredLevelText = Label("RequiredLevel", requirements, {size.x, 50}, {0, -40});
        tile->requirementsPanel = requirements;
        requirements->SetActive(false);
        root->SetActive(true);
        return tile;
    });
}

// The size is fixed here, unlike the machine's tile. With 260 the name's label is centred at y =
// -105 and, being 50 high, ends exactly on the tile's edge at -130.
Ref<SecondaryGameTile> MakeSecondaryGameTile(const Ref<GameObject>& row, const std::string& name, Vector2 offset) {
    const Vector2 size{260, 260};
    auto root = GameObject::Create(name, row);
    Centred(root, size, offset);
    auto tile = root->AddComponent<SecondaryGameTile>();
    tile->thumbnail = root->AddComponent<Image>();
    tile->button = root->AddComponent<Button>();
    tile->nameText = Label("Name", root, {size.x, 50}, {0, -size.y / 2 + 25});
    tile->sceneUpdateAvailableImage = UpdateBadge(root, size);
    tile->sceneLoaderUI = DownloadView(root, size);
    return tile;
}

}  // namespace game
