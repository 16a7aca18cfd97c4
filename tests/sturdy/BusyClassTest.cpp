/*
 * Fills a classroom with people, devices and documents before the client enters. The constructor
 * writes the media clips and files into the web server's folder, lets the teacher join and
 * publish, and adds the classmates. Some files are listed without any content behind them, so that
 * failing loads belong to the class too.
 */
#include "sturdy/BusyClassTest.h"

#include "platform/base/Concat.h"
#include "rehearsal/ChatLine.h"
#include "rehearsal/Playlists.h"
#include "rehearsal/lesson/Lesson.h"

#include <filesystem>

namespace velquo::test {

using rehearsal::Lesson;
using rehearsal::runFfmpeg;

BusyClassTest::BusyClassTest() : teacher_({}, "slt") {
    provideDevices();
    provideFiles();

    Attendee teacher = Attendee::teacher(TEACHER, "林老师");
    // These flags only announce the teacher as speaking and on camera; the two streams published
    // below make it true.
    teacher.isSpeaking = teacher.isOnCamera = true;
    classroom.join(teacher);
    teacher_.publishVoice(Lesson::streamUrl(nginx, TEACHER, "audio"));
    teacher_.publishCamera(Lesson::streamUrl(nginx, TEACHER, "video"));

    const QString photo = nginx.serve("/photo.png", pictureFile({64, 48}, Qt::darkCyan));
    // Both ends are included, which gives the 12 classmates 11 to 22. Each gets a profile page of
    // its own, but all share one photo.
    for (int userId = FIRST_CLASSMATE; userId <= LAST_CLASSMATE; ++userId) {
        nginx.serve(concat(PROFILES, userId, "/index.html"),
                    concat(R"({"user_id":)", userId, R"(,"photo_url":")", photo, "\"}").toUtf8());
        classroom.join({.id = userId});
    }
}

// Clips of 2 s stand in for the camera and the microphone, and the settings point at them.
void BusyClassTest::provideDevices() {
    Settings& settings = Settings::current();
    settings.camera = nginx.webFolder() + "/camera.flv";
    settings.microphone = nginx.webFolder() + "/microphone.wav";
    runFfmpeg("-f lavfi -i testsrc=size=160x120:rate=15:duration=2", settings.camera);
    runFfmpeg("-f lavfi -i sine=duration=2", settings.microphone);
}

void BusyClassTest::provideFiles() {
    const QString documents = concat(FILES, "77/");
    for (const char* path : {"picture.png", "pages/0.png", "pages/1.png", "pages/2.png"})
        nginx.serve(documents + path,
                    pictureFile({800, 600}, QColor::fromHsv(static_cast<int>(qHash(QString{path}) % 360), 90, 240)));
    std::filesystem::copy(VELQUO_BUILD_DIR "/rehearsal-documents/cn", (nginx.webFolder() + documents).toStdString(),
                          std::filesystem::copy_options::recursive);

    const SharedFile film = rehearsal::mediaFile(FILM, FileType::VIDEO, "film");
    runFfmpeg(concat("-f lavfi -i testsrc=size=160x120:rate=15 -f lavfi -i sine -t 8", rehearsal::HLS_OUTPUT),
              playlistFile(nginx, MEDIA, film));

    // Nothing is served for the two missing entries, so opening them runs into a failed load.
    const SharedFile files[] = {
        {.id = PICTURE, .type = FileType::PICUTURE, .name = "picture.png", .path = "picture.png"},
        {.id = PAGES, .type = FileType::PDF, .name = "pages.pdf", .path = "pages/file.png", .pageCount = 3},
        {.id = DECK,
         .type = FileType::PRESENTER_FLASH,
         .name = "planets.pptx",
         .remoteUrl = nginx.httpUrl(documents + "planets.pptx"),
         .pageCount = 3,
         .frameCounts = "1,3,3"},
        {.id = ANIMATION,
         .type = FileType::NORMAL_FLASH,
         .name = "orbits_tl.swf",
         .path = "orbits_tl.swf",
         .pageCount = 2},
        {.id = MISSING_DOCUMENT,
         .type = FileType::PDF,
         .name = "missing.pdf",
         .path = "missing/file.png",
         .pageCount = 2},
        film,
        rehearsal::mediaFile(MISSING_FILM, FileType::AUDIO, "missing"),
    };
    for (const SharedFile& file : files)
        classroom.files[file.id] = file;
}

// Sends the line from the server in the name of the given user, without that user having a client.
void BusyClassTest::chat(int userId, const QString& content, int contentType) {
    const rehearsal::ChatLine line{userId, "同学", content, ChatContentType{contentType}};
    server.send(Message::command(line.ID, line.payload(), userId));
}

// Also works if the user is logged out already, and then only waits for the server.
void BusyClassTest::leaveClass() {
    if (self())
        logOut();
    EXPECT_TRUE(waitUntil([&] { return server.clients().empty(); }));
}

} // namespace velquo::test
