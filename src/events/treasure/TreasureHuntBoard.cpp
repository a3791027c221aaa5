/*
 * Lays the server's fields out on a grid of views and runs a spin over them. Init groups the
 * fields by level and fills two stores that the rest reads: _fields, the laid-out data found by
 * position, and _map, the views found by cell. A spin starts with ShowInfiniteSpinAnimation, which
 * sets _walk and lets Update move it frame by frame. ShowSpinningResults then turns the jump count
 * so far into a landing routine, which sets a finite _walk per ring and waits until Update clears
 * it. _lastFieldPosition ties the steps together: it says which highlight to fade, where the
 * landing starts and which arrow leads to the next ring.
 */
#include "events/treasure/TreasureHuntBoard.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "events/treasure/TreasureHuntProbabilityTable.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

using namespace platform;

namespace {

// Callers use the result as an index into a vector of `bound` elements, so they depend on the
// upper end being left out, and they check that the vector is not empty before they draw.
int RandomBelow(int bound) { return Engine::Current().Service<Random>().Range(0, bound); }

double Eased(Ease ease, double t) {
    constexpr double kHalfPi = 1.5707963267948966;
    switch (ease) {
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        default: return t;
    }
}

}  // namespace

// ---- the field view ----

void TreasureHuntBoardField::Init(const FieldData& fieldData, bool darkened, bool isJackpot) {
    // The two flags come first because UpdateUi reads _isJackpotField and SetupArrow reads
    // _isOnTheCorner.
    _isJackpotField = isJackpot;
    _isOnTheCorner = fieldData.IsOnTheCorner;
    UpdateUi(fieldData.Field);
    SetupArrow(fieldData.Field.type, fieldData.Edge);
    // A dimming tween left from an earlier level change would overwrite the alpha set below, so it
    // is stopped first. The new dimming applies at once, without a fade.
    _dimTween.Kill();
    if (dimming) dimming->gameObject().SetActive(true);
    if (dimmingCanvasGroup) dimmingCanvasGroup->SetAlpha(darkened ? 1.0f : 0.0f);
}

// Also used alone when a field gets a new tier, so it leaves the arrow and the dimming as they
// are. The field is kept because Shown() hands it to the board's text.
void TreasureHuntBoardField::UpdateUi(const TreasureMapField& field) {
    _field = field;
    SetupBackground(field.tier, _isJackpotField);
    SetupReward(field.rewardResponse, field.type);
    if (jackpotIcon) jackpotIcon->SetActive(_isJackpotField);
    if (jackpotIconOrnament) jackpotIconOrnament->SetActive(_isJackpotField);
}

// Tiers count from 1 and the list from 0: with four backgrounds tier 3 takes index 2, while tier 0
// or 7 falls back to the last one. The dimming image gets the same picture as the field it covers.
void TreasureHuntBoardField::SetupBackground(std::int32_t tier, bool isJackpot) {
    Sprite picture;
    if (isJackpot)
        picture = jackpotBackground;
    else if (!backgrounds.empty())
        picture = tier >= 1 && tier <= static_cast<std::int32_t>(backgrounds.size()) ? backgrounds[tier - 1] : backgrounds.back();
    if (fieldBackground) fieldBackground->SetSprite(picture);
    if (dimming) dimming->SetSprite(picture);
}

void TreasureHuntBoardField::SetupReward(const std::optional<Reward>& reward, TreasureMapFieldType type) {
    if (!rewardView) return;
    const bool shown = type == TreasureMapFieldType::REWARD;
    rewardView->gameObject().SetActive(shown);
    if (shown && reward) rewardView->BindReward(*reward);
}

// LEVEL_UP points towards the centre and LEVEL_DOWN away from it. On the right edge, up is 90,
// which is left. A corner adds 45 to aim along the diagonal: the top left corner belongs to TOP,
// so up gives 180 + 45 = 225, down and to the right. The cell arithmetic in
// GetFiledThatTheArrowPointsTo follows the same directions, so change both together.
std::optional<float> TreasureHuntBoardField::ArrowTurn(TreasureMapFieldType type, std::optional<MapEdge> edge,
                                                       bool onTheCorner) {
    if (type != TreasureMapFieldType::LEVEL_UP && type != TreasureMapFieldType::LEVEL_DOWN) return std::nullopt;
    const bool up = type == TreasureMapFieldType::LEVEL_UP;
    float turn = 0;
    if (edge) switch (*edge) {
            case MapEdge::TOP: turn = up ? 180.0f : 0.0f; break;
            case MapEdge::RIGHT: turn = up ? 90.0f : 270.0f; break;
            case MapEdge::BOTTOM: turn = up ? 0.0f : 180.0f; break;
            case MapEdge::LEFT: turn = up ? 270.0f : 90.0f; break;
        }
    return onTheCorner ? turn + 45.0f : turn;
}

