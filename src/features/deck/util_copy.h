// ns_deck::util_copy: copying a battle scene's deck (party, equipment, skill slots, berserker form)
// from set 0 of one scene into a set of another, in the player's stores, without the equip checks,
// refresh events or buff rebuilds (everything in a set was equipped through the equip rules). Each
// of the four parts copies on its own: one that fails leaves its store as it was and the others
// still copy. Owned by deck_mgr; main thread only.
#pragma once

#include "src/services/game/scene_enum.h"

namespace ns_deck {

class util_copy {
 public:
  static constexpr const char* TAG = "ns_deck.util_copy";
  using scene_index = ns_scene::scene_enum::index;

  // False (nothing copied, saved or shown) for NONE or equal scenes. Otherwise all four parts,
  // then a server save; true with "DECK_COPY_COMPLETE" when every part copied, false with the
  // "DECK_COPY_FAIL" error notice when any did not.
  bool copy(scene_index in_from, scene_index in_to, int in_set_index);
  // One part: from set 0 of in_from (whatever its current set) into in_set_index of in_to (below
  // 0: that store's current set of in_to), then the store's delayed save. False for NONE or equal
  // scenes, a missing set or a refused clone (the store unchanged).
  bool copy_party(scene_index in_from, scene_index in_to, int in_set_index);
  bool copy_equipment(scene_index in_from, scene_index in_to, int in_set_index);
  bool copy_skill(scene_index in_from, scene_index in_to, int in_set_index);
  bool copy_berserker(scene_index in_from, scene_index in_to, int in_set_index);
};

}  // namespace ns_deck
