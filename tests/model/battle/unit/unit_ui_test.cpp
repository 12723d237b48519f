// The menu figure as screens make it: from its kind's figure template, set up across frames with
// the values asked before, scaled to a target height, tapped, dressed with the hero's weapon, and
// the figure template paths of each kind.
#include "src/model/battle/unit/unit_ui.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/button.h"
#include "src/model/battle/unit/game_obj/local_data.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/ui/unit_ui_templates.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/services/app/content_rows.h"
#include "tests/support/expect_error.h"

namespace {

using unit_type = ns_unit::unit_enum::unit_type;
using anchor = logic::enums::ANCHOR_PRESET;
using berserker = ns_berserker::berserker_enum::index;
using ns_unit::unit_ui;

// Counts the raises of an event without arguments.
struct counter {
  int n = 0;
  void on() { ++n; }
};

// Each test starts with hero row 0 and soldier row 5 drawn with the same figure, two weapons, one
// berserker form and an empty parent. Tests that need another row or template add it themselves.
class UnitUiTest : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    // The hero wears the test figure, whose "sword" slot shows the weapons; its attack lasts 0.5 s.
    engine::resources::add_text("rig/test_figure", R"({"animations": {
        "idle": {"length": 1.0}, "attack": {"length": 0.5}, "skill": {"length": 0.5}},
      "bones": [{"name": "root"}],
      "slots": [{"name": "sword", "bone": "root", "attachment": "weapon/0",
                 "attachments": ["weapon/0", "weapon/2", "weapon/5"]}]})");
    // The path is a folder for the kind plus the row's file name, so both rows below, with
    // "test_figure" as their file, lead to a template registered here.
    unit_ui_templates::register_figure("prefab/unit/hero/ui/test_figure", "test_figure");
    unit_ui_templates::register_figure("prefab/unit/soldier/ui/test_figure", "test_figure");
    ns_unit::hero::json_data devo;
    devo.i = 0;
    devo.f = "test_figure";
    ns_unit::hero::hero_data hero_row;
    hero_row.set_base_info(&devo);
    tw_test::add_row(ns_unit::hero::local_data::instance(), 0, hero_row);
    ns_unit::soldier::json_data lena;
    lena.i = 5;
    lena.f = "test_figure";
    ns_unit::soldier::soldier_data soldier_row;
    soldier_row.set_base_info(&lena);
    tw_test::add_row(ns_unit::soldier::local_data::instance(), 5, soldier_row);
    // Weapons 7 and 8, of type order 2 and 5.
    for (const auto& [index, order] : {std::pair{7, 2}, std::pair{8, 5}}) {
      // The order, not the index, picks what the sword slot shows: weapon 7 has order 2 and so
      // appears as "weapon/2". Order 5 has its attachment too.
      tw_test::add_row(ns_equipment::local_data::instance(), index,
                       ns_equipment::equipment_data{index, "", "", ns_equipment::equipment_enum::type::WEAPON,
                                                    ns_equipment::equipment_enum::grade::C, 3, order});
    }
    ns_berserker::berserker_data slime;
    slime.index = berserker::SLIME;
    slime.filename = "sample_monster";
    // The table is keyed by the enum's number, the same value the row holds as its own index. The
    // file name makes the form's figure differ from the hero's.
    tw_test::add_row(ns_berserker::local_data::instance(), static_cast<int>(berserker::SLIME), slime);
    parent_ = engine::game_object::create("parent");
  }
  void TearDown() override {
    app_fixture::TearDown();
  }
  static ns_unit::unit_mgr& mgr() { return ns_unit::unit_mgr::instance(); }
  // Makes hero 0 at scale 1, varying just the weapon and the form. A weapon of -1 means bare
  // hands, which the test figure shows as "weapon/0".
  unit_ui* hero(int in_weapon, berserker in_form = berserker::NONE) {
    return mgr().make_unit_ui(unit_type::HERO, 0, parent_, {0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, anchor::CENTER_TOP,
                              true, in_weapon, -1, in_form, false);
  }
  // Reads what the sword slot shows now. There is no null check, so the figure must be made and
  // its graphic set before the call.
  static std::string sword(const unit_ui* in_figure) {
    return in_figure->model_obj()->skeleton()->attachment("sword");
  }

  // Made afresh in SetUp for each test; the maker refuses to work without a parent.
  engine::game_object* parent_ = nullptr;
};

