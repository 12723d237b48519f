/*
 * Registers the dungeon popups by pairing each popup index with its path, file, layer and the
 * static function that builds its template. Only function pointers are handed over, so nothing is
 * built here. The sweeps and the results each share one class and differ by build function. The
 * vorun dungeon has an information popup and a result but no sweep.
 */
#include "src/features/dungeon/ui/dungeon_popup_rows.h"

#include "src/services/registrar.h"
#include "src/features/dungeon/ui/common/dungeon_common_popup.h"
#include "src/features/dungeon/ui/enter/dungeon_enter.h"
#include "src/features/dungeon/ui/result/dungeon_result.h"
#include "src/features/dungeon/ui/sweep/dungeon_sweep.h"
#include "src/features/dungeon/ui/vorun/dungeon_info_vorun.h"

namespace ns_dungeon::ui {

void add_run_popups(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  using sweep::dungeon_sweep;
  using result::dungeon_result;
  tenthwave::registrar& r = io_registrar;
  // The row's fields are designated initializers, which C++ requires in the order the struct
  // declares them. Fields left out, such as goods and back here, keep the struct's defaults, so a
  // new row needs to name only what differs.
  r.popup({.index = index::DUNGEON_COMMON_POPUP, .path = "dungeon", .file = "dungeon_common_popup",
           .layer = layer::POPUP_COMMON},
          &common_popup::dungeon_common_popup::build);
  r.popup({.index = index::DUNGEON_COMMON_CONFIRM_POPUP, .path = "dungeon", .file = "dungeon_common_confirm_popup",
           .layer = layer::POPUP_COMMON},
          &common_popup::dungeon_common_confirm_popup::build);
  r.popup({.index = index::DUNGEON_ENTER, .path = "dungeon", .file = "dungeon_enter", .layer = layer::POPUP},
          &enter::dungeon_enter::build);
  // The leave question sits on the NOTICE layer, unlike the other popups here, which use POPUP or
  // POPUP_COMMON.
  r.popup({.index = index::DUNGEON_EXIT_CONFIRM, .path = "dungeon", .file = "dungeon_exit_confirm",
           .layer = layer::NOTICE},
          &exit_confirm::dungeon_exit_confirm::build);
  r.popup({.index = index::DUNGEON_INFO_VORUN, .path = "dungeon", .file = "dungeon_info_vorun", .layer = layer::POPUP},
          &info::dungeon_info_vorun::build);
  // Each sweep index must be paired with its own build function: all three have the same type, so
  // a mix-up would still compile.
  r.popup({.index = index::DUNGEON_SWEEP_DWARF, .path = "dungeon", .file = "dungeon_sweep_dwarf", .layer = layer::POPUP},
          &dungeon_sweep::build_dwarf);
  r.popup({.index = index::DUNGEON_SWEEP_FLAME, .path = "dungeon", .file = "dungeon_sweep_flame", .layer = layer::POPUP},
          &dungeon_sweep::build_flame);
  r.popup({.index = index::DUNGEON_SWEEP_GATE, .path = "dungeon", .file = "dungeon_sweep_gate", .layer = layer::POPUP},
          &dungeon_sweep::build_gate);
  // The results keep the currency bar and stay off the back-key order: the back key reaches the
  // dungeon scene, whose leave question then speaks of the result.
  r.popup({.index = index::DUNGEON_RESULT_DWARF, .path = "dungeon", .file = "dungeon_result_dwarf",
           .layer = layer::POPUP, .goods = true, .back = false},
          &dungeon_result::build_dwarf);
  r.popup({.index = index::DUNGEON_RESULT_FLAME, .path = "dungeon", .file = "dungeon_result_flame",
           .layer = layer::POPUP, .goods = true, .back = false},
          &dungeon_result::build_flame);
  r.popup({.index = index::DUNGEON_RESULT_GATE, .path = "dungeon", .file = "dungeon_result_gate",
           .layer = layer::POPUP, .goods = true, .back = false},
          &dungeon_result::build_gate);
  r.popup({.index = index::DUNGEON_RESULT_VORUN, .path = "dungeon", .file = "dungeon_result_vorun",
           .layer = layer::POPUP, .goods = true, .back = false},
          &dungeon_result::build_vorun);
}

}  // namespace ns_dungeon::ui
