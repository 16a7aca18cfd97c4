/*
 * Lays out users, rooms and files as payloads. Fields carry no names or tags, so their order and
 * widths are the whole format, and a field added, dropped or moved shifts everything behind it.
 * Values that the rehearsal does not use are written as zeros or empty strings to keep the later
 * fields in place.
 */
#include "rehearsal/Records.h"

namespace velquo::rehearsal {

Attendee Attendee::teacher(int id, const QString& nickName) {
    using enum UserAuthType;
    // Fields not named here keep their defaults, which may build on the id: teacher 1 gets the
    // user name "user1".
    return {.id = id,
            .nickName = nickName,
            .role = UserRoleType::TEACHER,
            .rights = bits(CAMERA, SPEAK, CHITCHAT, DRAWING),
            .isMainTeacher = true};
}

Payload Attendee::identity() const {
    const int marks = 0;
    return Payload{}
        .i32(id)
        .i8(codeOf(role))
        .utf(userName)
        .utf(nickName)
        .i32(clientKind)
        .i32(marks)
        .flag(isMainTeacher);
}

Payload Attendee::record() const {
    Payload out;
    out.i32(roomId).i32(lastRoomId).add(identity());
    out.i8(0).i8(0).i8(0).i32(rights).i32(0);
    return out.flag(isSpeaking).flag(isOnCamera).t64(joinTime);
}

Payload Room::record() const {
    const bool isSharing = !screenShare.isEmpty();
    Payload out;
    out.i32(id).i8(codeOf(RoomType::MEMBER_ROOM)).utf(name).i32(hostId);
    // Seven single zero bytes, then an empty string, which still takes two bytes for its length.
    out.add(QByteArray(7, 0)).utf(""); // The feature switches and the live stream.
    return out.flag(isSharing).utf(screenShare).i32(isSharing ? 1024 : 0).i32(isSharing ? 768 : 0);
}

SharedFile SharedFile::whiteboard() {
    return {.id = 9999999, .type = FileType::DRAFT, .name = "白板", .pageCount = 6};
}

Payload SharedFile::record() const {
    Payload out;
    out.i32(id).utf(name).utf(path).utf("").i16(codeOf(type)).i32(1).i8(status);
    out.i32(openedBy).utf("").f32(0).i32(0); // The creator, the time and the course material.
    out.utf(remoteUrl).i32(openedBy).utf(path).utf(extension).utf("").utf(frameCounts);

    // Up to here all files share one layout. Media files end with their variants, preceded by the
    // count; documents go on with their pages instead.
    if (type == FileType::VIDEO || type == FileType::AUDIO) {
        out.f32(seekTime).utf("").i32(sequence).i32(std::ssize(variants));
        for (const Variant& variant : variants)
            out.i32(variant.bitrate).utf(variant.url);
        return out;
    }

    // The default frame of -1 goes out as FF FF and is read back as -1 by a signed 16-bit read.
    out.i16(pageCount).i16(page).i16(frame).f32(0);
    if (type == FileType::PRESENTER_FLASH)
        out.i32(1); // The version.
    // For these types the count is written even when there are no page addresses; other documents
    // have no such field at all.
    if (type == FileType::PICTURE_PACKAGE || type == FileType::DRAFT || type == FileType::OFFICE) {
        out.i32(pageUrls.size());
        for (const QString& url : pageUrls)
            out.utf(url);
    }
    return out;
}

} // namespace velquo::rehearsal
