#pragma once

#include <mutex>

namespace velquo {

/// A value that several threads use, reachable only under its lock.
template <typename T>
class Locked {
public:
    /// Holds the lock for as long as it lives.
    class Access {
    public:
        Access(std::mutex& mutex, T& value) : lock_(mutex), value_(value) {}
        T* operator->() const { return &value_; }
        T& operator*() const { return value_; }

    private:
        std::scoped_lock<std::mutex> lock_;
        T& value_;
    };

    Locked() = default;
    explicit Locked(T value) : value_(std::move(value)) {}

    Access lock() const { return {mutex_, value_}; }
    T get() const { return *lock(); }
    void set(T value) { *lock() = std::move(value); }

private:
    mutable std::mutex mutex_;
    mutable T value_{};
};

} // namespace velquo
