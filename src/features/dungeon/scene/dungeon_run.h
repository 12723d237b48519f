// ns_scene_dungeon::dungeon_run: what a dungeon's run is, for the shared states and controllers of
// the four dungeon scenes: its scene and dungeon, its time limit, the popups it closes on leaving,
// and the per-dungeon calls of a run (the key, the play counted when the key is paid, the
// end-of-run rules and the result popup with the store's figures). Free functions over the
// dungeon index; each answers false (or NONE) outside DWARF..VORUN.
#pragma once

#include "src/features/dungeon/dungeon_enum.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/services/game/scene_enum.h"

namespace ns_scene_dungeon {

struct dungeon_run_def {
  ns_scene::scene_enum::index scene = ns_scene::scene_enum::index::NONE;
  ns_dungeon::dungeon_enum::index dungeon = ns_dungeon::dungeon_enum::index::NONE;
  // The run's limit in seconds.
  float time = 0.0f;
  ns_popup::popup_enum::index overview = ns_popup::popup_enum::index::NONE;
  ns_popup::popup_enum::index result = ns_popup::popup_enum::index::NONE;
};

namespace dungeon_run {

// The fixed rows of the four dungeons: dwarf 60 s, gate 60 s, flame 60 s, vorun 40 s.
const dungeon_run_def& def(ns_dungeon::dungeon_enum::index in_dungeon);
// The key a run spends when its battle begins.
ns_goods::goods_enum::goods_type key(ns_dungeon::dungeon_enum::index in_dungeon);
// Spends one key ("dungeon_enter"); with none left the wallet shows the shortage popup and the
// answer is false. Nothing gives it back.
bool spend_key(ns_dungeon::dungeon_enum::index in_dungeon);
// A paid run is counted: the daily mission (dwarf, flame), the mission PLAY_DUNGEON, the play
// record (dwarf, flame, vorun), in that order.
bool count_play(ns_dungeon::dungeon_enum::index in_dungeon);
// The end-of-run rules (unlock, reward, best, save) of a cleared or failed run.
bool do_result(ns_dungeon::dungeon_enum::index in_dungeon);
// The result popup with the run's figures from the dungeon's store.
bool show_result(ns_dungeon::dungeon_enum::index in_dungeon);
// The automatic re-entry at the store's last level, without notices; false when the switch is
// off or the entry is refused.
bool enter_auto(ns_dungeon::dungeon_enum::index in_dungeon);

}  // namespace dungeon_run

}  // namespace ns_scene_dungeon
