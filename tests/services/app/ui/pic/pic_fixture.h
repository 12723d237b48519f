// The widget fixture plus what item pictures read: the English texts, the game state they show
// (tables and the stores of both sides, empty at the start and end of every test), and helpers
// that lay sprites into an atlas and rows into the tables, the way the loaded game would have them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/game_obj/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/local_data.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/framework/loader/atlas_info_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/battle/unit/ui/unit_ui_templates.h"
#include "src/model/player/goods_mgr.h"
#include "tests/services/app/content_rows.h"
#include "tests/services/app/ui_widget_fixture.h"

// Gives picture tests a known language, goods list and set of figure templates on top of the
// widget fixture. Nearly everything it touches is a process-wide singleton reached through
// instance(), so the helpers can be static, and whatever one test lays down would be seen by the
// next unless it is cleared.
class pic_fixture : public ui_widget_fixture {
 protected:
  using team = ns_team::team_enum::team_type;
  using scene = ns_scene::scene_enum::index;
  using atlas_type = ns_atlas::atlas_enum::type;

  // The base set-up runs first, then the language is chosen and its texts loaded. Expected strings
  // such as "Gold", "Lv.4" and "Reward of chapter 3" depend on English being in place before a
  // picture draws.
  void SetUp() override {
    ui_widget_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    lang_mgr::instance().init(true);
    ns_goods::goods_mgr::instance().init();
    unit_ui_templates::register_all();  // the menu figures of the sample rigs, as the game has them
  }
  // Undoes this class's own part first and calls the base last, the reverse of SetUp. Atlases and
  // sprites are both reset, so a sprite name laid by one test cannot satisfy a lookup in another.
  void TearDown() override {
    ns_atlas::atlas_mgr::instance().init();
    engine::sprites::reset();
    lang_mgr::instance().reset_for_test();
    ui_widget_fixture::TearDown();
  }

  // The atlas of a type, loaded with sprites of these names.
  static void atlas(atlas_type in_type, const std::vector<std::string>& in_names) {
    tw_test::lay_atlas(in_type, in_names);
  }
  template <class Table, class Row>
  static std::shared_ptr<Row> add_row(Table& in_table, int in_index, Row in_row) {
    // The row is taken by value and moved on, so a caller may pass a local and go on using it. The
    // index travels separately from the row, so the caller has to keep the two in agreement.
    return tw_test::add_row(in_table, in_index, std::move(in_row));
  }

  static engine::ui::image* image(engine::game_object* parent, const char* name) {
    // Each image or text gets a child object of its own. Pictures hide a part by switching its
    // object off, and the tests read that flag, so two parts on one object could not be told
    // apart.
    return engine::game_object::create(name, parent)->add_component<engine::ui::image>();
  }
  static engine::ui::text* text(engine::game_object* parent, const char* name) {
    return engine::game_object::create(name, parent)->add_component<engine::ui::text>();
  }
  static std::string sprite_name(const engine::ui::image* in_img) {
    // An image without a sprite gives "", so a failed comparison prints a readable mismatch where
    // name() on null would crash. The image pointer itself must not be null.
    return in_img->get_sprite() ? in_img->get_sprite()->name() : "";
  }
};
