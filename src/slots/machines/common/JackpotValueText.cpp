/*
 * Both public overloads forward to one template, which creates the object with its two labels and
 * hands back the counter component that writes to the value label. The template lets the title be
 * plain text or a translation key, passed unchanged to the label builder.
 */
#include "slots/machines/common/JackpotValueText.h"

#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

template <typename Title>
platform::Ref<TextValueIncrementationAnimation> Build(const platform::Ref<platform::GameObject>& screen, const std::string& name,
                                                      const Title& title, platform::Vector2 offset) {
    auto object = platform::GameObject::Create(name, screen);
    ui::Centred(object, {360, 120}, offset);
    // Title and value meet without overlapping inside the 120-high box: the title spans 5 to 55
    // above the centre, the value from 55 below it to 5 above.
    ui::Label(name + "Title", object, {360, 50}, {0, 30}, title);
    auto counter = object->AddComponent<TextValueIncrementationAnimation>();
    counter->text = ui::Label(name + "Value", object, {360, 60}, {0, -25}, "0");
    counter->displayMethod = TextValueIncrementationAnimation::DisplayMethod::FULL_VALUE;
    // Groups thousands and shows no decimals: 1234567 reads 1,234,567.
    counter->pattern = "#,##0";
    return counter;
}

}  // namespace

platform::Ref<TextValueIncrementationAnimation> BuildJackpotValueText(const platform::Ref<platform::GameObject>& screen,
                                                                      const std::string& name, const std::string& title,
                                                                      platform::Vector2 offset) {
    return Build(screen, name, title, offset);
}

platform::Ref<TextValueIncrementationAnimation> BuildJackpotValueText(const platform::Ref<platform::GameObject>& screen,
                                                                      const std::string& name, const ui::Key& title,
                                                                      platform::Vector2 offset) {
    return Build(screen, name, title, offset);
}

}  // namespace game
