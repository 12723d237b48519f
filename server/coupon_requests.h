// Coupons: codes the operator makes, each of a coupon type (a name, a use rule and an expiry) whose
// rewards a use puts into the player's mailbox. A use and its mails are one transaction, so a
// coupon is paid once whatever the client sends again. The use rules of a type:
// - NONE (0): the type is closed; its codes are not offered (result 3).
// - SAME_TYPE_ONCE (1): each code is used once in all, and a player uses one code of the type.
// - INFINITY (2): a code serves every player, each once.
// - SAME_TYPE_ENABLE (3): each code is used once in all; a player may use several of the type.
#pragma once

#include <cstdint>
#include <string>

#include "server/sql.h"

namespace tw_server {

class request_catalogue;

class coupon_requests {
 public:
  enum class use_type : std::int64_t { NONE = 0, SAME_TYPE_ONCE = 1, INFINITY = 2, SAME_TYPE_ENABLE = 3 };
  // "coupon_use_req"'s result codes, as the client reads them.
  enum class result : std::int64_t {
    OK = 1,
    NOT_EXIST = 2,
    NOT_OFFERED = 3,
    EXPIRED = 4,
    ALREADY_USED = 5,
    ALREADY_USED_TYPE = 6,
  };
  // The mail text type of a coupon's reward.
  static constexpr std::int64_t TEXT_TYPE_COUPON = 2;
  // The longest code a use may carry (the game's codes are 16 characters).
  static constexpr std::size_t MAX_CODE = 64;

  static void add_to(request_catalogue& out_catalogue);

  // A new coupon type with one reward: its number. Expiry in seconds since 1970 (0: never).
  static std::int64_t add_type(sql_connection& io_db, const std::string& in_name, use_type in_use_type,
                               std::int64_t in_expires_at);
  static void add_reward(sql_connection& io_db, std::int64_t in_type, std::int64_t in_reward_type,
                         std::int64_t in_reward_index, std::int64_t in_amount);
  // False when the code exists already or the type does not.
  static bool add_code(sql_connection& io_db, const std::string& in_code, std::int64_t in_type);
};

}  // namespace tw_server
