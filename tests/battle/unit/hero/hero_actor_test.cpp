// The hero actor in a running battle scene: made from its template by its side's list, bound to
// its roster entry's play data, never two living heroes on one side, mana rising every second
// (the side's MP buff rounded half to even), the armour's look and projectiles (straight and
// curved, each real bullet hurting its target once) and the berserker form's look while the
// side's mode runs.
#include "src/battle/unit/hero/hero.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/box_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/battle/objects/bullet/local_bullet_unit_data.h"
#include "src/battle/objects/bullet/local_data.h"
#include "src/battle/objects/bullet/ui/bullet_list.h"
#include "src/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/battle/objects/global_buff/global_buff_mgr.h"
#include "src/battle/rules/ability/local_data.h"
#include "src/battle/unit/hero/hero_info_mgr.h"
#include "src/battle/unit/hero/my_hero_list.h"
#include "src/battle/unit/hero/other_hero_list.h"
#include "src/battle/unit/unit_model_obj.h"
#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/app/scene/ui/scene_builders.h"
#include "tests/app/content_rows.h"
#include "tests/battle/unit/unit_fixture.h"

namespace {

using ns_unit::hero::hero;
using hero_index = ns_unit::hero::hero_enum::index;
using equipment_type = ns_equipment::equipment_enum::type;
using form = ns_berserker::berserker_enum::index;

constexpr int ARMOR_CURVE = 60;     // bullet-unit row 1: curved bullets
constexpr int ARMOR_STRAIGHT = 61;  // bullet-unit row 0: straight bullets

class hero_actor_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_bullet::local_data::instance().load_data());
    ASSERT_TRUE(ns_bullet::local_bullet_unit_data::instance().load_data());
    ASSERT_TRUE(ns_equipment::local_armor_data::instance().load_data());
    // The plain look fights in melee (no bullet bones); the armours' and the form's looks carry
    // the sample hero rig with its three bullet bones.
    add_hero_template("sample_hero", FULL_RIG);
    add_hero_template("sample_hero_bear", "sample_hero");
    add_hero_template("sample_hero_feather", "sample_hero");
    add_hero_template("sample_hero_berserker", "sample_hero");
    // The projectiles fly from the game's own bullet templates.
    for (int armor : {ARMOR_CURVE, ARMOR_STRAIGHT}) {
      tw_test::add_row(ns_equipment::local_data::instance(), armor,
                       ns_equipment::equipment_data{armor, "", "", equipment_type::ARMOR,
                                                    ns_equipment::equipment_enum::grade::C, 1, armor - 60});
      ns_equipment::equipment_info_mgr_my::instance().add_item(armor);
    }
    ASSERT_NE(ns_unit::hero::hero_info_mgr_my::instance().add_item(hero_index::DEVO), nullptr);
    enter_battle();
    wait_scene_ready();
    ASSERT_NE(app_->find(ns_scene::scene_builders::BULLET_LIST_NAME), nullptr);
    list_ = ns_unit::unit_list_abstract::make<ns_unit::hero::my_hero_list>();
  }
  void TearDown() override {
    ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM).reset();
    list_.reset();
    ns_bullet::local_data::instance().dispose();
    ns_bullet::local_bullet_unit_data::instance().dispose();
    ns_equipment::local_armor_data::instance().dispose();
    unit_fixture::TearDown();
  }
  // A hero template as the editor sets it up: the hero on the root, a model child with its rig,
  // and a body box of 1 x 2 on its feet.
  static void add_hero_template(const std::string& in_file, const std::string& in_rig) {
    engine::templates::add("prefab/unit/hero/normal/" + in_file, [in_rig](engine::game_object& root) {
      auto* model = engine::game_object::create("model", &root);
      model->add_component<engine::mesh_renderer>();
      model->add_component<engine::rig_animation>(in_rig);
      auto* model_obj = model->add_component<ns_unit::unit_model_obj>();
      auto* h = root.add_component<hero>();
      h->set_model_obj(model_obj);
      auto* box = engine::game_object::create("rect", &root);
      box->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
    });
  }
  hero* make_hero() {
    const auto record = list_->make_data(hero_index::DEVO, false, -1);
    if (!record) return nullptr;
    auto* made = dynamic_cast<hero*>(list_->make_item(record, true, true, ns_unit::unit_enum::make_type::NORMAL));
    // The battle's start puts it into its basic state, whose steps run its cooldowns.
    if (made) ns_unit::unit_mgr::instance().battle_start(made);
    return made;
  }
  static void wear(int in_armor) {
    ASSERT_TRUE(ns_equipment_equip::equipment_equip_info_mgr_my::instance().equip_set(
        ns_scene::scene_enum::index::GAME, 0, equipment_type::ARMOR, in_armor));
  }
  // The plain look has no bullet bones, the armours' and the form's three.
  static int bullet_bones(const ns_unit::unit* in_unit) {
    const auto list = in_unit->get_bullet_pos_list();
    return list ? static_cast<int>(list->size()) : 0;
  }
  static std::string hp_text(const ns_unit::unit* in_unit) { return in_unit->hp()->ToStringDebug(); }

  std::unique_ptr<ns_unit::hero::my_hero_list> list_;
};

