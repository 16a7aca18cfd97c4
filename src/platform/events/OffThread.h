#pragma once

#include "platform/base/Callback.h"
#include "platform/events/EventLoop.h"

#include <functional>
#include <memory>
#include <utility>

namespace velquo {

/// Runs `work` on the pool of worker threads, and the function that it returns, when it returns one, on the application
/// thread in a later turn.
void runOffThread(std::function<std::function<void()>()> work);

/// One piece of work at a time off the application thread, whose result comes back to the application thread in a later
/// turn. Starting another, cancelling, or destroying the holder drops the report of the one before.
template <typename Result>
class OffThreadWork {
public:
    void start(std::function<Result()> work, Callback<const Result&> done) {
        done_ = std::make_shared<Callback<const Result&>>(std::move(done));
        runOffThread([work = std::move(work), requester = std::weak_ptr(done_)]() -> std::function<void()> {
            if (requester.expired())
                return {};
            return [requester, result = work()] {
                if (const auto handler = requester.lock())
                    guarded([&] { std::exchange(*handler, {})(result); });
            };
        });
    }

    void cancel() { done_.reset(); }

private:
    std::shared_ptr<Callback<const Result&>> done_;
};

} // namespace velquo
