#pragma once

#include "platform/time/Clock.h"
#include "rehearsal/Classroom.h"
#include "rehearsal/Drawings.h"
#include "rehearsal/Nginx.h"
#include "rehearsal/lesson/Cast.h"
#include "rehearsal/lesson/Performer.h"

#include <QJsonObject>

namespace velquo::rehearsal {

enum class Language { CHINESE, ENGLISH };

/// A whole class on this computer: the servers, the web site with its portal and photos, and a teacher and classmates
/// who do what scenes tell them. Everybody but the student is in the main room at the start.
class Lesson {
public:
    static constexpr auto SESSION_ID = "77";
    // The web folders that the client is configured with. It appends the session's id to the first.
    static constexpr auto FILES = "/files/";
    static constexpr auto MEDIA = "/media/";
    static constexpr auto PROFILES = "/profiles/";

    explicit Lesson(Language language = Language::CHINESE);

    [[nodiscard]] Language language() const { return language_; }
    [[nodiscard]] QString text(const QString& chinese, const QString& english) const;
    [[nodiscard]] QString nameOf(int userId) const;

    /// What a client needs to join as this member of the cast.
    [[nodiscard]] QJsonObject launchParameters(int userId = STUDENT) const;
    [[nodiscard]] QString launchAddress(int userId = STUDENT) const;

    /// Where clients look for a user's "audio" or "video" in today's session.
    [[nodiscard]] static QString streamUrl(const Nginx& nginx, int userId, const QString& media);

    /// Runs `step` after a delay, unless the lesson is over by then.
    void after(Seconds delay, std::function<void()> step);

    /// Lets a member of the cast join, unless present already.
    void admit(int userId);
    // These grant or withdraw the right, tell the room, and start or stop the stream.
    void switchVoice(int userId, bool isOn);
    void switchCamera(int userId, bool isOn);
    /// An English text, heard if the user's voice is on. About 15 letters take a second.
    void say(int userId, const QString& text);

    Nginx nginx;
    StandInServer server;
    Classroom classroom{server};
    Drawings drawings{server};

private:
    void publishProfile(const Character& person) const;
    void publishPortal() const;
    Performer& performer(int userId);

    Language language_;
    std::map<int, Performer> performers_;
    QObject pendingSteps_;
};

} // namespace velquo::rehearsal