TEST_F(hero_actor_test, the_hero_is_made_from_its_template_on_its_roster_entrys_play_data) {
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->id(), 1);
  EXPECT_EQ(h->unit_type(), kind::HERO);
  EXPECT_EQ(h->game_obj().name(), "m_sample_hero_1");
  EXPECT_EQ(bullet_bones(h), 0);  // the row's own look
  const auto entry = ns_unit::hero::hero_info_mgr_my::instance().get_item(hero_index::DEVO);
  EXPECT_EQ(h->stat(), entry->play_data()->stat());
  EXPECT_EQ(h->hp()->ToStringDebug(), entry->play_data()->stat()->hp()->ToStringDebug());
  EXPECT_TRUE(h->is_max_hp());
  EXPECT_EQ(h->mp(), h->max_mp());
  EXPECT_FLOAT_EQ(h->range(), ns_unit::hero::hero_enum::RANGE_DEFAULT);
  EXPECT_EQ(h->data()->default_dir(), ns_unit::unit_enum::dir::RIGHT);
  EXPECT_FALSE(h->is_berserker_unit());
  EXPECT_EQ(h->armor_index(), -1);
  EXPECT_TRUE(h->is_ingame_ui_enable());
  EXPECT_FLOAT_EQ(ns_unit::hero::hero_mgr::instance().get_move_vel(team::MY_TEAM), 2.5f);  // the row's m
  // One living hero per side: a second record is refused and takes no id.
  EXPECT_EQ(list_->make_data(hero_index::DEVO, false, -1), nullptr);
  EXPECT_EQ(list_->item_last_id(), 1);
}

TEST_F(hero_actor_test, the_hero_takes_the_elements_of_its_weapon_and_accessory) {
  using property = ns_property::property_enum::index;
  for (int item : {7, 8}) {
    const auto type = item == 7 ? equipment_type::WEAPON : equipment_type::ACCESSORY;
    tw_test::add_row(ns_equipment::local_data::instance(), item,
                     ns_equipment::equipment_data{item, "", "", type, ns_equipment::equipment_enum::grade::C, 1, 0});
    ns_equipment::equipment_info_mgr_my::instance().add_item(item)->set_property(item == 7 ? property::FIRE
                                                                                          : property::WATER);
    ASSERT_TRUE(ns_equipment_equip::equipment_equip_info_mgr_my::instance().equip_set(
        ns_scene::scene_enum::index::GAME, 0, type, item));
  }
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->property_attack(), property::FIRE);
  EXPECT_EQ(h->property_defense(), property::WATER);
}

TEST_F(hero_actor_test, mana_rises_every_second_by_the_sides_buff_rounded_half_to_even) {
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->sub_mp(60));
  const int start = h->mp();
  step({h}, 10);  // its appearance's first frame, then 1 s
  EXPECT_EQ(h->mp(), start + ns_unit::hero::hero_enum::MP_ADD_DEFAULT);
  step({h}, 8);
  EXPECT_EQ(h->mp(), start + 2 * ns_unit::hero::hero_enum::MP_ADD_DEFAULT);
  // A hero made anew in the scene carries on with the mana of the last one.
  const int carried = h->mp();
  h->game_obj().destroy();
  frames(1, DT);
  hero* next = make_hero();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->mp(), carried);

  auto& buffs = ns_global_buff::global_buff_ability_mgr::instance();
  struct row {
    float ratio;
    int add;
  };
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  for (const row& r : {row{0.125f, 4}, row{0.375f, 6}, row{0.5f, 6}}) {
    buffs.reset();
    const ns_ability::ability_stat_data bonus(ns_ability::ability_enum::index::MP_ADD_BUFF, r.ratio, 1.0f, 0.0f, 0.0f,
                                              ns_skill::skill_enum::target_type::TEAM_MY,
                                              ns_unit::stat_enum::index::NONE);
    ASSERT_TRUE(ns_global_buff::global_buff_mgr::instance().add(ns_scene::scene_enum::index::GAME,
                                                                ns_global_buff::global_buff_enum::part::HERO, &bonus,
                                                                team::MY_TEAM, -1));
    EXPECT_EQ(next->calc_mp_add(), r.add) << r.ratio;
  }
}

