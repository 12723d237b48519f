// ns_raid_nightcat::raid_nightcat_connect_mgr: the night cat raid's requests to the game server
// and the handlers of their answers, which fill raid_nightcat_mgr, raise its events and open its
// popups. Every request is unique, not automatic and resent after the client's time-out; a field
// with an empty value is left out of the form. Each answer is parsed into the struct beside its
// request. Plain process-wide manager, main thread only.
//
// The battle's report is two exchanges: "raid_nightcat_hp_get_req" reads the boss's HP and the
// player's total, then "raid_nightcat_end_req" sends the damage. The server decides the shared
// HP and the totals from the damage alone: the "hp", "score" and "score_view" the client works out
// are sent as they always were, and the result shows what the server answered. Each report
// carries an attempt id ("attempt"), the same on every resend of it, so a repeated end is counted
// once and answered as the first time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/features/raid/nightcat/raid_nightcat_user_info.h"
#include "src/features/raid/nightcat/ranking_data_raid_nightcat.h"
#include "src/features/raid/raid_enum.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_data.h"

namespace ns_raid_nightcat {

using number = lib_infinity_number::infinity_number;
using answer_items = std::vector<std::string>;

// "raid_nightcat_info_get_req" {type}: "|result|version|season|lv|hp|hp_max|start_sec|end_sec|type".
struct info_get_ans {
  int result = -1;
  std::string version;
  int season = -1;
  int lv = -1;
  // Null when the item is empty or unreadable.
  std::optional<number> monster_hp;
  std::optional<number> monster_hp_max;
  // Seconds to the opening (below 1: open) and to the end.
  int start_sec = -1;
  int end_sec = -1;
  // The request's type echoed (-1 unreadable).
  int send_type = -1;

  // None only for a missing answer; items that are not numbers read -1.
  static std::optional<info_get_ans> parse(const answer_items* in_items);
};

// "raid_nightcat_standard_get_req": "|result|" then success rows "rank|type|index|amount" up to
// "end", then failure rows the same way.
struct standard_get_ans {
  struct row {
    int rank = -1;
    ns_reward::reward_data reward;
  };
  int result = -1;
  std::vector<row> succ;
  std::vector<row> fail;

  static std::optional<standard_get_ans> parse(const answer_items* in_items);
};

// "raid_nightcat_record_get_req" {uid}: "|result|uid|score|attack|rank|db_index|hero_lv|weapon|armor|badge".
struct record_get_ans {
  int result = -1;
  // Every field but the name.
  raid_nightcat_user_info info;

  static std::optional<record_get_ans> parse(const answer_items* in_items);
};

// "raid_nightcat_ranking_get_req" {start_rank, count}: "|result|" then rows
// "uid|score|rank|name|db_index|hero_lv|weapon|armor|badge" up to "end".
struct ranking_get_ans {
  std::vector<ranking_data_raid_nightcat> rows;

  // None for an answer of fewer than 2 items or a result other than 1.
  static std::optional<ranking_get_ans> parse(const answer_items* in_items);
};

// "raid_nightcat_hp_get_req" {uid}: "|hp|score", no result code.
struct hp_get_ans {
  // The boss's HP left now; null when missing.
  std::optional<number> monster_hp;
  // The player's season total so far; null when missing.
  std::optional<number> score;

  // None for an answer of fewer than 2 items.
  static std::optional<hp_get_ans> parse(const answer_items* in_items);
};

// "raid_nightcat_end_req" {uid, hp, score, score_view, damage, hero_lv, weapon, armor, badge,
// attempt}: "|score_total|rank|hp", no result code.
struct end_ans {
  number score_total;
  int rank = -1;
  // The boss's HP left after this battle; null when missing.
  std::optional<number> monster_hp;

  // None for an answer of fewer than 3 items.
  static std::optional<end_ans> parse(const answer_items* in_items);
};

// "raid_nightcat_reward_take_req" {uid, db_idx}: "|result|score|is_succ|rank|lv|type|index|amount".
struct reward_take_ans {
  int result = -1;
  std::optional<number> score;
  bool is_succ = false;
  int rank = -1;
  int lv = -1;
  ns_reward::reward_data reward;

  static std::optional<reward_take_ans> parse(const answer_items* in_items);
};

// The four texts the end report sends beside the damage.
struct battle_end_def {
  // The boss's HP after the damage, "" when none is left (the field is then left out).
  std::string hp;
  // The new total in the big-number text form, every group.
  std::string score_view;
  // convert_to_score of the new total.
  decimal score;
  // The damage in the big-number text form, every group.
  std::string damage;
};

// Reads the repeated rows of the answers.
class util_packet_retrieve {
 public:
  // Reward rows of four fields after io_index up to "end" into the success or failure table
  // (standard_data_mgr); false when no row was read.
  bool reward_succ_standard_retrieve(const answer_items* in_items, int& io_index) const;
  bool reward_fail_standard_retrieve(const answer_items* in_items, int& io_index) const;
  // Ranking rows of nine fields after io_index up to "end"; none without a row.
  std::optional<std::vector<ranking_data_raid_nightcat>> ranking_retrieve(const answer_items* in_items,
                                                                          int& io_index) const;
};

class raid_nightcat_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.raid_nightcat_connect_mgr";
  static constexpr int RANKING_COUNT = 20;

  static raid_nightcat_connect_mgr& instance();

  // The raid state. For BATTLE_START without a raid key: the shortage popup, nothing sent, false.
  bool info_get(ns_raid::raid_enum::ENABLE_SEND_TYPE in_send_type);
  // The reward standards; false, nothing sent, while the success table holds a row.
  bool standard_get();
  bool my_record_get();
  // A ranking page from in_start_rank (a count below 1 asks for 20). A reset clears the end flag;
  // without one, false once a page came back empty. False for a start rank below 1.
  bool ranking_get(int in_start_rank, bool in_is_reset, int in_count = RANKING_COUNT);
  // The battle's report, step one: keeps the damage, shows the loading indicator and asks for the
  // boss's HP. False for a missing or zero damage.
  bool battle_end(const number* in_damage);
  // Step two: the end request; false for an empty score view or without the hero.
  bool battle_end_step2(const battle_end_def& in_def);
  // The ended season's reward (into the mailbox).
  bool reward_take();

  void onInfoGetAns(const answer_items* in_items);
  void onStandardGetAns(const answer_items* in_items);
  void onMyRecordGetAns(const answer_items* in_items);
  void onRankingGetAns(const answer_items* in_items);
  void onHpGetAns(const answer_items* in_items);
  void onBattleEndAns(const answer_items* in_items);
  void onRewardTakeAns(const answer_items* in_items);

  bool is_ranking_get_end() const { return is_ranking_get_end_; }
  // The damage of the report under way; null before the first.
  const number* damage() const { return damage_ ? &*damage_ : nullptr; }
  // The attempt id of the report under way ("" before the first).
  const std::string& attempt_id() const { return attempt_id_; }
  const util_packet_retrieve& util_retrieve() const { return util_retrieve_; }

  // A new process's state.
  void init();

 private:
  raid_nightcat_connect_mgr() = default;

  // A report that cannot go on (step one stopped, the end answer short or lost): the loading
  // indicator goes, an error notice shows, the game runs again and returns to GAME.
  void fail_battle_end();

  bool is_ranking_get_end_ = false;
  std::optional<number> damage_;
  std::string attempt_id_;
  int attempt_count_ = 0;
  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_raid_nightcat
