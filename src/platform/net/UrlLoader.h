#pragma once

#include "platform/base/Callback.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace velquo {

/// Why a load failed.
struct LoadError {
    /// The HTTP status of a refusal (400 and above), else 0.
    int status = 0;
    QString text;
};

/// Fetches one resource at a time as bytes. A load ends in exactly one of `completed` and `failed`, always in a later
/// turn, unless the loader is closed or destroyed first, which its own handlers may do too.
class UrlLoader {
public:
    static constexpr qint64 MAX_BYTES = qint64{256} << 20;

    struct Handlers {
        Callback<const QByteArray&> completed{};
        Callback<const LoadError&> failed{};
        /// The fraction that has arrived, reported only when the size is known.
        Callback<double> progressed{};
    };

    UrlLoader();
    ~UrlLoader();

    /// Closes a running load and fetches an http or https address. Any other address fails.
    void load(const QString& address, Handlers handlers);
    /// Closes a running load and reads a file of the application's folder; a query is ignored. A path that leads out
    /// of the folder fails.
    void loadAppFile(const QString& path, Handlers handlers);
    /// Drops the running load without any report.
    void close();
    bool isLoading() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace velquo
