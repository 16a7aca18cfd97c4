/*
 * Runs each job on its own thread and keeps all threads in one list for the process, while a
 * Worker holds no more than the means to stop its job. Starting a job first clears out the threads
 * whose jobs have ended; the rest are stopped and joined when the Qt application goes. The sleeps
 * are tied to the stop token, so a request wakes them early.
 */
#include "platform/media/threads/Worker.h"

#include "platform/base/Concat.h"
#include "platform/base/Log.h"

#include <QCoreApplication>

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace velquo {
namespace {

/// Keeps the threads of all workers until they can be joined without waiting.
class Threads {
public:
    static Threads& instance() {
        static Threads threads;
        return threads;
    }

    ~Threads() { joinAll(); }

    std::stop_source start(const char* name, Worker::Job job) {
        const std::scoped_lock lock(mutex_);
        entries_.remove_if([](const Entry& entry) { return entry.hasEnded.load(); });
        // The thread keeps a reference to its entry, which a list leaves in place while others
        // come and go.
        Entry& entry = entries_.emplace_back();
        entry.thread = std::jthread([name, &entry, job = std::move(job)](const std::stop_token& stop) mutable {
            // Moving the job out destroys its captures before hasEnded is set, so an ended job
            // holds nothing any more.
            run(name, std::exchange(job, nullptr), stop);
            entry.hasEnded = true;
        });
        return entry.thread.get_stop_source();
    }

    int runningCount() {
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(std::ranges::count_if(entries_, [](const Entry& entry) { return !entry.hasEnded; }));
    }

private:
    struct Entry {
        // Declared before the thread and so destroyed after it: the thread may still set this
        // while it is being joined.
        std::atomic<bool> hasEnded = false;
        std::jthread thread;
    };

    // Jobs use Qt, so they must end before it does.
    Threads() {
        qAddPostRoutine([] { instance().joinAll(); });
    }

    static void run(const char* name, const Worker::Job& job, const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), name);
        try {
            job(stop);
        } catch (const std::exception& error) {
            writeLog(concat("The ", name, " thread failed: ", error.what()));
        }
    }

    // A job may start another worker before it notices the stop.
    void joinAll() {
        for (auto entries = takeAll(); !entries.empty(); entries = takeAll()) {
            // All are asked to stop before the first is joined, so they wind down side by side.
            // The joins happen without the lock, which a job needs to start another worker.
            for (Entry& entry : entries)
                entry.thread.request_stop();
            entries.clear();
        }
    }

    std::list<Entry> takeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(entries_, {});
    }

    std::mutex mutex_;
    std::list<Entry> entries_;
};

} // namespace

Worker::Worker(const char* name, Job job) : stop_(Threads::instance().start(name, std::move(job))) {}

int Worker::runningCount() {
    return Threads::instance().runningCount();
}

bool sleepUntil(MediaTime time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing notifies this condition, so only the time or a stop ends the wait. Rounding up keeps
    // it from ending early.
    std::condition_variable_any().wait_until(lock, stop, std::chrono::ceil<MediaClock::duration>(time),
                                             [] { return false; });
    return !stop.stop_requested();
}

bool sleepFor(Seconds duration, const std::stop_token& stop) {
    return sleepUntil(MediaClock::now() + duration, stop);
}

} // namespace velquo
