/*
 * Both static calls look up the engine's instance each time they run, and text() returns a copy.
 */
#include "platform/services/Clipboard.h"

#include "platform/engine/Engine.h"

namespace platform {

void Clipboard::SetText(std::string text) { Engine::Current().Service<Clipboard>().text_ = std::move(text); }
std::string Clipboard::text() { return Engine::Current().Service<Clipboard>().text_; }

}  // namespace platform
