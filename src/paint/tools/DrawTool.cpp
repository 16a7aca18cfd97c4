/*
 * Maps a type of object to the tool that draws it by hand and to the one that draws it from a
 * record. Both switches list the same types, so a new type needs a case in each.
 */
#include "paint/tools/DrawTool.h"

#include "paint/tools/DrawInText.h"
#include "paint/tools/InputTools.h"
#include "paint/tools/OutputTools.h"

namespace velquo {

// The tool comes without a canvas and hears nothing until setStage() is called.
std::shared_ptr<IDrawLineInput> DrawTool::getInBrush(PaintToolType type) {
    switch (type) {
    case PaintToolType::LINE: return make<DrawInStraightLine>();
    case PaintToolType::RECTANGE: return make<DrawInRect>();
    case PaintToolType::FREE_DRAW: return make<DrawInFreeLine>();
    case PaintToolType::CIRCLE: return make<DrawInEllipse>();
    case PaintToolType::ARROW: return make<DrawInArrow>();
    case PaintToolType::FOLLOW_FRAME: return make<DrawInDashedRect>();
    case PaintToolType::TEXT: return make<DrawInText>();
    case PaintToolType::BATON: return make<DrawInBaton>();
    default: return nullptr;
    }
}

// An output tool has no listeners and works only through setData(), which needs setStage() first.
std::unique_ptr<IDrawLineOutput> DrawTool::getOutBrush(PaintToolType type) {
    switch (type) {
    case PaintToolType::LINE: return std::make_unique<DrawOutStraightLine>();
    case PaintToolType::RECTANGE: return std::make_unique<DrawOutRect>();
    case PaintToolType::FREE_DRAW: return std::make_unique<DrawOutFreeLine>();
    case PaintToolType::CIRCLE: return std::make_unique<DrawOutEllipse>();
    case PaintToolType::ARROW: return std::make_unique<DrawOutArrow>();
    // By hand this is a dashed frame, but its record is shown as a spotlight.
    case PaintToolType::FOLLOW_FRAME: return std::make_unique<DrawOutDashedRect>();
    case PaintToolType::TEXT: return std::make_unique<DrawOutText>();
    case PaintToolType::BATON: return std::make_unique<DrawOutBaton>();
    default: return nullptr;
    }
}

} // namespace velquo
