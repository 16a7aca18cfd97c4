/*
 * Follows a user's photo from the profile on the test web server through the image cache to the
 * event that delivers it, and checks how an unfinished job is polled. Profiles and pictures are
 * served before the user joins, because the join is what makes the client ask for them. Further
 * waits watch the cache, the recorded events or the log, as the answers arrive asynchronously.
 */
#include "platform/base/Concat.h"
#include "session/profile/IHttpService.h"
#include "session/profile/IImageCacheModel.h"
#include "session/profile/ProfileCommands.h"
#include "support/ClassroomTest.h"
#include "support/LogCapture.h"

namespace velquo::test {
namespace {

class PhotoTest : public ClassroomTest {
protected:
    void serveProfile(int userId, const QString& body) {
        nginx.serve(concat(PROFILES, userId, "/index.html"), body.toUtf8());
    }

    // Writes the user's id as a string under `parent_id`, with `user_id` at 0, and a fractional
    // `sex`, which the client is expected to cut from 1.9 to 1.
    static QString profileWith(int userId, const QString& photoUrl) {
        return concat(R"({"user_id":0,"parent_id":")", userId, R"(","sex":1.9,"photo_url":")", photoUrl, R"("})");
    }

    qsizetype requestsFor(const QString& path) const { return nginx.requests().filter(path).size(); }
};

TEST_F(PhotoTest, APhotoComesThroughTheProfileAndThenFromTheCache) {
    // The file name holds Chinese characters and a space, so the address must survive encoding on
    // its way through the profile.
    serveProfile(20, profileWith(20, nginx.serve("/照片 20.png", pictureFile({8, 6}, Qt::red))));
    enter();
    classroom.join({.id = 20});
    ASSERT_TRUE(waitUntil([&] { return !model<IImageCacheModel>().getUserPhoto(20).isNull(); }));
    EXPECT_EQ(model<IUserModel>().getUser(20)->userprofile()->sex, 1);
    EXPECT_GE(requestsFor("20.png?ver="), 1);

    auto& photos = record<HeadIconEvent>(HeadIconEvent::UPDATE_PHOTO);
    raise(HttpUserGetPhotoEvent{HttpUserGetPhotoEvent::GET_PHOTO, 20});
    // There is no wait after the event was raised, so the photo has to come from the cache within
    // the same call.
    ASSERT_EQ(photos.size(), 1);
    // The last pixel of the 8 by 6 picture, which shows that the bitmap arrived in full size.
    EXPECT_EQ(photos.front().bitmap.pixelColor(7, 5), Qt::red);
}

TEST_F(PhotoTest, WhatIsNoPhotoGivesNone) {
    // A valid picture is served under this name, so an empty photo can't be explained by a missing
    // file; the last check shows that it isn't even requested.
    nginx.serve("/images/defaultuser.jpg", pictureFile({8, 8}, Qt::red));
    const QString localFile = "file://" + nginx.webFolder() + "/images/defaultuser.jpg";
    const QString profiles[] = {"",
                                "<html>",
                                "[1]",
                                profileWith(23, ""),
                                profileWith(24, localFile),
                                profileWith(25, nginx.httpUrl("/images/defaultuser.jpg")),
                                profileWith(26, nginx.serve("/text.png", "text"))};
    enter();
    auto& answers = record(HttpUserRetProfileEvent::RET_PROFILE);
    auto& photos = record<HeadIconEvent>(HeadIconEvent::UPDATE_PHOTO);
    for (int userId = 20; const QString& profile : profiles) {
        serveProfile(userId, profile);
        classroom.join({.id = userId++});
    }

    // User 26 is waited for by name, as this photo needs a download after the profile, whereas the
    // seven answers cover only profiles.
    ASSERT_TRUE(waitUntil([&] {
        return answers.size() >= std::size(profiles) && std::ranges::count(photos, 26, &HeadIconEvent::userId) > 0;
    }));
    for (const HeadIconEvent& photo : photos)
        EXPECT_TRUE(photo.bitmap.isNull()) << photo.userId;
    EXPECT_EQ(requestsFor("defaultuser"), 0);
}

TEST_F(PhotoTest, APolledJobIsAskedForAgainUntilItIsDoneOrTheWaitsRunOut) {
    launch();
    const LogCapture log;
    auto& done = record<HttpEvent>("job.done");
    int failures = 0;
    // Counts only failures of this job, told by its data 9.
    bus().addEventListener(HttpEvent::ERROR, [&](HttpEvent& error) { failures += error.failedRequest->sendData == 9; });
    const auto poll = [&] {
        model<IHttpService>().load2({.url = nginx.serve("/job", R"({"code":1})") + "?id=1",
                                     .completeEvent = std::make_shared<HttpEvent>(EventType{"job.done"}),
                                     .sendData = 9});
    };
    const auto answered = [&](int count) {
        return waitUntil([&] { return log.lines().filter("onComplete2").size() == count; });
    };

    poll();
    // Each answer with code 1 leads to a shorter wait: 30 s after the first, 26 s after the
    // second, down to 2 s after the eighth. The ninth answer ends the job as failed.
    for (int answers = 1; answers <= 9; ++answers) {
        ASSERT_TRUE(answered(answers));
        EXPECT_EQ(failures, answers == 9 ? 1 : 0);
        advance(34s - answers * 4s);
    }

    poll();
    // The log still holds the nine lines of the first job, so the count goes on at ten. The new
    // job waits the full 30 s again.
    ASSERT_TRUE(answered(10));
    nginx.serve("/job", R"({"code":0})");
    advance(30s);
    ASSERT_TRUE(answered(11));
    EXPECT_EQ(done.at(0).content, "success");
}

} // namespace
} // namespace velquo::test
