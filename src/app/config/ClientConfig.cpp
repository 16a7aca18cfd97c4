/*
 * Copies the settings from a parsed XML tree into the static fields of `ClientConfig`. `initData`
 * wraps the root in a `ConfigFile`, which turns the text at a path into a number, flag or list,
 * and hands it to one reader for each area. The readers write separate fields, so their order is
 * free. Together they set every field that comes from the file, so nothing stays from an earlier
 * login.
 */
#include "app/config/ClientConfig.h"

#include "platform/base/Numbers.h"

#include <QStringList>

namespace velquo {
namespace {

/// Reads the element at a path as one kind of value.
struct ConfigFile {
    // Only a reference: the tree must outlive this object. It does, as `initData` uses it within
    // one call and the fields receive their own values.
    const XmlElement& root;

    QString text(const QString& path) const { return root.child(path).text; }
    double number(const QString& path) const { return toNumber(text(path)); }
    // Goes through `number`, while `leading` takes the integer from the text itself. The two need
    // not agree on unusual text, so keep the one a setting has.
    int integer(const QString& path) const { return toInt32(number(path)); }
    int leading(const QString& path) const { return leadingInteger(text(path)); }
    // Only the exact word counts: "True", "1" and an empty text are all false. Settings written as
    // 0 or 1 need `numericFlag`.
    bool flag(const QString& path) const { return text(path) == "true"; }
    bool numericFlag(const QString& path) const { return leading(path) != 0; }

