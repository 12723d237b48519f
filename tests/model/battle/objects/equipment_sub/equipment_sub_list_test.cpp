// Sub-equipment: made straight through the factory with all seven values, listed once per kind,
// hidden into the shared pool by a reset and reused from it.
#include "src/model/battle/objects/equipment_sub/equipment_sub_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_mgr.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_pool.h"
#include "src/model/battle/objects/equipment_sub/local_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"
#include "tests/services/app/content_rows.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using namespace ns_equipment_sub;
using sub = equipment_sub_enum::index;
using target = ns_skill::skill_enum::target_type;
using team = ns_team::team_enum::team_type;

class EquipmentSubListTest : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    reset_subs();
    // An attacking iron ball and a fire that only shows; both on the default rig (bone bullet1).
    add_template<equipment_sub_attack>("prefab/equipment_sub/ironball");
    add_template<equipment_sub_item>("prefab/equipment_sub/fire");
    tw_test::add_row(local_data::instance(), 0,
                     equipment_sub_data(sub::IRONBALL, equipment_sub_enum::type::ATTACK, "ironball",
                                        ns_bullet::bullet_enum::index::MOLOCH));
    tw_test::add_row(
        local_data::instance(), 3,
        equipment_sub_data(sub::FIRE, equipment_sub_enum::type::END, "fire", ns_bullet::bullet_enum::index::NONE));
    tw_test::add_row(
        local_data::instance(), 4,
        equipment_sub_data(sub::ARROW, equipment_sub_enum::type::ATTACK, "", ns_bullet::bullet_enum::index::NONE));
    unit_ = make_unit(team::MY_TEAM, 1);
    ability_.set_ratio(1.3f);
    ability_.set_target_type(target::ONE);
  }
  void TearDown() override {
    reset_subs();
    battle_fixture::TearDown();
  }
  static void reset_subs() {
    local_data::instance().dispose();
    equipment_sub_pool::instance().dispose();
    equipment_sub_pool::instance().init();
  }
  template <class Item>
  static void add_template(const char* in_path) {
    engine::templates::add(in_path, [](engine::game_object& root) {
      root.add_component<engine::mesh_renderer>();
      root.add_component<engine::rig_animation>("sub_default");
      root.add_component<Item>();
    });
  }
  std::shared_ptr<equipment_sub_data> row(sub in_index) const {
    return local_data::instance().get_data_using_index(static_cast<int>(in_index));
  }

  test_unit* unit_ = nullptr;
  ns_ability::ability_stat_data ability_;
};

TEST_F(EquipmentSubListTest, TheFactoryMakesAnItemFromTheSevenValues) {
  std::vector<equipment_sub_item*> made;
  equipment_sub_factory factory([&](equipment_sub_item* in_item) { made.push_back(in_item); });
  ASSERT_TRUE(factory.make(row(sub::IRONBALL), unit_, 1.3f, target::ONE, 0.25f));
  ASSERT_EQ(made.size(), 1u);
  auto* ball = dynamic_cast<equipment_sub_attack*>(made[0]);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->game_obj().name(), "equipment_sub_IRONBALL");
  EXPECT_EQ(ball->transform().parent(), &unit_->transform());
  EXPECT_EQ(ball->unit(), unit_);
  EXPECT_EQ(ball->equipment_sub_index(), 0);
  EXPECT_FLOAT_EQ(ball->ratio(), 0.3f);  // the ability's 1.3 above 1
  EXPECT_FLOAT_EQ(ball->shot_damage_add_ratio(), 0.55f);
  EXPECT_EQ(ball->range(), 0.0f);
  EXPECT_EQ(ball->range_circle(), 0.0f);
  EXPECT_EQ(ball->get_target_type(), target::ONE);
  ASSERT_NE(ball->bullet_pos_list(), nullptr);
  EXPECT_EQ(ball->bullet_pos_list()->size(), 1u);

  // A showing item keeps its ratio; refusals make nothing.
  ASSERT_TRUE(factory.make(row(sub::FIRE), unit_, 1.3f, target::ONE, 0.0f));
  ASSERT_EQ(made.size(), 2u);
  EXPECT_FLOAT_EQ(made[1]->ratio(), 1.3f);
  EXPECT_EQ(dynamic_cast<equipment_sub_attack*>(made[1]), nullptr);
  EXPECT_FALSE(factory.make(nullptr, unit_, 1.3f, target::ONE, 0.0f));
  EXPECT_FALSE(factory.make(row(sub::IRONBALL), nullptr, 1.3f, target::ONE, 0.0f));
  EXPECT_FALSE(factory.make(row(sub::ARROW), unit_, 1.3f, target::ONE, 0.0f));  // no file name
  EXPECT_EQ(made.size(), 2u);
  // Fewer than seven values make nothing.
  factory.onLoadComplete("prefab/equipment_sub/ironball", engine::templates::load("prefab/equipment_sub/ironball"),
                         util_mgr::instance().make_obj_list(row(sub::IRONBALL), engine::ref<ns_unit::unit>(unit_), 1.3f,
                                                            target::ONE, 0.0f));
  EXPECT_EQ(made.size(), 2u);
}

