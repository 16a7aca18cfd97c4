#pragma once

#include "app/content/IResModel.h"
#include "file/manifest/ParserFactory.h"
#include "platform/net/BulkLoader.h"
#include "platform/wiring/Actor.h"

#include <deque>
#include <optional>

namespace velquo {

class Movie;

/// Queues the batches, and keeps what they have brought.
class ResModel : public Actor, public IResModel {
public:
    static constexpr auto RES_SPRITE = "sprite";
    static constexpr auto RES_MC = "mc";
    static constexpr auto RES_PPT = "ppt";
    static constexpr auto RES_OFFICE = "office";
    static constexpr auto RES_BITMAP = "bitmap";
    static constexpr auto RES_XML = "xml";
    static constexpr auto RES_TVPS = "tvps";
    static constexpr auto RES_CLIENT_CONFIG = "initClientConfig";
    static constexpr auto RES_INIT = "initRes";
    static constexpr auto RES_SMILEY = "smileyRes";
    static constexpr auto RES_REC = "res_rec";

    /// Page pictures are the bulk of what documents bring: the pages of a document or two stay, so that turning back
    /// fetches nothing, but a long lesson does not keep every page that it has shown.
    static constexpr qint64 KEPT_BYTES = qint64{64} << 20;

    Mode mode() const override { return mode_; }
    void setMode(Mode mode) override { mode_ = mode; }
    void init() override { reset(); }

    void initTVPSRes(const XmlElement& manifest) override;
    std::optional<QString> getResType(const QString& id) const override;
    std::optional<QByteArray> getRes(const QString& id) const override;

    std::shared_ptr<MovieClip> getSprite(const QString& url) override;
    std::shared_ptr<MovieClip> getMovieClip(const QString& url, LoadNotices notices) override;
    std::shared_ptr<Bitmap> getOffice(const QString& url, LoadNotices notices) override;
    std::shared_ptr<MovieClip> getPPT(const QString& url, LoadNotices notices) override;
    std::shared_ptr<Bitmap> getBitmap(const QString& url, LoadNotices notices) override;
    std::shared_ptr<const XmlElement> getXML(const QString& url) override;

    void addLoad(const QStringList& urls, const QString& resType, const QStringList& ids) override;
    void reset() override;

private:
    using Lane = BulkLoader::Lane;

    struct Batch {
        QStringList urls;
        QString type;
        QStringList ids{};
        /// The completion events of all who wait for the content of the first address.
        std::vector<std::shared_ptr<ILoadEvent>> requesters{};
        /// Where it is loading, if it is.
        std::optional<Lane> lane{};
    };

    std::shared_ptr<Node> request(const QString& url, const QString& type, const LoadNotices& notices);
    /// A new node, or null while the content is not there.
    std::shared_ptr<Node> createContent(const QString& url, const QString& type);
    void deliver(ILoadEvent& completion, std::shared_ptr<Node> content);

    void enqueue(Batch batch);
    /// Starts the batch that was asked for last at once, ahead of its turn if the queue is busy.
    void hurry(Batch& newest);
    /// Starts the first batch that waits, unless the queue's lane is busy.
    void startNext();
    void start(Batch& batch, Lane lane);
    void onBatchLoaded(Lane lane);
    void onBatchFailed(Lane lane, const LoadError& error);
    std::deque<Batch>::iterator batchOn(Lane lane);
    Batch take(Lane lane);

    Inject<ParserFactory> parserFactory{this};
    std::unique_ptr<IResParser> manifestParser_;
    Mode mode_ = AIR_MODE;
    BulkLoader loader_{KEPT_BYTES};
    /// In the order of request. The first that waits loads in order; the one asked for last may load ahead of it.
    std::deque<Batch> queue_;
    QHash<QString, std::shared_ptr<Movie>> movies_;
    QHash<QString, std::shared_ptr<const XmlElement>> documents_;
};

} // namespace velquo