void TreasureHuntBoardField::SetupArrow(TreasureMapFieldType type, std::optional<MapEdge> edge) {
    if (!arrow) return;
    const auto turn = ArrowTurn(type, edge, _isOnTheCorner);
    arrow->gameObject().SetActive(turn.has_value());
    arrow->SetLocalRotationZ(0);
    if (turn) arrow->SetLocalRotationZ(*turn);
}

float TreasureHuntBoardField::HighlightAlpha() const { return highlight ? highlight->color().a : 0.0f; }
float TreasureHuntBoardField::DimmingAlpha() const { return dimmingCanvasGroup ? dimmingCanvasGroup->alpha() : 0.0f; }

void TreasureHuntBoardField::SetHighlightAlpha(float alpha) {
    if (highlight) highlight->SetColor(highlight->color().WithAlpha(alpha));
}

void TreasureHuntBoardField::ShowHighlight() {
    // One tween at a time may drive the highlight's alpha. Without the kill, a fade still running
    // from the walk's last lap would darken the field again.
    _highlightTween.Kill();
    SetHighlightAlpha(1);
}

void TreasureHuntBoardField::HighlightFadeAnim() {
    _highlightTween.Kill();
    // The tween can outlive the view, so its callback holds a Ref and tests it on each step
    // instead of using `this`.
    auto self = RefAs<TreasureHuntBoardField>();
    _highlightTween = Tweens::Value(HighlightAlpha(), 0, 0.3, [self](float a) {
                          if (self) self->SetHighlightAlpha(a);
                      }).SetTarget(*this);
}

// Seven passes back and forth between the current alpha and 0. The odd count makes the last pass
// end at 0, so the field is left dark; at 0.7 seconds in all, each pass takes 0.1. The flash
// starts from the alpha it finds, so a field must be lit beforehand or nothing is seen.
void TreasureHuntBoardField::ShowHighlightFlashingAnim() {
    _highlightTween.Kill();
    auto self = RefAs<TreasureHuntBoardField>();
    _highlightTween = Tweens::Value(HighlightAlpha(), 0, fieldHitAnimationDuration / 7.0, [self](float a) {
                          if (self) self->SetHighlightAlpha(a);
                      })
                          .SetLoops(7, LoopType::Yoyo)
                          .SetEase(Ease::Linear)
                          .SetTarget(*this);
}

// Starts from the alpha of the moment, so a change that interrupts another goes on from there
// without a jump.
void TreasureHuntBoardField::ChangeDimmingAlpha(float endValue, float duration) {
    _dimTween.Kill();
    auto self = RefAs<TreasureHuntBoardField>();
    _dimTween = Tweens::Value(DimmingAlpha(), endValue, duration, [self](float a) {
                    if (self && self->dimmingCanvasGroup) self->dimmingCanvasGroup->SetAlpha(a);
                }).SetTarget(*this);
}

void TreasureHuntBoardField::OnDestroy() {
    _highlightTween.Kill();
    _dimTween.Kill();
}

// ---- the board: layout ----

