#pragma once

#include <QApplication>

#include <optional>

namespace velquo::test {

/// The Qt application of a test, benchmark or fuzz program: off screen unless VELQUO_TEST_PLATFORM names another
/// platform.
class TestApplication {
public:
    TestApplication();

private:
    int argumentCount_ = 1;
    QByteArray programName_ = "velquo-test";
    char* arguments_[2] = {programName_.data(), nullptr};
    std::optional<QApplication> application_;
};

} // namespace velquo::test
