/*
 * Assembles a particle layer under the screen and configures its effect: how an item is built,
 * which sprites it may use, how many there are and where they live. No item is created here; the
 * effect gets a template to build them from.
 */
#include "slots/machines/common/DirectionalParticlesLayer.h"

#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/windows/UiBuilders.h"

namespace game {

platform::Ref<KvSlotDirectionalParticles> BuildDirectionalParticlesLayer(const platform::Ref<platform::GameObject>& screen,
                                                                         const std::string& name, const std::string& itemName,
                                                                         float itemSize, std::vector<std::string> sprites,
                                                                         int amount) {
    auto object = platform::GameObject::Create(name, screen);
    ui::Stretch(object);
    auto particles = object->AddComponent<KvSlotDirectionalParticles>();
    particles->itemTemplate = platform::Template<platform::Image>::Of<platform::Image>(
        [itemName, itemSize](const platform::Ref<platform::GameObject>& parent) {
            auto item = platform::GameObject::Create(itemName, parent);
            item->AddComponent<platform::RectTransform>()->SetSizeDelta({itemSize, itemSize});
            return item->AddComponent<platform::Image>();
        });
    particles->particleSprites = std::move(sprites);
    particles->particlesAmount = amount;
    // This function adds no rectangle to the layer itself, so the lookup relies on the object
    // already having one by now.
    particles->overrideItemsContainer = object->GetComponent<platform::RectTransform>();
    return particles;
}

}  // namespace game