void TreasureHuntBoard::Init(const TreasureMapStateResponse& state) {
    // The state must carry both its field list and its map user, as both are dereferenced. The
    // user's position may be missing; the walk then starts on the lowest level.
    const auto& fields = *state.fields;
    std::vector<std::pair<std::int32_t, std::vector<TreasureMapField>>> groups;
    for (const auto& field : fields) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == field.position.level; });
        if (group == groups.end()) group = groups.insert(groups.end(), {field.position.level, {}});
        group->second.push_back(field);
    }
    // BuildPositions takes the fields of a group in this order round the ring, and the walks count
    // in the same order, so the sort by number decides which cell a field gets.
    for (auto& [level, group] : groups)
        std::stable_sort(group.begin(), group.end(),
                         [](const auto& a, const auto& b) { return a.position.number < b.position.number; });
    _minLevel = _maxLevel = 0;
    if (!groups.empty()) {
        _minLevel = std::min_element(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.first < b.first; })->first;
        _maxLevel = std::max_element(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.first < b.first; })->first;
    }
    const auto& position = state.mapUser->position;
    _currentLevel = position ? position->level : _minLevel;

    // The views are built once: the grid's old children go and one view per cell is created, x
    // outer and y inner, to match _map[x][y]. A later Init reuses these views, so a change of
    // mapSize after the first one does not add or remove any.
    if (!_initialized) {
        if (fieldsGrid)
            for (const auto& child : fieldsGrid->children()) GameObject::Destroy(child->ref());
        _map.assign(static_cast<std::size_t>(std::max(mapSize.x, 0)), {});
        for (int x = 0; x < mapSize.x; ++x)
            for (int y = 0; y < mapSize.y; ++y) {
                Ref<TreasureHuntBoardField> view;
                if (boardField) view = boardField.Instantiate(fieldsGrid ? fieldsGrid : gameObject().ref());
                _map[static_cast<std::size_t>(x)].push_back(view);
            }
    }
    // Must come before the loop below, which finds each field's cell through DataOf. A field that
    // was not laid out has no data and is passed over.
    BuildPositions(groups);

    const std::int32_t playerLevel = position ? position->level : 1;
    for (const auto& field : fields) {
        const auto* data = DataOf(field.position);
        if (!data) continue;
        auto view = ViewAt(data->MapCoordinates);
        if (!view) continue;
        view->gameObject().SetName("BoardField_" + std::string(EnumToName(field.type).value_or("?")) + " " +
                                   std::to_string(data->MapCoordinates.x) + ", " + std::to_string(data->MapCoordinates.y));
        const std::int32_t level = field.position.level;
        // The player's ring and the jackpot start bright, the other rings darkened.
        view->Init(*data, level != _maxLevel && level != playerLevel, level == _maxLevel);
    }
    if (probabilityTable) {
        std::vector<FieldData> listed;
        for (const auto& data : _fields)
            if (data.Field.type != TreasureMapFieldType::JACKPOT) listed.push_back(data);
        probabilityTable->Init(listed, _minLevel);
    }
    _initialized = true;
    _textDirty = true;
}

// Keeps the index map and _fields in step: the stored index is the size just before the push. A
// cell outside the board is logged and dropped, and when a position comes twice the first one
// stays.
void TreasureHuntBoard::AddField(const std::string& key, FieldData data) {
    const auto& cell = data.MapCoordinates;
    if (cell.x < 0 || cell.y < 0 || cell.x >= mapSize.x || cell.y >= mapSize.y) {
        Log::Error("The treasure map's field " + key + " has no cell on a board of " + std::to_string(mapSize.x) + " by " +
                   std::to_string(mapSize.y) + "; it is left out");
        return;
    }
    if (_fieldPositionByMapPositionData.count(key)) return;
    _fieldPositionByMapPositionData[key] = _fields.size();
    _fields.push_back(std::move(data));
}

void TreasureHuntBoard::BuildPositions(const std::vector<std::pair<std::int32_t, std::vector<TreasureMapField>>>& groups) {
    _fields.clear();
    _fieldPositionByMapPositionData.clear();
    const int X = mapSize.x, Y = mapSize.y;
    for (const auto& [L, group] : groups) {
        if (group.empty()) continue;
        if (L == _maxLevel) {
            AddField(group.front().position.ToString(), FieldData{{X / 2, Y / 2}, group.front(), std::nullopt, false});
            break;
        }
        // A ring is cut into four equal edges of p fields, each starting on a corner and stopping
        // one short of the next, so no corner is placed twice. On a 5 by 5 board, level 1 with 16
        // fields has p = 4 and level 2 with 8 has p = 2. The division rounds down, so fields past
        // 4 * p get no cell.
        const int p = static_cast<int>(group.size()) / 4;
        for (int e = 0; e < 4; ++e)
            for (int i = 0; i < p; ++i) {
                const auto& field = group[static_cast<std::size_t>(e * p + i)];
                GridCell cell;
                // Clockwise from the ring's top left corner, with y growing downwards. For X = Y =
                // 5 and L = 2 the eight cells are (1,1) (2,1), (3,1) (3,2), (3,3) (2,3), (1,3)
                // (1,2).
                switch (static_cast<MapEdge>(e)) {
                    case MapEdge::TOP: cell = {L - 1 + i, L - 1}; break;
                    case MapEdge::RIGHT: cell = {X - L, L - 1 + i}; break;
                    case MapEdge::BOTTOM: cell = {X - L - i, Y - L}; break;
                    case MapEdge::LEFT: cell = {L - 1, Y - L - i}; break;
                }
                AddField(field.position.ToString(), FieldData{cell, field, static_cast<MapEdge>(e), i == 0});
            }
    }
}

