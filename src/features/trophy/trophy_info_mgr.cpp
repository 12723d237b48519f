/*
 * Holds the trophies of one side, takes in new copies and converts the store to and from its saved
 * record. Grants go through add_items, which turns copies into an owned trophy and spare cards,
 * then has trophy_mgr spread the change and asks for a save. Level and cost rules stay in
 * trophy_info and trophy_mgr; this store only queries them.
 */
#include "src/features/trophy/trophy_info_mgr.h"

#include <limits>

#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/trophy/trophy_info_record.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_trophy::trophy_info_mgr_saved_data>;

namespace ns_trophy {

trophy_info_mgr* trophy_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<trophy_info_mgr>(in_team);
}

trophy_info_mgr::info_ptr trophy_info_mgr::get_item(team_type in_team, int in_trophy_index) {
  trophy_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_trophy_index) : nullptr;
}

bool trophy_info_mgr::add_item(int in_trophy_index, bool in_is_save, bool in_need_process) {
  return add_items(in_trophy_index, 1, in_is_save, in_need_process);
}

bool trophy_info_mgr::add_items(int in_trophy_index, std::int64_t in_amount, bool in_is_save, bool in_need_process) {
  if (in_amount < 1 || in_trophy_index < 0 || !trophy_mgr::instance().get_data(in_trophy_index)) return false;
  info_ptr owned = get_item(in_trophy_index);
  std::int64_t spare = in_amount;
  const bool is_new = !owned;
  if (is_new) {
    owned = std::make_shared<trophy_info>(in_trophy_index);
    if (!add(in_trophy_index, owned)) return false;
    // The first copy is the trophy itself: 10 copies of an unowned trophy leave 9 spare cards, of
    // an owned one they add 10.
    --spare;
  }
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // Comparing with most - spare avoids adding first, which could overflow; a sum beyond the int64
  // maximum stays at that maximum.
  owned->set_count(owned->count() > most - spare ? most : owned->count() + spare);
  if (in_need_process) {
    // Spare cards change no ability: only a new trophy rebuilds the team-wide part (a gacha draw
    // grants up to 110 copies, most of them cards).
    if (is_new) {
      trophy_mgr::instance().after_change(in_trophy_index, false);
    } else {
      trophy_mgr::instance().dispatch_refresh(in_trophy_index, false);
    }
  }
  // The result of save is not used: on the opponent's store it refuses, yet the grant still counts
  // as done.
  if (in_is_save) save(false);
  return true;
}

int trophy_info_mgr::get_level(int in_trophy_index) const {
  const info_ptr owned = get_item(in_trophy_index);
  return owned ? owned->lv() : -1;
}

bool trophy_info_mgr::is_lv_max(int in_trophy_index) const {
  const info_ptr owned = get_item(in_trophy_index);
  return owned && owned->is_lv_max();
}

bool trophy_info_mgr::is_levelup_enable() const {
  for (int key : index_list()) {
    const info_ptr owned = get_item(key);
    if (!owned || owned->is_lv_max()) continue;
    // The cost depends on the level: a level 3 trophy needs 3 cards, so a count of 2 does not
    // qualify and 3 does.
    const std::int64_t cost = trophy_mgr::get_cost(owned.get());
    if (cost > 0 && owned->count() >= cost) return true;
  }
  return false;
}

// --- save contract ---

bool trophy_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> trophy_info_mgr::save_to_data() {
  trophy_info_mgr_saved_data data;
  for (int key : index_list()) {
    if (const info_ptr owned = get_item(key)) {
      data.items.add(key, std::make_shared<trophy_info_record>(trophy_info_record{owned->index(), owned->lv(), owned->count()}));
    }
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool trophy_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Decodes into a temporary record only, so the live store is not touched by the check.
  return serializer::Deserialize<trophy_info_mgr_saved_data>(in_bytes) != nullptr;
}

bool trophy_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const std::shared_ptr<trophy_info_mgr_saved_data> loaded = serializer::Deserialize<trophy_info_mgr_saved_data>(in_bytes);
  if (!loaded) return false;
  // Emptied only after decoding has succeeded; moving this above the null check would lose the
  // owned trophies on unreadable bytes.
  init();
  int dropped = 0;
  for (int key : loaded->items.index_list()) {
    const std::shared_ptr<trophy_info_record> entry = loaded->get_item(key);
    if (!entry || key < 0) {
      ++dropped;
      continue;
    }
    // The key serves as the trophy index; the index field inside the entry is not read. The
    // constructor starts at level 1, and set_lv ignores anything lower, so an entry saved with
    // level 0 loads as level 1.
    auto owned = std::make_shared<trophy_info>(key);
    owned->set_lv(entry->lv);
    owned->set_count(entry->count);
    add(key, std::move(owned));
  }
  if (dropped > 0) log_mgr::instance().log(TAG, "saved trophies dropped: " + std::to_string(dropped));
  return true;
}

bool trophy_info_mgr::save(bool in_is_direct) {
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::TROPHY, ns_timer::timer_enum::type::SAVE_DELAY_TROPHY,
                               SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_trophy
