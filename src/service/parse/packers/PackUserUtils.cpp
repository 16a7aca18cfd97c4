/*
 * Reads users from a message, with the identity part shared by the login reply and the user lists.
 */
#include "service/parse/packers/SharedRecords.h"

namespace velquo::PackUserUtils {

UserVO unpackIdentity(ByteBuffer& in) {
    UserVO user;
    user.userId = in.readI32();
    user.role = UserRoleType{in.readI8()};
    user.userName = in.readUtf();
    user.nickName = in.readUtf();
    user.fromType = in.readI32();
    user.currentMarkNum = in.readI32();
    user.mainTeacher = in.readI8();
    return user;
}

UserVO onUserUnPack(ByteBuffer& in) {
    const int roomId = in.readI32();
    const int lastRoomId = in.readI32();
    // The two room ids precede the identity, so they wait in locals until the user exists.
    UserVO user = unpackIdentity(in);
    user.roomId = roomId;
    user.setLastRoomId(lastRoomId);
    in.skip(3);
    user.auth = in.readI32();
    in.skip(4);
    // Exactly 1 means on; 0, 2 or -1 mean off.
    user.isSpeakOn = in.readI8() == 1;
    user.isVideoOn = in.readI8() == 1;
    user.joinTime = static_cast<double>(in.readU64());
    return user;
}

std::vector<UserVO> unpackUserList(ByteBuffer& in) {
    return in.readList(onUserUnPack);
}

} // namespace velquo::PackUserUtils