TEST_F(EquipmentSubListTest, AResetPoolsTheItemsAndTheNextRefreshReusesThem) {
  equipment_sub_list* list = unit_->equipment_sub_list();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->refresh(unit_, sub::IRONBALL, &ability_));
  EXPECT_FALSE(list->refresh(unit_, sub::IRONBALL, &ability_));  // one per kind
  ASSERT_TRUE(list->refresh(unit_, sub::FIRE, &ability_));
  equipment_sub_item* ball = list->get_item(sub::IRONBALL);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->game_obj().active_self());
  EXPECT_EQ(ball->model()->model()->current_ani_name(), "normal");
  EXPECT_EQ(list->get_item(sub::NONE), nullptr);
  EXPECT_FALSE(list->ready_skill(sub::ARROW));

  ASSERT_TRUE(list->reset());
  EXPECT_FALSE(list->is_exist());
  EXPECT_FALSE(ball->game_obj().active_self());
  EXPECT_EQ(equipment_sub_pool::instance().count(), 2);

  // The same object comes back with the new numbers, on the unit that asks.
  test_unit* other = make_unit(team::MY_TEAM, 2);
  ability_.set_ratio(2.0f);
  ASSERT_TRUE(other->equipment_sub_list()->refresh(other, sub::IRONBALL, &ability_));
  EXPECT_EQ(other->equipment_sub_list()->get_item(sub::IRONBALL), ball);
  EXPECT_EQ(equipment_sub_pool::instance().count(), 1);
  EXPECT_TRUE(ball->game_obj().active_self());
  EXPECT_EQ(ball->unit(), other);
  EXPECT_EQ(ball->transform().parent(), &other->transform());
  EXPECT_FLOAT_EQ(ball->ratio(), 1.0f);

  // Refusals: no target type, no numbers, no unit, NONE, no row.
  ability_.set_target_type(target::NONE);
  EXPECT_FALSE(list->refresh(unit_, sub::FIRE, &ability_));
  ability_.set_target_type(target::ONE);
  EXPECT_FALSE(list->refresh(unit_, sub::FIRE, nullptr));
  EXPECT_FALSE(list->refresh(nullptr, sub::FIRE, &ability_));
  EXPECT_FALSE(list->refresh(unit_, sub::NONE, &ability_));
  EXPECT_FALSE(list->refresh(unit_, sub::GAIL_SWORD, &ability_));
  EXPECT_EQ(equipment_sub_pool::instance().count(), 1);
  // A row at another kind's place (an iron ball where the gail sword belongs) is refused, so the
  // list never holds a kind twice.
  tw_test::add_row(local_data::instance(), 2,
                   equipment_sub_data(sub::IRONBALL, equipment_sub_enum::type::ATTACK, "ironball",
                                      ns_bullet::bullet_enum::index::MOLOCH));
  EXPECT_FALSE(list->refresh(unit_, sub::GAIL_SWORD, &ability_));
  EXPECT_EQ(list->items()->size(), 0u);
}

TEST_F(EquipmentSubListTest, ReadyingPlaysTheSkillAndReturnsToNormal) {
  equipment_sub_list* list = unit_->equipment_sub_list();
  ASSERT_TRUE(list->refresh(unit_, sub::IRONBALL, &ability_));
  equipment_sub_item* ball = list->get_item(sub::IRONBALL);
  ASSERT_TRUE(list->ready_skill(sub::IRONBALL));
  EXPECT_EQ(ball->model()->model()->current_ani_name(), "skill");
  frames(120);
  EXPECT_EQ(ball->model()->model()->current_ani_name(), "normal");

  const std::vector<ns_unit::unit_bullet_info> bullets = {
      ns_unit::unit_bullet_info(ns_bullet::bullet_enum::index::MOLOCH)};
  EXPECT_EQ(equipment_sub_attack::get_bullet_info_exist(0, bullets), &bullets[0]);
  EXPECT_EQ(equipment_sub_attack::get_bullet_info_exist(3, bullets), &bullets[0]);
  EXPECT_EQ(equipment_sub_attack::get_bullet_info_exist(-1, bullets), nullptr);
  EXPECT_EQ(equipment_sub_attack::get_bullet_info_exist(0, {}), nullptr);
}