// The scale is the target height over the figure's own height, cut to the bound: 200 / 100 = 2
// becomes 1.5 under a bound of 1.5 and stays 2 under 3, and 50 / 100 gives 0.5. The last three
// rows hold a target or a bound too small to use, and the scale stays 1.
TEST_F(UnitUiTest, TheFigureScalesToTheTargetHeightWithinItsBound) {
  struct row {
    float rect_height, max_scale, scale;
  };
  // The figure's area is 100 high.
  const std::vector<row> rows = {{200.0f, 1.5f, 1.5f}, {200.0f, 3.0f, 2.0f}, {50.0f, 1.0f, 0.5f},
                                 {-1.0f, 1.0f, 1.0f},  {0.5f, 3.0f, 1.0f},   {200.0f, 0.05f, 1.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.rect_height << " / " << r.max_scale);
    // A new figure for each row, so no scale is carried over from the row before.
    unit_ui* figure =
        mgr().make_unit_ui(unit_type::HERO, 0, parent_, {0.0f, 0.0f}, anchor::CENTER_TOP, false, r.rect_height,
                           r.max_scale);
    ASSERT_NE(figure, nullptr);
    // A figure made from its template is complete as soon as the maker returns; no frame has run
    // here.
    EXPECT_TRUE(figure->is_init_complete());
    EXPECT_FLOAT_EQ(figure->height(), 100.0f);
    const engine::vec3 s = figure->transform().local_scale();
    EXPECT_FLOAT_EQ(s.x, r.scale);
    EXPECT_FLOAT_EQ(s.y, r.scale);
    EXPECT_FLOAT_EQ(s.z, r.scale);
  }
  // Without a target the maker's own scale stays; a later target rescales.
  unit_ui* kept = mgr().make_unit_ui(unit_type::SOLDIER, 5, parent_, {0, 0}, {0.6f, 0.6f, 0.6f}, anchor::CENTER_TOP,
                                     false, -1, -1, berserker::NONE, false);
  ASSERT_NE(kept, nullptr);
  EXPECT_FLOAT_EQ(kept->transform().local_scale().x, 0.6f);
  // 120 / 100 = 1.2 is below the bound of 5. The result replaces the 0.6 and is not multiplied
  // with it, which would give 0.72.
  EXPECT_TRUE(kept->set_scale_info(120.0f, 5.0f));
  EXPECT_FLOAT_EQ(kept->transform().local_scale().x, 1.2f);
  // Targets that are no number, or no bound, leave the scale alone.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const auto& [height, bound] : std::vector<std::pair<float, float>>{{nan, 2.0f}, {200.0f, nan}, {inf, inf}}) {
    // The pairs are a height that is no number, a bound that is no number, and both infinite. NaN
    // compares false with everything, so it needs a test of its own. The scale must still be the
    // 1.2 set above, not 1 and not NaN.
    kept->set_scale_info(height, bound);
    EXPECT_FALSE(kept->refresh_scale());
    EXPECT_FLOAT_EQ(kept->transform().local_scale().x, 1.2f);
  }
}

TEST_F(UnitUiTest, TheMakerPlacesDressesAndRefuses) {
  // The short form of the maker leaves out scale, anchor, weapon and form.
  unit_ui* figure = mgr().make_unit_ui(unit_type::SOLDIER, 5, parent_, {30.0f, -40.0f}, true);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->transform().parent(), &parent_->transform());
  EXPECT_EQ(figure->position(), engine::vec2(30.0f, -40.0f));
  EXPECT_EQ(figure->unit_type(), unit_type::SOLDIER);
  EXPECT_EQ(figure->unit_local_data()->index(), 5);
  EXPECT_TRUE(figure->btn_interactable());
  // The graphic takes no raycasts, which leaves the pointer to the figure's button.
  EXPECT_FALSE(figure->model_obj()->raycast_target());
  EXPECT_EQ(figure->model()->current_ani_name(), "");  // nothing plays until asked
  // The figure's feet read back as written.
  figure->set_unit_x(12.5f);
  figure->set_unit_y(-7.0f);
  EXPECT_FLOAT_EQ(figure->unit_x(), 12.5f);
  EXPECT_FLOAT_EQ(figure->unit_y(), -7.0f);
  EXPECT_FLOAT_EQ(figure->origin_y(), -7.0f);  // the area stands on the root's centre
  figure->set_btn_interactable(false);
  EXPECT_FALSE(figure->btn_interactable());

  // Refusals: no parent, no row, no figure template for the row's file.
  EXPECT_EQ(mgr().make_unit_ui(unit_type::SOLDIER, 5, nullptr, true), nullptr);
  // Soldier 6 has no row yet. It gets one further down, so that the refusal there can come from
  // the template alone.
  EXPECT_EQ(mgr().make_unit_ui(unit_type::SOLDIER, 6, parent_, true), nullptr);
  EXPECT_EQ(mgr().make_unit_ui(unit_type::TEAM, 0, parent_, true), nullptr);
  ns_unit::soldier::json_data plain;
  plain.i = 6;
  plain.f = "no_figure";
  ns_unit::soldier::soldier_data row;
  row.set_base_info(&plain);
  tw_test::add_row(ns_unit::soldier::local_data::instance(), 6, row);
  // The figure made at the top already hangs under the parent, so the count is compared with
  // itself and not with zero. A refusal must leave no half-made child behind.
  const std::size_t children = parent_->transform().children().size();
  EXPECT_EQ(mgr().make_unit_ui(unit_type::SOLDIER, 6, parent_, true), nullptr);
  EXPECT_EQ(parent_->transform().children().size(), children);
}

