// Switches an enclosing scroll view off while a slider is pressed, so that a flick over the slider
// does not also scroll the page. Settings are read when it wakes. Main thread only.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/ScrollRect.h"
#include "ui/widgets/SliderInputHandler.h"

namespace game {

class ScrollingSwitcher : public platform::Component {
public:
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<SliderInputHandler> sliderInputHandler;

    void EnableScrollRect() {
        if (scrollRect) scrollRect->SetEnabled(true);
    }
    void DisableScrollRect() {
        if (scrollRect) scrollRect->SetEnabled(false);
    }

protected:
    void Awake() override {
        if (!sliderInputHandler) return;
        auto self = RefAs<ScrollingSwitcher>();
        sliderInputHandler->OnPoinderDownEvent()
            .Subscribe([self](platform::Unit) {
                if (auto* s = self.get()) s->DisableScrollRect();
            })
            .AddTo(*this);
        sliderInputHandler->OnPoinderUpEvent()
            .Subscribe([self](platform::Unit) {
                if (auto* s = self.get()) s->EnableScrollRect();
            })
            .AddTo(*this);
    }
};

}  // namespace game
