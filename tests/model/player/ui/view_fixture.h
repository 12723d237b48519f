// The popup fixture plus what the player-data views read: the English texts, a fresh wallet, play
// record and pick-key store, the game state of the rosters and tables (empty at the start and end
// of every test), and helpers that lay sprites into an atlas and rows into the tables.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprites.h"
#include "engine/ui/finger.h"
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
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/content_rows.h"
#include "tests/services/app/popup_fixture.h"

// A stand-in for the screens of later subsystems that takes any parameter list and keeps it.
class spy_popup : public ns_popup::popup {
 public:
  // The list is kept and the call counted before the result is decided, so a null list also raises
  // the count and replaces the last one; only the return value, false, marks it as refused.
  bool set_info(const obj_list& in_obj_list) override {
    last_list = in_obj_list;
    ++set_info_count;
    return in_obj_list != nullptr;
  }
  obj_list last_list;
  int set_info_count = 0;

 protected:
  // Left empty so that the spy looks up no parts of its window, and a bare window is enough for
  // it.
  void init() override {}
};

// Base of the view tests. The managers it resets are process-wide, so a derived SetUp has to call
// this one first and add its own rows and sprites afterwards.
class view_fixture : public popup_fixture {
 protected:
  using atlas_type = ns_atlas::atlas_enum::type;
  using goods = ns_goods::goods_enum::goods_type;

  void SetUp() override {
    popup_fixture::SetUp();
    // The language is chosen before the text manager is initialised, so that the texts loaded are
    // the English ones the tests compare with.
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    lang_mgr::instance().init(true);
    // These instances outlive a test; initialising them here keeps one test's goods, play record
    // and pick keys out of the next.
    ns_goods::goods_mgr::instance().init();
    ns_user::user_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_pick_key::pick_key_info_mgr::instance().init();
  }
  // Undoes what tests put into the shared wallet, atlases, sprites and texts, then lets the base
  // fixture finish, in the reverse order of SetUp.
  void TearDown() override {
    ns_user::user_info_mgr::instance().init();
    ns_atlas::atlas_mgr::instance().init();
    engine::sprites::reset();
    lang_mgr::instance().reset_for_test();
    popup_fixture::TearDown();
  }

  // A spy_popup template at the row's path.
  static void add_spy_template(index in_index) {
    // The registry row supplies the path and file name, so the template lands under prefab/popup/
    // at the place of the popup with this index. It has to be added before that popup is opened.
    auto* row = popups().registry()->get_item(in_index).get();
    ASSERT_NE(row, nullptr);
    // The builder captures nothing, so it can be kept and run long after this function has
    // returned. It makes the window first and then adds the spy to the same root.
    engine::templates::add("prefab/popup/" + row->path() + "/" + row->filename(), [](engine::game_object& root) {
      popup_template_kit::make_popup_window(root, {400.0f, 300.0f});
      root.add_component<spy_popup>();
    });
  }
  // The atlas of a type, loaded with sprites of these names.
  static void atlas(atlas_type in_type, const std::vector<std::string>& in_names) {
    tw_test::lay_atlas(in_type, in_names);
  }
  template <class Table, class Row>
  static std::shared_ptr<Row> add_row(Table& in_table, int in_index, Row in_row) {
    // The row arrives by value and is moved on, so a caller can pass a local and reuse it; the
    // returned pointer gives access to the stored row.
    return tw_test::add_row(in_table, in_index, std::move(in_row));
  }
  static std::string sprite_name(const engine::ui::image* in_img) {
    // A missing image and an image without a sprite both give an empty name, so a comparison fails
    // with a readable message instead of a crash.
    return in_img && in_img->get_sprite() ? in_img->get_sprite()->name() : "";
  }
  static std::string text_of(const engine::ui::text* in_txt) { return in_txt ? in_txt->get_text() : "<none>"; }
  // Asks for the whole chain of parents, so a widget under a hidden parent counts as hidden. A
  // null widget also gives false; a test that needs the widget to exist has to check the pointer
  // as well.
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  // A part of a held popup by its path under the root.
  engine::game_object* part(index in_index, const char* in_path) {
    // Null comes back both when the popup is not held and when the path, such as window/btn_close,
    // leads nowhere; tap turns either into a test failure.
    auto* p = popups().get_item(in_index);
    if (!p) return nullptr;
    auto* t = p->transform().find(in_path);
    return t ? &t->game_obj() : nullptr;
  }
  void tap(engine::game_object* in_obj) {
    // A fatal assertion leaves only this helper, not the calling test, which carries on with its
    // next line.
    ASSERT_NE(in_obj, nullptr);
    engine::ui::click(in_obj);
    // Settling here lets callers check the result of the click, such as a closed popup, on the
    // very next line.
    settle();
  }
};
