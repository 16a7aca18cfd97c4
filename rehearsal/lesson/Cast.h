#pragma once

#include "rehearsal/lesson/Portrait.h"
#include "service/constants/UserConstants.h"

#include <span>

namespace velquo::rehearsal {

/// One of the people of the rehearsal.
struct Character {
    int id = 0;
    QString chineseName;
    QString englishName;
    Portrait looks;
    UserRoleType role = UserRoleType::MEMBER;
    bool isFemale = false;
};

/// The user ids of the rehearsal. `STUDENT` is the real client; the classmates run from `MIA` to `OSCAR`.
enum CastId { TEACHER = 1, STUDENT = 5, MIA = 11, LEO, LILY, MAX, EMMA, NOAH, ZOE, SAM, RUBY, FINN, BEN, IVY, OSCAR };

/// Everybody, the teacher and the student first.
[[nodiscard]] std::span<const Character> cast();
[[nodiscard]] const Character& character(int userId);

} // namespace velquo::rehearsal
