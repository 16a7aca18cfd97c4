#pragma once

#include "platform/base/Caches.h"

#include <QApplication>

#include <optional>

namespace velquo::test {

/// The Qt application of a test, benchmark or fuzz program, with the caches that the program shares: off screen unless
/// VELQUO_TEST_PLATFORM names another platform.
class TestApplication {
public:
    TestApplication();

private:
    int argumentCount_ = 1;
    QByteArray programName_ = "velquo-test";
    char* arguments_[2] = {programName_.data(), nullptr};
    std::optional<QApplication> application_;
    /// Ends before the application, since what it keeps may hold fonts.
    Caches caches_;
};

} // namespace velquo::test
