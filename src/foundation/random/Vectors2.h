// Named points of the unit rectangle, (0, 0) its lower left and (1, 1) its upper right corner, for
// pivots and anchors set in code (a popup that grows from its top edge, a bar filling from the left).
#pragma once

#include "platform/toolkit/Geometry.h"

namespace game::Vectors2 {

inline constexpr platform::Vector2 VectorLeftMiddle{0.0f, 0.5f};
inline constexpr platform::Vector2 VectorRightMiddle{1.0f, 0.5f};
inline constexpr platform::Vector2 VectorMiddleDown{0.5f, 0.0f};
inline constexpr platform::Vector2 VectorMiddleUp{0.5f, 1.0f};
inline constexpr platform::Vector2 VectorMiddle{0.5f, 0.5f};

}  // namespace game::Vectors2