// The unit's own operations over its list: add-ons come only with given numbers, since no ability
// links to an add-on; the rebuild pools them all and adds none back.
TEST_F(EquipmentSubListTest, TheUnitAddsReadiesAndRebuildsItsAddOns) {
  ASSERT_TRUE(unit_->refresh_equipment_sub(sub::IRONBALL, &ability_));
  ASSERT_TRUE(unit_->refresh_equipment_sub(sub::FIRE, &ability_));
  EXPECT_FALSE(unit_->refresh_equipment_sub(sub::FIRE, &ability_));
  EXPECT_FALSE(unit_->refresh_equipment_sub(sub::GAIL_SWORD, &ability_));  // no row
  equipment_sub_item* ball = unit_->equipment_sub_list()->get_item(sub::IRONBALL);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->unit(), unit_);
  EXPECT_FLOAT_EQ(ball->ratio(), 0.3f);
  EXPECT_TRUE(unit_->ready_skill_equipment_sub(sub::IRONBALL));
  EXPECT_EQ(ball->model()->model()->current_ani_name(), "skill");
  EXPECT_FALSE(unit_->ready_skill_equipment_sub(sub::ARROW));

  // No kind is linked to an ability: each kind alone adds nothing (out-of-range kinds neither).
  for (int i = -1; i <= static_cast<int>(sub::END); ++i) {
    EXPECT_FALSE(unit_->refresh_equipment_sub(static_cast<sub>(i))) << i;
  }
  EXPECT_EQ(unit_->equipment_sub_list()->items()->size(), 2u);

  // The rebuild hides and pools both and adds none back.
  EXPECT_TRUE(unit_->refresh_equipment_sub());
  EXPECT_FALSE(unit_->equipment_sub_list()->is_exist());
  EXPECT_FALSE(ball->game_obj().active_self());
  EXPECT_EQ(equipment_sub_pool::instance().count(), 2);
  EXPECT_FALSE(unit_->ready_skill_equipment_sub(sub::IRONBALL));
  // A pooled add-on comes back to the unit that asks again.
  ASSERT_TRUE(unit_->refresh_equipment_sub(sub::IRONBALL, &ability_));
  EXPECT_EQ(unit_->equipment_sub_list()->get_item(sub::IRONBALL), ball);
  EXPECT_TRUE(unit_->reset_equipment_sub());
  EXPECT_EQ(equipment_sub_pool::instance().count(), 2);

  // A unit not yet set up has no list: everything but the rebuild refuses.
  auto* bare = make_unit_object("bare", ns_unit::unit_enum::unit_type::SOLDIER);
  EXPECT_FALSE(bare->refresh_equipment_sub(sub::IRONBALL, &ability_));
  EXPECT_FALSE(bare->reset_equipment_sub());
  EXPECT_FALSE(bare->ready_skill_equipment_sub(sub::IRONBALL));
  EXPECT_TRUE(bare->refresh_equipment_sub());
}

}  // namespace

