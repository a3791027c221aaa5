// The board's side buttons that lead out of the machine: the treasure hunt ("TreasureHunt", where the
// compass flies), the slot tournaments ("Tournament") and the spin box ("SpinBox"). The treasure-hunt
// button stops auto play before it opens its window; the tournament button does not. Build places
// them on the standard board (the spin box and the tournaments above the strip, so a spin does not
// cover them). Scene components; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "slots/presentation/side/SpinBoxButton.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class SlotsBoardTreasureHuntButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;
    // The machine's UI, whose controller's auto play a tap stops; set by the scene.
    platform::Ref<BaseSlotUI> slotUi;

    void OnClick();

protected:
    void Start() override;
};

class SlotsTournamentButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;

    void OnClick();

protected:
    void Start() override;
};

struct SlotsBoardSideButtons {
    platform::Ref<SlotsBoardTreasureHuntButton> treasureHunt;
    platform::Ref<SlotsTournamentButton> tournament;
    platform::Ref<SpinboxButtonController> spinBox;

    // The treasure-hunt button on treasureHunt's object; the others under board.
    static SlotsBoardSideButtons Build(const platform::Ref<platform::GameObject>& board,
                                       const platform::Ref<platform::GameObject>& treasureHunt,
                                       const platform::Ref<BaseSlotUI>& ui);
};

}  // namespace game
