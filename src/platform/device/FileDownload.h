#pragma once

#include "platform/net/UrlLoader.h"

class QFileDialog;

namespace velquo {

/// Asks where to save an address, without blocking, and downloads it there. Destroying it ends both.
class FileDownload : public Object {
public:
    FileDownload(QString address, const QString& suggestedName, Callback<> cancelled);
    ~FileDownload() override;

private:
    void saveAs(const QString& path);

    QString address_;
    std::unique_ptr<QFileDialog> dialog_;
    UrlLoader loader_;
};

} // namespace velquo
