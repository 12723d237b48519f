// ns_equipment_equip::util_equip: the player's equip and unequip rule with its checks and notices,
// always on the player's store. Stateless, owned by equipment_equip_mgr.
#pragma once

#include "src/services/game/scene_enum.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment_equip/equipment_equip_enum.h"

namespace ns_equipment_equip {

class util_equip {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.util_equip";
  using scene_index = ns_scene::scene_enum::index;
  using type = ns_equipment::equipment_enum::type;
  using result = equipment_equip_enum::equip_result;

  // Equips an item (index 0 or more) or empties the slot (below 0) in a set (below 0: the scene's
  // current one): false for scene or type NONE, a scene without sets, a refused check (with its
  // notice when asked) or a write the store refuses. Then the refresh event (when asked) and the
  // equip or unequip notice (when asked).
  bool equip_set(scene_index in_scene_index, int in_set_index, type in_type, int in_equipment_index,
                 bool in_need_notice, bool in_need_dispatch) const;
  // FAIL_NOT_EXIST for a negative set (callers name the set) or an item the player does not own; with the check,
  // FAIL_ALREADY_EQUIPPED when the set holds it in any slot; else OK.
  result is_equip_enable(scene_index in_scene_index, int in_set_index, int in_equipment_index,
                         bool in_is_check_already_equipped) const;
  // The error notice of a refusal; false (nothing shown) for any other result.
  bool show_equip_fail_notice(result in_result) const;
  // "EQUIP_NOTICE" or "UNEQUIP_NOTICE" with the item's name; nothing for an item not owned.
  bool show_equip_notice(int in_equipment_index, bool in_is_equip) const;
};

}  // namespace ns_equipment_equip
