/*
 * Checks the pictures that carry a unit figure: soldiers, armour and berserker forms. Each test
 * builds a picture from game objects, calls set_info with an index and a team, and reads back the
 * texts, marks, stars and figure colour. Ownership comes from the pic_services hooks, asked by
 * team, so one item can look owned for one side and black for the other. The figure builder set on
 * the unit manager decides which units can be shown at all. The second fixture extends the first
 * with its own builder and with equipment and berserker records.
 */
#include "src/main/composition_root.h"
#include "src/app/ui/pic/pic_soldier.h"

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/app/ui/pic/pic_services.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "tests/app/ui_widget_fixture.h"

namespace {

class pic_soldier_test : public ui_widget_fixture {
 protected:
  void SetUp() override {
    ui_widget_fixture::SetUp();
    lang_mgr::instance().set_lang_type_hook([] { return lang_enum::lang_type::ENG; });
    lang_mgr::instance().init(true);
    // This has to come before the hook assignments below, so that the data of this test replaces
    // whatever the connection puts into the same hooks.
    tenthwave::composition_root::connect_pictures();
    // The result tells whether a figure could be made. Only soldiers below index 10 succeed, so
    // soldier 15 has a row but no figure.
    ns_unit::unit_mgr::instance().set_figure_builder(
        [](ns_unit::unit_ui&, ns_unit::unit_enum::unit_type t, int index, int, int, int) {
          return t == ns_unit::unit_enum::unit_type::SOLDIER && index < 10;
        });
    auto& h = ns_pic::pic_services::hooks();
    // Rows exist for 0 to 20. The 2 in each row is the star count shown when the team has no
    // record of the soldier.
    h.soldier_data = [](int i) -> std::optional<ns_pic::soldier_row> {
      if (i < 0 || i > 20) return std::nullopt;
      return ns_pic::soldier_row{i, 2, -1};
    };
    // Team 0 owns soldier 5: 4 stars, level 3, awakening 1, 1,200 copies, in the party.
    h.soldier_item = [](int team, int i) -> std::optional<ns_pic::soldier_record> {
      if (team == 0 && i == 5) return ns_pic::soldier_record{4, 3, 1, 1200};
      return std::nullopt;
    };
    h.is_party = [](int team, int, int, int i) { return team == 0 && i == 5; };
  }
  void TearDown() override {
    // The unit manager outlives the test, and the derived fixture's builder captures its fixture,
    // so the builder must be removed before that object is gone.
    ns_unit::unit_mgr::instance().set_figure_builder(nullptr);
    ns_pic::pic_services::hooks().soldier_data = nullptr;
    ns_pic::pic_services::hooks().soldier_item = nullptr;
    ns_pic::pic_services::hooks().is_party = nullptr;
    lang_mgr::instance().reset_for_test();
    ui_widget_fixture::TearDown();
  }

  // Returns a complete but still inactive picture. The caller activates it, which lets a test call
  // set_info before set-up and check that the request is kept.
  ns_pic::pic_soldier* make_pic() {
    auto* obj = engine::game_object::create("pic_soldier");
    obj->set_active(false);
    auto* pic = obj->add_component<ns_pic::pic_soldier>();
    pic->set_use_equip(true);
    auto* unit_parent = engine::game_object::create("unit", obj);
    pic->set_transform_unit(unit_parent);
    mark_ = engine::game_object::create("equip", obj);
    pic->set_obj_equip(mark_);
    lv_ = engine::game_object::create("lv", obj)->add_component<engine::ui::text>();
    pic->set_txt_lv(lv_);
    auto* card = engine::game_object::create("count", obj)->add_component<ns_pic::count_card>();
    count_ = engine::game_object::create("txt", &card->game_obj())->add_component<engine::ui::text>();
    card->set_txt(count_);
    pic->set_count_card(card);
    auto* stars = engine::game_object::create("stars", obj)->add_component<ns_pic::star_list>();
    // The row refuses to light any star without this sprite, so it must be set before the picture
    // draws.
    stars->set_sprite_normal(engine::sprites::get("star"));
    for (int i = 0; i < 5; ++i) {
      auto* s = engine::game_object::create("s", &stars->game_obj())->add_component<ns_pic::star_item>();
      s->set_img(s->game_obj().add_component<engine::ui::image>());
      stars->add_item(s);
      stars_.push_back(s);
    }
    pic->set_star_list(stars);
    return pic;
  }
  // Counts stars by the active flag of their objects, which is how the row shows lit and unlit
  // ones.
  int lit() const {
    int n = 0;
    for (auto* s : stars_) n += s->game_obj().active_self() ? 1 : 0;
    return n;
  }

