/*
 * Multiplies a record's coordinates, track and thickness by a shared factor on the way in, and by
 * its inverse on the way out.
 */
#include "paint/view/PaintPointUtil.h"

#include "file/model/IFileModel.h"
#include "session/setting/SystemModel.h"

namespace velquo {
namespace {

// Works on its own copy: with a factor of 2, a thickness of 3 becomes 6.
PaintVO scaledBy(PaintVO record, double factor) {
    for (double* value :
         {&record.x, &record.y, &record.startX, &record.startY, &record.endX, &record.endY, &record.style.thickness})
        *value *= factor;
    for (double& value : record.track)
        value *= factor;
    return record;
}

} // namespace

// A null document counts as not doubled.
bool PaintPointUtil::isDoubled(const IFileModel& files, int fileId) {
    const auto document = files.getDocument(fileId);
    return SystemModel::IS_RETINA() && document && document->isPPT;
}

PaintVO PaintPointUtil::input(PaintVO record) {
    return scaledBy(std::move(record), SystemModel::scal);
}

PaintVO PaintPointUtil::output(PaintVO record) {
    return scaledBy(std::move(record), 1.0 / SystemModel::scal);
}

} // namespace velquo
