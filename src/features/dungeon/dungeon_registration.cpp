/*
 * Plugs the four dungeons into the game's services through one registrar: level tables, saves,
 * record counts, enemy line-ups, monster rules, scene names, scenes, popups and the reset. What it
 * hands over is a process-wide instance, a function-local static, a function pointer or a lambda
 * without captures, so nothing registered depends on this call's stack. The gate takes part in
 * most of these steps but has no record count and no monster rule.
 */
#include "src/features/dungeon/dungeon_registration.h"

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dungeon_monster_rule.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/team/util_make_reserved_dungeon_dwarf.h"
#include "src/features/dungeon/team/util_make_reserved_dungeon_flame.h"
#include "src/features/dungeon/team/util_make_reserved_dungeon_gate.h"
#include "src/features/dungeon/team/util_make_reserved_dungeon_vorun.h"
#include "src/features/dungeon/ui/dungeon_popup_rows.h"
#include "src/features/dungeon/ui/overview/dungeon_overview.h"
#include "src/features/dungeon/ui/scene/scene_dungeon_builder.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"
#include "src/services/save/record_store_save_kind.h"

// The statics below are built on the first call and live until the process ends. A second call
// would build nothing new but would pass the same objects to the registrar again.
void dungeon_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_dungeon::dwarf::local_data::instance());
  io_registrar.table(ns_dungeon::flame::local_data::instance());
  io_registrar.table(ns_dungeon::gate::local_data::instance());
  io_registrar.table(ns_dungeon::vorun::local_data::instance());
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  // Static because its address goes to the registrar further down, and a plain local would leave
  // that pointer dangling on return. Each store has its own save kind and its own delay timer, so
  // a new dungeon needs a value in both enums.
  static ns_save_data::record_store_save_kind<ns_dungeon::dwarf::dungeon_dwarf_info_mgr> dwarf(
      kind::DUNGEON_DWARF, timer::SAVE_DELAY_DUNGEON_DWARF, 0.5f, ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance());
  static ns_save_data::record_store_save_kind<ns_dungeon::flame::dungeon_flame_info_mgr> flame(
      kind::DUNGEON_FLAME, timer::SAVE_DELAY_DUNGEON_FLAME, 0.5f, ns_dungeon::flame::dungeon_flame_info_mgr::instance());
  static ns_save_data::record_store_save_kind<ns_dungeon::gate::dungeon_gate_info_mgr> gate(
      kind::DUNGEON_GATE, timer::SAVE_DELAY_DUNGEON_GATE, 0.5f, ns_dungeon::gate::dungeon_gate_info_mgr::instance());
  static ns_save_data::record_store_save_kind<ns_dungeon::vorun::dungeon_vorun_info_mgr> vorun(
      kind::DUNGEON_VORUN, timer::SAVE_DELAY_DUNGEON_VORUN, 0.5f, ns_dungeon::vorun::dungeon_vorun_info_mgr::instance());
  // The kind is given twice, to the object's constructor and here as the key. The two must name
  // the same dungeon, or a store would be filed under another one's kind.
  io_registrar.save_kind(kind::DUNGEON_DWARF, &dwarf);
  io_registrar.save_kind(kind::DUNGEON_FLAME, &flame);
  io_registrar.save_kind(kind::DUNGEON_GATE, &gate);
  io_registrar.save_kind(kind::DUNGEON_VORUN, &vorun);
  using brief = ns_record::record_brief_data;
  // Ties the brief record's dwarf count to the store: a setter and a getter for the brief's field,
  // and a lambda for the live count. The lambda looks the store up when it is called, so it gives
  // the count of that moment and not the one at registration.
  static ns_save_data::count_part<ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data> dwarf_part(
      kind::DUNGEON_DWARF, &brief::set_dungeon_dwarf_count, &brief::dungeon_dwarf_count,
      [] { return ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().count(); });
  io_registrar.record_part(dwarf_part);
  static ns_save_data::count_part<ns_dungeon::flame::dungeon_flame_info_mgr::saved_data> flame_part(
      kind::DUNGEON_FLAME, &brief::set_dungeon_flame_count, &brief::dungeon_flame_count,
      [] { return ns_dungeon::flame::dungeon_flame_info_mgr::instance().count(); });
  io_registrar.record_part(flame_part);
  // The gate is skipped between flame and vorun: it has a save kind above but adds no count to the
  // brief record here.
  static ns_save_data::count_part<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data> vorun_part(
      kind::DUNGEON_VORUN, &brief::set_dungeon_vorun_count, &brief::dungeon_vorun_count,
      [] { return ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().count(); });
  io_registrar.record_part(vorun_part);
  // Each dungeon scene lines up its enemy, and the dwarf, flame and vorun levels set their monsters'
  // element and difficulty.
  static ns_team::util_make_reserved_dungeon_dwarf dwarf_enemy;
  static ns_team::util_make_reserved_dungeon_flame flame_enemy;
  static ns_team::util_make_reserved_dungeon_gate gate_enemy;
  static ns_team::util_make_reserved_dungeon_vorun vorun_enemy;
  // All four scenes need a maker, the gate included, although it has no monster rule below.
  io_registrar.scene_team_maker(dwarf_enemy);
  io_registrar.scene_team_maker(flame_enemy);
  io_registrar.scene_team_maker(gate_enemy);
  io_registrar.scene_team_maker(vorun_enemy);
  using scene = ns_scene::scene_enum::index;
  using dungeon = ns_dungeon::dungeon_enum::index;
  // The two arguments do different work: the scene is what the rule reports as its scene_index,
  // the dungeon picks the store whose selected level is read. A mixed pair would compile, yet give
  // one scene's monsters the element and abilities of another dungeon's level.
  static ns_dungeon::dungeon_monster_rule dwarf_monsters(scene::DUNGEON_DWARF, dungeon::DWARF);
  static ns_dungeon::dungeon_monster_rule flame_monsters(scene::DUNGEON_FLAME, dungeon::FLAME);
  static ns_dungeon::dungeon_monster_rule vorun_monsters(scene::DUNGEON_VORUN, dungeon::VORUN);
  io_registrar.scene_monster_rule(dwarf_monsters);
  io_registrar.scene_monster_rule(flame_monsters);
  io_registrar.scene_monster_rule(vorun_monsters);
  // Registered once for the whole DUNGEON scene type, so the lambda must tell the scenes apart
  // itself, which str_name does from the index. A scene of that type that is no dungeon gets an
  // empty name.
  io_registrar.scene_namer(ns_scene::scene_enum::type::DUNGEON, [](ns_scene::scene_enum::index in_scene) {
    return ns_dungeon::dungeon_mgr::instance().str_name(in_scene);
  });
  ns_dungeon::ui::add_run_popups(io_registrar);
  // The four dungeon battle scenes (over the shell's empty scenes).
  io_registrar.scenes(&ns_scene_dungeon::scene_dungeon_builder::register_scenes);
  // The select popup and the overviews.
  using popup = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  namespace overview = ns_dungeon::overview;
  io_registrar.templates(&ns_dungeon::select::dungeon_select::register_templates);
  // The select popup names its layer, while the four overviews leave that field out and take the
  // row type's default. Designated initialisers must keep the order in which the fields are
  // declared, so a field added to a row has to go in its proper place.
  io_registrar.popup({.index = popup::DUNGEON_SELECT, .path = "dungeon", .file = "dungeon_select", .layer = layer::POPUP_FULL},
                     &ns_dungeon::select::dungeon_select::build);
  io_registrar.popup({.index = popup::DUNGEON_OVERVIEW_DWARF, .path = "dungeon", .file = "dungeon_overview_dwarf"},
                     &overview::dungeon_overview_dwarf::build);
  io_registrar.popup({.index = popup::DUNGEON_OVERVIEW_FLAME, .path = "dungeon", .file = "dungeon_overview_flame"},
                     &overview::dungeon_overview_flame::build);
  io_registrar.popup({.index = popup::DUNGEON_OVERVIEW_GATE, .path = "dungeon", .file = "dungeon_overview_gate"},
                     &overview::dungeon_overview_gate::build);
  io_registrar.popup({.index = popup::DUNGEON_OVERVIEW_VORUN, .path = "dungeon", .file = "dungeon_overview_vorun"},
                     &overview::dungeon_overview_vorun::build);
  // Puts the manager and the four stores back to their starting state. The manager's init writes
  // the auto switch directly and raises no event_auto_refresh, so listeners stay attached but are
  // not told of the change. A further dungeon's store has to be added here too, or its data would
  // outlive a reset.
  io_registrar.reset([] {
    ns_dungeon::dungeon_mgr::instance().init();
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().init();
    ns_dungeon::gate::dungeon_gate_info_mgr::instance().init();
    ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().init();
  });
}
