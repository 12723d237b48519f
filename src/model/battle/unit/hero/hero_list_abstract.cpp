/*
 * Turns a request for a hero into a make record, or refuses it with null. Each make_data path
 * needs the factory that init() sets and a side without a living hero, and takes an id only after
 * its checks have passed. The record carries the side's team, and its level comes from the caller
 * or from the side's roster.
 */
#include "src/model/battle/unit/hero/hero_list_abstract.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/hero/hero_factory.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/log_mgr.h"

namespace ns_unit::hero {

bool hero_list_abstract::init() {
  if (!unit_list_abstract::init()) return false;
  set_factory(std::make_unique<hero_factory>());
  return true;
}

// A dead hero that is still listed does not count, so a new record can be made while the old actor
// remains.
bool hero_list_abstract::is_exist_hero() const {
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(team());
  if (!side) return false;
  const unit* found = side->get_unit_using_type(unit_enum::unit_type::HERO, -1, true, true);
  return found && !found->is_dead();
}

std::shared_ptr<hero_make_data> hero_list_abstract::make_data(hero_enum::index in_index, bool in_is_force,
                                                              std::int64_t in_lv) {
  if (in_index == hero_enum::index::NONE || !factory()) return nullptr;
  if (is_exist_hero()) {
    log_mgr::instance().log(TAG, "make_data_for_pvp error. hero already exist!");
    return nullptr;
  }
  const hero_info_mgr* roster = hero_info_mgr::get_info_mgr(team());
  // The roster is required even when forced; force only excuses a missing entry.
  if (!roster) return nullptr;
  const hero_info_mgr::info_ptr info = roster->get_item(in_index);
  if (!info && !in_is_force) return nullptr;
  std::int64_t lv = in_lv;
  // With a roster entry at level 12, in_lv 0 gives 12 and in_lv 5 gives 5; a forced hero without
  // an entry gets 1.
  if (lv < 1) lv = info && info->lv() >= 1 ? info->lv() : 1;
  const int id = add_item_id();
  if (id < 0) return nullptr;
  return std::make_shared<hero_make_data>(id, static_cast<int>(in_index), lv, 0, team(), unit_enum::make_type::NORMAL,
                                          -1, -1.0f);
}

std::shared_ptr<hero_make_data> hero_list_abstract::make_data(hero_enum::index in_index, std::int64_t in_lv,
                                                              std::int64_t in_awakening_lv) {
  if (in_lv <= 0 || in_index == hero_enum::index::NONE || !factory()) return nullptr;
  if (is_exist_hero()) {
    log_mgr::instance().log(TAG, "make_data error. hero already exist!");
    return nullptr;
  }
  const int id = add_item_id();
  if (id < 0) return nullptr;
  return std::make_shared<hero_make_data>(id, static_cast<int>(in_index), in_lv, in_awakening_lv, team(),
                                          unit_enum::make_type::NORMAL, -1, -1.0f);
}

std::shared_ptr<hero_make_data> hero_list_abstract::make_data(hero_enum::index in_index, std::int64_t in_lv) {
  if (in_index == hero_enum::index::NONE || in_lv <= 0) return nullptr;
  // Both numbers are 64-bit, an exact match for the level and awakening overload; the one with a
  // bool would need a conversion.
  return make_data(in_index, in_lv, std::int64_t{0});
}

}  // namespace ns_unit::hero
