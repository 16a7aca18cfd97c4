#pragma once

#include <QProcess>

namespace velquo::rehearsal {

/// A program that runs beside this one and never outlives its handle, even if this process is killed.
class ChildProcess : public QProcess {
public:
    ChildProcess();
    ~ChildProcess() override;

    /// Starts ffmpeg, which reports nothing but errors. The arguments are separated by blanks; `target` comes last.
    void startFfmpeg(const QString& arguments, const QString& target);
};

/// Runs ffmpeg to its end with `input` on its standard input. Throws `std::runtime_error` if it fails.
void runFfmpeg(const QString& arguments, const QString& target, const QByteArray& input = {});

} // namespace velquo::rehearsal
