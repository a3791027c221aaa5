// What a machine's screen shows, for the text view: the reels' window as a grid (one line per row,
// the symbols' names in columns, "~name~" while a reel is in motion), the hits presented since the
// spin started with the coins each pays ("line 4: 3 x seven, 1,500 coins"; "3 x seven" for ways),
// and the free spins left while free spins run. Placed on the machine's screen by the scene builder.
// Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/TextView.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class SlotScreenTextView : public platform::Component, public platform::TextViewContent {
public:
    SlotScreenTextView(platform::Ref<BaseSlotUI> ui, std::vector<platform::Ref<KVSlotLineHitAnimator>> presenters)
        : ui(std::move(ui)), presenters(std::move(presenters)) {}

    platform::Ref<BaseSlotUI> ui;
    std::vector<platform::Ref<KVSlotLineHitAnimator>> presenters;

    std::vector<std::string> TextViewLines() const override;

protected:
    void Awake() override;

private:
    void OnHit(const HitInfo& hit);

    std::int64_t _bet = 0;
    std::int64_t _freeSpinsLeft = 0;
    std::vector<std::string> _hits;
};

}  // namespace game
