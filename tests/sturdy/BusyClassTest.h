#pragma once

#include "rehearsal/lesson/Performer.h"
#include "support/ClassroomTest.h"

namespace velquo::test {

/// A class with something of everything: classmates with photos, a teacher who is really on air, a camera and a
/// microphone for the own user, and documents and a film that really load.
class BusyClassTest : public ClassroomTest {
protected:
    enum FileId { PICTURE = 31, PAGES, DECK, ANIMATION, MISSING_DOCUMENT, FILM, MISSING_FILM };
    static constexpr int FIRST_CLASSMATE = 11;
    static constexpr int LAST_CLASSMATE = 22;

    BusyClassTest();

    void chat(int userId, const QString& content, int contentType = 0);
    /// Logs out, and waits until the server has noticed.
    void leaveClass();

private:
    void provideDevices();
    void provideFiles();

    rehearsal::Performer teacher_;
};

} // namespace velquo::test
