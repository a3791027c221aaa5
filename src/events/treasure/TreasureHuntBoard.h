// The treasure map's board: a square grid of field views on which the server's fields form nested
// rings, one ring per level, the lowest outside and the jackpot alone in the centre. It places each
// field on its cell from its level and number, dims the rings the player is not on, turns each
// level-change field's arrow to the ring it leads to, fills the probability table, and plays the
// spin: an endless walk of the highlight round the player's ring while the server decides, then a
// landing that slows onto the answer's field (or a level-change field, after which the walk goes on
// on the next ring from the field its arrow points to), the jackpot's light show, the hit field's new
// tier and the return to the lowest ring. The walks run on the frame clock; their draws come from the
// engine's random source. A spin the board cannot play (a ring without the field it needs, an arrow
// to no field) ends the walk and reports the failure instead of leaving the highlight running.
// The board also writes itself as rows of cells into `boardText`, for the terminal. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/TreasureHuntWS.h"
#include "ui/rewards/RewardView.h"

namespace game {

class TreasureHuntProbabilityTable;

enum class MapEdge { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

// One laid-out field: its cell, the server's field, its edge (none for the centre) and whether it is
// the first of its edge, on the ring's corner.
struct FieldData {
    GridCell MapCoordinates;
    TreasureMapField Field;
    std::optional<MapEdge> Edge;
    bool IsOnTheCorner = false;
};

class TreasureHuntBoardField : public platform::Component {
public:
    platform::Ref<platform::Image> fieldBackground;
    platform::Ref<platform::Image> highlight;
    platform::Ref<platform::Image> dimming;
    platform::Ref<platform::CanvasGroup> dimmingCanvasGroup;
    platform::Ref<platform::RectTransform> arrow;
    platform::Ref<platform::GameObject> jackpotIcon;
    platform::Ref<platform::GameObject> jackpotIconOrnament;
    platform::Ref<RewardView> rewardView;
    std::vector<platform::Sprite> backgrounds;
    platform::Sprite jackpotBackground;
    float fieldHitAnimationDuration = 0.7f;

    void Init(const FieldData& fieldData, bool darkened, bool isJackpot);
    void UpdateUi(const TreasureMapField& field);
    void SetupBackground(std::int32_t tier, bool isJackpot);
    void SetupReward(const std::optional<Reward>& reward, TreasureMapFieldType type);
    void SetupArrow(TreasureMapFieldType type, std::optional<MapEdge> edge);
    void ShowHighlight();
    void HighlightFadeAnim();
    void ShowHighlightFlashingAnim();
    void ChangeDimmingAlpha(float endValue, float duration);

    // The arrow's turn for a level-change field, in degrees counterclockwise from up; none for others.
    static std::optional<float> ArrowTurn(TreasureMapFieldType type, std::optional<MapEdge> edge, bool onTheCorner);

    float HighlightAlpha() const;
    float DimmingAlpha() const;
    const std::optional<TreasureMapField>& Shown() const { return _field; }

protected:
    void OnDestroy() override;

private:
    void SetHighlightAlpha(float alpha);

    platform::Tween _highlightTween;
    platform::Tween _dimTween;
    bool _isJackpotField = false;
    bool _isOnTheCorner = false;
    std::optional<TreasureMapField> _field;
};

class TreasureHuntBoard : public platform::Component {
public:
    static constexpr std::int32_t MaxFieldTier = 4;

    platform::Template<TreasureHuntBoardField> boardField;
    platform::Ref<platform::GameObject> fieldsGrid;
    platform::Ref<TreasureHuntProbabilityTable> probabilityTable;
    platform::Ref<platform::GameObject> fieldUpdateAnimationContainer;
    std::int32_t minJumpsCount = 50;
    std::int32_t maxSpeed = 10;
    float timeOfMaximumNumberOfJumps = 1;
    float fieldDimmingChangeAnimDuration = 1;
    platform::AudioClipPtr fieldUpdateSound;
    platform::AudioClipPtr fieldJumpSound;
    platform::AudioClipPtr fieldHitSound;
    std::int32_t minTimeToPlayNextJumpSound = 50;
    GridCell mapSize{5, 5};
    // Optional: the board as rows of cells, for the terminal.
    platform::Ref<platform::Text> boardText;

