#pragma once

#include "rehearsal/lesson/ChildProcess.h"
#include "rehearsal/lesson/Lesson.h"

#include <QSize>
#include <QTemporaryDir>

namespace velquo::rehearsal {

/// The real client program, with settings and a configuration that point it at a lesson.
class Pad {
public:
    struct Options {
        int userId = STUDENT;
        int sizeClass = 1;
        /// Starts at the portal instead of in the class.
        bool viaPortal = false;
        /// This computer's camera and microphone instead of a drawn student and silence.
        bool ownDevices = false;
        /// Only its microphone.
        bool ownMicrophone = false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    };

    /// `buildFolder` holds velquo-pad and its folder "app". Throws `std::runtime_error` if the program cannot start.
    Pad(const Lesson& lesson, const QString& buildFolder, const Options& options);

    [[nodiscard]] static QSize screenOf(int sizeClass) { return QSize{1024, 768} * sizeClass; }

    /// Its standard error is the client's log.
    [[nodiscard]] QProcess& process() { return process_; }

private:
    void prepareAppFolder(const Lesson& lesson, const QString& builtAppFolder) const;
    [[nodiscard]] QString writeSettings(const Lesson& lesson, const Options& options) const;

    QTemporaryDir folder_;
    ChildProcess process_;
};

} // namespace velquo::rehearsal