TEST_F(UnitUiTest, TheFigureTemplatePathsOfEachKind) {
  // The path comes from the kind's folder and the file name in the row, or is empty when there is
  // no row or the kind has no figure.
  EXPECT_EQ(mgr().get_ui_path(unit_type::HERO, 0, -1, berserker::NONE), "prefab/unit/hero/ui/test_figure");
  // Neither the index 3 nor the weapon 7 changes the hero's path.
  EXPECT_EQ(mgr().get_ui_path(unit_type::HERO, 3, 7, berserker::NONE), "prefab/unit/hero/ui/test_figure");
  // A form replaces the file name but keeps the hero's folder.
  EXPECT_EQ(mgr().get_ui_path(unit_type::HERO, 0, 7, berserker::SLIME), "prefab/unit/hero/ui/sample_monster");
  EXPECT_EQ(mgr().get_ui_path(unit_type::SOLDIER, 5, -1, berserker::NONE), "prefab/unit/soldier/ui/test_figure");
  EXPECT_EQ(mgr().get_ui_path(unit_type::SOLDIER, 9, -1, berserker::NONE), "");
  EXPECT_EQ(mgr().get_ui_path(unit_type::MONSTER, 0, -1, berserker::NONE), "");
  EXPECT_EQ(mgr().get_ui_path(unit_type::TEAM, 0, -1, berserker::NONE), "");
  // A game object has a figure once its table holds its row.
  EXPECT_EQ(mgr().get_ui_path(unit_type::GAME_OBJ, 0, -1, berserker::NONE), "");
  EXPECT_EQ(mgr().make_unit_ui(unit_type::GAME_OBJ, 0, parent_, true), nullptr);
  // The template alone is not enough: the name that leads to it comes from the row added below.
  unit_ui_templates::register_figure("prefab/unit/game_obj/ui/test_figure", "test_figure");
  ns_unit::game_obj::json_data ghost;
  ghost.i = 0;
  ghost.f = "test_figure";
  ns_unit::game_obj::game_obj_data ghost_row;
  // Asserted, because the checks after it mean nothing if the row did not load.
  ASSERT_TRUE(ghost_row.load(&ghost));
  tw_test::add_row(ns_unit::game_obj::local_data::instance(), 0, ghost_row);
  EXPECT_EQ(mgr().get_ui_path(unit_type::GAME_OBJ, 0, -1, berserker::NONE), "prefab/unit/game_obj/ui/test_figure");
  EXPECT_EQ(mgr().get_ui_path(unit_type::GAME_OBJ, 1, -1, berserker::NONE), "");
  unit_ui* object = mgr().make_unit_ui(unit_type::GAME_OBJ, 0, parent_, true);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->unit_type(), unit_type::GAME_OBJ);
  EXPECT_EQ(object->model_obj()->model(), "test_figure");
  // A berserker form wears its own figure.
  unit_ui* form = hero(7, berserker::SLIME);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->model_obj()->model(), "sample_monster");
  // Without the hero's row there is no hero figure.
  ns_unit::hero::local_data::instance().dispose();
  EXPECT_EQ(mgr().get_ui_path(unit_type::HERO, 0, -1, berserker::NONE), "");
}

