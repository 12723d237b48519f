// ns_skill_equip::util_equip: puts a skill into a slot of one of the player's sets, or empties a
// slot, with the deploy checks (the skill exists, is owned, is not in that set already), the quest
// report and the notices. Owned by skill_equip_mgr; main thread only.
#pragma once

#include "src/services/game/scene_enum.h"
#include "src/features/skill_equip/skill_equip_enum.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_skill_equip {

class util_equip {
 public:
  static constexpr const char* TAG = "ns_skill_equip.util_equip";
  using scene_index = ns_scene::scene_enum::index;
  using index = ns_skill_hero::skill_hero_enum::index;
  using equip_result = skill_equip_enum::equip_result;

  // NONE empties the slot. A negative set is the scene's current one (the refresh names the real
  // set). With in_need_notice a refusal shows its notice and a change its toast; with
  // in_need_dispatch the slot views are told next frame. False for a negative slot, scene NONE or
  // without sets, or when the check or the store refuses; the store is then unchanged.
  bool equip_set(scene_index in_scene_index, int in_set_index, int in_slot, index in_index, bool in_need_notice,
                 bool in_need_dispatch);
  // The first check the skill fails for that set: FAIL_NOT_EXIST for a negative set, no row or
  // general skill, or a skill the player does not own; with in_is_check_already_equipped,
  // FAIL_ALREADY_EQUIPPED when the set already holds it; OK otherwise.
  equip_result is_equip_enable(scene_index in_scene_index, int in_set_index, index in_index,
                               bool in_is_check_already_equipped) const;
  // The error notice of a refusal; false (and nothing shown) for any other result.
  bool show_equip_fail_notice(equip_result in_result) const;
  // The toast "EQUIP_NOTICE" / "UNEQUIP_NOTICE" with the skill's name; false, nothing shown, for
  // NONE, a skill the player does not own or an empty text.
  bool show_equip_notice(index in_index, bool in_is_equip) const;
};

}  // namespace ns_skill_equip
