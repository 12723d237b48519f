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
#include "src/app/loader/atlas_info_mgr.h"
#include "src/app/loader/atlas_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/battle/unit/ui/unit_ui_templates.h"
#include "src/player/goods_mgr.h"
#include "tests/app/content_rows.h"
#include "tests/app/ui_widget_fixture.h"
#include "tests/game_state.h"

class pic_fixture : public ui_widget_fixture {
 protected:
  using team = ns_team::team_enum::team_type;
  using scene = ns_scene::scene_enum::index;
  using atlas_type = ns_atlas::atlas_enum::type;

  void SetUp() override {
    ui_widget_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    lang_mgr::instance().init(true);
    ns_goods::goods_mgr::instance().init();
    reset_game_state();
    unit_ui_templates::register_all();  // the menu figures of the sample rigs, as the game has them
  }
  void TearDown() override {
    reset_game_state();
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
    return tw_test::add_row(in_table, in_index, std::move(in_row));
  }

  static engine::ui::image* image(engine::game_object* parent, const char* name) {
    return engine::game_object::create(name, parent)->add_component<engine::ui::image>();
  }
  static engine::ui::text* text(engine::game_object* parent, const char* name) {
    return engine::game_object::create(name, parent)->add_component<engine::ui::text>();
  }
  static std::string sprite_name(const engine::ui::image* in_img) {
    return in_img->get_sprite() ? in_img->get_sprite()->name() : "";
  }
};
