// ns_ranking::ranking_connect_mgr: the stage ranking's requests. A cleared boss wave at the
// frontier sends the player's new position; a stage selection asks for the player's rank on the
// level. Plain process-wide manager, main thread only.
#pragma once

namespace ns_ranking {

class ranking_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_connect_mgr";
  static constexpr const char* RANKING_STAGE_SET = "ranking_stage_set_req";

  static ranking_connect_mgr& instance();

  // Sends "ranking_stage_set_req" to the game server with the user id, the level, the stage
  // counted with its chapter and the hero's level, as a unique request; false for an argument
  // below 1, without the player's hero, or when the client refuses it.
  // least form: the team snapshot fields (weapon, armour, soldiers, badge) and the answer, which
  // forwards the record to the ranking server, come with the rankings.
  bool ranking_stage_set(int in_lv, int in_chapter, int in_stage);
  // The player's rank on a level, from the ranking server; false for a level below 1.
  // least form: the ranking server's client comes with the rankings; nothing is sent until then.
  bool ranking_stage_user_get_redis(int in_lv);

 private:
  ranking_connect_mgr() = default;
};

}  // namespace ns_ranking
