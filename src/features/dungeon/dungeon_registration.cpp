#include "src/features/dungeon/dungeon_registration.h"

#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"
#include "src/services/save/record_store_save_kind.h"

void dungeon_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_dungeon::dwarf::local_data::instance());
  io_registrar.table(ns_dungeon::flame::local_data::instance());
  io_registrar.table(ns_dungeon::gate::local_data::instance());
  io_registrar.table(ns_dungeon::vorun::local_data::instance());
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  static ns_save_data::record_store_save_kind<ns_dungeon::dwarf::dungeon_dwarf_info_mgr> dwarf(
      kind::DUNGEON_DWARF, timer::SAVE_DELAY_DUNGEON_DWARF, 0.5f, ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance());
  static ns_save_data::record_store_save_kind<ns_dungeon::flame::dungeon_flame_info_mgr> flame(
      kind::DUNGEON_FLAME, timer::SAVE_DELAY_DUNGEON_FLAME, 0.5f, ns_dungeon::flame::dungeon_flame_info_mgr::instance());
  static ns_save_data::record_store_save_kind<ns_dungeon::vorun::dungeon_vorun_info_mgr> vorun(
      kind::DUNGEON_VORUN, timer::SAVE_DELAY_DUNGEON_VORUN, 0.5f, ns_dungeon::vorun::dungeon_vorun_info_mgr::instance());
  io_registrar.save_kind(kind::DUNGEON_DWARF, &dwarf);
  io_registrar.save_kind(kind::DUNGEON_FLAME, &flame);
  io_registrar.save_kind(kind::DUNGEON_VORUN, &vorun);
  using brief = ns_record::record_brief_data;
  static ns_save_data::count_part<ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data> dwarf_part(
      kind::DUNGEON_DWARF, &brief::set_dungeon_dwarf_count, &brief::dungeon_dwarf_count,
      [] { return ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().count(); });
  io_registrar.record_part(dwarf_part);
  static ns_save_data::count_part<ns_dungeon::flame::dungeon_flame_info_mgr::saved_data> flame_part(
      kind::DUNGEON_FLAME, &brief::set_dungeon_flame_count, &brief::dungeon_flame_count,
      [] { return ns_dungeon::flame::dungeon_flame_info_mgr::instance().count(); });
  io_registrar.record_part(flame_part);
  static ns_save_data::count_part<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data> vorun_part(
      kind::DUNGEON_VORUN, &brief::set_dungeon_vorun_count, &brief::dungeon_vorun_count,
      [] { return ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().count(); });
  io_registrar.record_part(vorun_part);
  io_registrar.reset([] {
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().init();
    ns_dungeon::gate::dungeon_gate_info_mgr::instance().init();
    ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().init();
  });
}