// An attack item on a rig with the bullet bones 1 and 3 and no "skill" animation: readying shoots
// at once, one sub-attack shot per live target and bone, frame delays 0, 1, 2 ... in that order.
TEST_F(EquipmentSubListTest, AnAttackItemShootsOncePerTargetAndBullet) {
  engine::resources::add_text("rig/sub_two_bones", R"({"animations": {"normal": {"length": 1.0}},
    "bones": [{"name": "root"}, {"name": "bullet1", "parent": "root", "x": 0.5, "y": 1.0},
              {"name": "bullet3", "parent": "root", "x": -0.5, "y": 2.0}]})");
  engine::templates::add("prefab/equipment_sub/ironball", [](engine::game_object& root) {
    root.add_component<engine::mesh_renderer>();
    root.add_component<engine::rig_animation>("sub_two_bones");
    root.add_component<equipment_sub_attack>();
  });
  ability_.set_ratio(1.3f);
  equipment_sub_list* list = unit_->equipment_sub_list();
  ASSERT_TRUE(list->refresh(unit_, sub::IRONBALL, &ability_));
  auto* ball = dynamic_cast<equipment_sub_attack*>(list->get_item(sub::IRONBALL));
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(ball->bullet_pos_list(), nullptr);
  ASSERT_EQ(ball->bullet_pos_list()->size(), 2u);  // bullet1 then bullet3
  EXPECT_FALSE(ball->use_skill());                 // nobody to shoot at

  test_unit* a = make_unit(team::ENEMY_TEAM, 11, 1.0f, 2.0f, 3.0f);
  test_unit* b = make_unit(team::ENEMY_TEAM, 12, 1.0f, 2.0f, 4.0f);
  test_unit* c = make_unit(team::ENEMY_TEAM, 13, 1.0f, 2.0f, 5.0f);
  test_unit* gone = make_unit(team::ENEMY_TEAM, 14, 1.0f, 2.0f, 6.0f);
  for (test_unit* u : {a, b, c, gone}) ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  test_unit* dead = make_unit(team::ENEMY_TEAM, 15, 1.0f, 2.0f, 7.0f);  // never readied: no HP
  ball->target_list() = {a, gone, b, dead, c};
  gone->game_obj().destroy();

  // Captured as the attack rules hand them to the bullet timer; delay 0 lands at once, so the
  // timer holds the five later ones in start order.
  ASSERT_TRUE(list->ready_skill(sub::IRONBALL));
  EXPECT_EQ(ball->model()->model()->current_ani_name(), "normal");
  const ns_timer::timer::table* items = ns_timer::timer::instance()->items();
  std::vector<std::shared_ptr<ns_bullet::bullet_obj_data>> shots;
  for (int i = 0; i < items->count(); ++i) {
    const auto& item = items->get_item_using_list_index(i);
    if (item->type() != ns_timer::timer_enum::type::BULLET) continue;
    shots.push_back(util_mgr::instance().convert_to_type<std::shared_ptr<ns_bullet::bullet_obj_data>>(
        item->obj_list(), 0, nullptr));
  }
  ASSERT_EQ(shots.size(), 5u);
  const std::vector<ns_unit::unit*> expected = {a, b, b, c, c};
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(shots[i], nullptr);
    EXPECT_EQ(shots[i]->target_data().get_unit(), expected[i]);
    EXPECT_EQ(shots[i]->src_unit(), unit_);
    EXPECT_EQ(shots[i]->bullet_index(), ns_bullet::bullet_enum::index::MOLOCH);
    EXPECT_EQ(shots[i]->attack_type(), ns_unit::unit_enum::attack_type::SUB);
    EXPECT_FLOAT_EQ(shots[i]->damage_add_ratio(), 0.3f);  // 1.3 above 1, no extra
    EXPECT_FALSE(shots[i]->use_hurt_ani());
    EXPECT_EQ(shots[i]->skill_index(), ns_skill::skill_enum::index::NONE);
  }
  const std::vector<engine::vec2> bones = *ball->bullet_pos_list();
  EXPECT_FLOAT_EQ(shots[0]->start_x(), bones[1].x);  // a's second shot, from bullet3
  EXPECT_FLOAT_EQ(shots[1]->start_x(), bones[0].x);
  EXPECT_FLOAT_EQ(shots[1]->start_y(), bones[0].y);
  // One shot launches per frame after that.
  frames(1);
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::BULLET));
  frames(5);
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::BULLET));
}

TEST_F(EquipmentSubListTest, TheTableLoadsFromItsFile) {
  local_data::instance().dispose();
  ASSERT_TRUE(local_data::instance().load_data());
  const auto ball = row(sub::IRONBALL);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->type(), equipment_sub_enum::type::ATTACK);
  EXPECT_EQ(ball->filename(), "ironball");
  ASSERT_EQ(ball->bullet_info_list().size(), 1u);
  EXPECT_EQ(ball->bullet_info_list()[0].bullet_index(), ns_bullet::bullet_enum::index::MOLOCH);
  const auto fire = row(sub::FIRE);
  ASSERT_NE(fire, nullptr);
  EXPECT_TRUE(fire->bullet_info_list().empty());
  EXPECT_TRUE(equipment_sub_mgr::instance().is_attack_type(sub::ARROW));
  EXPECT_FALSE(equipment_sub_mgr::instance().is_attack_type(sub::FIRE));
  EXPECT_EQ(equipment_sub_mgr::instance().get_data(sub::NONE), nullptr);

  // Missing keys keep their defaults: no index, no file, no bullet.
  engine::resources::add_text("data/equipment_sub", R"({"infos": [{"t": 0}]})");
  local_data::instance().dispose();
  ASSERT_TRUE(local_data::instance().load_data());
  const auto bare = row(sub::IRONBALL);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->index(), sub::NONE);
  EXPECT_TRUE(bare->filename().empty());
  EXPECT_TRUE(bare->bullet_info_list().empty());
}
