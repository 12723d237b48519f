/*
 * Derives a hero's level from its experience total and builds its stats from the table row.
 * Experience flows through add_exp into check_level_up, which credits stat points, saves and
 * raises the level event, while loading only recomputes the level and so credits nothing. Stats
 * are rebuilt on request for a scene by hero_mgr, into the containers this object owns.
 */
#include "src/model/battle/unit/hero/hero_info.h"

#include <limits>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_unit::hero {

bool hero_info::set_after_load() {
  if (index_ == hero_enum::index::NONE) return false;
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(index_);
  // Leaving here during construction keeps the level at -1 and the stat, ability and play data
  // pointers null, so users of such a hero must test them.
  if (!row || !row->base_stat()) return false;
  // Must run first: it creates the stat set that receives the base stats, and its level 1 would
  // overwrite the derived one.
  init_nonserialized_items();
  refresh_lv();
  stat_->set_using_base_stat(row->base_stat().get());
  return true;
}

void hero_info::init_nonserialized_items() {
  lv_ = 1;
  stat_ = std::make_unique<unit_stat>();
  stat_->set_unit_name(hero_enum::index_name(index_));
  ability_data_ = std::make_unique<ns_ability::ability_container>();
  play_data_ = std::make_shared<hero_play_data>();
}

bool hero_info::refresh_stat(ns_team::team_enum::team_type in_team, bool in_is_force, bool in_use_global_buff) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the stats are built as for GAME.
  const ns_scene::scene_enum::index scene =
      scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  return refresh_stat(in_is_force, scene, -1, hero_enum::index_name(index_), in_use_global_buff, in_team);
}

bool hero_info::refresh_stat(bool in_is_force, ns_scene::scene_enum::index in_scene_index, int in_unit_id,
                             const std::string& in_unit_name, bool in_use_global_buff,
                             ns_team::team_enum::team_type in_team) {
  if (!stat_ || !ability_data_ || in_scene_index == ns_scene::scene_enum::index::NONE) return false;
  if (!in_is_force && in_scene_index == refresh_stat_scene_index_) return false;
  stat_->set_unit_name(in_unit_name);
  ability_data_->set_unit_name(in_unit_name);
  return hero_mgr::instance().refresh_stat(index_, stat_.get(), ability_data_.get(), in_scene_index, in_team,
                                           in_unit_id, in_use_global_buff, awakening_);
}

bool hero_info::refresh_lv() {
  lv_ = util_exp::get_lv(exp_);
  return true;
}

bool hero_info::add_exp(std::int64_t in_value) {
  if (in_value <= 0) return false;
  // The builtin stores the wrapped sum in exp_ even when it overflows, so the maximum has to
  // replace it.
  if (__builtin_add_overflow(exp_, in_value, &exp_)) exp_ = std::numeric_limits<std::int64_t>::max();
  // The level is settled before the experience event goes out, so listeners read a matching pair.
  check_level_up();
  hero_mgr::instance().dispatch_exp_refresh();
  return true;
}

bool hero_info::check_level_up() {
  const int next = util_exp::get_lv(exp_);
  // A total that gives a lower level leaves the level as it is; only a rise goes on.
  if (next <= lv_) return false;
  lv_ = next;
  // Held plus spent stat points reach 2 per level past the first; none are ever taken away.
  using goods_type = ns_goods::goods_enum::goods_type;
  auto& wallet = ns_user::user_info_mgr::instance();
  // Computed from the whole level, not from the step, so a jump of several levels is covered at
  // once. At level 5 the hero has earned 2 * 4 = 8 points; with 3 held and 4 spent, 1 is added.
  // With 10 held the difference is negative and nothing changes.
  const std::int64_t earned = std::int64_t{hero_enum::STAT_POINT_ADD_LEVELUP} * (lv_ - 1);
  std::int64_t delta = 0;
  const bool overflow = __builtin_sub_overflow(earned, wallet.get_goods(goods_type::STAT_POINT), &delta) ||
                        __builtin_sub_overflow(delta, hero_growth_info_mgr_my::instance().total_lv(), &delta);
  if (!overflow && delta >= 1) wallet.add_goods(goods_type::STAT_POINT, delta, true, "levelup");
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  hero_mgr::instance().dispatch_lv_refresh();
  return true;
}

}  // namespace ns_unit::hero
