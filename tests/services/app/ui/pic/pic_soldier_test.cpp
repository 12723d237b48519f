/*
 * Checks how soldier, armour and berserker pictures turn a table row, a team's record and a party
 * or equip entry into a figure, texts and marks. The fixtures fill the shared tables and stores
 * first, then a helper builds an inactive object, wires its parts and leaves activation until the
 * wiring is done, because activation is when a picture sets itself up. The picture tests then call
 * set_info repeatedly on one picture with another team or item and read the wired parts back, so
 * each step also shows that nothing is left over from the step before. The second fixture extends
 * the first and keeps its rows and records.
 */
#include "src/services/app/ui/pic/pic_soldier.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "tests/services/app/ui/pic/pic_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using soldier = ns_unit::soldier::soldier_enum::index;

// Holds pointers to the parts that make_pic wires, so a test reads the results from the parts
// themselves. GoogleTest builds a new fixture object for each test, so the pointers start null and
// the star list empty.
class pic_soldier_test : public pic_fixture {
 protected:
  void SetUp() override {
    pic_fixture::SetUp();
    // Soldiers 5 (ROMI) and 6 (NOAH), two stars each; the player owns ROMI at level 3, awakening 1
    // with 1,200 spare cards and fields it in the campaign's party.
    for (soldier s : {soldier::ROMI, soldier::NOAH}) {
      ns_unit::soldier::json_data record;
      record.i = static_cast<int>(s);
      // Both soldiers use the same figure file. When the test later finds a new figure for NOAH,
      // the change of soldier must have caused it, as the file name did not change.
      record.f = "sample_hero";
      ns_unit::soldier::soldier_data row;
      row.set_base_info(&record);
      row.star = 2;
      add_row(ns_unit::soldier::local_data::instance(), row.index(), row);
    }
    auto& mine = ns_unit::soldier::soldier_info_mgr_my::instance();
    auto romi = mine.add_item(soldier::ROMI);
    romi->set_lv(3);
    romi->set_awakening(1);
    // A count above a thousand makes the comma visible: 1200 must come out as "1,200".
    romi->set_card(1200);
    // Only ROMI joins the party. NOAH stays out, which gives the test a soldier with a row whose
    // equip mark must be off.
    ns_party::party_info_mgr_my::instance().party_set(scene::GAME, 0, 0, soldier::ROMI);
  }

