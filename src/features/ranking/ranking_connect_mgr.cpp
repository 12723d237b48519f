#include "src/features/ranking/ranking_connect_mgr.h"

#include <string>

#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"

namespace ns_ranking {

ranking_connect_mgr& ranking_connect_mgr::instance() {
  static ranking_connect_mgr mgr;
  return mgr;
}

bool ranking_connect_mgr::ranking_stage_set(int in_lv, int in_chapter, int in_stage) {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return false;
  const int stage = ns_stage::stage_mgr::convert_to_stage_include_chapter(in_chapter, in_stage);
  if (stage < 1) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("lv", std::to_string(in_lv));
  fields.add_item("stage", std::to_string(stage));
  fields.add_item("hero_lv", std::to_string(hero->lv()));
  auto* client = lib_network::http_connect_best::instance();
  return client && client->send(RANKING_STAGE_SET, &fields, nullptr, true, false, false);
}

bool ranking_connect_mgr::ranking_stage_user_get_redis(int in_lv) {
  (void)in_lv;
  return false;
}

}  // namespace ns_ranking