// The ring comes back in laying order, which is by number, so a field's index is its number minus
// 1 when the numbers run from 1 without gaps. The walks start from that relation.
std::vector<FieldData> TreasureHuntBoard::GetFieldsDataForLevel(std::int32_t level) const {
    std::vector<FieldData> ring;
    for (const auto& data : _fields)
        if (data.Field.position.level == level) ring.push_back(data);
    return ring;
}

// The pointer goes into _fields and holds until the next Init rebuilds them. Don't keep it across
// a co_await.
const FieldData* TreasureHuntBoard::DataOf(const TreasureMapPosition& position) const {
    const auto found = _fieldPositionByMapPositionData.find(position.ToString());
    return found == _fieldPositionByMapPositionData.end() ? nullptr : &_fields[found->second];
}

Ref<TreasureHuntBoardField> TreasureHuntBoard::ViewAt(GridCell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= static_cast<int>(_map.size())) return {};
    const auto& column = _map[static_cast<std::size_t>(cell.x)];
    if (cell.y >= static_cast<int>(column.size())) return {};
    return column[static_cast<std::size_t>(cell.y)];
}

Ref<TreasureHuntBoardField> TreasureHuntBoard::ViewOf(const TreasureMapPosition& position) const {
    const auto* data = DataOf(position);
    return data ? ViewAt(data->MapCoordinates) : Ref<TreasureHuntBoardField>{};
}

std::optional<FieldData> TreasureHuntBoard::GetFiledThatTheArrowPointsTo(const TreasureMapPosition& arrowFieldPosition,
                                                                        std::int32_t targetLevel) const {
    const auto* arrowField = DataOf(arrowFieldPosition);
    if (!arrowField || !arrowField->Edge) return std::nullopt;
    const int d = std::abs(arrowFieldPosition.level - targetLevel);
    const bool further = targetLevel > arrowFieldPosition.level;
    // `in` is the signed distance along +x or +y for edges whose inward side lies that way, and
    // `out` its opposite for the others. From (2,0) on TOP at level 1 to level 2 the cell is
    // (2,1). The corner (4,0) belongs to RIGHT and moves on both axes, to (3,1).
    const int in = further ? d : -d;
    const int out = -in;
    auto cell = arrowField->MapCoordinates;
    const bool corner = arrowField->IsOnTheCorner;
    switch (*arrowField->Edge) {
        case MapEdge::TOP: cell.y += in; if (corner) cell.x += in; break;
        case MapEdge::RIGHT: cell.x += out; if (corner) cell.y += in; break;
        case MapEdge::BOTTOM: cell.y += out; if (corner) cell.x += out; break;
        case MapEdge::LEFT: cell.x += in; if (corner) cell.y += out; break;
    }
    // Compares level and cell but not the edge, as an arrow may lead to a different one: from
    // (3,0) on TOP it reaches (3,1), the corner of level 2's RIGHT edge.
    for (const auto& data : _fields)
        if (data.Field.position.level == targetLevel && data.MapCoordinates == cell) return data;
    return std::nullopt;
}

// ---- the board: walks ----

float TreasureHuntBoard::CalculateTimeOfSingleJumpAtMaxSpeed(float time, std::int32_t speed) {
    return speed > 0 ? time / static_cast<float>(speed) : 0.0f;
}

double TreasureHuntBoard::JumpTime() const { return CalculateTimeOfSingleJumpAtMaxSpeed(timeOfMaximumNumberOfJumps, maxSpeed); }

void TreasureHuntBoard::TryToPlayJumpSound() {
    const auto now = Time::realtimeSinceStartupMillis();
    // Jumps closer together than the minimum stay silent, so fast stretches don't pile up sounds.
    // The gap is in milliseconds of real time, and -1 means no jump has been counted yet.
    if (_lastJumpSoundPlayTime >= 0 && now - _lastJumpSoundPlayTime < minTimeToPlayNextJumpSound) return;
    if (fieldJumpSound) SoundsExtensions::PlaySound(fieldJumpSound);
    _lastJumpSoundPlayTime = now;
}

void TreasureHuntBoard::HighlightField(const FieldData& field) {
    // StepWalk calls this every frame, mostly with the field that is already lit. The early return
    // keeps the sound to one per change of field and stops the highlight from being restarted.
    if (_lastFieldPosition && *_lastFieldPosition == field.Field.position) return;
    if (_lastFieldPosition)
        if (auto previous = ViewOf(*_lastFieldPosition)) previous->HighlightFadeAnim();
    TryToPlayJumpSound();
    if (auto view = ViewAt(field.MapCoordinates)) view->ShowHighlight();
    _lastFieldPosition = field.Field.position;
    _textDirty = true;
}

