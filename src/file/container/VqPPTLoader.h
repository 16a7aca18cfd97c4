#pragma once

#include "platform/net/PictureDecoder.h"
#include "platform/net/UrlLoader.h"

namespace velquo {

/// Loads the picture of one step of a presentation. One load runs in the whole client: a newer request drops the
/// older, and so does dropping its loader. A load that fails is logged and never reported.
class VqPPTLoader : public Object {
public:
    using OnComplete = Callback<const QImage&>;

    [[nodiscard]] static std::shared_ptr<VqPPTLoader> load(const QString& presentationUrl, OnComplete onComplete,
                                                           int page, int frame);

    /// ".../lesson.pptx" has step 0 of its page 3 in ".../image/lesson/3_0.jpg", and for size class 2 in "2@3_0.jpg".
    static QString pictureUrl(const QString& presentationUrl, int page, int frame);

    VqPPTLoader(QString url, OnComplete onComplete) : url_(std::move(url)), onComplete_(std::move(onComplete)) {}

private:
    void start();
    void close();
    void onFetched(const QByteArray& bytes);
    void onDecoded(const QImage& picture);
    void onFailed(const LoadError& error);

    static inline std::weak_ptr<VqPPTLoader> current_;

    QString url_;
    OnComplete onComplete_;
    UrlLoader fetcher_;
    PictureDecoder decoder_;
};

} // namespace velquo
