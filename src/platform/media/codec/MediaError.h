#pragma once

#include <stdexcept>

namespace velquo {

/// A device, transport or codec failed. Thrown and caught on worker threads only.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velquo