// Needs a running walk with a ring that is not empty. The value counts fields walked and is not
// wrapped; the index is: on a ring of 16, start 14 and value 3.7 give (14 + 3) % 16 = 1. After a
// long frame the fields in between are skipped.
void TreasureHuntBoard::StepWalk(double value) {
    auto& walk = *_walk;
    walk.value = value;
    const auto c = static_cast<std::int64_t>(walk.ring.size());
    const auto index = (walk.start + static_cast<std::int64_t>(std::floor(value))) % c;
    HighlightField(walk.ring[static_cast<std::size_t>(index)]);
}

void TreasureHuntBoard::Update() {
    if (!_walk) return;
    auto& walk = *_walk;
    const double dt = Time::deltaTime();
    // The endless walk moves at constant speed, 10 fields a second with the default settings. Its
    // progress is copied out of the walk because ShowSpinningResults needs it to plan the landing.
    if (walk.endValue < 0) {
        const double speed = timeOfMaximumNumberOfJumps > 0 ? maxSpeed / timeOfMaximumNumberOfJumps : 0.0;
        _numberOfJumpsDuringInitialAnim = walk.value + dt * speed;
        StepWalk(_numberOfJumpsDuringInitialAnim);
        return;
    }
    walk.elapsed += dt;
    const double t = walk.duration > 0 ? std::min(walk.elapsed / walk.duration, 1.0) : 1.0;
    StepWalk(walk.endValue * Eased(Ease::OutSine, t));
    if (t >= 1) {
        // The end value lands exactly on the field; the last index of the walk is endValue itself.
        _walk.reset();
    }
}

void TreasureHuntBoard::ShowInfiniteSpinAnimation(const std::optional<TreasureMapPosition>& lastPosition) {
    auto ring = GetFieldsDataForLevel(_currentLevel);
    _walks.clear();
    _jackpotLit.clear();
    _numberOfJumpsDuringInitialAnim = 0;
    if (ring.empty()) {
        Log::Error("The treasure map has no ring " + std::to_string(_currentLevel) + " to walk on");
        return;
    }
    const auto c = static_cast<std::int64_t>(ring.size());
    // Turns a number counted from 1 into an index and keeps it in range: on a ring of 16, number 1
    // gives 0, 17 gives 0 again and 0 gives 15. The added c is needed because % keeps the sign of
    // a negative left side.
    const std::int64_t start = lastPosition ? ((lastPosition->number - 1) % c + c) % c : 0;
    _walk = RunningWalk{std::move(ring), start, 0, -1, 0, 0};
    StepWalk(0);
}

void TreasureHuntBoard::KillInfiniteSpinAnimation() {
    _walk.reset();
    _textDirty = true;
}

// Rounds the endless walk up to its next whole jump. After 23.4 jumps a is 24, so 26 of the 50
// minimum remain and the delay is 0.6 of a jump, 0.06 seconds, the time the walk would have needed
// to reach the next field. The highlight rests during that delay.
void TreasureHuntBoard::ShowSpinningResults(const std::optional<TreasureMapPosition>& endPosition,
                                            std::function<void()> onCompleted, std::function<void()> onFailed) {
    const auto a = static_cast<std::int64_t>(std::ceil(_numberOfJumpsDuringInitialAnim));
    const std::int64_t remaining = std::max<std::int64_t>(minJumpsCount - a, 0);
    const double delay = (static_cast<double>(a) - _numberOfJumpsDuringInitialAnim) * JumpTime();
    _lastLandingDelay = delay;
    _walk.reset();
    _landing = true;
    StartRoutine(RunResultsAnimation(endPosition, remaining, delay, std::move(onCompleted), std::move(onFailed)));
}

