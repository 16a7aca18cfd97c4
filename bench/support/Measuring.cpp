#include "bench/support/Measuring.h"

#include <QEventLoop>
#include <QTimer>

namespace velquo::bench {

void runFor(Seconds time) {
    QEventLoop loop;
    QTimer::singleShot(duration_cast<std::chrono::milliseconds>(time), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Milliseconds now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Seconds cpuTime(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0)
        throw std::runtime_error("The measured process has ended");
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

} // namespace velquo::bench
