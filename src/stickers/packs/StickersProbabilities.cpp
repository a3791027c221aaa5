/*
 * Turns a pack's chances into rows and frames the poster page. Initialize with a pack id clears
 * the window and requests the pack list; OnDataLoaded picks the pack and hands it to the other
 * Initialize, which sorts the entries and binds one row for each. That second Initialize can also
 * be called directly when the pack is at hand. Both share _rows, so each starts with Clear. The
 * poster classes at the end do not depend on the window.
 */
#include "stickers/packs/StickersProbabilities.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "platform/toolkit/Screen.h"
#include "server/rest/RestClient.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

// --- StickersProbabilityView

std::string StickersProbabilityView::PercentText(double probability) { return FormatNumber(probability * 100, "0.#") + "%"; }

void StickersProbabilityView::Bind(const StickersPackProbabilityResponse& entry) {
    // A probability of 0.125 reads as "12.5%" and 0.05 as "5%".
    if (percentageChanceText) percentageChanceText->SetText(PercentText(entry.probability));
    if (rarityText) ui::Translate(rarityText, "STICKERS_RARITY_" + std::string(EnumToName(entry.rarity).value_or("")));
    UpdateUI(entry.rarity);
}

// The first configuration entry for the rarity wins. Without one, the error is logged and the row
// keeps its present sprite and colours, while the texts set by Bind stay.
void StickersProbabilityView::UpdateUI(StickerRarity rarity) {
    const auto found = std::ranges::find_if(configuration, [&](const SpriteByRarityConfig& c) { return c.rarity == rarity; });
    if (found == configuration.end()) {
        Log::Error("[" + gameObject().name() + "]: MISSING CONFIGURATION FOR " + std::string(EnumToName(rarity).value_or("?")));
        return;
    }
    if (image) image->SetSprite(found->sprite);
    if (valueBackgroundImage) valueBackgroundImage->SetColor(found->backgroundPrimaryColor);
    if (backgroundImage) backgroundImage->SetColor(found->backgroundDarkColor);
    if (percentageChanceText) percentageChanceText->SetColor(found->backgroundDarkColor);
}

// False for an empty list or a rarity listed twice. A rarity that has no entry is not noticed
// here; it only shows up as the error in UpdateUI.
bool StickersProbabilityView::IsConfigValid() const {
    std::set<StickerRarity> seen;
    for (const auto& entry : configuration)
        if (!seen.insert(entry.rarity).second) return false;
    return !configuration.empty();
}

// --- StickersProbabilityInfoWindow

void StickersProbabilityInfoWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<StickersProbabilityInfoWindow>()](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

void StickersProbabilityInfoWindow::OnDestroy() {
    _request.Dispose();
    BaseWindowScript::OnDestroy();
}

// Takes a copy, so the caller's pack keeps its own order. The sort key is the enum's numeric
// value, so reordering StickerRarity would reorder the rows.
std::vector<StickersPackProbabilityResponse> StickersProbabilityInfoWindow::Ordered(
    std::vector<StickersPackProbabilityResponse> entries) {
    std::ranges::stable_sort(entries, {}, [](const StickersPackProbabilityResponse& e) { return static_cast<int>(e.rarity); });
    return entries;
}

void StickersProbabilityInfoWindow::Clear() {
    for (const auto& row : _rows)
        if (row) GameObject::Destroy(row->gameObject().ref());
    _rows.clear();
}

void StickersProbabilityInfoWindow::Initialize(std::int64_t packId) {
    Clear();
    if (loadingScreen) loadingScreen->SetActive(true);
    _answered = false;
    auto self = RefAs<StickersProbabilityInfoWindow>();
    // Drops a request still running for an earlier pack, so its late answer cannot replace the
    // rows of this one.
    _request.Dispose();
    _request = RestClient::Stickers().GetPacksData().Subscribe(
        [self, packId](const StickersPackListResponse& packs) {
            if (!self) return;
            self->_answered = true;
            self->OnDataLoaded(packId, packs);
        },
        [self](std::exception_ptr) {
            // Both attempts are logged already; nothing can be shown.
            if (self) self->CloseWindow();
        });
}

void StickersProbabilityInfoWindow::OnDataLoaded(std::int64_t packId, const StickersPackListResponse& packs) {
    const auto pack = std::ranges::find_if(packs.purchasablePacks, [&](const StickersPackResponse& p) { return p.packId == packId; });
    if (pack != packs.purchasablePacks.end()) {
        Initialize(*pack);
        return;
    }
    Initialize(packs.freePack.freePackData);
}

void StickersProbabilityInfoWindow::Initialize(const StickersPackResponse& pack) {
    Clear();
    if (rowTemplate)
        for (const auto& entry : Ordered(pack.probabilities)) {
            // Rows go under the window's own object when no container is set.
            auto row = rowTemplate.Instantiate(probabilitiesContainer ? probabilitiesContainer : gameObject().ref());
            row->Bind(entry);
            _rows.push_back(row);
        }
    // Reached even without a template or with no entries, so the loading screen never outlasts the
    // data.
    if (loadingScreen) loadingScreen->SetActive(false);
}

// --- Posters

void StickersPosterSticker::Bind(std::int64_t id, const Sprite& picture) {
    stickerId = id;
    stickerSprite = picture;
    if (stickerImage) stickerImage->SetSprite(picture);
}

bool StickersPosterController::ValidateCollectionIdInput() const {
    return std::ranges::any_of(season.collections, [&](const StickersCollection& c) { return c.id == collectionId; });
}

// An empty list passes; a single unset reference fails.
bool StickersPosterController::ValidateStickerItemsList() const {
    return std::ranges::all_of(stickerItems, [](const Ref<StickersPosterSticker>& item) { return static_cast<bool>(item); });
}

void StickersPosterSoftMask::Start() {
    if (!mask) mask = GetComponent<RectMask2D>();
    Apply(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void StickersPosterSoftMask::Apply(float width, float height) {
    // Written as a negation so that a NaN height is turned away too, along with the zero that
    // would break the division.
    if (!mask || !(height > 0)) return;
    constexpr double kWide = 16.0 / 9.0;
    const double aspect = static_cast<double>(width) / height;
    const auto pad = static_cast<float>(padding);
    // The tolerance absorbs rounding and near matches: 1366x768 is 1.7786 against 1.7778, so it
    // counts as 16:9.
    if (std::abs(kWide - aspect) < 0.001) {
        mask->SetSoftness(0, 0);
        mask->SetPadding({});
    } else if (aspect > kWide) {
        // 2560x1080 gives 2.37 and lands here: left and right are softened and padded. 1024x768
        // gives 1.33 and gets top and bottom instead. Each branch sets both axes, so a repeated
        // call leaves nothing of the previous shape.
        mask->SetSoftness(targetSoftness, 0);
        mask->SetPadding({pad, 0, pad, 0});
    } else {
        mask->SetSoftness(0, targetSoftness);
        mask->SetPadding({0, pad, 0, pad});
    }
}

}  // namespace game