// The position and the callbacks are taken by value because the routine goes on after its caller
// has returned; references would dangle at the first co_await.
Routine TreasureHuntBoard::RunResultsAnimation(std::optional<TreasureMapPosition> endPosition, std::int64_t remainingMinimum,
                                               double delay, std::function<void()> onCompleted,
                                               std::function<void()> onFailed) {
    // Brings the board to rest before calling onFailed, so the callback finds no walk and no
    // landing in progress and may start a new spin.
    auto fail = [this, &onFailed](const std::string& why) {
        Log::Error("The treasure map's spin cannot be shown: " + why);
        _walk.reset();
        _landing = false;
        if (_lastFieldPosition)
            if (auto view = ViewOf(*_lastFieldPosition)) view->HighlightFadeAnim();
        _lastFieldPosition.reset();
        _textDirty = true;
        if (onFailed) onFailed();
    };
    // Without an end position the landing climbs to the ring just below the jackpot and takes one
    // more level change from there. From level 1 with the jackpot on 3, the target is 2 and two
    // rings are walked.
    const std::int32_t target = endPosition ? endPosition->level : _maxLevel - 1;
    const std::int32_t rings = std::abs(target - _currentLevel) + 1;
    co_await WaitSeconds(delay);
    for (std::int32_t i = 0; i < rings; ++i) {
        auto ring = GetFieldsDataForLevel(_currentLevel);
        const auto c = static_cast<std::int64_t>(ring.size());
        if (c == 0) {
            fail("the ring " + std::to_string(_currentLevel) + " has no fields");
            co_return;
        }
        std::int64_t s = 0;
        if (i == 0) {
            // A number counted from 1, used as an index, names the following field: after number 5
            // (index 4) the landing starts at index 5, the jump that the delay has just waited
            // out. On a ring of 16, number 16 wraps to 0.
            s = (_lastFieldPosition ? _lastFieldPosition->number : 0) % c;
        } else {
            const auto pointed = _lastFieldPosition ? GetFiledThatTheArrowPointsTo(*_lastFieldPosition, _currentLevel)
                                                    : std::nullopt;
            if (!pointed) {
                fail("the arrow of " + (_lastFieldPosition ? _lastFieldPosition->ToString() : std::string("no field")) +
                     " points to no field of ring " + std::to_string(_currentLevel));
                co_return;
            }
            s = ((pointed->Field.position.number - 1) % c + c) % c;
        }
        std::int64_t e = -1;
        if (endPosition && endPosition->level == _currentLevel) {
            for (std::int64_t k = 0; k < c; ++k)
                if (ring[static_cast<std::size_t>(k)].Field.position.number == endPosition->number) e = k;
            if (e < 0) {
                fail("the ring " + std::to_string(_currentLevel) + " has no field " + endPosition->ToString());
                co_return;
            }
        } else {
            // The ring is not the last one, so the walk must stop on a field that leads towards
            // the target. When several do, one is drawn at random.
            const auto wanted = endPosition && endPosition->level < _currentLevel ? TreasureMapFieldType::LEVEL_DOWN
                                                                                  : TreasureMapFieldType::LEVEL_UP;
            std::vector<std::int64_t> candidates;
            for (std::int64_t k = 0; k < c; ++k)
                if (ring[static_cast<std::size_t>(k)].Field.type == wanted) candidates.push_back(k);
            if (candidates.empty()) {
                fail("the ring " + std::to_string(_currentLevel) + " has no " + std::string(EnumToName(wanted).value_or("?")) + " field");
                co_return;
            }
            e = candidates[static_cast<std::size_t>(RandomBelow(static_cast<int>(candidates.size())))];
        }
        const std::int64_t x = RandomBelow(5);
        const std::int64_t b = i == 0 ? remainingMinimum : minJumpsCount;
        // The length that ends on index e after at least x + b jumps. With c = 16, s = 5, b = 26,
        // x = 3 and e = 10, (3 + 26 + 5) % 16 is 2, so V = 3 + 26 + 16 + 10 - 2 = 53, and (5 + 53)
        // % 16 = 10. The added c keeps V above x + b even when e is less than the remainder.
        const double V = static_cast<double>(x + b + c + e - ((x + b + s) % c));
        _walks.push_back({_currentLevel, s, V});
        // Copied out before the ring is moved into the walk below.
        const auto landing = ring[static_cast<std::size_t>(e)];
        // A duration of V / maxSpeed makes maxSpeed the average speed: 53 fields at 10 a second
        // take 5.3 seconds. The easing starts faster than that and ends slower.
        _walk = RunningWalk{std::move(ring), s, 0, V, maxSpeed > 0 ? V / maxSpeed : 0.0, 0};
        WaitUntil walked{[this] { return !_walk.has_value(); }};
        co_await walked;
        // After a finished walk this field is already lit and the call does nothing. It ensures
        // that _lastFieldPosition is the landing field, whose arrow the next pass follows.
        HighlightField(landing);
        co_await DoFlashingAnim(ViewAt(landing.MapCoordinates));
        // Leaves before the level change, so _currentLevel stays on the ring of the answer.
        if (endPosition && _currentLevel == endPosition->level) break;
        _currentLevel += !endPosition || endPosition->level > _currentLevel ? 1 : -1;
        co_await DoLevelChangeAnim(_currentLevel);
        co_await WaitSeconds(0.5);
    }
    if (!endPosition) co_await ShowJackpotHitAnim();
    _lastFieldPosition.reset();
    _landing = false;
    _textDirty = true;
    if (onCompleted) onCompleted();
}

