/*
 * Writes the last win into one text: Start puts a zero there, and later values of zero or less
 * change nothing.
 */
#include "slots/presentation/board/KVSlotLastWinScreen.h"

#include "foundation/format/EngineeringNotation.h"

namespace game {

void KVSlotLastWinScreen::Start() {
    if (lastWinText) lastWinText->SetText("0");
}

void KVSlotLastWinScreen::DisplayLastWinValue(std::int64_t value) {
    if (value <= 0 || !lastWinText) return;
    lastWinText->SetText(EngineeringNotation::Convert(static_cast<double>(value), 4));
}

}  // namespace game
