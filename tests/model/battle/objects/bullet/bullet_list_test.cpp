// Bullets in a battle scene: the manager schedules records and the scene's bullet list lands
// them: direct hits at once, image projectiles (straight and curved), skeletal and particle
// projectiles after their flight, each real bullet hurting exactly once; finished projectiles
// are pooled and reused, a battle reset disarms those in flight, and a record whose projectile
// cannot be made still lands.
#include "src/model/battle/objects/bullet/ui/bullet_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/bullet/local_data.h"
#include "src/model/battle/objects/bullet/ui/bullet_img.h"
#include "src/model/battle/objects/bullet/ui/bullet_move_abstract.h"
#include "src/model/battle/objects/bullet/ui/bullet_move_curve.h"
#include "src/model/battle/objects/bullet/ui/bullet_particle.h"
#include "src/model/battle/objects/bullet/ui/bullet_rig.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using number = lib_infinity_number::infinity_number;
using ns_bullet::bullet_enum;
using ns_bullet::bullet_mgr;

class bullet_list_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_bullet::local_data::instance().load_data());
    // The game's templates: bullets 0 (straight), 1 (curved, turning) and 2 (curved, round) are
    // images, 3 a skeleton, 4 a particle system; 5 has a template without a projectile component.
    engine::templates::add("prefab/bullet/5", [](engine::game_object&) {});
    enter_battle();
    list_ = scene_list();
    ASSERT_NE(list_, nullptr);
    from_ = make_ready(team::MY_TEAM, 1, kind::SOLDIER, 0.0f);
    target_ = make_ready(team::ENEMY_TEAM, 1001, kind::SOLDIER, 6.0f);
    full_hp_ = *target_->hp();
  }
  void TearDown() override {
    engine::templates::remove("prefab/bullet/5");
    ns_bullet::local_data::instance().dispose();
    unit_fixture::TearDown();
  }
  // The bullet list every battle scene carries.
  ns_bullet::bullet_list* scene_list() const {
    engine::game_object* obj = app_->find(ns_scene::scene_builders::BULLET_LIST_NAME);
    return obj ? obj->get_component<ns_bullet::bullet_list>() : nullptr;
  }
  std::shared_ptr<ns_bullet::bullet_obj_data> record(bullet_enum::index in_bullet, float in_delay = 0.0f,
                                                     bool in_is_real = true) const {
    ns_bullet::bullet_obj_data::values v;
    v.bullet_index = in_bullet;
    v.delay = in_delay;
    v.is_real = in_is_real;
    return std::make_shared<ns_bullet::bullet_obj_data>(from_, ns_unit::unit_target_data(target_),
                                                        std::make_shared<number>(10.0f), v);
  }
  static std::string text(const number& in_value) { return in_value.ToStringDebug(); }
  std::string hp_text() const { return text(*target_->hp()); }
  bool hurt() const { return hp_text() != text(full_hp_); }
  // Frames of the scene with the units standing still (only the engine and the projectiles run).
  void wait(float in_seconds) { frames(static_cast<int>(in_seconds / DT) + 1, DT); }

  ns_bullet::bullet_list* list_ = nullptr;
  test_unit* from_ = nullptr;
  test_unit* target_ = nullptr;
  number full_hp_;
};

TEST_F(bullet_list_test, a_direct_hit_lands_inside_the_call_and_a_delayed_one_on_its_frame) {
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(bullet_enum::index::NONE), 0));
  EXPECT_TRUE(hurt());
  EXPECT_EQ(list_->slot_count(), 0);  // no object for a direct hit
  const std::string after_one = hp_text();
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(bullet_enum::index::NONE), 3));
  frames(2, DT);
  EXPECT_EQ(hp_text(), after_one);
  frames(1, DT);
  EXPECT_NE(hp_text(), after_one);
}

TEST_F(bullet_list_test, each_projectile_kind_flies_hurts_once_completes_and_is_pooled) {
  struct row {
    bullet_enum::index bullet;
    float seconds;  // enough for the flight (and the particle's second after it)
  };
  for (const row& r : {row{bullet_enum::index::MOLOCH, 0.5f}, row{static_cast<bullet_enum::index>(1), 0.8f},
                       row{static_cast<bullet_enum::index>(3), 0.8f}, row{static_cast<bullet_enum::index>(4), 1.6f}}) {
    SCOPED_TRACE(static_cast<int>(r.bullet));
    const int pooled = list_->pool()->count();
    const std::string before = hp_text();
    ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(r.bullet), 0));
    EXPECT_EQ(hp_text(), before);  // nothing lands before the flight
    wait(r.seconds);
    const std::string after = hp_text();
    EXPECT_NE(after, before);
    wait(1.0f);
    EXPECT_EQ(hp_text(), after);  // exactly one hit
    EXPECT_EQ(list_->live_count(), 0);
    EXPECT_EQ(list_->pool()->count(), pooled + 1);
    // The next record of that bullet reuses the pooled projectile and hurts once more.
    ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(r.bullet), 0));
    EXPECT_EQ(list_->pool()->count(), pooled);
    wait(r.seconds + 1.0f);
    EXPECT_NE(hp_text(), after);
    EXPECT_EQ(list_->pool()->count(), pooled + 1);
  }
}