  // Returns the picture still inactive, so the caller decides when set-up happens and can call
  // set_info before it. Call it once per test: a second call would append five more stars to
  // stars_, lit() would count both pictures, and mark_, lv_ and count_ would point at the newer
  // one.
  ns_pic::pic_soldier* make_pic() {
    auto* obj = engine::game_object::create("pic_soldier");
    // Switched off before the component is added, so that set-up waits until the references below
    // are wired.
    obj->set_active(false);
    auto* pic = obj->add_component<ns_pic::pic_soldier>();
    pic->set_use_equip(true);
    auto* unit_parent = engine::game_object::create("unit", obj);
    pic->set_transform_unit(unit_parent);
    mark_ = engine::game_object::create("equip", obj);
    pic->set_obj_equip(mark_);
    lv_ = text(obj, "lv");
    pic->set_txt_lv(lv_);
    auto* card = engine::game_object::create("count", obj)->add_component<ns_pic::count_card>();
    count_ = text(&card->game_obj(), "txt");
    card->set_txt(count_);
    pic->set_count_card(card);
    auto* stars = engine::game_object::create("stars", obj)->add_component<ns_pic::star_list>();
    // A star list without a lit-star sprite returns false from set_info, so the sprite is set
    // before the list is used.
    stars->set_sprite_normal(engine::sprites::get("star"));
    // Five stars for rows worth two: a lit() of 2 then tells the right number apart from lighting
    // the whole row.
    for (int i = 0; i < 5; ++i) {
      auto* s = engine::game_object::create("s", &stars->game_obj())->add_component<ns_pic::star_item>();
      s->set_img(s->game_obj().add_component<engine::ui::image>());
      stars->add_item(s);
      stars_.push_back(s);
    }
    pic->set_star_list(stars);
    return pic;
  }
  // Counts stars whose own object is switched on. The sprite plays no part, since unlit stars are
  // hidden.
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

// A negative level gives an empty text, not "Lv.-1", and thousands get a comma. The two forms
// tested here appear side by side in the pictures' level text, as in "Lv.3 / +1".
TEST_F(pic_soldier_test, level_texts_read_the_language_and_refuse_negative_levels) {
  EXPECT_EQ(ns_unit::unit_mgr::instance().str_lv(1234), "Lv.1,234");
  EXPECT_EQ(ns_unit::unit_mgr::instance().str_lv(-1), "");
  EXPECT_EQ(ns_unit::unit_mgr::instance().str_awakening(2), "+2");
}

// Walks one picture through owned, not owned, catalogue, another soldier and no row. The order
// matters, because the figure found in the first state is compared with those of later ones.
TEST_F(pic_soldier_test, an_owned_soldier_is_drawn_from_the_teams_record_and_a_stranger_in_black) {
  tw_test::expect_error unwired("ns_pic.pic_soldier: ");  // the test builds it without every reference
  auto* pic = make_pic();
  EXPECT_TRUE(pic->set_info(soldier::ROMI, team::MY_TEAM, scene::GAME, 0));  // before set-up: kept
  EXPECT_EQ(pic->unit(), nullptr);
  // Activation draws the request kept from the call above. The values checked next come from that
  // call, as set_info is not repeated.
  pic->game_obj().set_active(true);
  EXPECT_EQ(lit(), 2);  // the record's star is its row's
  EXPECT_EQ(lv_->get_text(), "Lv.3 / +1");
  EXPECT_EQ(count_->get_text(), "1,200");
  EXPECT_TRUE(mark_->active_self());
  ns_unit::unit_ui* figure = pic->unit();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->unit_type(), ns_unit::unit_enum::unit_type::SOLDIER);
  EXPECT_EQ(figure->unit_local_data()->index(), static_cast<int>(soldier::ROMI));
  ASSERT_NE(figure->model(), nullptr);
  EXPECT_EQ(figure->model()->skeleton_graphic()->model(), "sample_hero");  // the row's file name
  // Colour is read from the figure and from the model beneath it, so a tint that stopped at the
  // outer object would show up here.
  EXPECT_EQ(figure->color(), engine::color(1, 1, 1, 1));
  EXPECT_EQ(figure->model()->color(), engine::color(1, 1, 1, 1));

  // The same soldier for the opponent, who owns none: the figure is kept and turns black.
  EXPECT_TRUE(pic->set_info(soldier::ROMI, team::ENEMY_TEAM, scene::GAME, 0));
  // A change of team recolours the figure but does not rebuild it; what decides the figure is the
  // soldier.
  EXPECT_EQ(pic->unit(), figure);
  EXPECT_EQ(figure->model()->color(), engine::color(0, 0, 0, 1));
  EXPECT_FALSE(lv_->game_obj().active_self());
  // Two ways of showing nothing: the level's object is switched off, while the count's text is
  // emptied.
  EXPECT_EQ(count_->get_text(), "");
  EXPECT_FALSE(mark_->active_self());

  // A catalogue view (team NONE) draws in full colour; another soldier gets its own figure.
  pic->set_info(soldier::ROMI, team::NONE, scene::NONE, -1);
  EXPECT_EQ(figure->color(), engine::color(1, 1, 1, 1));
  pic->set_info(soldier::NOAH, team::MY_TEAM, scene::GAME, 0);
  // From here on the old pointer is compared by address and no longer read, since its figure has
  // been replaced.
  EXPECT_NE(pic->unit(), figure);
  EXPECT_EQ(pic->unit_soldier_index(), soldier::NOAH);
  EXPECT_FALSE(mark_->active_self());  // not in the party

