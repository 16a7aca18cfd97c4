#include "platform/base/Log.h"
#include "platform/device/Settings.h"
#include "platform/events/EventLoop.h"
#include "platform/events/TurnBudget.h"
#include "platform/time/Clock.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

#include <iostream>

namespace velquo::test {
namespace {

/// Gives every test a fresh clock and settings, fails it when a handler throws, and shows its log only when it fails
/// (or at once, with VELQUO_TEST_LOG set). Work that the client spreads over turns is done in one, so that what a test
/// sees does not depend on the speed of the machine; a test of the spreading sets its own allowance.
class TestHousekeeping : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        TurnBudget::setAllowance(TurnBudget::Allowance::max());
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
