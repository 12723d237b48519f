// The mailbox: rewards the server hands to an account as mail, one reward and one text type per
// mail. The client asks how many wait, lists them, fetches their texts in its language and takes
// them; a take marks every listed mail taken in one transaction, or none when any of them is not
// the account's untaken mail, so a mail is granted once whatever the client sends again.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw_server {

class request_catalogue;

class mail_requests {
 public:
  // The most mails one list answers (the oldest first) and one take or text request may name.
  static constexpr std::size_t MAX_LIST = 500;
  // The language whose text stands in where a text type has none in the language asked for.
  static constexpr std::int64_t FALLBACK_LANG = 1;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
