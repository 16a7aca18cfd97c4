#pragma once

#include "platform/base/Xml.h"

#include <QString>

#include <vector>

namespace velquo {

/// The settings of assets/client_config.xml, read anew at every login. What the file lacks is 0, false or empty.
struct ClientConfig {
    static void initData(const XmlElement& root);

    /// The text of the last element of `list` for the language `lan`.
    static QString getUrl(const std::vector<XmlElement>& list, const QString& lan);
    static QString addVersion2Url(const QString& url, const QString& version) { return url + "?ver=" + version; }

    /// Not from the file: whether the launch named no session.
    static inline bool isLocal = true;

    // The default voice settings.
    static inline double audioVolume = 0;
    static inline double audioVolume2 = 0;
    static inline bool isEchoSuppression = false;
    static inline double noiseLevel = 0;
    static inline double quality = 0;
    static inline int fluent = 0;
    static inline double framesPerPacket = 0;
    static inline QString enhancedOptionMode;
    static inline double videoQuality = 0;

    // Camera capture: frames a second, the key-frame interval, and a small, a normal and a big size.
    static inline int camfps = 0;
    static inline int kfi = 0;
    static inline std::vector<int> camwh;
    static inline int cam_sw = 0;
    static inline int cam_sh = 0;
    static inline int cam_w = 0;
    static inline int cam_h = 0;
    static inline int cam_bw = 0;
    static inline int cam_bh = 0;

    // Screen share: the prefix of its stream ids, and the name of its pretend camera.
    static inline QString velquoScreenShare;
    static inline QString velquoCameraName;

    // The session. The heartbeat runs when `heartBeat` is not 0, every `heartBeatTime` milliseconds.
    static inline QString sessionTralPop;
    static inline int relogin = 0;
    static inline int heartBeat = 0;
    static inline int heartBeatTime = 0;
    static inline bool chatIsShowMarquee = false;
    static inline bool chatSystemMessage = false;
    static inline int menulines = 0;

    // Played streams. Times are seconds; "tral" values are for trial attendees.
    static inline int ncnum = 0;
    static inline double bufferTime = 0;
    static inline double bufferTimeMax = 0;
    static inline double tralBufferTime = 0;
    static inline double tralBufferTimeMax = 0;
    static inline double maxPauseBufferTime = 0;
    static inline bool audioReliable = false;
    static inline bool videoReliable = false;
    static inline bool useJitterBuffer = false;
    static inline bool audioSampleAccess = false;
    static inline QString profile;
    static inline QString level;

    // Web services: the prefix of profile requests, and the bases of document and media addresses.
    static inline QString userprofileLoad;
    static inline QString filePath;
    static inline QString mediaPath;

    // Addresses that the pad reads and does not use.
    static inline QString mornUI;
    static inline QString lumoUI;
    static inline QString uiswfUrl;
    static inline QString smileySwfUrl;
    static inline QString magicSwfUrl;
    static inline QString skinXml;
    static inline QString bg;
    static inline QString bgImage;
    static inline QString fileaddUrl;
    static inline QString fileSouceUrl;
    static inline QString loginUrl;
    static inline QString logoutUrl;
    static inline std::vector<XmlElement> languages;
    static inline std::vector<XmlElement> cabinets;
    static inline std::vector<XmlElement> menus;
    static inline std::vector<XmlElement> smielyUrls;
    static inline std::vector<XmlElement> magicUrls;
    static inline std::vector<XmlElement> courseUrls;
    static inline std::vector<XmlElement> contactXmls;

    // What is offered: centre tabs, the contact entry, file cabinet tabs and each role's menus.
    static inline std::vector<int> top;
    static inline int contact = 0;
    static inline std::vector<int> fileCabinet;
    static inline std::vector<int> menu_teacher;
    static inline std::vector<int> menu_leader;
    static inline std::vector<int> menu_member;
    static inline std::vector<int> menu_group;
    static inline bool debug = false;
};

} // namespace velquo
