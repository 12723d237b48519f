// The chat: messages stored per channel with the server's time and an id, read by pages around an
// anchor message; the rank tags beside senders' names; the chat ban of an account. A message is
// sent under the player's token and named by its account's nickname, never by what the form
// claims; its text is kept as typed but for "," and "|", which would split the message row and
// the answer, stored full-width, and control characters, dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/sql.h"

namespace tw_server {

class request_catalogue;

class chat_requests {
 public:
  // The most rows one read answers, and the most uids one rank request names.
  static constexpr std::int64_t MAX_ROWS = 100;
  static constexpr std::size_t MAX_UIDS = 100;
  // The longest text taken, in bytes.
  static constexpr std::size_t MAX_MSG_BYTES = 600;
  // The longest ban the control sets: ten years.
  static constexpr std::int64_t MAX_BAN_SEC = 10LL * 366 * 86400;

  static void add_to(request_catalogue& out_catalogue);

  // The text as stored: "," and "|" full-width, control characters (C0, DEL, C1) dropped.
  static std::string sanitise(std::string_view in_text);
  // Bans the account from chat for that many seconds from now; 0 lifts the ban.
  static void set_ban(sql_connection& io_db, const std::string& in_uid, std::int64_t in_seconds, std::int64_t in_now);
  // The seconds of the account's chat ban still to run; 0 when none.
  static std::int64_t ban_left(sql_connection& in_db, const std::string& in_uid, std::int64_t in_now);
};

}  // namespace tw_server
