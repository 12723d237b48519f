// ns_pvp_basic::pvp_basic_connect_mgr: the BASIC PvP mode's ten requests to the game server and
// their answers applied to the model: the enable check (season and count-downs), the opponent
// search, a battle's start and end, the ranking and hall-of-fame pages, the player's record, the
// battle history, the season and daily rewards and the standards. Each answer is read into its
// struct below first. Every request is unique, not automatic and not resent, but the record's,
// which is not unique. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/features/pvp/pvp_basic_data.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_pvp_basic {

using answer_items = std::vector<std::string>;

// "pvp_basic_enable_req": [1] result, [2] the client version the server requires, [3] season,
// [4] seconds to the season end, [5] seconds to the day end, [6] the send type echoed.
struct enable_ans {
  int result = -1;
  std::string version;
  int season = -1;
  int season_end_sec = -1;
  int daily_end_sec = -1;
  int send_type = -1;
  // Null for no items at all.
  static std::optional<enable_ans> read(const answer_items* in_items);
};

// "pvp_basic_find_enemy_req", no result code: at least 9 items, [1] uid, [2] db index, [3] name
// (as the server sent it), [4] score, [5] win, [6] lose, [7] attack count, [8] rank. A short
// answer, an empty or "-1" uid or a negative db index is none.
struct find_enemy_ans {
  static constexpr int MIN_ITEMS = 9;
  std::string uid;
  int db_index = -1;
  std::string name;
  int score = -1;
  int win = -1;
  int lose = -1;
  int attack = -1;
  int rank = -1;
  static std::optional<find_enemy_ans> read(const answer_items* in_items);
};

// "pvp_basic_end_req", no result code: at least 5 items, [1] score after, [2] score before,
// [3] rank, [4] the opponent's name (as the server sent it). A short answer is none.
struct end_ans {
  static constexpr int MIN_ITEMS = 5;
  int score = -1;
  int score_before = -1;
  int rank = -1;
  std::string enemy_name;
  int score_diff() const { return score - score_before; }
  static std::optional<end_ans> read(const answer_items* in_items);
};

// "pvp_basic_record_get_req": [1] result, then [2] to [16] into the player's record.
struct record_ans {
  int result = -1;
  std::string uid;
  int score = -1, win = -1, lose = -1, attack = -1, rank = -1, db_index = -1;
  bool is_party_show = false;
  std::int64_t hero_lv = -1;
  int weapon_index = -1, armor_index = -1;
  soldier_index soldier1 = soldier_index::NONE, soldier2 = soldier_index::NONE, soldier3 = soldier_index::NONE;
  badge_index_type badge_index = badge_index_type::NONE;
  static record_ans read(const answer_items* in_items);
};

// One ended period of "pvp_basic_reward_take_req": score, win, lose, rank and its reward.
struct period_result {
  int score = -1, win = -1, lose = -1, rank = -1;
  ns_reward::reward_data reward;
};
// [1] result, [2..8] the season, [9..15] the day.
struct reward_take_ans {
  int result = -1;
  period_result season;
  period_result daily;
  static reward_take_ans read(const answer_items* in_items);
};

// Reads the repeated rows of the answers.
class util_packet_retrieve {
 public:
  // Each reads the rows after io_index up to "end" and leaves io_index on that "end", where the
  // next section's rows start; true when rows of the right size were read.
  bool score_standard_retrieve(const answer_items* in_items, int& io_index) const;
  bool reward_standard_retrieve(const answer_items* in_items, int& io_index) const;
  bool reward_daily_standard_retrieve(const answer_items* in_items, int& io_index) const;
  // The well-formed 13-item ranking rows after [1]; null when the answer had none.
  std::shared_ptr<std::vector<ranking_data_pvp_basic>> ranking_retrieve(const answer_items* in_items) const;
  std::shared_ptr<std::vector<battle_result_data>> battle_result_retrieve(const answer_items* in_items) const;
  std::shared_ptr<std::vector<hall_of_fame_data>> hall_of_fame_retrieve(const answer_items* in_items) const;
};

class pvp_basic_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_basic_connect_mgr";
  static constexpr const char* ENABLE = "pvp_basic_enable_req";
  static constexpr const char* FIND_ENEMY = "pvp_basic_find_enemy_req";
  static constexpr const char* START = "pvp_basic_start_req";
  static constexpr const char* END = "pvp_basic_end_req";
  static constexpr const char* RANKING_GET = "pvp_basic_ranking_get_req";
  static constexpr const char* RECORD_GET = "pvp_basic_record_get_req";
  static constexpr const char* BATTLE_RESULT_GET = "pvp_basic_battle_result_get_req";
  static constexpr const char* HOF_GET = "pvp_basic_hof_get_req";
  static constexpr const char* REWARD_TAKE = "pvp_basic_reward_take_req";
  static constexpr const char* STANDARD_GET = "pvp_basic_standard_get_req";
  // Rows per ranking and hall-of-fame page.
  static constexpr int PAGE_COUNT = 20;
  static constexpr int RANKING_ROW = 13;
  static constexpr int BATTLE_RESULT_ROW = 8;
  static constexpr int HOF_ROW = 11;
  static constexpr int STANDARD_ROW = 4;
  // The key a battle's start spends, as its reason.
  static constexpr const char* KEY_REASON = "pvp_basic_enter";
  // The opponent of the reserved result sent after a restart.
  static constexpr const char* ENEMY_UNKNOWN = "-1";

  using send_type = pvp_basic_enum::ENABLE_SEND_TYPE;
  using battle_result = ns_pvp::pvp_enum::battle_result;

  static pvp_basic_connect_mgr& instance();

  // Paging flags back to their start.
  void init();

  // Each true when its request was queued, false when its gate or the client refused it.
  // BATTLE_START only through the play gate with its popups.
  bool enable_get(send_type in_type);
  bool find_enemy();
  bool pvp_start(const std::string& in_enemy_uid);
  bool pvp_end(const std::string& in_enemy_uid, battle_result in_result);
  bool ranking_get(int in_start_rank, bool in_is_reset);
  bool my_record_get();
  bool battle_result_get();
  bool hall_of_fame_get(int in_period, bool in_is_reset);
  // Needs the play gate's stage condition only: a player without keys still sees a season's end.
  bool reward_take();
  // Only while no score standard is held.
  bool standard_get();

  void onEnableGetAns(const answer_items* in_items);
  void onFindEnemyAns(const answer_items* in_items);
  void onPvpStartAns(const answer_items* in_items);
  void onPvpEndAns(const answer_items* in_items);
  void onRankingGetAns(const answer_items* in_items);
  void onMyRecordGetAns(const answer_items* in_items);
  void onBattleResultGetAns(const answer_items* in_items);
  void onHofGetAns(const answer_items* in_items);
  void onRewardTakeAns(const answer_items* in_items);
  void onStandardGetAns(const answer_items* in_items);

  bool is_ranking_get_end() const { return is_ranking_get_end_; }
  bool is_hof_get_end() const { return is_hof_get_end_; }
  const util_packet_retrieve& retrieve() const { return retrieve_; }

 private:
  pvp_basic_connect_mgr() = default;

  util_packet_retrieve retrieve_;
  bool is_ranking_get_end_ = false;
  bool is_hof_get_end_ = false;
};

}  // namespace ns_pvp_basic
