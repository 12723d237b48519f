#include "src/main/composition_root.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/app/popup/ui/popup_templates.h"
#include "src/app/scene/ui/scene_builders.h"
#include "src/app/shell/resource_loader_hook.h"
#include "src/battle/objects/buff/local_data.h"
#include "src/battle/objects/bullet/local_bullet_unit_data.h"
#include "src/battle/objects/equipment_sub/local_data.h"
#include "src/battle/rules/property/ui/property_templates.h"
#include "src/battle/unit/ui/unit_ui_templates.h"
#include "src/battle/objects/bullet/local_data.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_reward_taker.h"
#include "src/features/equipment/local_ability_equip_data.h"
#include "src/features/equipment/local_ability_have_data.h"
#include "src/features/equipment/local_ability_make_data.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/battle/objects/skill/local_active_data.h"
#include "src/battle/objects/skill/local_data.h"
#include "src/battle/objects/skill/local_passive_data.h"
#include "src/battle/objects/skill_obj/skill_obj_templates.h"
#include "src/battle/rules/ability/local_data.h"
#include "src/battle/rules/property/local_data.h"
#include "src/battle/stage/local_data.h"
#include "src/battle/stage/stage_info_mgr.h"
#include "src/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/battle/unit/hero/hero_info_mgr.h"
#include "src/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/battle/unit/hero/local_data.h"
#include "src/battle/unit/hero/local_growth_data.h"
#include "src/battle/unit/hero/local_levelup_data.h"
#include "src/battle/unit/monster/local_data.h"
#include "src/battle/unit/soldier/local_ability_have_data.h"
#include "src/battle/unit/soldier/local_data.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/core/enums.h"
#include "src/core/factory_loader.h"
#include "src/core/game/game_mgr.h"
#include "src/core/game/play_time_updater.h"
#include "src/core/layer_mgr.h"
#include "src/features/mission/daily/local_data.h"
#include "src/main/persistent_objects.h"
#include "src/net/platform_mgr.h"
#include "src/player/game_info_save_kind.h"
#include "src/player/goods_mgr.h"
#include "src/player/pick_key_info_mgr.h"
#include "src/player/record_info_mgr.h"
#include "src/player/reward_mgr.h"
#include "src/player/save_data_mgr.h"
#include "src/player/ui/player_templates.h"
#include "src/battle/objects/bullet/ui/bullet_templates.h"
#include "src/battle/unit/hero/hero.h"
#include "src/battle/unit/monster/monster.h"
#include "src/battle/unit/soldier/soldier.h"
#include "src/battle/unit/unit_template.h"
#include "src/player/user_info_mgr.h"

