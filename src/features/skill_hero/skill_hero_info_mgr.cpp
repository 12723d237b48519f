/*
 * Keeps a side's owned skills and turns them into saved records and back. A change follows one
 * order: alter the store, request a save, then tell the rest of the game, so listeners read the
 * new state. Saving writes just index and level; loading builds each skill anew, and its
 * constructor finds the row and the numbers again.
 */
#include "src/features/skill_hero/skill_hero_info_mgr.h"

#include <climits>
#include <string>

#include "src/services/game/timer_enum.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/skill_hero/skill_hero_info_record.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_skill_hero::skill_hero_info_mgr_saved_data>;

namespace ns_skill_hero {

skill_hero_info_mgr* skill_hero_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<skill_hero_info_mgr>(in_team);
}

skill_hero_info_mgr::info_ptr skill_hero_info_mgr::get_item(team_type in_team, skill_hero_enum::index in_index) {
  skill_hero_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_index) : nullptr;
}

skill_hero_info_mgr::info_ptr skill_hero_info_mgr::get_item_using_index(int in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return get_item(index_list()[static_cast<std::size_t>(in_position)]);
}

skill_hero_info_mgr::info_ptr skill_hero_info_mgr::add_item(skill_hero_enum::index in_index) {
  // Both refusals come before the store is touched, so a duplicate or a skill without a row causes
  // no save and no event.
  if (get_item(in_index) || !skill_hero_mgr::instance().get_data(in_index)) return nullptr;
  auto made = std::make_shared<skill_hero_info>(in_index);
  add(in_index, made);
  save(false);
  skill_hero_mgr::instance().dispatch_refresh(in_index, false);
  return made;
}

bool skill_hero_info_mgr::add_lv(skill_hero_enum::index in_index) {
  const info_ptr info = get_item(in_index);
  // A level beyond the 32-bit range is a cap too.
  if (!info || info->is_lv_max() || info->lv() == INT_MAX) return false;
  info->set_lv(info->lv() + 1);
  save(false);
  skill_hero_mgr& rules = skill_hero_mgr::instance();
  // Forced, because an unforced request does nothing for a scene whose part was built before, and
  // the buff would stay at the old level.
  rules.refresh_global_buff(true, false);
  rules.dispatch_refresh(in_index, true);
  return true;
}

// --- save contract ---

bool skill_hero_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> skill_hero_info_mgr::save_to_data() {
  saved_data data;
  // Walking index_list writes the skills in the order acquired, and the load adds them back in
  // that same order.
  for (skill_hero_enum::index key : index_list()) {
    const info_ptr info = get_item(key);
    if (!info) continue;
    data.items.add(key, std::make_shared<skill_hero_info_record>(skill_hero_info_record{key, info->lv()}));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool skill_hero_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool skill_hero_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  if (!loaded) return false;
  // Cleared after the bytes have been read, so a failed read leaves the owned skills as they were.
  init();
  for (skill_hero_enum::index key : loaded->items.index_list()) {
    const std::shared_ptr<skill_hero_info_record> entry = loaded->get_item(key);
    if (!entry) continue;
    // The key is what the player owns; a record naming another skill is read as the key's.
    if (entry->skill_hero_index != key) {
      log_mgr::instance().log(TAG, "saved skill " + std::to_string(static_cast<int>(entry->skill_hero_index)) +
                                       " under key " + std::to_string(static_cast<int>(key)));
    }
    // A key of NONE is kept as saved but never linked to a row.
    auto info = std::make_shared<skill_hero_info>(key, entry->lv);
    add(key, std::move(info));
  }
  return true;
}

bool skill_hero_info_mgr::save(bool in_is_direct) {
  // Stops the opponent's store before a request is made. add_item, add_lv and reset ignore this
  // result, so on that store they still change the skills in memory.
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::SKILL_HERO,
                               ns_timer::timer_enum::type::SAVE_DELAY_SKILL_HERO, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_skill_hero
