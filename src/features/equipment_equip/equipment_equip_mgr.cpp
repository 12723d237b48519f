/*
 * Delivers equip changes to listeners and looks up the element of an equipped item.
 * dispatch_refresh packs its three arguments into a list for the timer, and the timer's callback
 * unpacks them and calls raise_refresh; without a timer raise_refresh runs at once.
 */
#include "src/features/equipment_equip/equipment_equip_mgr.h"

#include <any>
#include <tuple>
#include <vector>

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

namespace ns_equipment_equip {

namespace {

// The equipment's own listeners, then the hub's (the battle's menu figures); whether any heard it.
bool raise_refresh(equipment_equip_mgr::scene_index in_scene_index, int in_set_index,
                   equipment_equip_mgr::type in_equipment_type) {
  // Both results are stored before the || so that the hub is told even when an own listener heard
  // the event; joined directly, the short circuit would skip it.
  const bool own = equipment_equip_mgr::instance().event_refresh.raise(in_scene_index, in_set_index, in_equipment_type);
  const bool hub = game_event_mgr::instance().dispatch_equipment_equip_refresh(in_scene_index, in_set_index);
  return own || hub;
}

}  // namespace

bool equipment_equip_mgr::dispatch_refresh(scene_index in_scene_index, int in_set_index,
                                           type in_equipment_type) const {
  if (event_refresh.empty() && game_event_mgr::instance().event_equipment_equip_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return raise_refresh(in_scene_index, in_set_index, in_equipment_type);
  // The order and exact types here must match the any_casts in the callback: any_cast on a pointer
  // gives null for another type, and the event would then be dropped without a sign.
  auto list = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{in_scene_index, in_set_index, in_equipment_type});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_EQUIPMENT_EQUIP, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->size() < 3) return;
        const auto* scene = std::any_cast<scene_index>(&(*in_list)[0]);
        const auto* set = std::any_cast<int>(&(*in_list)[1]);
        const auto* kind = std::any_cast<type>(&(*in_list)[2]);
        if (scene && set && kind) raise_refresh(*scene, *set, *kind);
      },
      list, true);
}

ns_property::property_enum::index equipment_equip_mgr::get_property(ns_team::team_enum::team_type in_team,
                                                                    type in_type) const {
  using property = ns_property::property_enum::index;
  const equipment_equip_info_mgr* store = equipment_equip_info_mgr::get_info_mgr(in_team);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (in_type == type::NONE || !store || !scenes) return property::NONE;
  // Set -1 means the scene's current set. The result is -1 for an empty slot or no set, which
  // skips the item lookup.
  const int index = store->get_equipment_index(scenes->current_scene_index(), -1, in_type);
  const auto item = index >= 0 ? ns_equipment::equipment_info_mgr::get_info(in_team, index) : nullptr;
  return item ? item->property() : property::NONE;
}

}  // namespace ns_equipment_equip
