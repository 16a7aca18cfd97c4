/*
 * Runs a quiz: it sends the question, collects answers for fifteen seconds, stops, and shows who
 * chose what. The classmates' answers are made up in advance, and the server's handler adds the
 * student's to the same map. The results step reads that map only when it runs.
 */
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {
namespace {

constexpr MessageId START{7, 4};
constexpr MessageId ANSWER{7, 5};
constexpr MessageId RESULTS{7, 6};
constexpr MessageId STOP{7, 18};

constexpr int MULTIPLE_CHOICE = 2;
constexpr int OPTION_COUNT = 4;
constexpr int ANSWERING_SECONDS = 15;
// One bit for each option, so that a choice of several is one number: A and C give 5.
enum Option : int { A = 1, B = 2, C = 4, D = 8 };

/// The chosen options by user.
using Answers = std::map<int, int>;

Answers classmatesAnswers(const Classroom& classroom) {
    // `int{C}` is needed because the array's type is deduced: the combined values are ints, and a
    // bare `C` would be an `Option`.
    constexpr std::array GUESSES{A | C, A | C, int{C}, A | C | D, B | C};
    Answers answers;
    // The number of answers so far picks the guess, so skipped users use none up, and a sixth
    // classmate starts over with A and C.
    for (const auto& [id, user] : classroom.users)
        if (id != STUDENT && !isTeacherSide(user.role))
            answers.emplace(id, GUESSES[answers.size() % GUESSES.size()]);
    return answers;
}

// The number of rows comes before the rows, so both must come from the same map.
Payload results(const Lesson& lesson, const Answers& answers) {
    Payload rows = Payload{}.i8(OPTION_COUNT).i32(std::ssize(answers));
    for (const auto& [id, options] : answers)
        rows.i32(id).utf(lesson.nameOf(id)).i8(options);
    return rows;
}

} // namespace

Seconds playVote(Lesson& lesson) {
    // Shared because the handler and the results step outlive this call.
    const auto answers = std::make_shared<Answers>(classmatesAnswers(lesson.classroom));
    // Answers are kept by user: a second one replaces the first and leaves the count unchanged.
    // The reply repeats the payload and appends that count.
    lesson.server.on(ANSWER, [answers](StandInServer::Client& client, const Message& answer) {
        (*answers)[answer.userId] = answer.reader().i8();
        client.send(Message::reply(ANSWER, Payload{answer.payload}.i32(std::ssize(*answers)).i32(0)));
    });

    const QString question = lesson.text("哪些行星有光环？\nA 木星　　B 火星　　C 土星　　D 金星",
                                         "Which planets have rings?\nA Jupiter    B Mars    C Saturn    D Venus");
    lesson.say(TEACHER, "Now a little quiz. Which planets have rings?");
    lesson.classroom.sendFrom(TEACHER, START,
                              Payload{}.i8(MULTIPLE_CHOICE).i8(OPTION_COUNT).i32(ANSWERING_SECONDS).utf(question));
    lesson.after(1s * ANSWERING_SECONDS, [&] { lesson.classroom.sendFrom(TEACHER, STOP); });
    // No message closes the results: that is left to the student.
    lesson.after(1s * ANSWERING_SECONDS + 2s, [&lesson, answers] {
        lesson.classroom.sendFrom(TEACHER, RESULTS, results(lesson, *answers));
        lesson.say(TEACHER, "Saturn, and Jupiter too! Press OK when you have seen the results.");
    });
    return 1s * ANSWERING_SECONDS + 9s;
}

} // namespace velquo::rehearsal