  // A soldier without a row: the empty state, and the figure goes with it.
  EXPECT_FALSE(pic->set_info(soldier::PRING, team::MY_TEAM, scene::GAME, 0));
  // A false result is not a no-op. NOAH's figure, index and stars are cleared, so the picture
  // cannot go on showing the previous soldier.
  EXPECT_EQ(pic->unit(), nullptr);
  EXPECT_EQ(pic->unit_soldier_index(), soldier::NONE);
  EXPECT_EQ(lit(), 0);
}

}  // namespace

#include "src/services/app/ui/pic/pic_armor.h"
#include "src/services/app/ui/pic/pic_berserker.h"
#include "src/services/game/converter_armor_chapter_mgr.h"

namespace {

using berserker = ns_berserker::berserker_enum::index;

// Serves the armour and berserker pictures, whose setters are alike enough for one template to
// wire both. Ownership is split between the teams: the player has armour 1, the opponent has
// SLIME.
class pic_hero_figure_test : public pic_soldier_test {
 protected:
  void SetUp() override {
    pic_soldier_test::SetUp();
    ns_unit::hero::json_data record;
    record.i = 0;
    record.f = "sample_hero";
    ns_unit::hero::hero_data devo;
    // Hero row 0 is what an armour figure is built from; the armour test disposes this table later
    // and then gets no figure.
    devo.set_base_info(&record);
    add_row(ns_unit::hero::local_data::instance(), 0, devo);
    // Armour 1 is owned at level 4; the chapter-3 armour is not.
    for (int i : {1, converter_armor_chapter_mgr::instance().get_armor_index(3)}) {
      // The second index comes from the chapter converter, so the row exists whichever armour the
      // chapter gives. Each row has one star and its own index as type order.
      add_row(ns_equipment::local_data::instance(), i,
              ns_equipment::equipment_data{i, "", "", ns_equipment::equipment_enum::type::ARMOR,
                                           ns_equipment::equipment_enum::grade::E, 1, i});
    }
    ns_equipment::equipment_info_mgr_my::instance().add_item(1, false)->set_lv(4);
    // Only the opponent owns SLIME, at level 6, and has it set in PvP.
    ns_berserker::berserker_data slime;
    slime.index = berserker::SLIME;
    slime.filename = "sample_hero";  // the form's figure
    add_row(ns_berserker::local_data::instance(), 1, slime);
    ns_berserker::berserker_info_mgr_enemy::instance().add_item(berserker::SLIME);
    ns_berserker::berserker_info_mgr_enemy::instance().get_item(berserker::SLIME)->set_lv(6);
    // The berserker test passes the same scene and number to set_info, which is how the equip mark
    // finds this entry.
    ns_berserker_equip::berserker_equip_info_mgr_enemy::instance().equip_set(scene::PVP_BASIC, 1, berserker::SLIME);
  }
  // P needs the setters used here and a TAG. The help text and layer come back through the
  // reference parameters, the level text and mark through the fixture's members. Unlike make_pic,
  // it returns the picture already active, so set_info draws at once.
  template <class P>
  P* make(engine::ui::text*& help, engine::game_object*& layer) {
    auto* obj = engine::game_object::create("pic");
    obj->set_active(false);
    auto* pic = obj->add_component<P>();
    pic->set_transform_unit(engine::game_object::create("unit", obj));
    pic->set_txt_lv(lv_ = text(obj, "lv"));
    help = text(obj, "help");
    pic->set_txt_help(help);
    layer = engine::game_object::create("layer", obj);
    pic->set_obj_layer(layer);
    mark_ = engine::game_object::create("equip", obj);
    pic->set_obj_equip(mark_);
    pic->set_is_equip_visible(true);
    // The button is left unwired and activation reports it under the type's own TAG. The
    // expectation therefore has to exist before set_active.
    tw_test::expect_error unwired(std::string(P::TAG) + ": btn is null");
    obj->set_active(true);
    return pic;
  }
};

TEST_F(pic_hero_figure_test, armour_not_owned_shows_its_chapter_hint_and_a_dark_figure) {
  engine::ui::text* help = nullptr;
  engine::game_object* layer = nullptr;
  auto* pic = make<ns_pic::pic_armor>(help, layer);
  const int armor = converter_armor_chapter_mgr::instance().get_armor_index(3);
  // A negative index would mean that the chapter has no armour, and the steps below would then
  // test nothing useful.
  ASSERT_GE(armor, 0);
  EXPECT_TRUE(pic->set_info(armor, team::MY_TEAM, scene::GAME, 0));
  // The chapter went into the converter as 3 and must come back out of the armour index as 3 in
  // the hint.
  EXPECT_EQ(help->get_text(), "Reward of chapter 3");
  EXPECT_TRUE(help->game_obj().active_self());
  EXPECT_FALSE(layer->active_self());
  EXPECT_FALSE(lv_->game_obj().active_self());
  ASSERT_NE(pic->unit(), nullptr);
  EXPECT_EQ(pic->unit()->unit_type(), ns_unit::unit_enum::unit_type::HERO);
  EXPECT_EQ(pic->unit()->armor_index(), armor);
  EXPECT_EQ(pic->unit()->color(), engine::color(0, 0, 0, 1));

  // Owned armour without a chapter: level shown, hint hidden, layer shown, figure in colour.
  EXPECT_TRUE(pic->set_info(1, team::MY_TEAM, scene::GAME, 0));
  EXPECT_FALSE(help->game_obj().active_self());
  EXPECT_TRUE(layer->active_self());
  EXPECT_EQ(lv_->get_text(), "Lv.4");
  EXPECT_EQ(pic->unit()->color(), engine::color(1, 1, 1, 1));
  pic->set_help(1);  // no chapter: hidden
  EXPECT_FALSE(help->game_obj().active_self());

  // Without the hero's row no figure can be made.
  ns_unit::hero::local_data::instance().dispose();
  // The result is still true: it does not promise a figure. The call asks for the other armour,
  // not the one being shown, so a figure would have to be made anew.
  EXPECT_TRUE(pic->set_info(armor, team::MY_TEAM, scene::GAME, 0));
  EXPECT_EQ(pic->unit(), nullptr);
}

// The teams' stores are separate: SLIME at level 6 must come from the opponent's, and the same
// call for the player finds nothing owned. Not owning still returns true and hides the layer, mark
// and level; only the missing MOLOCH row returns false.
TEST_F(pic_hero_figure_test, a_berserker_drawn_for_the_opponent_reads_the_opponents_records) {
  engine::ui::text* help = nullptr;
  engine::game_object* layer = nullptr;
  auto* pic = make<ns_pic::pic_berserker>(help, layer);
  EXPECT_TRUE(pic->set_info(berserker::SLIME, team::ENEMY_TEAM, scene::PVP_BASIC, 1));
  EXPECT_EQ(lv_->get_text(), "Lv.6");
  EXPECT_TRUE(layer->active_self());
  EXPECT_TRUE(mark_->active_self());
  ns_unit::unit_ui* figure = pic->unit();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->berserker_index(), berserker::SLIME);
  EXPECT_EQ(figure->color(), engine::color(1, 1, 1, 1));
  EXPECT_TRUE(pic->set_info(berserker::SLIME, team::MY_TEAM, scene::PVP_BASIC, 1));  // the player does not own it
  EXPECT_EQ(pic->unit(), figure);                                                    // same form: same figure
  EXPECT_FALSE(layer->active_self());
  EXPECT_FALSE(mark_->active_self());
  EXPECT_FALSE(lv_->game_obj().active_self());
  EXPECT_FALSE(pic->set_info(berserker::MOLOCH, team::MY_TEAM, scene::PVP_BASIC, 1));  // no row
}

}  // namespace
