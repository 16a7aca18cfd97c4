#pragma once

#include "file/FileVO.h"
#include "platform/net/ByteBuffer.h"
#include "session/user/UserVO.h"

#include <memory>
#include <vector>

// The wire records that more than one module carries.

namespace velquo {

namespace PackUserUtils {

/// The seven fields from the user's id to the main-teacher flag, which every form of the user record has.
[[nodiscard]] UserVO unpackIdentity(ByteBuffer& in);
[[nodiscard]] UserVO onUserUnPack(ByteBuffer& in);
[[nodiscard]] std::vector<UserVO> unpackUserList(ByteBuffer& in);

} // namespace PackUserUtils

namespace PackFileUtils {

void onFilePack(const FileVO& file, ByteBuffer& out);
/// A `FileVO`, `DocumentVO` or `MediaVO`, by the type. A record that breaks off after its id is kept as far as read.
[[nodiscard]] std::shared_ptr<FileVO> onFileUnPack(ByteBuffer& in);

} // namespace PackFileUtils

} // namespace velquo
