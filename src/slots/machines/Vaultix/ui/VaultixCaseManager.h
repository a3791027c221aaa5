// The bonus screen's conveyor belt: a row of belt tiles and a row of cases (each with a shadow copy
// tinted black at 0.33) that run sideways by the belt speed every frame unless stopped. StopBelt
// glides the belt, over between half a case and one and a half cases, onto the next case that
// stands at the centre, and gives the seconds that takes. Offsets are kept modulo the tile width ×
// the case spacing; the tiles are placed modulo the tile width and the cases modulo the spacing.
// A scene component; main thread; game time.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class VaultixCaseManager : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> conveyorBeltTileContainer;
    platform::Template<platform::Image> conveyorBeltTileView;
    platform::Ref<platform::RectTransform> casesContainer;
    platform::Ref<platform::RectTransform> caseShadowsContainer;
    platform::Template<platform::Image> caseView;
    float conveyorBeltSpeed = 600;
    float caseSpacing = 260;

    void StartBelt() { _stopped = false; }
    // Seconds until the belt stands.
    float StopBelt(float stopTime);
    void ChangeCaseSprite(const platform::Sprite& caseSprite, float animationDuration);
    void UpdateBeltOffset(float offsetToAdd);
    float FindOffsetToCenterCase() const;

    bool Stopped() const { return _stopped; }
    float BeltOffset() const { return _beltOffset; }
    const std::vector<platform::Ref<platform::Image>>& CaseImages() const { return _caseImages; }

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceContainers();

    std::vector<platform::Ref<platform::Image>> _caseImages;
    float _beltOffset = 0;
    float _tileWidth = 1;
    bool _stopped = false;
    platform::Tween _stopTween;
};

}  // namespace game
