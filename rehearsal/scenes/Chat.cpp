/*
 * Plays a chat in which the teacher asks a question and classmates answer with text, smileys and
 * special messages. The whole scene is scheduled at once, each message with its delay from the
 * start, and the function returns its length without waiting. Helpers build the markup of a
 * message, and post() sends it in its author's name.
 */
#include "rehearsal/ChatLine.h"
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {
namespace {

using enum ChatContentType;

void post(Lesson& lesson, Seconds time, int userId, const QString& content, ChatContentType type = CHAT_TYPE_NORMAL) {
    // The author joins right away and not when the message is due, so the room has the person
    // before the first words.
    lesson.admit(userId);
    // The step runs after this function has returned, so it holds copies of the texts and refers
    // to the lesson alone.
    lesson.after(time, [&lesson, userId, content, type] {
        lesson.classroom.sendFrom(userId, ChatLine::ID,
                                  ChatLine{userId, lesson.nameOf(userId), content, type}.payload());
    });
}

// The colour is given without its "#", which is added here.
QString typed(const QString& text, const QString& color = "0") {
    return "<font face='Arial' color='#" + color + "' size='12'>" + text + "</font>";
}

QString link(const QString& host) {
    return typed("<u><a target='_blank' href='http://" + host + "'>" + host + "</a></u>", "0066ff");
}

QString smiley(const QString& name) {
    return "发送表情：" + name;
}

} // namespace

Seconds playChat(Lesson& lesson) {
    const auto write = [&](Seconds time, int userId, const QString& chinese, const QString& english,
                           const QString& smileys) {
        post(lesson, time, userId, typed(lesson.text(chinese, english) + smileys));
    };

    lesson.say(TEACHER, "Which planet would you like to visit? Open the chat, and tell us.");
    write(1s, TEACHER, "你最想去哪颗行星？", "Which planet would you like to visit?", smiley("疑问"));
    write(3s, MIA, "土星！我想看它的光环", "Saturn! I want to see its rings", smiley("色"));
    write(5s, LEO, "火星，那里有最高的山", "Mars has the tallest mountain", smiley("强"));
    write(7s, LILY, "月亮算不算？", "Does the Moon count?", smiley("月亮") + smiley("偷笑"));
    post(lesson, 9s, MAX,
         typed(lesson.text("我要飞到海王星去！", "I will fly all the way to Neptune!") + smiley("星星"), "3d7ec"),
         CHAT_TYPE_BLUE_BLOONS);
    post(lesson, 12s, TEACHER, typed(lesson.text("更多图片在这里：", "More pictures: ")) + link("www.example.com"));
    post(lesson, 14s, EMMA, smiley("玫瑰"));
    lesson.after(15s, [&] { lesson.say(TEACHER, "What wonderful ideas!"); });
    // These two go out without font markup, at the same second: a line of text, and the message of
    // the magic type.
    post(lesson, 16s, TEACHER, "发送魔法表情：Wonderful");
    post(lesson, 16s, TEACHER, "ms04", CHAT_TYPE_MAGIC);
    return 20s;
}

} // namespace velquo::rehearsal
