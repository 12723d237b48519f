// ns_ranking::ranking_connect_mgr: the stage ranking's six requests and their answers. A cleared
// boss wave at the frontier sends the record to the game server, whose answer hands it on to the
// ranking server; that answer gives the player's rank and leads to the players ranked nearby,
// which the minimap shows through stage_mgr's events. The ranking popup pages through a level's
// list in pages of 20 and reads the player's own record. Every request is unique by name, never
// automatic or resent, and returns the client's acceptance (false, nothing sent, when its own
// precondition fails). One end flag for all levels: an answer without a usable row sets it and
// only a request with reset clears it. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/features/ranking/ranking_data_stage.h"
#include "src/features/ranking/util_packet_retrieve_stage.h"

namespace ns_ranking {

class ranking_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_connect_mgr";
  static constexpr const char* RANKING_STAGE_SET = "ranking_stage_set_req";
  static constexpr const char* RANKING_STAGE_SET_REDIS = "ranking_stage_set_redis_req";
  static constexpr const char* RANKING_STAGE_USER_GET_REDIS = "ranking_stage_user_get_redis_req";
  static constexpr const char* RANKING_STAGE_NEAR_USER_GET_REDIS = "ranking_stage_near_user_get_redis_req";
  static constexpr const char* RANKING_STAGE_GET_REDIS = "ranking_stage_get_redis_req";
  static constexpr const char* RANKING_STAGE_MY_RECORD_GET_REDIS = "ranking_stage_my_record_get_redis_req";
  static constexpr int PAGE_COUNT = 20;

  static ranking_connect_mgr& instance();

  // A new reader and the end flag cleared (a new process's state).
  void init();

  // The player's team now, from the player's own stores for the main stage's first set; nullopt
  // without the player's hero.
  static std::optional<ranking_team> team_snapshot();

  // To the game server: uid, lv, stage (counted with chapter), hero_lv, weapon, armor,
  // soldier1..3, badge. False for an argument below 1 or without the player's hero.
  bool ranking_stage_set(int in_lv, int in_chapter, int in_stage);
  // To the ranking server: the same record with the nickname and view_party "1".
  bool ranking_stage_set_redis(int in_lv, int in_stage_include_chapter);
  // The player's rank on a level; then the players near it.
  bool ranking_stage_user_get_redis(int in_lv);
  bool ranking_stage_near_user_get_redis(int in_lv);
  // One page of 20 from in_start_rank; refused at the list's end unless in_is_reset, which
  // clears the end flag.
  bool ranking_stage_get(int in_lv, int in_start_rank, bool in_is_reset);
  bool ranking_stage_my_record_get(int in_lv);

  bool is_ranking_get_end() const { return is_ranking_get_end_; }
  const util_packet_retrieve_stage* util_retrieve_stage() const { return util_retrieve_stage_.get(); }

  // The answers (public for the tables of tests; the requests' callbacks call them).
  void onRankingStageSetAns(const std::vector<std::string>* in_items);
  void onRankingStageSetRedisAns(const std::vector<std::string>* in_items);
  void onRankingStageUserGetRedisAns(const std::vector<std::string>* in_items);
  void onRankingStageNearUserGetRedisAns(const std::vector<std::string>* in_items);
  void onRankingStageGetRedisAns(const std::vector<std::string>* in_items);
  void onRankingStageMyRecordGetRedisAns(const std::vector<std::string>* in_items);

 private:
  ranking_connect_mgr() { init(); }
  void on_my_rank(const std::vector<std::string>* in_items);

  std::unique_ptr<util_packet_retrieve_stage> util_retrieve_stage_;
  bool is_ranking_get_end_ = false;
};

}  // namespace ns_ranking
