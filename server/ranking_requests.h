// The stage ranking. "ranking_stage_set_req" (a player request to the game server) keeps each
// account's best stage per level with the team that reached it; the ranking requests
// (`*_redis_req`, form field redis_type "r", no token: the ranking client sends none) write the
// board from that record only (never past the best the game server holds) and read it: the
// account's rank, the players ranked next to it, pages of a level's list and the account's own
// row. The board orders a level by stage, highest first, then by who reached it first, then uid.
#pragma once

#include <cstdint>
#include <string>

namespace tw_server {

class request_catalogue;
class sql_connection;

class ranking_requests {
 public:
  static constexpr std::int64_t MAX_LV = 12;
  // The stage counted with chapter: (chapter - 1) * 100 + stage.
  static constexpr std::int64_t MAX_STAGE = 100'000'000;
  static constexpr std::int64_t MAX_PAGE = 100;
  // Players the near-users answer lists around the account.
  static constexpr int NEAR_USERS = 3;

  static void add_to(request_catalogue& out_catalogue);

  // The account's rank on a level's board (1 first), -1 without a row there.
  static std::int64_t rank_of(sql_connection& io_db, const std::string& in_uid, std::int64_t in_lv);
};

}  // namespace tw_server
