// BookOfX's scene "BookOfX", built in code over data/slots/bookofx.json: the common machine frame with
// every cell a book symbol view, the background with its bonus states, the chalk picture, the book
// lines' drawer, the gold plating of the reels and the book animation's template, and the machine's UI
// and controller with its base and free-spin draws. ZevaReRivadavad's scene builds on the same parts.
#pragma once

#include <optional>

#include "platform/engine/Scene.h"
#include "slots/machines/BookOfX/ui/BookOfXSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"

namespace game {

inline constexpr const char* kBookOfXSceneName = "BookOfX";
inline constexpr const char* kBookOfXConfigFile = "slots/bookofx.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterBookOfXScene(platform::SceneManager& scenes);
void BuildBookOfXScene();

// The book machines' common parts on the frame Begin made, the UI of type UI added; the prefix names
// the pictures and sounds ("Slots/<prefix>/...", "<prefix>_...").
void BuildBookOfXParts(SlotMachineSceneParts& parts, BookOfXSlotUI& ui, const std::string& prefix);
// The book animation's template.
platform::Template<BookOfXBonusSymbolDrawEffect> BookOfXBonusSymbolDrawEffectTemplate(const std::string& prefix);

}  // namespace game
