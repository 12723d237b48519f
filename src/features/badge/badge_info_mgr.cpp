#include "src/features/badge/badge_info_mgr.h"

#include "src/core/serializer_codec.h"
#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_info_record.h"
#include "src/features/badge/badge_mgr.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_badge::badge_info_mgr_saved_data>;

namespace ns_badge {

badge_info_mgr& badge_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == team_type::ENEMY_TEAM) return badge_info_mgr_enemy::instance();
  return badge_info_mgr_my::instance();
}

bool badge_info_mgr::add_item(badge_enum::index in_index) {
  if (in_index == badge_enum::index::NONE || !items_ || items_->has_item(in_index)) return false;
  auto info = std::make_shared<badge_info>();
  info->index = static_cast<std::int32_t>(in_index);
  items_->add(in_index, std::move(info));
  if (team_ == team_type::MY_TEAM) {
    badge_mgr::instance().dispatch_refresh(in_index);
    badge_mgr::instance().show_take_popup(in_index);
  }
  return true;
}

std::shared_ptr<badge_info> badge_info_mgr::get_item(badge_enum::index in_index) const {
  if (static_cast<int>(in_index) < 0 || !items_) return nullptr;
  return items_->get_item(in_index);
}

}  // namespace ns_badge
