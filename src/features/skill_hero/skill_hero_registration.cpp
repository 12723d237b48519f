/*
 * Hands the registrar what the hero skills need from the rest of the game: table, save kind,
 * level-up popup, brief record part, stat source, back key and reset. The objects passed are
 * process-wide ones, and the callbacks fetch their instance when they run.
 */
#include "src/features/skill_hero/skill_hero_registration.h"

#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_record.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/features/skill_hero/ui/skill_hero_levelup.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"

void skill_hero_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_skill_hero::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::SKILL_HERO,
                         &ns_skill_hero::skill_hero_info_mgr_my::instance(),
                         &ns_skill_hero::skill_hero_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::SKILL_HERO_LEVELUP,
                      .path = "skill_hero",
                      .file = "skill_hero_levelup",
                      .layer = layer::POPUP,
                      .goods = true},
                     &ns_skill_hero::levelup::skill_hero_levelup::build);
  using brief = ns_record::record_brief_data;
  // Static, so the object outlives this call. Its callback reads the player's count when asked,
  // not at registration.
  static ns_save_data::count_part<ns_skill_hero::skill_hero_info_mgr_saved_data> brief_part(
      ns_save_data::save_data_enum::type::SKILL_HERO, &brief::set_skill_hero_count, &brief::skill_hero_count,
      [] { return ns_skill_hero::skill_hero_info_mgr_my::instance().count(); });
  io_registrar.record_part(brief_part);
  io_registrar.stat_source(ns_skill_hero::skill_hero_mgr::instance());
  io_registrar.back_key(ns_input_checker::esc_input_enum::type::SKILL_BRIEF,
                        [] { return ns_skill_hero::skill_hero_mgr::instance().dispatch_brief_hide(); });
  // Uses init() on the stores, not reset(), because reset() on the player's store would also
  // request a save of the emptied skills. Renewing the rules forgets which scenes had their buff
  // part built, so the next unforced refresh builds it again.
  io_registrar.reset([] {
    ns_skill_hero::skill_hero_info_mgr_my::instance().init();
    ns_skill_hero::skill_hero_info_mgr_enemy::instance().init();
    ns_skill_hero::skill_hero_mgr::instance().init();
  });
}