TEST_F(hero_actor_test, a_dead_hero_regains_no_mana) {
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->sub_mp(60));
  h->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
  EXPECT_FALSE(h->add_mp_add_cooltime());
  EXPECT_EQ(h->brain()->cooltime(), nullptr);  // the play data went with the death
}

TEST_F(hero_actor_test, the_armour_gives_the_look_range_and_projectiles_that_hurt_once_each) {
  struct row {
    int armor;
    float range;
  };
  for (const row& r : {row{ARMOR_STRAIGHT, 4.0f}, row{ARMOR_CURVE, 3.0f}}) {
    SCOPED_TRACE(r.armor);
    wear(r.armor);
    hero* h = make_hero();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->armor_index(), r.armor);
    EXPECT_GT(bullet_bones(h), 0);  // the armour's look
    EXPECT_FLOAT_EQ(h->range(), r.range);
    ASSERT_TRUE(h->data()->bullet_info_list() && !h->data()->bullet_info_list()->empty());
    // A dummy target in range; one attack fires a projectile from each of the rig's three bullet
    // bones, of which only the first is real.
    test_unit* dummy = make_ready(team::ENEMY_TEAM, 1001 + r.armor, kind::SOLDIER, 2.0f);
    dummy->hp_value = 1000.0f;
    dummy->reset(true, ns_unit::unit_enum::make_type::NORMAL);
    const std::string full = hp_text(dummy);
    ASSERT_TRUE(h->attack(dummy, false));
    std::string after;
    for (int i = 0; i < 40 && (after = hp_text(dummy)) == full; ++i) step({h});
    EXPECT_NE(after, full);
    h->set_state_idle();
    h->game_obj().set_active(false);  // no further attacks
    frames(24, DT);
    EXPECT_EQ(hp_text(dummy), after);
    h->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
    dummy->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
    frames(2, DT);
  }
}

TEST_F(hero_actor_test, the_berserker_mode_makes_the_hero_in_its_form_and_back) {
  ns_berserker::berserker_data row;
  row.index = form::DEFAULT;
  row.filename = "sample_hero_berserker";
  row.duration = 30.0f;
  row.bullet_index = 0;
  row.range_offset = 2.0f;
  ns_berserker::local_data::instance().add_data(0, std::make_shared<ns_berserker::berserker_data>(row));
  ns_berserker::berserker_info_mgr_my::instance().add_item(form::DEFAULT);
  wear(ARMOR_CURVE);
  auto& mode = ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM);
  mode.set_current_gauge(10000);
  ASSERT_TRUE(mode.check_start());
  hero* in_form = make_hero();
  ASSERT_NE(in_form, nullptr);
  EXPECT_TRUE(in_form->is_berserker_unit());
  EXPECT_EQ(in_form->armor_index(), -1);
  EXPECT_GT(bullet_bones(in_form), 0);
  EXPECT_FLOAT_EQ(in_form->range(), 2.0f);
  EXPECT_TRUE(in_form->data()->bullet_info_list() && !in_form->data()->bullet_info_list()->empty());
  // The form goes; the next hero of the side wears its armour again.
  in_form->dead(true, false, false, ns_unit::unit_enum::dead_reason::TRANSFORM);
  ASSERT_TRUE(mode.reset());
  frames(2, DT);
  hero* back = make_hero();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->is_berserker_unit());
  EXPECT_EQ(back->armor_index(), ARMOR_CURVE);
  EXPECT_FLOAT_EQ(back->range(), 3.0f);
}

TEST_F(hero_actor_test, the_raids_third_side_makes_no_hero_from_a_roster) {
  auto other = ns_unit::unit_list_abstract::make<ns_unit::hero::other_hero_list>();
  EXPECT_EQ(other->make_data(hero_index::DEVO, true, -1), nullptr);
  EXPECT_EQ(other->make_data(hero_index::DEVO, std::int64_t{0}), nullptr);
  const auto record = other->make_data(hero_index::DEVO, std::int64_t{1});
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->id(), 2001);
  EXPECT_EQ(record->berserker_index(), -1);
}

}  // namespace
