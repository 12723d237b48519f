/*
 * Turns a changed key into a delayed refresh event, and key kinds into texts and a sprite. The
 * changed key travels through the timer as the single element of an argument list, and the
 * callback unpacks it before raising event_refresh.
 */
#include "src/model/player/pick_key_mgr.h"

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_pick_key {

pick_key_mgr& pick_key_mgr::instance() {
  static pick_key_mgr mgr;
  return mgr;
}

bool pick_key_mgr::dispatch_refresh(pick_key_enum::index in_index) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  return t->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_PICK_KEY, 1,
      [](const obj_list& in_list) {
        const auto* key =
            in_list && !in_list->empty() ? std::any_cast<pick_key_enum::index>(&in_list->front()) : nullptr;
        // The callback captures nothing: the event is reached through instance() and the key comes
        // from the list.
        if (key) pick_key_mgr::instance().event_refresh.raise(*key);
      },
      std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index}), true);
}

std::string pick_key_mgr::str_name(pick_key_enum::index in_index) const {
  // The order follows the enum values, so SOLDIER (3) picks "PICK_FREE_SOLDIER"; a kind inserted
  // in the enum needs its entry at the same place.
  static constexpr std::array<const char*, 7> kNames = {
      "PICK_FREE_SOLDIER_STAR_5",   "PICK_FREE_TROPHY_STAR_5", "PICK_FREE_SOLDIER_STAR_4", "PICK_FREE_SOLDIER",
      "PICK_FREE_EQUIPMENT_WEAPON", "PICK_FREE_EQUIPMENT_ACC", "PICK_FREE_TROPHY"};
  const int i = static_cast<int>(in_index);
  // NONE (-1) and END (7) both stop here.
  if (i < 0 || i >= static_cast<int>(kNames.size())) return std::string();
  return lang_mgr::instance().get_text(kNames[static_cast<std::size_t>(i)]);
}

engine::sprites::sprite_ptr pick_key_mgr::get_pic(pick_key_enum::index in_index) const {
  if (in_index == pick_key_enum::index::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, "card-count");
}

}  // namespace ns_pick_key
