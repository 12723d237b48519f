// ns_berserker_equip::util_equip: the equip rule of the berserker forms, always on the player's
// store: the check (a form the player owns, with a row, not already in the set), the store's
// change, the refresh event and the notices. Owned by berserker_equip_mgr; main thread only.
#pragma once

#include "src/services/game/scene_enum.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/features/berserker_equip/berserker_equip_enum.h"

namespace ns_berserker_equip {

class util_equip {
 public:
  static constexpr const char* TAG = "ns_berserker_equip.util_equip";
  using scene_index = ns_scene::scene_enum::index;
  using index = ns_berserker::berserker_enum::index;
  using equip_result = berserker_equip_enum::equip_result;

  // A negative set is the scene's current one. True when equipped (then, as asked, the refresh is
  // raised and the equip notice shown); a failed check shows its notice when asked; false.
  bool equip_set(scene_index in_scene_index, int in_set_index, index in_index, bool in_need_notice,
                 bool in_need_dispatch);
  // FAIL_NOT_EXIST for a negative set, NONE, a form the player does not own or without a row;
  // FAIL_ALREADY_EQUIPPED (when asked) when the set holds it; else OK.
  equip_result is_equip_enable(scene_index in_scene_index, int in_set_index, index in_index,
                               bool in_check_equipped) const;
  // "EQUIP_NOTICE" with the form's name; nothing for NONE or an empty text.
  bool show_equip_notice(index in_index) const;
  // A failed result's red notice; false.
  bool show_fail_msg(equip_result in_result) const;
};

}  // namespace ns_berserker_equip
