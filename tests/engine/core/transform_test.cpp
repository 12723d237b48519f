/*
 * Checks how local placement, world placement and the parent chain depend on each other: world
 * positions are computed through the parents, set back through their inverse, and kept when an
 * object moves to another parent. Positions are compared within 1e-4, since rotations in floating
 * point do not come out exact. No frame is stepped, so each effect must be there as soon as the
 * call returns.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace {

using engine::app;
using engine::game_object;
using engine::vec3;

void expect_near(vec3 a, vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPlacementComposesScaleAndRotation) {
  app a;
  auto* parent = game_object::create("parent");
  auto* child = game_object::create("child", parent);
  parent->transform().set_local_position({10, 0, 0});
  parent->transform().set_local_scale({2, 2, 1});
  parent->transform().set_local_euler_angles({0, 0, 90});
  child->transform().set_local_position({1, 0, 0});
  // Scale first, then turn, then shift: (1,0,0) doubles to (2,0,0), turns to (0,2,0) and lands at
  // (10,2,0).
  expect_near(child->transform().position(), {10, 2, 0});

  child->transform().set_position({10, 4, 0});
  // The way back: the offset (0,4,0) turned by -90 degrees is (4,0,0), halved (2,0,0).
  expect_near(child->transform().local_position(), {2, 0, 0});

  // A 180 degree turn about y mirrors x, as flipped units use.
  parent->transform().set_local_euler_angles({0, 180, 0});
  parent->transform().set_local_scale({1, 1, 1});
  expect_near(child->transform().position(), {8, 0, 0});
}

TEST(TransformTest, ReparentKeepsWorldPositionAndRefusesCycles) {
  app a;
  auto* p1 = game_object::create("p1");
  auto* p2 = game_object::create("p2");
  auto* c = game_object::create("c", p1);
  p1->transform().set_local_position({5, 5, 0});
  p2->transform().set_local_position({-1, 0, 0});
  c->transform().set_local_position({1, 1, 0});
  c->set_parent(p2);
  // Still (5,5,0) + (1,1,0); under p2 at (-1,0,0) the local position has to become (7,6,0).
  expect_near(c->transform().position(), {6, 6, 0});
  EXPECT_EQ(p1->transform().child_count(), 0);
  EXPECT_FALSE(p2->transform().set_parent(&c->transform())) << "a parent inside its own subtree";

  auto* d = game_object::create("d", p2);
  EXPECT_EQ(p2->transform().find("d"), &d->transform());
  auto* e = game_object::create("e", c);
  EXPECT_EQ(p2->transform().find("c/e"), &e->transform());
  EXPECT_EQ(p2->transform().find("c/zz"), nullptr);
  d->transform().set_as_first_sibling();
  EXPECT_EQ(p2->transform().child(0), &d->transform());
}

TEST(TransformTest, MovingUnderInactiveParentDeactivates) {
  app a;
  struct flag : engine::component {
    bool on = false;
    void on_enable() override { on = true; }
    void on_disable() override { on = false; }
  };
  auto* off = game_object::create("off");
  off->set_active(false);
  auto* obj = game_object::create("obj");
  auto* f = obj->add_component<flag>();
  EXPECT_TRUE(f->on);
  // The object itself stays active; the inactive parent alone switches its component off.
  obj->set_parent(off);
  EXPECT_FALSE(f->on);
  obj->set_parent(nullptr);
  EXPECT_TRUE(f->on);
}

}  // namespace