TEST_F(bullet_list_test, a_battle_reset_disarms_projectiles_in_flight) {
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(bullet_enum::index::MOLOCH, 0.2f), 0));
  frames(1, DT);  // the template arrives and the projectile waits out its delay
  ASSERT_EQ(list_->live_count(), 1);
  EXPECT_TRUE(bullet_mgr::instance().dispatch_reset());
  wait(1.0f);
  EXPECT_FALSE(hurt());
  EXPECT_EQ(list_->live_count(), 0);
  EXPECT_EQ(list_->pool()->count(), 1);  // it still landed and completed
}

TEST_F(bullet_list_test, a_bullet_whose_projectile_cannot_be_made_still_lands_once) {
  {
    tw_test::expect_error e("no bullet row 9");
    ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(static_cast<bullet_enum::index>(9)), 0));
    EXPECT_TRUE(hurt());
  }
  const std::string after_row = hp_text();
  {
    tw_test::expect_error e("no projectile component");
    ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(static_cast<bullet_enum::index>(5)), 0));
    wait(0.5f);
  }
  EXPECT_NE(hp_text(), after_row);
  EXPECT_EQ(list_->live_count(), 0);
  EXPECT_EQ(list_->pool()->count(), 0);
}

TEST_F(bullet_list_test, a_record_raised_for_a_destroyed_target_is_dropped) {
  auto r = record(bullet_enum::index::NONE);
  target_->game_obj().destroy();
  frames(1, DT);
  EXPECT_FALSE(list_->make_item(r));
  EXPECT_FALSE(bullet_mgr::instance().attack(r));
}

TEST_F(bullet_list_test, finished_slots_are_compacted_over_a_long_scene) {
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(bullet_enum::index::MOLOCH, 0.0f, false), 0));
    wait(0.3f);
  }
  EXPECT_FALSE(hurt());  // none was real
  EXPECT_LE(list_->slot_count(), 2 * ns_bullet::bullet_list::COMPACT_MIN_EMPTY + 2);
  EXPECT_EQ(list_->pool()->count(), 1);
}

TEST(bullet_move_test, travel_time_counts_whole_units_with_halves_to_even) {
  using move = ns_bullet::bullet_move_abstract;
  EXPECT_FLOAT_EQ(move::calc_time({0, 0, 0}, {2.5f, 0, 0}, 30.0f), 2.0f / 30.0f);
  EXPECT_FLOAT_EQ(move::calc_time({0, 0, 0}, {0.4f, 0.3f, 0}, 30.0f), 0.0f);
  EXPECT_FLOAT_EQ(move::calc_time({0, 0, 0}, {3.5f, 0, 0}, 30.0f), 4.0f / 30.0f);
  ns_bullet::bullet_move_curve curve;
  EXPECT_FALSE(curve.set_info(bullet_enum::index::MOLOCH, {0, 0, 0}, {10, -2, 0}, 0.0f));
  ASSERT_TRUE(curve.set_info(bullet_enum::index::MOLOCH, {0, 0, 0}, {10, -2, 0}, 30.0f));
  const engine::vec3 c = curve.control_point();
  EXPECT_FLOAT_EQ(c.x, 5.0f);
  EXPECT_FLOAT_EQ(c.y, 1.0f);
  EXPECT_FLOAT_EQ(c.z, 0.0f);
}

TEST(bullet_table_test, rows_default_to_straight_non_round_and_moloch_draws_smaller) {
  ns_bullet::local_data::instance().dispose();
  ASSERT_TRUE(ns_bullet::local_data::instance().load_data());
  const auto plain = bullet_mgr::instance().get_data(3);
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain->move_type(), bullet_enum::move_type::CURVE);
  EXPECT_NE(plain->shape(), bullet_enum::shape::CIRCLE);
  EXPECT_EQ(plain->filename(), "3");
  EXPECT_FLOAT_EQ(plain->speed_offset(), 5.0f);
  EXPECT_TRUE(ns_bullet::bullet_img::check_rotation(*bullet_mgr::instance().get_data(1)));
  EXPECT_FALSE(ns_bullet::bullet_img::check_rotation(*bullet_mgr::instance().get_data(2)));
  EXPECT_FLOAT_EQ(bullet_mgr::instance().calc_scale(bullet_enum::index::MOLOCH, true, 9.0f), 0.6f);
  EXPECT_FLOAT_EQ(bullet_mgr::instance().calc_scale(static_cast<bullet_enum::index>(1), false, 0.0f), 1.0f);
  EXPECT_EQ(bullet_mgr::instance().get_data(-1), nullptr);
  ns_bullet::local_data::instance().dispose();
}

}  // namespace
