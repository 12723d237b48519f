#include "src/features/awakening_ability/awakening_ability_info_mgr.h"

#include "src/framework/core/serializer_codec.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_awakening_ability::awakening_ability_info_mgr::saved_data>;

namespace ns_awakening_ability {

awakening_ability_info_mgr* awakening_ability_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<awakening_ability_info_mgr>(in_team);
}

bool awakening_ability_info_mgr::is_empty_slot_exist() const {
  for (int slot : index_list()) {
    const auto info = data_.get_item(slot);
    if (info && info->is_empty()) return true;
  }
  return false;
}

bool awakening_ability_info_mgr::add_item() {
  if (is_count_max()) return false;
  // The next number is the count; a save read back with a gap in its numbers already holds that
  // one, whose option adding would replace: the gap is filled instead.
  int next = count();
  if (data_.items.has_item(next)) {
    next = 0;
    while (data_.items.has_item(next)) ++next;
  }
  auto slot = std::make_shared<awakening_ability_info>();
  slot->slot_ = next;
  if (!data_.items.add(next, std::move(slot))) return false;
  save(false);
  awakening_ability_mgr::instance().dispatch_refresh(-1);
  return true;
}

bool awakening_ability_info_mgr::lock_toggle(int in_slot) {
  const auto info = get_item(in_slot);
  if (!info) return false;
  info->is_lock_ = !info->is_lock_;
  save(false);
  auto& mgr = awakening_ability_mgr::instance();
  if (!mgr.event_lock_refresh.empty()) mgr.event_lock_refresh.raise(in_slot, info->is_lock_);
  return true;
}

bool awakening_ability_info_mgr::save(bool in_is_direct) const {
  if (team_ != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::AWAKENING_ABILITY,
                               ns_timer::timer_enum::type::SAVE_DELAY_AWAKENING_ABILITY, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_awakening_ability
