// A header that moves up with the scrolled content up to a limit and then holds there. The limit is
// maxOffset, counted from the header's start when anchorInStartPosition is on. Main thread only.
#pragma once

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ScrollRect.h"

namespace game {

class StickyHeader : public platform::Component {
public:
    platform::Ref<platform::ScrollRect> scrollRect;
    float maxOffset = 80;
    bool anchorInStartPosition = false;

    // On every change of the scroll view; the position itself is not read.
    void OnScroll(platform::Vector2 normalizedPosition) {
        (void)normalizedPosition;
        if (!_rectTransform || !scrollRect || !scrollRect->content()) return;
        const float limit = anchorInStartPosition ? _startAnchoredOffsetY + maxOffset : maxOffset;
        const float y = std::min(limit, _startAnchoredOffsetY + scrollRect->content()->anchoredPosition().y);
        _rectTransform->SetAnchoredPosition({_rectTransform->anchoredPosition().x, y});
    }

protected:
    void Start() override {
        _rectTransform = GetComponent<platform::RectTransform>();
        if (!_rectTransform || !scrollRect) return;
        _startAnchoredOffsetY = _rectTransform->anchoredPosition().y;
        auto self = RefAs<StickyHeader>();
        scrollRect->onValueChanged()
            .Subscribe([self](platform::Vector2 position) {
                if (auto* header = self.get()) header->OnScroll(position);
            })
            .AddTo(*this);
    }

private:
    platform::Ref<platform::RectTransform> _rectTransform;
    float _startAnchoredOffsetY = 0;
};

}  // namespace game
