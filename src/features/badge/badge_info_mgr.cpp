/*
 * Holds owned badges in a keyed table and converts it to and from saved records. Only the player's
 * store announces gains and requests saves; the opponent's takes the same paths silently. Loading
 * decodes into a temporary first and then rebuilds the table entry by entry, checking each.
 */
#include "src/features/badge/badge_info_mgr.h"

#include <string>

#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_info_record.h"
#include "src/features/badge/badge_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_badge::badge_info_mgr_saved_data>;

namespace ns_badge {

namespace {

// Accepts 0 to 7; NONE (-1) and END (8) are refused.
bool is_badge(int in_index) { return in_index >= 0 && in_index < static_cast<int>(badge_enum::index::END); }

}  // namespace

badge_info_mgr& badge_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == team_type::ENEMY_TEAM) return badge_info_mgr_enemy::instance();
  return badge_info_mgr_my::instance();
}

std::shared_ptr<badge_info> badge_info_mgr::get_item(team_type in_team, badge_enum::index in_index) {
  return get_info_mgr(in_team).get_item(in_index);
}

bool badge_info_mgr::add_item(badge_enum::index in_index) {
  // The duplicate check makes a repeated gain harmless: the second call returns false before any
  // save, refresh or popup.
  if (!is_badge(static_cast<int>(in_index)) || !items_ || items_->has_item(in_index)) return false;
  auto info = std::make_shared<badge_info>();
  info->index = static_cast<std::int32_t>(in_index);
  items_->add(in_index, std::move(info));
  if (team_ == team_type::MY_TEAM) {
    // The badge is already in the table at this point, so refresh listeners and the popup can look
    // it up.
    save(false);
    badge_mgr::instance().dispatch_refresh(in_index);
    badge_mgr::instance().show_take_popup(in_index);
  }
  return true;
}

std::shared_ptr<badge_info> badge_info_mgr::get_item(badge_enum::index in_index) const {
  if (static_cast<int>(in_index) < 0 || !items_) return nullptr;
  return items_->get_item(in_index);
}

std::vector<badge_enum::index> badge_info_mgr::index_list() const {
  return items_ ? items_->index_list() : std::vector<badge_enum::index>{};
}

// --- save contract ---

bool badge_info_mgr::reset() {
  // The table is emptied before the save request, so the save that follows writes no badges.
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> badge_info_mgr::save_to_data() {
  badge_info_mgr_saved_data data;
  for (badge_enum::index key : index_list()) {
    // The record's index is written from the key, so the two agree in every save made here, as
    // load_from_data demands.
    data.items.add(key, std::make_shared<badge_info_record>(badge_info_record{static_cast<std::int32_t>(key)}));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool badge_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<badge_info_mgr_saved_data>(in_bytes) != nullptr;
}

bool badge_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const auto loaded = serializer::Deserialize<badge_info_mgr_saved_data>(in_bytes);
  if (!loaded) return false;
  // Cleared only after decoding succeeded; bytes that fail to decode leave the badges already
  // owned in place.
  init();
  int dropped = 0;
  for (const badge_enum::index index : loaded->items.index_list()) {
    const std::shared_ptr<badge_info_record> saved = loaded->get_item(index);
    const auto key = static_cast<std::int32_t>(index);
    // The entry's own index is what the badge is; a key that disagrees with it is not trusted.
    if (!saved || saved->index_ != key || !is_badge(key)) {
      ++dropped;
      continue;
    }
    auto info = std::make_shared<badge_info>();
    info->index = key;
    // Added directly instead of through add_item, so loading raises no popup, refresh or save
    // request.
    items_->add(index, std::move(info));
  }
  if (dropped > 0) log_mgr::instance().log(TAG, "saved badges dropped: " + std::to_string(dropped));
  return true;
}

bool badge_info_mgr::save(bool in_is_direct) {
  // This check also covers reset, which on the opponent's store empties the table and requests
  // nothing.
  if (team_ != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::BADGE, ns_timer::timer_enum::type::SAVE_DELAY_BADGE,
                               SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_badge
