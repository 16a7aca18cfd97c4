#pragma once

#include <QSize>

namespace velquo {

/// The size class of the device: which of the two sets of skins and layout values the client uses.
struct VqDeviceAssets {
    static constexpr int SZIE_1 = 1;
    static constexpr int SZIE_2 = 2;

    /// The screen that the chosen skins were drawn for.
    static inline int asset_width = 1024;
    static inline int asset_height = 768;
    static inline int res_select = SZIE_1;

    /// Chooses the size class from the resolution of the physical screen, in either orientation.
    static void setAsset(QSize screen);
};

/// One of two values, by the size class.
template <typename T>
T bySizeClass(T size1, T size2) {
    return VqDeviceAssets::res_select == VqDeviceAssets::SZIE_2 ? size2 : size1;
}

/// A length, point or size of size class 1 in the pixels of the current size class.
template <typename T>
T scaled(T size1) {
    return bySizeClass<T>(size1, size1 * 2);
}

} // namespace velquo
