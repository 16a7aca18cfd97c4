#pragma once

#include <QString>

#include <vector>

namespace velquo {

struct AddedFiles;
struct CommandVo;
struct LoginReply;
struct MeetingVO;
struct NavTabChange;
struct PackChatCmdOut_1;
struct PackCmdInVO;
struct PackFileCmdOt_3;
struct PackFileCmdOt_4;
struct RemovedFile;
struct UserVO;

/// The JSON text of a record, for log lines. The session's token is never part of it.
namespace JsonParser {

[[nodiscard]] QString toString(const PackCmdInVO& record);
[[nodiscard]] QString toString(const UserVO& user);
[[nodiscard]] QString toString(const MeetingVO& meeting);
[[nodiscard]] QString toString(const LoginReply& reply);
[[nodiscard]] QString toString(const PackChatCmdOut_1& line);
[[nodiscard]] QString toString(const PackFileCmdOt_3& state);
[[nodiscard]] QString toString(const PackFileCmdOt_4& state);
[[nodiscard]] QString toString(const AddedFiles& added);
[[nodiscard]] QString toString(const RemovedFile& removed);
[[nodiscard]] QString toString(const NavTabChange& change);

/// A drawing or a list of ids as a log line quotes them (`Quote`), written only as far as the quote shows.
[[nodiscard]] QString quote(const CommandVo& command);
[[nodiscard]] QString quote(const std::vector<int>& ids);

} // namespace JsonParser

} // namespace velquo
