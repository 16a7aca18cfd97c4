#pragma once

#include <QString>

namespace velquo {

/// Asks for H.264 in place of the default video codec. An empty text leaves the choice to the encoder.
struct H264Settings {
    QString profile;
    QString level;
};

} // namespace velquo
