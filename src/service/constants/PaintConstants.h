#pragma once

#include "service/constants/WireCode.h"

namespace velquo {

/// The kind of a drawn object.
enum class PaintToolType : int {
    UNKNOW_TYPE = 0,
    LINE = 1,
    RECTANGE = 2,
    FREE_DRAW = 3,
    SELECTOR = 4,
    CIRCLE = 5, ///< Drawn as an ellipse.
    ECLIPESE = 6,
    SQUARE = 7,
    ARROW = 8,
    STARPOLYGON = 9,
    FREEPOLYGON = 10,
    TEXT = 11,
    BATON = 16,                 ///< The pointer.
    FOLLOW_FRAME = STARPOLYGON, ///< The spotlight.
    AREA_COVER = FREEPOLYGON,
};

/// What a drawing command does to an object.
enum class PaintConst : int {
    ADD = 1,
    DELETE = 2,
    EDIT = 3,
};

/// Why a drawing command was sent.
enum class PaintOperation : int {
    DO = 1, ///< Done or redone.
    UNDO = 3,
};

} // namespace velquo
