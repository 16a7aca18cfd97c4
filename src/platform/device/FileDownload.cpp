/*
 * Shows a save dialog and loads the address only once a file is chosen; the bytes are then written
 * in one go, and failures end up in the log.
 */
#include "platform/device/FileDownload.h"

#include "platform/base/Log.h"
#include "platform/events/EventLoop.h"

#include <QFileDialog>
#include <QSaveFile>

namespace velquo {

FileDownload::FileDownload(QString address, const QString& suggestedName, Callback<> cancelled)
    : address_(std::move(address)), dialog_(std::make_unique<QFileDialog>()) {
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->selectFile(suggestedName);
    QObject::connect(dialog_.get(), &QFileDialog::fileSelected, [this](const QString& path) { saveAs(path); });
    // Posted, so that the callback runs in a later turn and not inside the dialog's own signal.
    QObject::connect(dialog_.get(), &QFileDialog::rejected, [cancelled = std::move(cancelled)] { post(cancelled); });
    dialog_->open();
}

FileDownload::~FileDownload() = default;

void FileDownload::saveAs(const QString& path) {
    const auto write = [path](const QByteArray& bytes) {
        // The target is replaced only by commit, so a failed or short write leaves a file that was
        // there before as it was.
        QSaveFile file{path};
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            writeLog("Could not save " + path + ": " + file.errorString());
    };
    const auto report = [path](const LoadError& error) { writeLog("Could not download " + path + ": " + error.text); };
    loader_.load(address_, {.completed = write, .failed = report});
}

} // namespace velquo
