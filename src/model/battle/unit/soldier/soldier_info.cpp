/*
 * Links an owned soldier to its table row and derives battle values from it. The row link comes
 * first, since stats, the ability container and both cached results depend on it; the calculations
 * themselves are delegated to the soldier manager, which writes into the objects held here. A null
 * cache means "not computed yet", so changing a level or awakening merely clears the matching
 * pointer and the next getter fills it.
 */
#include "src/model/battle/unit/soldier/soldier_info.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_unit::soldier {

bool soldier_info::set_after_load() {
  if (soldier_index_ == soldier_enum::index::NONE) return false;
  std::shared_ptr<ns_unit::soldier::soldier_data> row = soldier_mgr::instance().get_data(soldier_index_);
  if (!row) return false;
  // Assigned after the lookup has succeeded, so a failed call leaves an earlier row and its stats
  // in place.
  soldier_data_ = std::move(row);
  make_stat();
  return true;
}

// Replaces the stat set and container with new objects, so raw pointers got earlier from stat() or
// ability_data() dangle afterwards. Without a row nothing is made and both stay as they were.
void soldier_info::make_stat() {
  if (!soldier_data_) return;
  stat_ = std::make_unique<unit_stat>();
  stat_->set_unit_name(soldier_enum::index_name(soldier_index_));
  ability_data_ = std::make_unique<ns_ability::ability_container>();
  ability_have_list_.reset();
  skill_stat_data_.reset();
  if (soldier_data_->base_stat()) stat_->set_using_base_stat(soldier_data_->base_stat().get());
}

std::shared_ptr<soldier_info::ability_list> soldier_info::ability_have_list() {
  // A null result is not remembered as a failure: without a row, each call tries again.
  if (!ability_have_list_) refresh_ability_have_list();
  return ability_have_list_;
}

std::shared_ptr<ns_skill::skill_stat_data> soldier_info::skill_stat_data() {
  if (!skill_stat_data_) refresh_skill_stat_data();
  return skill_stat_data_;
}

bool soldier_info::refresh_ability_have_list() {
  ability_have_list_ = soldier_mgr::instance().calc_ability_have(soldier_data_.get(), lv_);
  return ability_have_list_ != nullptr;
}

bool soldier_info::refresh_skill_stat_data() {
  skill_stat_data_ = soldier_mgr::instance().calc_skill_stat(soldier_data_.get(), awakening_);
  return skill_stat_data_ != nullptr;
}

bool soldier_info::refresh_stat(bool in_is_force, ns_scene::scene_enum::index in_scene_index, std::int64_t,
                                std::int64_t, int in_unit_id, bool in_use_global_buff, const ns_unit::unit* in_unit,
                                ns_team::team_enum::team_type in_team) {
  if (!stat_ || !ability_data_ || in_scene_index == ns_scene::scene_enum::index::NONE) return false;
  if (!in_is_force && in_scene_index == refresh_stat_scene_index_) return false;
  return soldier_mgr::instance().refresh_stat(soldier_index_, stat_.get(), ability_data_.get(), in_scene_index,
                                              in_team, in_unit_id, in_use_global_buff, in_unit);
}

bool soldier_info::refresh_stat(ns_team::team_enum::team_type in_team, bool in_is_force) {
  const ns_party::party_info_mgr* parties = ns_party::party_info_mgr::get_info_mgr(in_team);
  if (!parties) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto scene = scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
  // Party membership in the chosen scene becomes the global-buff flag of the full overload.
  const bool in_party = parties->is_party(scene, -1, soldier_index_);
  return refresh_stat(in_is_force, scene, 0, 0, -1, in_party, nullptr, in_team);
}

}  // namespace ns_unit::soldier