// A figure whose graphic arrives late: the values written meanwhile wait for the set-up.
class late_figure_test : public UnitUiTest {
 protected:
  // Returns a live figure with no area, graphic or button, so its set-up has to wait.
  unit_ui* make_late() {
    auto* obj = engine::game_object::create("late", parent_);
    // The component is added while the object is inactive and switched on afterwards, so it
    // becomes active with its rect transform already in place.
    obj->set_active(false);
    engine::ui::rect_transform::of(*obj);
    auto* figure = obj->add_component<unit_ui>();
    obj->set_active(true);
    return figure;
  }
  // Hands over what the set-up waits for, as children of the figure's own object. The set-up
  // itself completes in a later frame, so callers run one before checking.
  static void arrive(unit_ui* in_figure) {
    auto* model = engine::game_object::create("model", &in_figure->game_obj());
    auto& area = engine::ui::rect_transform::of(*model);
    // The height of 80 is what the figure reports as its own once it is set up.
    area.set_size_delta({100.0f, 80.0f});
    auto* btn = engine::game_object::create("btn", &in_figure->game_obj())->add_component<engine::ui::button>();
    // The three references go in together, after the area has its size, so the set-up never sees
    // just some of them.
    in_figure->set_widgets(&area, model->add_component<engine::rig_graphic>("test_figure"), btn);
  }
};

