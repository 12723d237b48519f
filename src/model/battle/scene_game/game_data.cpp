/*
 * Works out the gold for a cleared wave. clear_gold fetches the stage's amount for the current
 * position and raises it by the ratio that the two static methods derive from the current battle
 * scene.
 */
#include "src/model/battle/scene_game/game_data.h"

#include <cmath>
#include <limits>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/scene/scene_mgr.h"

namespace ns_scene_game {

std::shared_ptr<game_data::number> game_data::clear_gold() const {
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  std::shared_ptr<number> gold =
      ns_stage::stage_mgr::instance().get_gold(place.current_lv(), place.current_chapter(), place.current_stage());
  if (!gold) return nullptr;
  // Works on a copy, so the multiplication does not alter the object stage_mgr returned.
  gold = std::make_shared<number>(*gold);
  const float ratio = gold_add_ratio();
  // Ratios within about 0.00000095 of zero count as no bonus. A ratio of 0.25 multiplies by 1.25,
  // turning 100 gold into 125.
  if (std::fabs(ratio) > std::numeric_limits<float>::epsilon() * 8.0f) {
    gold->multiply(1.0f + ratio, true);
  }
  return gold;
}

float game_data::calc_gold_add_ratio(ns_scene::scene_enum::index in_scene_index) {
  if (in_scene_index != ns_scene::scene_enum::index::GAME) return 0.0f;
  using unit_enum = ns_unit::unit_enum;
  const float r = ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
      ns_ability::ability_enum::index::GOLD_ADD_STAGE, ns_scene::scene_enum::index::GAME,
      ns_team::team_enum::team_type::MY_TEAM, unit_enum::unit_type::TEAM, 0, unit_enum::range_type::NONE);
  return r > 0.0f ? r : 0.0f;
}

float game_data::gold_add_ratio() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager NONE is passed, which yields 0.
  return calc_gold_add_ratio(scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::NONE);
}

}  // namespace ns_scene_game