namespace tenthwave {

void composition_root::register_content(engine::app& in_app) {
  layer_mgr::instance().apply_to_engine();
  popup_templates::register_all();
  player_templates::register_all();
  property_templates::register_all();
  unit_ui_templates::register_all();
  ns_skill_obj::skill_obj_templates::register_all();
  ns_bullet::bullet_templates::register_all();
  register_unit_templates();
  ns_scene::scene_builders::register_all(in_app);
  // The framework's object factories load through the game's resource loader, and its store
  // links take the form of the sign-in platform.
  ns_loader::resource_loader_hook::install();
  logic::enums::is_mobile_hook = [] { return ns_platform::platform_mgr::instance().is_mobile(); };
  register_save_kinds();
  register_tables();
  register_reward_takers();
}

void composition_root::register_reward_takers() {
  ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  if (!take) return;
  take->set_taker(ns_reward::reward_enum::type::EQUIPMENT, &ns_equipment::equipment_reward_taker::instance());
}

void composition_root::register_unit_templates() {
  using kind = ns_unit::unit_enum::unit_type;
  ns_unit::unit_template::add_samples<ns_unit::hero::hero>(kind::HERO);
  ns_unit::unit_template::add_samples<ns_unit::soldier::soldier>(kind::SOLDIER);
  ns_unit::unit_template::add_samples<ns_unit::monster::monster>(kind::MONSTER);
}

void composition_root::register_save_kinds() {
  using kind = ns_save_data::save_data_enum::type;
  using ns_save_data::save_data_mgr;
  save_data_mgr::register_kind(kind::GAME, &ns_save_data::game_info_save_kind::instance());
  save_data_mgr::register_kind(kind::USER, &ns_user::user_info_mgr::instance());
  save_data_mgr::register_kind(kind::EQUIPMENT, &ns_equipment::equipment_info_mgr_my::instance());
  save_data_mgr::register_enemy_kind(kind::EQUIPMENT, &ns_equipment::equipment_info_mgr_enemy::instance());
  save_data_mgr::register_kind(kind::EQUIPMENT_EQUIP, &ns_equipment_equip::equipment_equip_info_mgr_my::instance());
  save_data_mgr::register_enemy_kind(kind::EQUIPMENT_EQUIP,
                                     &ns_equipment_equip::equipment_equip_info_mgr_enemy::instance());
  save_data_mgr::register_kind(kind::HERO, &ns_unit::hero::hero_info_mgr_my::instance());
  save_data_mgr::register_enemy_kind(kind::HERO, &ns_unit::hero::hero_info_mgr_enemy::instance());
  save_data_mgr::register_kind(kind::HERO_LEVELUP, &ns_unit::hero::hero_levelup_info_mgr_my::instance());
  save_data_mgr::register_enemy_kind(kind::HERO_LEVELUP, &ns_unit::hero::hero_levelup_info_mgr_enemy::instance());
  save_data_mgr::register_kind(kind::HERO_GROWTH, &ns_unit::hero::hero_growth_info_mgr_my::instance());
  save_data_mgr::register_enemy_kind(kind::HERO_GROWTH, &ns_unit::hero::hero_growth_info_mgr_enemy::instance());
  save_data_mgr::register_kind(kind::RECORD, &ns_record::record_info_mgr::instance());
  save_data_mgr::register_kind(kind::SOLDIER, &ns_unit::soldier::soldier_info_mgr_my::instance());
  save_data_mgr::register_enemy_kind(kind::SOLDIER, &ns_unit::soldier::soldier_info_mgr_enemy::instance());
  save_data_mgr::register_kind(kind::STAGE, &ns_stage::stage_info_mgr::instance());
  save_data_mgr::register_kind(kind::PICK_KEY, &ns_pick_key::pick_key_info_mgr::instance());
}

void composition_root::register_tables() {
  game_mgr& game = game_mgr::instance();
  game.install_table(ns_buff::local_data::instance());
  game.install_table(ns_ability::local_data::instance());
  game.install_table(ns_property::local_data::instance());
  game.install_table(ns_skill::local_active_data::instance());
  game.install_table(ns_skill::local_passive_data::instance());
  game.install_table(ns_skill::local_data::instance());
  game.install_table(ns_bullet::local_data::instance());
  game.install_table(ns_bullet::local_bullet_unit_data::instance());
  game.install_table(ns_unit::hero::local_data::instance());
  game.install_table(ns_unit::hero::local_levelup_data::instance());
  game.install_table(ns_unit::hero::local_growth_data::instance());
  game.install_table(ns_unit::soldier::local_data::instance());
  game.install_table(ns_unit::soldier::local_ability_have_data::instance());
  game.install_table(ns_unit::monster::local_data::instance());
  game.install_table(ns_equipment::local_ability_make_data::instance());
  game.install_table(ns_equipment::local_data::instance());
  game.install_table(ns_equipment::local_ability_equip_data::instance());
  game.install_table(ns_equipment::local_ability_have_data::instance());
  game.install_table(ns_equipment::local_armor_data::instance());
  game.install_table(ns_mission::daily::local_data::instance());
  game.install_table(ns_stage::local_data::instance());
  game.install_table(ns_equipment_sub::local_data::instance());
  game.install_table(ns_dungeon::dwarf::local_data::instance());
  game.install_table(ns_dungeon::flame::local_data::instance());
  game.install_table(ns_dungeon::gate::local_data::instance());
  game.install_table(ns_dungeon::vorun::local_data::instance());
}

void composition_root::build_services() { persistent_objects::build(); }

void composition_root::build_player_data() {
  if (!engine::app::current()) return;
  if (!ns_save_data::save_data_mgr::instance()) {
    engine::game_object* persistent = engine::game_object::create("persistent");
    persistent->dont_destroy_on_load();
    persistent->add_component<play_time_updater>();
    persistent->add_component<ns_save_data::save_data_mgr>();
  }
}

void composition_root::start(engine::app& in_app) {
  register_content(in_app);
  build_services();
  build_player_data();
}

std::vector<composition_root::seam> composition_root::seams() {
  using kind = ns_save_data::save_data_enum::type;
  using ns_save_data::save_data_mgr;
  const auto& loader = ns_factory::factory_loader::hooks();
  std::vector<seam> bound = {
      {"factory_loader.load_direct", static_cast<bool>(loader.load_direct)},
      {"factory_loader.load", static_cast<bool>(loader.load)},
      {"logic.enums.is_mobile", static_cast<bool>(logic::enums::is_mobile_hook)},
      {"reward taker EQUIPMENT",
       ns_reward::reward_mgr::instance().take_util() &&
           ns_reward::reward_mgr::instance().take_util()->get_taker(ns_reward::reward_enum::type::EQUIPMENT)},
      {"save kind GAME", save_data_mgr::is_registered(kind::GAME)},
      {"save kind USER", save_data_mgr::is_registered(kind::USER)},
      {"save kind EQUIPMENT", save_data_mgr::is_registered(kind::EQUIPMENT)},
      {"save kind EQUIPMENT_EQUIP", save_data_mgr::is_registered(kind::EQUIPMENT_EQUIP)},
      {"save kind HERO", save_data_mgr::is_registered(kind::HERO)},
      {"save kind HERO_LEVELUP", save_data_mgr::is_registered(kind::HERO_LEVELUP)},
      {"save kind HERO_GROWTH", save_data_mgr::is_registered(kind::HERO_GROWTH)},
      {"save kind RECORD", save_data_mgr::is_registered(kind::RECORD)},
      {"save kind SOLDIER", save_data_mgr::is_registered(kind::SOLDIER)},
      {"save kind STAGE", save_data_mgr::is_registered(kind::STAGE)},
      {"save kind PICK_KEY", save_data_mgr::is_registered(kind::PICK_KEY)},
      {"table data/buff", game_mgr::instance().has_table("data/buff")},
      {"table data/ability", game_mgr::instance().has_table("data/ability")},
      {"table data/property", game_mgr::instance().has_table("data/property")},
      {"table data/skill_active", game_mgr::instance().has_table("data/skill_active")},
      {"table data/skill_passive", game_mgr::instance().has_table("data/skill_passive")},
      {"table data/skill", game_mgr::instance().has_table("data/skill")},
      {"table data/bullet", game_mgr::instance().has_table("data/bullet")},
      {"table data/bullet_unit", game_mgr::instance().has_table("data/bullet_unit")},
      {"table data/hero", game_mgr::instance().has_table("data/hero")},
      {"table data/hero_levelup", game_mgr::instance().has_table("data/hero_levelup")},
      {"table data/hero_growth", game_mgr::instance().has_table("data/hero_growth")},
      {"table data/soldier", game_mgr::instance().has_table("data/soldier")},
      {"table data/soldier_ability_have", game_mgr::instance().has_table("data/soldier_ability_have")},
      {"table data/monster", game_mgr::instance().has_table("data/monster")},
      {"table data/equipment_ability_make", game_mgr::instance().has_table("data/equipment_ability_make")},
      {"table data/equipment", game_mgr::instance().has_table("data/equipment")},
      {"table data/equipment_ability_equip", game_mgr::instance().has_table("data/equipment_ability_equip")},
      {"table data/equipment_ability_have", game_mgr::instance().has_table("data/equipment_ability_have")},
      {"table data/equipment_armor", game_mgr::instance().has_table("data/equipment_armor")},
      {"table data/mission_daily", game_mgr::instance().has_table("data/mission_daily")},
      {"table data/stage", game_mgr::instance().has_table("data/stage")},
      {"table data/equipment_sub", game_mgr::instance().has_table("data/equipment_sub")},
      {"table data/dungeon_dwarf", game_mgr::instance().has_table("data/dungeon_dwarf")},
      {"table data/dungeon_flame", game_mgr::instance().has_table("data/dungeon_flame")},
      {"table data/dungeon_gate", game_mgr::instance().has_table("data/dungeon_gate")},
      {"table data/dungeon_vorun", game_mgr::instance().has_table("data/dungeon_vorun")},
  };
  for (const ns_unit::unit_template_data& layout : ns_unit::unit_template::samples()) {
    const std::string path = ns_unit::unit_template::path(layout);
    bound.push_back({"template " + path, engine::templates::contains(path)});
  }
  return bound;
}

}  // namespace tenthwave