TEST_F(late_figure_test, ValuesWrittenBeforeTheSetUpApplyWhenItCompletes) {
  unit_ui* figure = make_late();
  counter completed;
  // Added before the widgets arrive, or the single raise could be missed.
  figure->event_init_complete.add(&completed, &counter::on);
  figure->set_alpha(0.5f);
  figure->set_speed(2.0f);
  figure->set_color(engine::color(0, 0, 0, 1));
  // False says nothing was flipped now, as there is no graphic yet. The wish is still kept and
  // shows after the set-up.
  EXPECT_FALSE(figure->set_flip(true));
  // Until then the getters give their resting values, 0, -1 and white, and not what was just
  // written. Code that reads a value back at once must expect this.
  EXPECT_FLOAT_EQ(figure->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(figure->speed(), -1.0f);
  EXPECT_EQ(figure->color(), engine::color(1, 1, 1, 1));
  // Five frames without the references do not complete the set-up, and are far fewer than the
  // hundred after which it stops waiting.
  frames(5);
  EXPECT_FALSE(figure->is_init_complete());

  arrive(figure);
  frames(1);
  ASSERT_TRUE(figure->is_init_complete());
  EXPECT_EQ(completed.n, 1);
  EXPECT_FLOAT_EQ(figure->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(figure->speed(), 2.0f);
  EXPECT_FLOAT_EQ(figure->color().r, 0.0f);
  // The flip is a negative x scale on the graphic's own transform.
  EXPECT_FLOAT_EQ(figure->model()->rect_transform()->transform().local_scale().x, -1.0f);
  EXPECT_FLOAT_EQ(figure->height(), 80.0f);

  // Left at -1, the alpha stays the figure's own.
  unit_ui* plain = make_late();
  arrive(plain);
  frames(1);
  ASSERT_TRUE(plain->is_init_complete());
  EXPECT_FLOAT_EQ(plain->alpha(), 1.0f);
}

TEST_F(late_figure_test, WithoutItsReferencesTheSetUpGoesOnAfterAHundredFrames) {
  unit_ui* figure = make_late();
  // One frame short of the limit the figure still waits; the two frames below carry it past.
  frames(99);
  EXPECT_FALSE(figure->is_init_complete());
  {
    // The block keeps the expected errors to the frames that cross the limit. An error in the
    // waiting before it would not be covered.
    tw_test::expect_error e("ns_unit.unit_ui: ");  // each missing reference is reported
    frames(2);
  }
  // Complete does not mean usable: the graphic is still null, so callers have to check for it even
  // after the set-up.
  EXPECT_TRUE(figure->is_init_complete());
  EXPECT_EQ(figure->model(), nullptr);
  EXPECT_FALSE(figure->ani_idle());
  // The target is accepted, but applying it fails because there is no area whose height it could
  // be divided by.
  EXPECT_TRUE(figure->set_scale_info(200.0f, 3.0f));
  EXPECT_FALSE(figure->refresh_scale());
  EXPECT_FLOAT_EQ(figure->width(), 0.0f);
}

TEST_F(UnitUiTest, ATapAttacksOnceUnlessTheGameScrolls) {
  unit_ui* figure = mgr().make_unit_ui(unit_type::SOLDIER, 5, parent_, true);
  ASSERT_NE(figure, nullptr);
  counter clicks;
  figure->event_click.add(&clicks, &counter::on);
  // Idle is started first because a new figure plays nothing, and the checks below need a known
  // animation to compare with.
  ASSERT_TRUE(figure->ani_idle());

  // While the game scrolls, a press is swallowed whole: no click is raised and the animation does
  // not change. The flag sits in a shared manager, so it is cleared again before the real tap.
  game_info_mgr::instance().set_is_scrolling(true);
  figure->btn()->press();
  EXPECT_EQ(clicks.n, 0);
  EXPECT_EQ(figure->model()->current_ani_name(), "idle");
  game_info_mgr::instance().set_is_scrolling(false);

  ASSERT_TRUE(figure->btn()->press());
  EXPECT_EQ(clicks.n, 1);
  EXPECT_EQ(figure->model()->current_ani_name(), "attack");
  frames(40);  // "attack" lasts 0.5 s, then idles looping
  EXPECT_EQ(figure->model()->current_ani_name(), "idle");
  // Idle goes on playing and the attack does not return, so one tap gives one attack.
  frames(90);
  EXPECT_EQ(figure->model()->current_ani_name(), "idle");
}

TEST_F(UnitUiTest, AnEquipmentSetChangeRedressesOnlyANormalFormHero) {
  unit_ui* devo = hero(7);
  unit_ui* bare = hero(-1);
  // Made with the same weapon as devo and no form, so it is dressed as "weapon/2" before it turns.
  unit_ui* form = mgr().make_unit_ui(unit_type::HERO, 0, parent_, {0, 0}, {1, 1, 1}, anchor::CENTER_TOP, true, 7, -1,
                                     berserker::NONE, false);
  unit_ui* soldier = mgr().make_unit_ui(unit_type::SOLDIER, 5, parent_, true);
  // The sword helper follows these pointers without checking them.
  ASSERT_TRUE(devo && bare && form && soldier);
  EXPECT_EQ(sword(devo), "weapon/2");
  EXPECT_EQ(sword(bare), "weapon/0");
  // The form is chosen after the weapon: once in form, the figure keeps what it wears.
  form->set_berserker_index(berserker::SLIME);
  // A marker that none of these figures would be given by dressing: weapon 7 leads to "weapon/2"
  // and bare hands to "weapon/0". Whoever still shows "weapon/5" later was not redressed.
  for (unit_ui* f : {devo, bare, form, soldier}) f->model_obj()->skeleton()->set_attachment("sword", "weapon/5");

  // With the game's timer running, the change reaches the figures on the next frame.
  EXPECT_TRUE(ns_equipment_equip::equipment_equip_mgr::instance().dispatch_refresh(
      ns_scene::scene_enum::index::GAME, 0, ns_equipment::equipment_enum::type::WEAPON));
  // The dispatch has been accepted, yet the figure is unchanged until a frame runs.
  EXPECT_EQ(sword(devo), "weapon/5");
  frames(1);
  EXPECT_EQ(sword(devo), "weapon/2");
  EXPECT_EQ(sword(bare), "weapon/0");
  // The figure in berserker form and the soldier keep the marker.
  EXPECT_EQ(sword(form), "weapon/5");
  EXPECT_EQ(sword(soldier), "weapon/5");
  // Asked directly, the two refuse as well, so the rule sits in the redressing itself and not just
  // in who hears the change.
  EXPECT_FALSE(form->refresh_skin());
  EXPECT_FALSE(soldier->refresh_skin());

  // A destroyed figure hears no more.
  devo->game_obj().destroy();
  frames(1);
  EXPECT_TRUE(ns_equipment_equip::equipment_equip_mgr::instance().dispatch_refresh(
      ns_scene::scene_enum::index::GAME, 0, ns_equipment::equipment_enum::type::WEAPON));
  frames(1);
  // This figure was already on "weapon/0", so the point is that the dispatch and the frame run
  // through with one listener gone.
  EXPECT_EQ(sword(bare), "weapon/0");
}

}  // namespace
