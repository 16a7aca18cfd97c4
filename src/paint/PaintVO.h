#pragma once

#include "service/constants/PaintConstants.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

namespace velquo {

/// The look of a drawn object. Colours are 0xRRGGBB.
struct PaintStyleVO {
    /// The line width, or the font size of a text. It travels as a signed byte.
    double thickness = 1;
    std::uint32_t color = 0;
    /// From 0 to 1. It travels as a whole percent.
    double alpha = 1;
    double fillAlpha = 0;
    std::uint32_t fillColor = 0;
    int lineSytle = 1;
    double solidLength = 10;
    double brokenLength = 5;
    std::uint32_t externalFillColor = 0xCCCCCC;
    double externalAlpha = 0;
};

/// What a drawn object and its wire record have in common: everything but identity and style. In canvas units.
struct PaintShape {
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    int roomId = 0;
    int fileId = 0;
    int pageId = 0;
    PaintConst cmdType{};
    PaintToolType paintObjectType = PaintToolType::UNKNOW_TYPE;
    /// Where the finger went down and up, for the shapes that two points define.
    double startX = UNSET;
    double startY = UNSET;
    double endX = UNSET;
    double endY = UNSET;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// In degrees.
    double rotation = 0;
    QString text;
    bool selected = false;
    int creatorId = 0;
    /// The points of a free line: x0, y0, x1, y1 and so on.
    std::vector<double> track;
};

/// One drawn object. A copy shares nothing with its source.
struct PaintVO : PaintShape {
    /// Turns an addition into a deletion and back, for undo and redo.
    void setStatus() {
        if (cmdType == PaintConst::ADD)
            cmdType = PaintConst::DELETE;
        else if (cmdType == PaintConst::DELETE)
            cmdType = PaintConst::ADD;
    }

    /// Identifies the object within its page.
    int paintId = 0;
    PaintStyleVO style;
};

/// One user action on one page: the unit of undo, redo and the live paint message.
struct CommandVo {
    QString roomId;
    int fileId = 0;
    int pageIndex = 0;
    QString actionType;
    PaintOperation operation = PaintOperation::DO;
    int frame = -1;
    std::vector<PaintVO> paints;
};

} // namespace velquo