Routine TreasureHuntBoard::DoFlashingAnim(Ref<TreasureHuntBoardField> view) {
    if (fieldHitSound) SoundsExtensions::PlaySound(fieldHitSound);
    if (!view) co_return;
    view->ShowHighlightFlashingAnim();
    co_await WaitSeconds(view->fieldHitAnimationDuration);
}

// Darkens the other rings first and lights the new one after that, waiting for each part only if
// it changed a view. Moving to the jackpot's level has no ring to light, so it takes one duration
// instead of two.
Routine TreasureHuntBoard::DoLevelChangeAnim(std::int32_t toLevel) {
    bool dimmed = false, lit = false;
    for (const auto& data : _fields)
        if (data.Field.type != TreasureMapFieldType::JACKPOT && data.Field.position.level != toLevel)
            if (auto view = ViewAt(data.MapCoordinates)) {
                view->ChangeDimmingAlpha(1, fieldDimmingChangeAnimDuration);
                dimmed = true;
            }
    _textDirty = true;
    if (dimmed) co_await WaitSeconds(fieldDimmingChangeAnimDuration);
    for (const auto& data : _fields)
        if (data.Field.type != TreasureMapFieldType::JACKPOT && data.Field.position.level == toLevel)
            if (auto view = ViewAt(data.MapCoordinates)) {
                view->ChangeDimmingAlpha(0, fieldDimmingChangeAnimDuration);
                lit = true;
            }
    if (lit) co_await WaitSeconds(fieldDimmingChangeAnimDuration);
    // Describe reads the dimming as it stands, so the text is marked again once the fades are
    // over.
    _textDirty = true;
}

Routine TreasureHuntBoard::ShowJackpotHitAnim() {
    const auto centre = GetFieldsDataForLevel(_maxLevel);
    Ref<TreasureHuntBoardField> centreView = centre.empty() ? Ref<TreasureHuntBoardField>{} : ViewAt(centre.front().MapCoordinates);
    if (!centre.empty()) HighlightField(centre.front());
    // HighlightField returns early if the centre was already the last field, so the highlight is
    // set here as well; the flash needs it at full alpha.
    if (centreView) centreView->ShowHighlight();
    co_await DoFlashingAnim(centreView);
    std::vector<FieldData> others;
    for (const auto& data : _fields)
        if (data.Field.type != TreasureMapFieldType::JACKPOT) others.push_back(data);
    for (const auto& data : others)
        if (auto view = ViewAt(data.MapCoordinates)) view->ChangeDimmingAlpha(0, fieldDimmingChangeAnimDuration);
    _textDirty = true;
    co_await WaitSeconds(fieldDimmingChangeAnimDuration);
    // Every other field lit once, in random order, speeding up.
    const auto n = static_cast<int>(others.size());
    if (n > 0) {
        auto unlit = others;
        int litCount = 0;
        // Lights random fields until the count reaches the whole part of the value, removing each
        // from `unlit` so none comes twice. The tween's copy of the lambda and the direct call
        // below share both locals by reference, which works because the routine waits for the
        // tween before they go out of scope.
        auto light = [this, &unlit, &litCount](float value) {
            const int whole = std::min(static_cast<int>(std::floor(value)), static_cast<int>(_fields.size()));
            while (litCount < whole && !unlit.empty()) {
                const auto pick = static_cast<std::size_t>(RandomBelow(static_cast<int>(unlit.size())));
                TryToPlayJumpSound();
                if (auto view = ViewAt(unlit[pick].MapCoordinates)) view->ShowHighlight();
                _jackpotLit.push_back(unlit[pick].Field.position);
                unlit.erase(unlit.begin() + static_cast<std::ptrdiff_t>(pick));
                ++litCount;
                _textDirty = true;
            }
        };
        // With 24 fields and 0.1 seconds a jump the show lasts 2.4 seconds. It runs from 1, so the
        // first field lights at the start.
        auto tween = Tweens::Value(1, static_cast<float>(n), n * JumpTime(), light).SetEase(Ease::InSine).SetTarget(*this);
        co_await WaitForTween(tween);
        // Lights whatever the tween's last step left over; if nothing is left it does nothing.
        light(static_cast<float>(n));
    }
    for (const auto& data : others)
        if (auto view = ViewAt(data.MapCoordinates)) view->ShowHighlightFlashingAnim();
    if (fieldHitSound) SoundsExtensions::PlaySound(fieldHitSound);
    co_await WaitSeconds(centreView ? centreView->fieldHitAnimationDuration : 0.0f);
    co_await WaitSeconds(0.5);
}

