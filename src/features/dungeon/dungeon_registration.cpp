#include "src/features/dungeon/dungeon_registration.h"

#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/main/registrar.h"

void dungeon_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_dungeon::dwarf::local_data::instance());
  io_registrar.table(ns_dungeon::flame::local_data::instance());
  io_registrar.table(ns_dungeon::gate::local_data::instance());
  io_registrar.table(ns_dungeon::vorun::local_data::instance());
  io_registrar.reset([] {
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().init();
    ns_dungeon::gate::dungeon_gate_info_mgr::instance().init();
    ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().init();
  });
}
