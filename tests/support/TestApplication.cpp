#include "support/TestApplication.h"

#include <QStandardPaths>

namespace velquo::test {

TestApplication::TestApplication() {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VELQUO_TEST_PLATFORM", "offscreen").toUtf8());
    // Keeps the tests off the real loudspeaker and microphone.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    qputenv("LC_ALL", "C.UTF-8");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    application_.emplace(argumentCount_, arguments_);
}

} // namespace velquo::test
