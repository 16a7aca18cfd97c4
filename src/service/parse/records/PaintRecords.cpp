/*
 * Converts drawn objects between their working form and the form that travels, both ways for
 * single objects and inward for whole commands.
 */
#include "service/parse/records/PaintRecords.h"

namespace velquo {

namespace {
// Alpha is a fraction in memory and a percentage in transit: 0.5 goes out as 50 and comes back as
// 0.5.
constexpr double PERCENT = 100;
}

PackPaintVO toWire(const PaintVO& paint) {
    const PaintStyleVO& style = paint.style;
    // The first element copies the common shape part. objectId is not set and stays 0.
    return {paint,
            {.userId = paint.paintId},
            {.thickness = style.thickness,
             .color = style.color,
             .alpha = style.alpha * PERCENT,
             .fillColor = style.fillColor,
             .lineSytle = style.lineSytle}};
}

PaintVO fromWire(const PackPaintVO& packed) {
    const PackPaintStyleVO& style = packed.style;
    return {packed,
            packed.paintId.userId,
            {.thickness = style.thickness,
             .color = style.color,
             .alpha = style.alpha / PERCENT,
             .fillColor = style.fillColor,
             .lineSytle = style.lineSytle}};
}

CommandVo fromWire(const PackPaintWithCommandVO& packed) {
    CommandVo command;
    // The room number becomes decimal text, so 12 turns into "12".
    command.roomId = QString::number(packed.roomId);
    command.fileId = packed.fileId;
    command.pageIndex = packed.pageId;
    command.frame = packed.frame;
    for (const PackPaintVO& paint : packed.paints)
        command.paints.push_back(fromWire(paint));
    return command;
}

} // namespace velquo