  engine::game_object* mark_ = nullptr;
  engine::ui::text* lv_ = nullptr;
  engine::ui::text* count_ = nullptr;
  std::vector<ns_pic::star_item*> stars_;
};

TEST_F(pic_soldier_test, level_texts_read_the_language_and_refuse_negative_levels) {
  EXPECT_EQ(ns_unit::unit_mgr::instance().str_lv(1234), "Lv.1,234");
  EXPECT_EQ(ns_unit::unit_mgr::instance().str_lv(-1), "");
  EXPECT_EQ(ns_unit::unit_mgr::instance().str_awakening(2), "+2");
}

TEST_F(pic_soldier_test, an_owned_soldier_is_drawn_from_the_teams_record_and_a_stranger_in_black) {
  auto* pic = make_pic();
  EXPECT_TRUE(pic->set_info(5, 0, 1, 0));  // before set-up: kept
  EXPECT_EQ(pic->unit(), nullptr);
  pic->game_obj().set_active(true);
  // The record's 4 stars win over the 2 in the row.
  EXPECT_EQ(lit(), 4);
  // Level and awakening share one text: level 3 and awakening 1 give "Lv.3 / +1".
  EXPECT_EQ(lv_->get_text(), "Lv.3 / +1");
  EXPECT_EQ(count_->get_text(), "1,200");
  EXPECT_TRUE(mark_->active_self());
  ASSERT_NE(pic->unit(), nullptr);
  // The picture hands out its figure as the general figure type. The colour is read from unit_ui,
  // hence the cast, and a null result would mean another kind of figure.
  auto* figure = dynamic_cast<ns_unit::unit_ui*>(pic->unit());
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->color(), engine::color(1, 1, 1, 1));

  // The same soldier for another team: the figure is kept and turns black.
  EXPECT_TRUE(pic->set_info(5, 1, 1, 0));
  // The soldier index has not changed, so the same figure object is recoloured instead of being
  // built again.
  EXPECT_EQ(pic->unit(), figure);
  EXPECT_EQ(figure->color(), engine::color(0, 0, 0, 1));
  // Team 1 has no record, so the star count falls back to the 2 in the row.
  EXPECT_EQ(lit(), 2);
  EXPECT_FALSE(lv_->game_obj().active_self());
  EXPECT_EQ(count_->get_text(), "");
  EXPECT_FALSE(mark_->active_self());

  // A catalogue view (team NONE) draws in full colour.
  pic->set_info(5, -1, -1, -1);
  EXPECT_EQ(figure->color(), engine::color(1, 1, 1, 1));

  // A soldier the unit kinds cannot show: the old figure goes, nothing is kept.
  pic->set_info(15, 0, 1, 0);
  // Index 15 passes the row check but the builder refuses it. The old figure must not remain, or
  // the picture would show soldier 5 under another soldier's data.
  EXPECT_EQ(pic->unit(), nullptr);
  EXPECT_EQ(pic->unit_soldier_index(), -1);
  // Index 99 has no row at all, so the call itself fails and the stars go dark too.
  EXPECT_FALSE(pic->set_info(99, 0, 1, 0));
  EXPECT_EQ(lit(), 0);
}

}  // namespace

#include "src/app/ui/pic/pic_armor.h"
#include "src/app/ui/pic/pic_berserker.h"
#include "src/core/game/converter_armor_chapter_mgr.h"

namespace {

// Reuses the soldier fixture's set-up and its level and mark fields, and then swaps in a builder
// for hero figures.
class pic_hero_figure_test : public pic_soldier_test {
 protected:
  void SetUp() override {
    pic_soldier_test::SetUp();
    // Replaces the builder set by the base. It notes the armour and berserker numbers passed to
    // it, so tests can see which look was asked for, and accepts heroes only.
    ns_unit::unit_mgr::instance().set_figure_builder(
        [this](ns_unit::unit_ui&, ns_unit::unit_enum::unit_type t, int, int, int armor, int berserker) {
          last_armor_ = armor;
          last_berserker_ = berserker;
          return t == ns_unit::unit_enum::unit_type::HERO;
        });
    auto& h = ns_pic::pic_services::hooks();
    h.equipment_data = [](int i) -> std::optional<ns_pic::equipment_row> { return ns_pic::equipment_row{i, 1, 0}; };
    h.equipment_info = [](int team, int i) -> std::optional<ns_pic::equipment_record> {
      // Team 0 owns just armour 1, at level 4. The other indexes still have a row but no record,
      // which is the case of armour that is known but not owned.
      if (team == 0 && i == 1) return ns_pic::equipment_record{1, 4, 0, -1, false};
      return std::nullopt;
    };
    h.str_reinforcement_lv = [](int lv) { return "+" + std::to_string(lv); };
    h.berserker_data = [](int i) -> std::optional<ns_pic::berserker_row> {
      if (i < 0) return std::nullopt;
      return ns_pic::berserker_row{i};
    };
    // Only the opponent (team 1) owns form 2, at level 6, and has it on.
    h.berserker_item = [](int team, int i) -> std::optional<ns_pic::berserker_record> {
      if (team == 1 && i == 2) return ns_pic::berserker_record{6};
      return std::nullopt;
    };
    h.berserker_is_equipped = [](int team, int, int, int i) { return team == 1 && i == 2; };
  }
  // Clears this fixture's own hooks first. The base call then removes the builder that captures
  // this object.
  void TearDown() override {
    auto& h = ns_pic::pic_services::hooks();
    h.equipment_data = nullptr;
    h.equipment_info = nullptr;
    h.berserker_data = nullptr;
    h.berserker_item = nullptr;
    h.berserker_is_equipped = nullptr;
    pic_soldier_test::TearDown();
  }
  // Works for armour and berserker pictures alike because both offer the same setters. The help
  // text and layer come back through the reference parameters, while the level text and equipped
  // mark go into the inherited fields. The picture is active on return, so set_info draws at once.
  template <class P>
  P* make(engine::ui::text*& help, engine::game_object*& layer) {
    auto* obj = engine::game_object::create("pic");
    obj->set_active(false);
    auto* pic = obj->add_component<P>();
    pic->set_transform_unit(engine::game_object::create("unit", obj));
    pic->set_txt_lv(lv_ = engine::game_object::create("lv", obj)->add_component<engine::ui::text>());
    help = engine::game_object::create("help", obj)->add_component<engine::ui::text>();
    pic->set_txt_help(help);
    layer = engine::game_object::create("layer", obj);
    pic->set_obj_layer(layer);
    mark_ = engine::game_object::create("equip", obj);
    pic->set_obj_equip(mark_);
    pic->set_is_equip_visible(true);
    obj->set_active(true);
    return pic;
  }
  static engine::color color_of(ns_pic::unit_figure* f) { return dynamic_cast<ns_unit::unit_ui*>(f)->color(); }