    void Init(const TreasureMapStateResponse& state);
    std::vector<FieldData> GetFieldsDataForLevel(std::int32_t level) const;

    void ShowInfiniteSpinAnimation(const std::optional<TreasureMapPosition>& lastPosition);
    void KillInfiniteSpinAnimation();
    // Lands the walk on the end position (none: the jackpot), then calls onCompleted; a spin the board
    // cannot play stops the walk, logs why and calls onFailed instead.
    void ShowSpinningResults(const std::optional<TreasureMapPosition>& endPosition, std::function<void()> onCompleted,
                             std::function<void()> onFailed = {});
    platform::Routine UpdateField(TreasureMapField updatedField);
    platform::Routine UpdateToMinLevel();

    // The field of the target level at the cell the arrow of the field points to; none when there is
    // no such field.
    std::optional<FieldData> GetFiledThatTheArrowPointsTo(const TreasureMapPosition& arrowFieldPosition,
                                                         std::int32_t targetLevel) const;
    static float CalculateTimeOfSingleJumpAtMaxSpeed(float timeOfMaximumNumberOfJumps, std::int32_t maxSpeed);

    // What a spin did, for inspection: the landing's wait before its first walk, each walk's ring,
    // start index and end value, the fields the jackpot show lit in order.
    struct Walk {
        std::int32_t level = 0;
        std::int64_t start = 0;
        double endValue = 0;
    };
    double LastLandingDelay() const { return _lastLandingDelay; }
    const std::vector<Walk>& Walks() const { return _walks; }
    const std::vector<TreasureMapPosition>& JackpotLitOrder() const { return _jackpotLit; }
    bool Walking() const { return _walk.has_value(); }
    bool Landing() const { return _landing; }
    std::int32_t CurrentLevel() const { return _currentLevel; }
    std::int32_t MinLevel() const { return _minLevel; }
    std::int32_t MaxLevel() const { return _maxLevel; }
    const std::optional<TreasureMapPosition>& LastFieldPosition() const { return _lastFieldPosition; }
    // The view at a cell, or of a field's position; none outside the grid or for a field not laid out.
    platform::Ref<TreasureHuntBoardField> ViewAt(GridCell cell) const;
    platform::Ref<TreasureHuntBoardField> ViewOf(const TreasureMapPosition& position) const;
    const FieldData* DataOf(const TreasureMapPosition& position) const;
    // The board's rows as the terminal shows them.
    std::string Describe() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct RunningWalk {
        std::vector<FieldData> ring;
        std::int64_t start = 0;
        double value = 0;
        double endValue = 0;  // endless when negative
        double duration = 0;
        double elapsed = 0;
    };

    void BuildPositions(const std::vector<std::pair<std::int32_t, std::vector<TreasureMapField>>>& groups);
    void AddField(const std::string& key, FieldData data);
    void StepWalk(double value);
    void HighlightField(const FieldData& field);
    void TryToPlayJumpSound();
    platform::Routine RunResultsAnimation(std::optional<TreasureMapPosition> endPosition, std::int64_t remainingMinimum,
                                          double delay, std::function<void()> onCompleted, std::function<void()> onFailed);
    platform::Routine DoFlashingAnim(platform::Ref<TreasureHuntBoardField> view);
    platform::Routine DoLevelChangeAnim(std::int32_t toLevel);
    platform::Routine ShowJackpotHitAnim();
    double JumpTime() const;

    std::vector<std::vector<platform::Ref<TreasureHuntBoardField>>> _map;  // [x][y]
    std::vector<FieldData> _fields;                                          // in insertion order
    std::unordered_map<std::string, std::size_t> _fieldPositionByMapPositionData;
    std::int32_t _currentLevel = 0;
    std::int32_t _minLevel = 0;
    std::int32_t _maxLevel = 0;
    bool _initialized = false;

    std::optional<RunningWalk> _walk;
    bool _landing = false;
    double _numberOfJumpsDuringInitialAnim = 0;
    std::optional<TreasureMapPosition> _lastFieldPosition;
    std::int64_t _lastJumpSoundPlayTime = -1;
    double _lastLandingDelay = 0;
    std::vector<Walk> _walks;
    std::vector<TreasureMapPosition> _jackpotLit;
    bool _textDirty = true;
};

}  // namespace game