// The new state goes to the view, while _fields keeps the field that Init received. Every field
// with a view is redrawn; the pulse is skipped for the jackpot and for tiers above MaxFieldTier.
Routine TreasureHuntBoard::UpdateField(TreasureMapField updatedField) {
    auto view = ViewOf(updatedField.position);
    const auto* stored = DataOf(updatedField.position);
    if (!view || !stored) co_return;
    view->UpdateUi(updatedField);
    _textDirty = true;
    if (updatedField.tier > MaxFieldTier || stored->Field.type == TreasureMapFieldType::JACKPOT) co_return;
    Ref<TreasureHuntBoardField> copy;
    if (boardField && fieldUpdateAnimationContainer) {
        copy = boardField.Instantiate(fieldUpdateAnimationContainer);
        // Init gives the copy its corner and arrow from the stored layout, and UpdateUi then puts
        // the new tier on top. `stored` is last read here, ahead of the first co_await.
        copy->Init(*stored, false, false);
        copy->UpdateUi(updatedField);
    }
    if (fieldUpdateSound) SoundsExtensions::PlaySound(fieldUpdateSound);
    if (copy) {
        auto rect = copy->gameObject().GetComponent<RectTransform>();
        if (rect) {
            // Two passes of 0.1 seconds, from 1 to 1.2 and back. The copy is destroyed after the
            // wait, so the pulse is seen to its end.
            auto pulse = Tweens::Value(1.0f, 1.2f, 0.1, [rect](float s) {
                             if (rect) rect->SetLocalScale({s, s, 1});
                         })
                             .SetLoops(2, LoopType::Yoyo)
                             .SetTarget(*copy);
            co_await WaitForTween(pulse);
        }
        GameObject::Destroy(copy->gameObject().ref());
    }
}

Routine TreasureHuntBoard::UpdateToMinLevel() { co_await DoLevelChangeAnim(_minLevel); }

void TreasureHuntBoard::OnDestroy() { _walk.reset(); }

// ---- the board as text ----

std::string TreasureHuntBoard::Describe() const {
    std::string out;
    for (int y = 0; y < mapSize.y; ++y) {
        for (int x = 0; x < mapSize.x; ++x) {
            const FieldData* here = nullptr;
            for (const auto& data : _fields)
                if (data.MapCoordinates == GridCell{x, y}) here = &data;
            std::string cell = "";
            if (here) {
                const auto view = ViewAt(here->MapCoordinates);
                // The view's field is preferred because UpdateField changes the tier there and not
                // in _fields.
                const auto& field = view && view->Shown() ? *view->Shown() : here->Field;
                switch (field.type) {
                    case TreasureMapFieldType::LEVEL_UP: cell = "^"; break;
                    case TreasureMapFieldType::LEVEL_DOWN: cell = "v"; break;
                    case TreasureMapFieldType::JACKPOT: cell = "$$$"; break;
                    case TreasureMapFieldType::REWARD: {
                        cell = std::to_string(field.tier) + ":";
                        if (field.rewardResponse && !field.rewardResponse->components.empty()) {
                            const auto& component = field.rewardResponse->components.front();
                            cell += ToEngineeringNotation(component.value);
                            cell += component.type == RewardType::TOKENS ? "t" : component.type == RewardType::COINS ? "c" : "";
                        }
                        break;
                    }
                }
                // The frame shows the state, and lit wins over dim: a level-up field reads >^<
                // when lit, ^ between spaces when dimmed past half, and [^] otherwise.
                const bool lit = _lastFieldPosition && *_lastFieldPosition == here->Field.position;
                const bool dim = view && view->DimmingAlpha() > 0.5f;
                cell = lit ? ">" + cell + "<" : dim ? " " + cell + " " : "[" + cell + "]";
            }
            // Pads to nine characters to line up the columns. A longer cell is not cut and pushes
            // the rest of its row to the right.
            if (cell.size() < 9) cell += std::string(9 - cell.size(), ' ');
            out += cell;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        if (y + 1 < mapSize.y) out += "\n";
    }
    return out;
}

// Several changes in one frame cost a single rebuild. Without a text target the flag stays set, so
// a target assigned later is filled on the next call.
void TreasureHuntBoard::LateUpdate() {
    if (!boardText || !_textDirty) return;
    _textDirty = false;
    boardText->SetText(Describe());
}

}  // namespace game