  // Both start at -2, which no test passes as an index, so a builder that never ran cannot look
  // like a correct call.
  int last_armor_ = -2;
  int last_berserker_ = -2;
};

TEST_F(pic_hero_figure_test, armour_not_owned_shows_its_chapter_hint_and_a_dark_figure) {
  engine::ui::text* help = nullptr;
  engine::game_object* layer = nullptr;
  auto* pic = make<ns_pic::pic_armor>(help, layer);
  // The index is looked up from the chapter, so the hint "Reward of chapter 3" is tested as the
  // way back from armour to chapter. The assertion stops the test if no armour belongs to that
  // chapter.
  const int armor = converter_armor_chapter_mgr::instance().get_armor_index(3);
  ASSERT_GE(armor, 0);
  EXPECT_TRUE(pic->set_info(armor, 0, 1, 0));
  EXPECT_EQ(help->get_text(), "Reward of chapter 3");
  EXPECT_TRUE(help->game_obj().active_self());
  EXPECT_FALSE(layer->active_self());
  EXPECT_FALSE(lv_->game_obj().active_self());
  // The builder gets the real armour even when it is not owned. Only the colour applied afterwards
  // marks it as missing.
  EXPECT_EQ(last_armor_, armor);
  EXPECT_EQ(color_of(pic->unit()), engine::color(0, 0, 0, 1));

  // Owned armour without a chapter: level shown, hint hidden, layer shown, figure in colour.
  EXPECT_TRUE(pic->set_info(1, 0, 1, 0));
  EXPECT_FALSE(help->game_obj().active_self());
  EXPECT_TRUE(layer->active_self());
  EXPECT_EQ(lv_->get_text(), "+4");
  EXPECT_EQ(color_of(pic->unit()), engine::color(1, 1, 1, 1));
  pic->set_help(1);  // no chapter: hidden
  EXPECT_FALSE(help->game_obj().active_self());
}

TEST_F(pic_hero_figure_test, a_berserker_drawn_for_the_opponent_reads_the_opponents_records) {
  engine::ui::text* help = nullptr;
  engine::game_object* layer = nullptr;
  auto* pic = make<ns_pic::pic_berserker>(help, layer);
  // Only team 1 owns form 2, so "Lv.6", the layer and the mark can appear only if the team
  // argument reaches every lookup.
  EXPECT_TRUE(pic->set_info(2, 1, 7, 0));
  EXPECT_EQ(lv_->get_text(), "Lv.6");
  EXPECT_TRUE(layer->active_self());
  EXPECT_TRUE(mark_->active_self());
  EXPECT_EQ(last_berserker_, 2);
  auto* figure = pic->unit();
  EXPECT_EQ(color_of(figure), engine::color(1, 1, 1, 1));
  EXPECT_TRUE(pic->set_info(2, 0, 7, 0));  // the player does not own it
  EXPECT_EQ(pic->unit(), figure);          // same form: same figure
  EXPECT_FALSE(layer->active_self());
  EXPECT_FALSE(mark_->active_self());
  EXPECT_FALSE(lv_->game_obj().active_self());
  // A negative index has no berserker row, so the call is refused.
  EXPECT_FALSE(pic->set_info(-1, 0, 7, 0));
}

}  // namespace
