/*
 * Holds the fixed table of people in the rehearsal and finds them by user id. The table is built
 * at the first call and lives until the program ends, so spans and references to it can be kept.
 */
#include "rehearsal/lesson/Cast.h"

#include <algorithm>
#include <stdexcept>

namespace velquo::rehearsal {

std::span<const Character> cast() {
    using enum Hair;
    using enum UserRoleType;
    const QString black = "#2F2A33", brown = "#6B4630", auburn = "#B5622F", blond = "#E2B257";
    const QString fair = "#FFE0C7", warm = "#F6CDA6", tan = "#DDA878", deep = "#A9714B";
    const QString sky = "#2ABBE4", coral = "#FF6766", sun = "#FABE08", leaf = "#83CE35", teal = "#438094";
    const QString mist = "#D5F0FA", blush = "#FFE9E8", cream = "#FFF5D6", mint = "#E6F5D5";

    // Trailing fields left out take their defaults: Leo's row stops after his looks, which makes
    // him a MEMBER and not female. The teacher's id is qualified because the using declaration
    // above brings in the role of the same name, which hides the id inside this function.
    static const Character characters[] = {
        {CastId::TEACHER, "林老师", "Ms Lin", {LONG, brown, fair, coral, mist, true}, UserRoleType::TEACHER, true},
        {STUDENT, "小禾", "Robin", {SHORT, black, warm, sun, mint}},
        {MIA, "朵朵", "Mia", {PIGTAILS, black, fair, coral, cream}, MEMBER, true},
        {LEO, "乐乐", "Leo", {CURLY, brown, tan, sky, mint}},
        {LILY, "小雨", "Lily", {BOB, black, warm, leaf, blush}, MEMBER, true},
        {MAX, "天天", "Max", {SHORT, blond, fair, teal, cream, true}},
        {EMMA, "安安", "Emma", {BUN, auburn, fair, sky, blush}, MEMBER, true},
        {NOAH, "浩然", "Noah", {CURLY, black, deep, sun, mist}},
        {ZOE, "可欣", "Zoe", {LONG, black, tan, sun, mint}, MEMBER, true},
        {SAM, "子轩", "Sam", {SHORT, brown, warm, coral, mist}},
        {RUBY, "果果", "Ruby", {PIGTAILS, auburn, fair, leaf, mist, true}, MEMBER, true},
        {FINN, "明明", "Finn", {CURLY, blond, fair, coral, mint}},
        {BEN, "王叔叔", "Mr Wang", {SHORT, black, warm, teal, blush, true}, AUDITOR},
        {IVY, "思思", "Ivy", {BOB, blond, fair, sky, mint}, VIP_GUEST, true},
        {OSCAR, "豆豆", "Oscar", {SHORT, auburn, fair, leaf, cream}, TRIAL},
    };
    return characters;
}

const Character& character(int userId) {
    // The ids have gaps (1, 5, then 11 to 23), so they cannot serve as positions in the table and
    // are searched for instead.
    const auto found = std::ranges::find(cast(), userId, &Character::id);
    if (found == cast().end())
        throw std::out_of_range("Nobody in the cast has the id " + std::to_string(userId));
    return *found;
}

} // namespace velquo::rehearsal
