/*
 * Selects the larger size class only when the longer side of the screen is exactly 2048 pixels.
 */
#include "app/device/VqDeviceAssets.h"

#include <algorithm>

namespace velquo {

void VqDeviceAssets::setAsset(QSize screen) {
    res_select = std::max(screen.width(), screen.height()) == 2048 ? SZIE_2 : SZIE_1;
    // scaled reads res_select, so the class has to be set first: class 2 gives 2048 by 1536 here.
    asset_width = scaled(1024);
    asset_height = scaled(768);
}

} // namespace velquo