    std::vector<int> list(const QString& path) const {
        std::vector<int> numbers;
        // Splitting an empty text gives one empty item, so without this check a missing list would
        // have one element instead of none.
        if (const QString all = text(path); !all.isEmpty()) {
            // Empty items keep their place: "1,,3" gives three numbers. That matters where a
            // position has a meaning, as in `camwh`.
            for (const QString& item : all.split(','))
                numbers.push_back(leadingInteger(item));
        }
        return numbers;
    }
};

void readVoice(const ConfigFile& file) {
    ClientConfig::audioVolume = file.number("audio/volume");
    ClientConfig::audioVolume2 = file.number("audio/volume2");
    ClientConfig::isEchoSuppression = file.numericFlag("audio/isEchoSuppression");
    ClientConfig::noiseLevel = file.number("audio/noiseSuppressionLevel");
    ClientConfig::quality = file.number("audio/encodeQuality");
    ClientConfig::fluent = file.leading("audio/fluent");
    ClientConfig::framesPerPacket = file.number("audio/framesPerPacket");
    ClientConfig::enhancedOptionMode = file.text("audio/enhancedOptionMode");
    ClientConfig::videoQuality = file.number("video/quality");
}

void readCamera(const ConfigFile& file) {
    ClientConfig::camfps = file.integer("video/camfps");
    ClientConfig::kfi = file.integer("video/kfi");
    ClientConfig::camwh = file.list("video/camwh");

    std::vector<int> sizes = ClientConfig::camwh;
    // Makes the six reads below valid for a list of any length. With "160,120,320,240" the small
    // and normal sizes are set and the big one is 0 by 0; numbers after the sixth are ignored.
    // `camwh` itself keeps the list as it was read.
    sizes.resize(6);
    ClientConfig::cam_sw = sizes[0];
    ClientConfig::cam_sh = sizes[1];
    ClientConfig::cam_w = sizes[2];
    ClientConfig::cam_h = sizes[3];
    ClientConfig::cam_bw = sizes[4];
    ClientConfig::cam_bh = sizes[5];
}

void readScreenShare(const ConfigFile& file) {
    // The prefix is an attribute of the element whose child holds the camera name.
    ClientConfig::velquoScreenShare = file.root.child("screenShare").attribute("name");
    ClientConfig::velquoCameraName = file.text("screenShare/cameraName");
}

void readSession(const ConfigFile& file) {
    ClientConfig::sessionTralPop = file.text("session/tralPop");
    ClientConfig::relogin = file.integer("session/relogin");
    // Read as a number, unlike the chat switches below, which want the word "true".
    ClientConfig::heartBeat = file.integer("session/heartBeat");
    ClientConfig::heartBeatTime = file.integer("session/heartBeatTime");
    ClientConfig::chatIsShowMarquee = file.flag("session/chatIsShowMarquee");
    ClientConfig::chatSystemMessage = file.flag("session/chatSystemMessage");
    ClientConfig::menulines = file.integer("session/menulines");
}

void readStreams(const ConfigFile& file) {
    ClientConfig::ncnum = file.integer("stream/ncnum");
    // The buffer times are read as doubles, so that parts of a second such as 0.5 survive.
    ClientConfig::bufferTime = file.number("stream/bufferTime");
    ClientConfig::bufferTimeMax = file.number("stream/maxBufferTime");
    ClientConfig::tralBufferTime = file.number("stream/tralBufferTime");
    ClientConfig::tralBufferTimeMax = file.number("stream/maxTralBufferTime");
    ClientConfig::maxPauseBufferTime = file.number("stream/maxPauseBufferTime");
    ClientConfig::audioReliable = file.flag("stream/audioReliable");
    ClientConfig::videoReliable = file.flag("stream/videoReliable");
    ClientConfig::useJitterBuffer = file.flag("stream/useJitterBuffer");
    ClientConfig::audioSampleAccess = file.flag("stream/audioSampleAccess");
    ClientConfig::profile = file.text("stream/profile");
    ClientConfig::level = file.text("stream/level");
}

void readUrls(const ConfigFile& file) {
    ClientConfig::userprofileLoad = file.text("urls/userprofileLoad");
    ClientConfig::filePath = file.text("urls/fileUrl");
    ClientConfig::mediaPath = file.text("urls/mediaUrl");
    ClientConfig::mornUI = file.text("urls/mornUI");
    ClientConfig::lumoUI = file.text("urls/lumoUI");
    ClientConfig::uiswfUrl = file.text("urls/uiSwf");
    ClientConfig::smileySwfUrl = file.text("urls/smileySwf");
    ClientConfig::magicSwfUrl = file.text("urls/magicSwf");
    ClientConfig::skinXml = file.text("urls/skinXml");
    ClientConfig::bg = file.text("urls/bg");
    ClientConfig::bgImage = file.text("urls/bgImage");
    ClientConfig::fileaddUrl = file.text("urls/fileaddUrl");
    // The spelling is part of the path and must match the file; corrected here alone, the setting
    // would come out empty.
    ClientConfig::fileSouceUrl = file.text("urls/fileSouceUrl");
    ClientConfig::loginUrl = file.text("urls/loginUrl");
    ClientConfig::logoutUrl = file.text("urls/logoutUrl");
    // These elements may occur several times. They are kept whole rather than as text, because
    // `getUrl` needs the `lan` attribute to choose among them.
    ClientConfig::languages = file.root.child("urls").children("lanXml");
    ClientConfig::cabinets = file.root.child("urls").children("cabinet");
    ClientConfig::menus = file.root.child("urls").children("menus");
    ClientConfig::smielyUrls = file.root.child("urls").children("smileyXml");
    ClientConfig::magicUrls = file.root.child("urls").children("magicXml");
    ClientConfig::courseUrls = file.root.child("urls").children("courseXml");
    ClientConfig::contactXmls = file.root.child("urls").children("contactXml");
}

void readFunctions(const ConfigFile& file) {
    ClientConfig::top = file.list("functions/top");
    // A single number, where the other entries of this group are lists.
    ClientConfig::contact = file.leading("functions/contact");
    ClientConfig::fileCabinet = file.list("functions/fileCabinet");
    ClientConfig::menu_teacher = file.list("functions/menu/teacher");
    ClientConfig::menu_leader = file.list("functions/menu/leader");
    ClientConfig::menu_member = file.list("functions/menu/member");
    ClientConfig::menu_group = file.list("functions/menu/group");
    // Lies directly under the root, not under `functions`.
    ClientConfig::debug = file.flag("debug");
}

} // namespace

void ClientConfig::initData(const XmlElement& root) {
    const ConfigFile file{root};
    readVoice(file);
    readCamera(file);
    readScreenShare(file);
    readSession(file);
    readStreams(file);
    readUrls(file);
    readFunctions(file);
}

QString ClientConfig::getUrl(const std::vector<XmlElement>& list, const QString& lan) {
    QString url;
    // The search does not stop at a match, so a later entry overrides an earlier one: with en, zh,
    // en the third is returned for "en". Without a match the result is empty, which a caller
    // should check before `addVersion2Url` appends a version to it.
    for (const XmlElement& element : list) {
        if (element.attribute("lan") == lan)
            url = element.text;
    }
    return url;
}

} // namespace velquo
