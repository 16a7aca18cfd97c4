#include "platform/base/Log.h"
#include "platform/device/Settings.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Clock.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

#include <iostream>

namespace velquo::test {
namespace {

/// Gives every test a fresh clock and settings, fails it when a handler throws, and shows its log only when it fails
/// (or at once, with VELQUO_TEST_LOG set).
class TestHousekeeping : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        setExceptionReporter([](const QString& what) { ADD_FAILURE() << "A handler threw: " << qPrintable(what); });
        if (!qEnvironmentVariableIsSet("VELQUO_TEST_LOG"))
            setLogSink([this](const QString& line) { log_.append(line); });
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        constexpr qsizetype linesShown = 40;
        setLogSink({});
        if (test.result()->Failed())
            std::cerr << qUtf8Printable(log_.last(std::min(log_.size(), linesShown)).join('\n')) << '\n';
        log_.clear();
        Clock::reset();
        Settings::current() = {};
    }

    QStringList log_;
};

} // namespace
} // namespace velquo::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const velquo::test::TestApplication application;
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<velquo::test::TestHousekeeping>().release());
    return RUN_ALL_TESTS();
}
