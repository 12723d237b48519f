/*
 * Connects the battle units to the registrar in a single call. Tables, save managers and stat
 * sources are handed over as shared instances, while templates, the back key and the reset are
 * handed over as functions to be run later. The managers given for the save kinds are the same
 * objects that the record parts read and the reset initialises again, so a further save kind
 * usually concerns all three places.
 */
#include "src/model/battle/unit/unit_registration.h"

#include "src/model/battle/unit/game_obj/local_data.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/hero_record_part.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_record.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/ui/unit_ui_templates.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/model/battle/unit/unit_template.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"

void unit_registration::add(tenthwave::registrar& io_registrar) {
  using kind = ns_save_data::save_data_enum::type;
  namespace hero = ns_unit::hero;
  namespace soldier = ns_unit::soldier;
  io_registrar.table(hero::local_data::instance());
  io_registrar.table(hero::local_levelup_data::instance());
  io_registrar.table(hero::local_growth_data::instance());
  io_registrar.table(soldier::local_data::instance());
  io_registrar.table(soldier::local_ability_have_data::instance());
  io_registrar.table(ns_unit::monster::local_data::instance());
  io_registrar.table(ns_unit::game_obj::local_data::instance());

  // In each of these pairs the own side's manager comes first and the enemy's second. Both have
  // pointer parameters, so keep the order the same for every kind.
  io_registrar.save_kind(kind::HERO, &hero::hero_info_mgr_my::instance(), &hero::hero_info_mgr_enemy::instance());
  io_registrar.save_kind(kind::HERO_LEVELUP, &hero::hero_levelup_info_mgr_my::instance(),
                         &hero::hero_levelup_info_mgr_enemy::instance());
  io_registrar.save_kind(kind::HERO_GROWTH, &hero::hero_growth_info_mgr_my::instance(),
                         &hero::hero_growth_info_mgr_enemy::instance());
  io_registrar.save_kind(kind::SOLDIER, &soldier::soldier_info_mgr_my::instance(),
                         &soldier::soldier_info_mgr_enemy::instance());
  // Their parts of the brief record: DEVO's level; the sums of the bought and the grown levels
  // (behind only while the live sum is at most a new hero's); the soldiers owned.
  using brief = ns_record::record_brief_data;
  // The four parts are function statics: they outlive this call, so a reference kept to one stays
  // good, and calling add again would hand over the same objects instead of building new ones.
  static hero::hero_record_part hero_part;
  // Ties the save kind to the setter and getter of one field in the brief record and to a callback
  // for the live sum. The callback asks the manager at the moment it runs, so levels gained after
  // registration count; only the own side is summed. The closing number differs between the two
  // sums: 1 for the bought levels, 0 for the grown ones.
  static ns_save_data::lv_sum_part<hero::hero_levelup_info_mgr::saved_data> levelup_part(
      kind::HERO_LEVELUP, &brief::set_hero_levelup_lv, &brief::hero_levelup_lv,
      [] { return hero::hero_levelup_info_mgr_my::instance().total_lv(); }, 1);
  static ns_save_data::lv_sum_part<hero::hero_growth_info_mgr::saved_data> growth_part(
      kind::HERO_GROWTH, &brief::set_hero_growth_lv, &brief::hero_growth_lv,
      [] { return hero::hero_growth_info_mgr_my::instance().total_lv(); }, 0);
  // Compares a number of entries instead of a sum of levels, so it takes no closing number.
  static ns_save_data::count_part<soldier::soldier_info_mgr_saved_data> soldier_part(
      kind::SOLDIER, &brief::set_soldier_count, &brief::soldier_count,
      [] { return soldier::soldier_info_mgr_my::instance().count(); });
  io_registrar.record_part(hero_part);
  io_registrar.record_part(levelup_part);
  io_registrar.record_part(growth_part);
  io_registrar.record_part(soldier_part);

  io_registrar.templates(&unit_ui_templates::register_all);
  io_registrar.templates(&ns_unit::unit_template::add_game_samples);
  // The callback returns what the soldier manager answers, so the key's caller learns the outcome
  // of the close request.
  io_registrar.back_key(ns_input_checker::esc_input_enum::type::SOLDIER_MANAGE_OVERVIEW,
                        [] { return soldier::soldier_mgr::instance().dispatch_overview_close(); });

  io_registrar.stat_source(hero::hero_mgr::instance());
  io_registrar.stat_source(soldier::soldier_mgr::instance());

  // Nothing is reset here; the body runs when the registered callback is called. Both sides are
  // initialised, so neither carries a roster over, and the info managers go before the hero and
  // soldier managers.
  io_registrar.reset([] {
    hero::hero_info_mgr_my::instance().init();
    hero::hero_info_mgr_enemy::instance().init();
    hero::hero_levelup_info_mgr_my::instance().init();
    hero::hero_levelup_info_mgr_enemy::instance().init();
    hero::hero_growth_info_mgr_my::instance().init();
    hero::hero_growth_info_mgr_enemy::instance().init();
    soldier::soldier_info_mgr_my::instance().init();
    soldier::soldier_info_mgr_enemy::instance().init();
    hero::hero_mgr::instance().init();
    soldier::soldier_mgr::instance().init();
    ns_unit::monster::monster_mgr::instance().init();
    ns_unit::unit_mgr::instance().reset_for_test();
    // Dropping the list also makes the pool refuse whole vectors of units until a single push has
    // started a new list.
    ns_unit::unit_pool::instance().dispose();
  });
}
