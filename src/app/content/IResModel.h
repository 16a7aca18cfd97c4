#pragma once

#include "app/content/LoadEvent.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace velquo {

class Bitmap;
class MovieClip;
struct XmlElement;

/// What the loader raises on the bus for one requester. Either may be null.
struct LoadNotices {
    /// Raised at once, but only if the content has to be fetched.
    std::shared_ptr<Event> start{};
    /// Raised with the content: at once if it is there, else when it has arrived.
    std::shared_ptr<ILoadEvent> completion{};
};

/// Loads the content of shared documents from the web, a batch at a time in the order asked, and keeps it until the
/// logout. The batch that a getter asked for last does not wait for its turn: it loads at once beside the others.
///
/// A getter gives the content if it is there, as a node of the caller's own over shared data. Otherwise it gives null
/// and queues the address; the request then ends in its completion event or in `LoadEvent::ERROR`.
class IResModel {
public:
    enum Mode { LOCAL_MODE = 1, NOMAL_MODE = 2, AIR_MODE = 3 };

    virtual ~IResModel() = default;

    virtual Mode mode() const = 0;
    virtual void setMode(Mode mode) = 0;
    /// Starts over for a new login.
    virtual void init() = 0;

    /// Queues the resources of a courseware manifest under their ids.
    virtual void initTVPSRes(const XmlElement& manifest) = 0;
    /// The type that the last manifest gives a resource.
    virtual std::optional<QString> getResType(const QString& id) const = 0;
    /// The bytes that were loaded for an id or address.
    virtual std::optional<QByteArray> getRes(const QString& id) const = 0;

    virtual std::shared_ptr<MovieClip> getSprite(const QString& url) = 0;
    /// An animation, stopped at its first frame.
    virtual std::shared_ptr<MovieClip> getMovieClip(const QString& url, LoadNotices notices = {}) = 0;
    /// A page of an office document, which is a picture.
    virtual std::shared_ptr<Bitmap> getOffice(const QString& url, LoadNotices notices = {}) = 0;
    virtual std::shared_ptr<MovieClip> getPPT(const QString& url, LoadNotices notices = {}) = 0;
    virtual std::shared_ptr<Bitmap> getBitmap(const QString& url, LoadNotices notices = {}) = 0;
    virtual std::shared_ptr<const XmlElement> getXML(const QString& url) = 0;

    /// Queues a batch, unless one of its addresses is queued already.
    virtual void addLoad(const QStringList& urls, const QString& resType, const QStringList& ids = {}) = 0;
    /// Forgets all content, and drops every pending request without a notice.
    virtual void reset() = 0;
};

} // namespace velquo
