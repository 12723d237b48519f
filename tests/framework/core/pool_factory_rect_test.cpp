/*
 * Exercises the object pool, the prefab factory, the rectangle types, the collision tests and the
 * UI rectangle helpers. The pool keeps plain pointers in push order and searches them from the
 * newest. The factory lists a path while its asynchronous load runs, and delivers through a
 * callback once the template arrives; the fixture swaps the loader hooks for a queue, so a test
 * decides when that happens. The geometry cases use small numbers that can be checked by hand,
 * with y growing upward.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/core/factory_abstract.h"
#include "src/framework/core/pool_abstract.h"
#include "src/framework/core/rect_center.h"
#include "src/framework/core/rect_row_col.h"
#include "src/framework/core/rect_xy.h"
#include "src/framework/core/util_collision.h"
#include "src/framework/core/util_rect_transform.h"
#include "tests/support/expect_error.h"

namespace {

// The smallest item a pool accepts. The pool does not own items, so the tests keep them on the
// stack or in a vector for as long as the pool holds them.
class kind_item : public ns_pool::pool_item {
 public:
  kind_item(int in_kind, engine::game_object* in_obj = nullptr) : kind_(in_kind), obj_(in_obj) {}
  bool is_same_index(int in_index) const override { return in_index == kind_; }
  // Null means the item has no object at all, which does not stop the pool from handing it out;
  // only an object that was destroyed does.
  engine::game_object* get_game_obj() override { return obj_; }
  void dispose() override {}

 private:
  int kind_;
  engine::game_object* obj_;
};

TEST(pool_abstract_test, push_refuses_null_and_duplicates_and_pop_takes_latest_of_kind) {
  ns_pool::pool_abstract pool;
  kind_item a(1), b(2), c(1);
  EXPECT_FALSE(pool.push(nullptr));
  EXPECT_TRUE(pool.push(&a));
  EXPECT_FALSE(pool.push(&a));
  EXPECT_EQ(pool.count(), 1);
  pool.push(&b);
  pool.push(&c);
  // c and a share kind 1, and c was pushed later, so it comes out first; b in between is passed
  // over and stays.
  EXPECT_EQ(pool.pop(1), &c);
  EXPECT_EQ(pool.pop(1), &a);
  EXPECT_EQ(pool.pop(1), nullptr);
  EXPECT_EQ(pool.count(), 1);
  EXPECT_EQ(pool.pop(2), &b);
}

TEST(pool_abstract_test, positions_out_of_range_change_nothing_and_dispose_drops_the_list) {
  ns_pool::pool_abstract pool;
  kind_item a(1), b(2);
  pool.push(&a);
  pool.push(&b);
  // Valid positions run from 0 to count - 1, so with two items both -1 and 2 must give null and
  // leave the count alone.
  EXPECT_EQ(pool.pop_at(-1), nullptr);
  EXPECT_EQ(pool.pop_at(2), nullptr);
  EXPECT_EQ(pool.get_item(2), nullptr);
  EXPECT_EQ(pool.count(), 2);
  EXPECT_EQ(pool.get_item(0), &a);
  EXPECT_EQ(pool.pop_at(0), &a);
  EXPECT_EQ(pool.pop_last(), &b);
  EXPECT_EQ(pool.pop_last(), nullptr);

  pool.push(&a);
  pool.dispose();
  EXPECT_EQ(pool.count(), 0);
  EXPECT_EQ(pool.pop_last(), nullptr);
  // With the list gone there is nothing to dispose, hence false; the next push builds a new list,
  // so a disposed pool can be used again.
  EXPECT_FALSE(pool.dispose_items());
  EXPECT_TRUE(pool.push(&a));
  EXPECT_EQ(pool.count(), 1);
}

// Takes from the middle leave the order of the rest as it was: positions, the next take of a
// kind, and a second push of an object taken out all read as on a plain list.
TEST(pool_abstract_test, takes_from_the_middle_keep_the_order_of_the_rest) {
  ns_pool::pool_abstract pool;
  std::vector<std::unique_ptr<kind_item>> items;
  for (int i = 0; i < 12; ++i) {
    items.push_back(std::make_unique<kind_item>(i % 3));
    ASSERT_TRUE(pool.push(items.back().get()));
  }
  // kinds: 0 1 2 0 1 2 0 1 2 0 1 2; take the latest kind 1 (place 10), then kind 0 (9), then 1 (7).
  EXPECT_EQ(pool.pop(1), items[10].get());
  EXPECT_EQ(pool.pop(0), items[9].get());
  EXPECT_EQ(pool.pop(1), items[7].get());
  EXPECT_EQ(pool.count(), 9);
  // Twelve items less places 10, 9 and 7 leave these nine in their old order.
  const int rest[] = {0, 1, 2, 3, 4, 5, 6, 8, 11};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(pool.get_item(k), items[static_cast<std::size_t>(rest[k])].get()) << k;
  EXPECT_FALSE(pool.push(items[4].get())) << "still held";
  EXPECT_TRUE(pool.push(items[10].get())) << "taken out, so it may come back";
  EXPECT_EQ(pool.pop_last(), items[10].get());
  // The held items are now 0 to 6, then 8 and 11, so position 7 is item 8. Once 11 is taken too,
  // the latest item of kind 2 is item 5.
  EXPECT_EQ(pool.pop_at(7), items[8].get());
  EXPECT_EQ(pool.pop_last(), items[11].get());
  EXPECT_EQ(pool.pop(2), items[5].get());
  EXPECT_EQ(pool.count(), 6);
}

TEST(pool_abstract_test, an_item_whose_object_died_is_never_handed_out) {
  // Game objects live in an app, so one must exist before the first is created.
  engine::app app;
  auto* obj = engine::game_object::create("bullet");
  kind_item dead(1, obj), live(1);
  ns_pool::pool_abstract pool;
  pool.push(&live);
  // The dead item goes in last, so a search from the newest meets it first and has to pass over it
  // to reach the live one.
  pool.push(&dead);
  obj->destroy();
  EXPECT_EQ(pool.pop(1), &live);
  // Only the dead item could be left by now, and taking the last must not return it either.
  EXPECT_EQ(pool.pop_last(), nullptr);
}

// A loader standing in for the resource loader: direct loads read the template registry at
// once, asynchronous ones wait until the test finishes them.
class factory_test : public ::testing::Test {
 protected:
  // Everything is copied, because the call that asked for the load has returned by the time
  // finish_next uses these values.
  struct pending {
    std::string path;
    ns_factory::factory_loader::complete_callback callback;
    obj_list args;
  };

  void SetUp() override {
    engine::templates::clear();
    // This is the only registered path, so loading any other one yields a null template.
    engine::templates::add("prefab/bullet", [](engine::game_object&) {});
    auto& h = ns_factory::factory_loader::hooks();
    // The callback runs before the hook returns, so a direct make has delivered by the time
    // make_internal answers. An unknown path answers false without calling back.
    h.load_direct = [](const std::string& p, const ns_factory::factory_loader::complete_callback& cb,
                       const obj_list& args) {
      auto tpl = engine::templates::load(p);
      if (!tpl) return false;
      cb(p, tpl, args);
      return true;
    };
    // True only means the load was started. An unknown path is queued as well, and its failure
    // shows later as a null template in finish_next.
    h.load = [this](const std::string& p, const ns_factory::factory_loader::complete_callback& cb,
                    const obj_list& args) {
      queue_.push_back({p, cb, args});
      return true;
    };
  }
  void TearDown() override {
    // The load hook captures this fixture, so it must not outlive it in the shared hooks.
    ns_factory::factory_loader::hooks() = {};
    engine::templates::clear();
  }
  void finish_next() {
    // The entry is copied and removed before its callback runs, so a callback that starts another
    // load finds the queue in order. The queue must not be empty here, because front() on an empty
    // deque is undefined.
    pending p = queue_.front();
    queue_.pop_front();
    p.callback(p.path, engine::templates::load(p.path), p.args);
  }

  std::deque<pending> queue_;
};

class bullet_factory : public ns_factory::factory_abstract<int*> {
 public:
  using factory_abstract::factory_abstract;
  // The base handler runs first, then the count goes up and the result is dispatched. A load that
  // failed never gets here, so made counts templates that arrived, even when nobody receives the
  // result.
  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override {
    factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
    ++made;
    dispatch_complete(&made);
  }
  int made = 0;
};

TEST_F(factory_test, a_path_loading_refuses_a_second_checked_make_until_it_arrives) {
  int delivered = 0;
  bullet_factory f([&](int*) { ++delivered; });
  // The last two arguments choose a direct load and a check against the list of loading paths.
  // This call is asynchronous and checked, so the path stays listed until finish_next.
  EXPECT_TRUE(f.make_internal("prefab/bullet", nullptr, false, true));
  EXPECT_TRUE(f.is_loading("prefab/bullet"));
  EXPECT_FALSE(f.make_internal("prefab/bullet", nullptr, false, true));
  // A direct make of a listed path is refused too when it checks, allowed when it does not.
  EXPECT_FALSE(f.make_internal("prefab/bullet", nullptr, true, true));
  EXPECT_TRUE(f.make_internal("prefab/bullet", nullptr, true, false));
  // Only the direct make has delivered; the first load is still waiting in the queue.
  EXPECT_EQ(delivered, 1);
  finish_next();
  EXPECT_EQ(delivered, 2);
  EXPECT_FALSE(f.is_loading("prefab/bullet"));
  EXPECT_TRUE(f.make_internal("prefab/bullet", nullptr, false, true));
}

TEST_F(factory_test, direct_makes_never_list_and_fail_for_unknown_paths) {
  bullet_factory f([](int*) {});
  // A direct make ends within the call, so its path is not listed afterwards.
  EXPECT_TRUE(f.make_internal("prefab/bullet", nullptr, true, true));
  EXPECT_FALSE(f.is_loading("prefab/bullet"));
  EXPECT_FALSE(f.make_internal("prefab/none", nullptr, true, true));
  // An empty path is refused even without the check.
  EXPECT_FALSE(f.make_internal("", nullptr, true, false));
  EXPECT_EQ(f.made, 1);
}

TEST_F(factory_test, a_failed_load_frees_its_path_for_a_retry) {
  bullet_factory f([](int*) {});
  // The load starts although the path is unknown. If the null template did not take the path off
  // the list, every later checked make of it would be refused.
  EXPECT_TRUE(f.make_internal("prefab/missing", nullptr, false, true));
  finish_next();
  EXPECT_EQ(f.made, 0);
  EXPECT_FALSE(f.is_loading("prefab/missing"));
  EXPECT_TRUE(f.make_internal("prefab/missing", nullptr, false, true));
}

TEST_F(factory_test, without_a_loader_nothing_starts_and_nothing_stays_listed) {
  // With empty hooks the load cannot start, so the path has to be taken off the list again within
  // the same call.
  ns_factory::factory_loader::hooks() = {};
  bullet_factory f([](int*) {});
  EXPECT_FALSE(f.make_internal("prefab/bullet", nullptr, false, true));
  EXPECT_FALSE(f.is_loading("prefab/bullet"));
}

TEST_F(factory_test, dispose_and_a_missing_callback_stop_deliveries_and_a_dead_factory_is_not_called) {
  int delivered = 0;
  bullet_factory f([&](int*) { ++delivered; });
  f.dispose();
  f.make_internal("prefab/bullet", nullptr, true, false);
  // After dispose the template still arrives and is counted, but the callback is no longer called.
  EXPECT_EQ(f.made, 1);
  EXPECT_EQ(delivered, 0);

  tw_test::expect_error reported("factory_abstract: complete callback is null");
  // Without a callback the factory refuses to list a path, since nobody could receive the result.
  bullet_factory silent(nullptr);
  EXPECT_FALSE(silent.has_complete_callback());
  EXPECT_FALSE(silent.add_loading_path("prefab/bullet"));
  EXPECT_FALSE(silent.dispatch_complete(&delivered));

  {
    // The factory dies at the end of this block while its load is still queued, so the callback
    // held by the loader has to notice that its target is gone.
    bullet_factory gone([&](int*) { ++delivered; });
    gone.make_internal("prefab/bullet", nullptr, false, true);
  }
  finish_next();  // must not reach the destroyed factory
  EXPECT_EQ(delivered, 0);
}

TEST_F(factory_test, path_list_operations) {
  bullet_factory f([](int*) {});
  EXPECT_FALSE(f.add_loading_path(""));
  EXPECT_TRUE(f.add_loading_path("a"));
  // The list holds a path once: a second add and a second remove both answer false.
  EXPECT_FALSE(f.add_loading_path("a"));
  EXPECT_FALSE(f.is_loading(""));
  EXPECT_FALSE(f.remove_loading_path("b"));
  EXPECT_TRUE(f.remove_loading_path("a"));
  EXPECT_FALSE(f.remove_loading_path("a"));
}

TEST(rect_test, derived_edges_sizes_and_halves) {
  // The arguments are left, right, top and bottom.
  const ns_rect::rect r(0, 4, 1, 3);
  // Opposite edges are swapped here, and width and height must still come out positive.
  const ns_rect::rect flipped(4, 0, 3, 1);
  for (const auto& x : {r, flipped}) {
    EXPECT_FLOAT_EQ(x.width(), 4);
    EXPECT_FLOAT_EQ(x.height(), 2);
    EXPECT_FLOAT_EQ(x.center_x(), 2);
    EXPECT_FLOAT_EQ(x.center_y(), 2);
  }
  // Edges are derived from the centre: left is 10 - 6/2 = 7 and top is 20 + 4/2 = 22.
  ns_rect::rect_center c(10, 20, 6, 4);
  EXPECT_FLOAT_EQ(c.left(), 7);
  EXPECT_FLOAT_EQ(c.right(), 13);
  EXPECT_FLOAT_EQ(c.top(), 22);
  EXPECT_FLOAT_EQ(c.bottom(), 18);
  // The centre stays at 10 when the width changes, so the left edge moves to 10 - 5 = 5.
  c.set_width(10);
  EXPECT_FLOAT_EQ(c.width_half(), 5);
  EXPECT_FLOAT_EQ(c.left(), 5);
  ns_rect::rect_xy xy(1, 2, 8, 6);
  EXPECT_FLOAT_EQ(xy.width_half(), 4);
  EXPECT_FLOAT_EQ(xy.height_half(), 3);
  // A cell that was never set reads -1, because 0 is a valid row and column.
  const ns_rect::rect_row_col cell;
  EXPECT_EQ(cell.row(), -1);
  EXPECT_EQ(cell.col(), -1);
}

TEST(util_collision_test, overlaps_are_strict_and_the_point_test_includes_edges) {
  const ns_rect::rect a(0, 2, 2, 0);
  // Its left edge equals the right edge of a. A shared edge is no overlap, while 1.9 in the next
  // rectangle is.
  const ns_rect::rect touching(2, 4, 2, 0);
  const ns_rect::rect overlapping(1.9f, 4, 2, 0);
  const ns_rect::rect above(0, 2, 4, 2);
  EXPECT_FALSE(util_collision::is_collision_rect(&a, &touching));
  EXPECT_TRUE(util_collision::is_collision_rect(&a, &overlapping));
  EXPECT_FALSE(util_collision::is_collision_rect(&a, &above));
  EXPECT_FALSE(util_collision::is_collision_rect(&a, nullptr));
  // The point lies on the right edge and still counts as inside; its z of 9 plays no part.
  EXPECT_TRUE(util_collision::is_inside({2, 1, 9}, &a));
  EXPECT_TRUE(util_collision::is_inside({0, 0, 0}, &a));
  EXPECT_FALSE(util_collision::is_inside({2.01f, 1, 0}, &a));
  EXPECT_FALSE(util_collision::is_inside({1, 1, 0}, nullptr));
  // The arguments are the start and end of two spans: 0..1 and 1..2 only touch, while 0..1.5 and
  // 1..2 overlap.
  EXPECT_FALSE(util_collision::is_collision_horizontal(0, 1, 1, 2));
  EXPECT_TRUE(util_collision::is_collision_horizontal(0, 1.5f, 1, 2));
  // Vertical spans are given top first, so these are 1 down to 0 and 2 down to 1.
  EXPECT_FALSE(util_collision::is_collision_vertical(1, 0, 2, 1));
  EXPECT_TRUE(util_collision::is_collision_vertical(1.5f, 0, 2, 1));
}

class util_rect_transform_test : public ::testing::Test {
 protected:
  engine::ui::rect_transform& make(const char* name, engine::game_object* parent) {
    auto* obj = engine::game_object::create(name, parent);
    return engine::ui::rect_transform::of(*obj);
  }
  engine::app app_;
  util_rect_transform& u_ = util_rect_transform::instance();
};

TEST_F(util_rect_transform_test, anchored_position_size_and_missing_elements) {
  auto& rt = make("e", nullptr);
  rt.set_anchored_position({30, 40});
  rt.set_size_delta({100, 50});
  rt.transform().set_local_scale({2, 3, 1});
  EXPECT_EQ(u_.calc_pos_anchored(&rt), (engine::vec2{30, 40}));
  // The extra arguments divide each axis: 30/2 = 15 and 40/4 = 10. A zero divisor, as in the next
  // call, gives the zero vector and not infinity.
  EXPECT_EQ(u_.calc_pos_anchored(&rt, 2, 4), (engine::vec2{15, 10}));
  EXPECT_EQ(u_.calc_pos_anchored(&rt, 0, 4), (engine::vec2{}));
  // The size includes the local scale: 100*2 by 50*3.
  EXPECT_EQ(u_.calc_size(&rt), (engine::vec2{200, 150}));
  EXPECT_EQ(u_.calc_size(nullptr), (engine::vec2{}));
  EXPECT_FALSE(u_.set_left(nullptr, 1));
  EXPECT_FALSE(u_.set_pos_ui(nullptr, 1, 1));
  EXPECT_FALSE(u_.set_size(static_cast<engine::game_object*>(nullptr), 1, 1));
  // This object exists but has no rect transform, which is refused just like a null one.
  auto* bare = engine::game_object::create("bare");
  EXPECT_FALSE(u_.set_pos_ui(bare, 1, 1));

  // A size of 0 means the axis is left as it is, so the width stays 100.
  EXPECT_TRUE(u_.set_size(&rt, 0, 70));
  EXPECT_EQ(rt.size_delta(), (engine::vec2{100, 70}));
}

TEST_F(util_rect_transform_test, edge_insets_of_a_stretched_element) {
  auto& parent = make("parent", nullptr);
  parent.set_size_delta({400, 300});
  auto& rt = make("child", &parent.game_obj());
  // With anchors on opposite corners of the parent, the size delta is added to the parent's size,
  // so the element starts out filling all 400 by 300.
  rt.set_anchors({0, 0}, {1, 1});
  rt.set_size_delta({0, 0});
  rt.set_anchored_position({0, 0});
  EXPECT_TRUE(u_.set_right(&rt, 10));
  // Insets are given as positive distances inward, so those on the right and top edges are stored
  // as negative offsets.
  EXPECT_FLOAT_EQ(util_rect_transform::offset_max(rt).x, -10);
  EXPECT_TRUE(u_.set_top(&rt, 20));
  EXPECT_TRUE(u_.set_left(&rt, 5));
  EXPECT_TRUE(u_.set_bottom(&rt, 15));
  EXPECT_EQ(util_rect_transform::offset_min(rt), (engine::vec2{5, 15}));
  EXPECT_EQ(util_rect_transform::offset_max(rt), (engine::vec2{-10, -20}));
  // What is left is 400 - 5 - 10 = 385 by 300 - 15 - 20 = 265, which shows that the four setters
  // do not disturb each other.
  EXPECT_EQ(rt.size(), (engine::vec2{385, 265}));
}

TEST_F(util_rect_transform_test, position_from_the_root_sums_each_level_and_restores_the_layout) {
  auto& root = make("root", nullptr);
  root.set_size_delta({1000, 800});
  auto& panel = make("panel", &root.game_obj());
  panel.set_size_delta({200, 100});
  panel.set_anchored_position({50, 20});
  auto& item = make("item", &panel.game_obj());
  item.set_size_delta({40, 30});
  item.set_anchored_position({10, 5});

  // Measured from the bottom-left anchors with a bottom-left pivot on every level.
  const engine::vec2 pos = u_.calc_pos_using_root(&item, 0, 0, 0, 0, 0, 0);
  // panel: centre-anchored at (50, 20) is 550, 420 from the root's lower left, minus half its size;
  // item: likewise inside the panel.
  EXPECT_FLOAT_EQ(pos.x, (500 + 50 - 100) + (100 + 10 - 20));
  EXPECT_FLOAT_EQ(pos.y, (400 + 20 - 50) + (50 + 5 - 15));
  // Measuring must not move the element, so its own anchored position and centre anchors are read
  // back unchanged.
  EXPECT_EQ(item.anchored_position(), (engine::vec2{10, 5}));
  EXPECT_EQ(item.anchor_min(), (engine::vec2{0.5f, 0.5f}));
  // The root measured from itself is the zero vector; for the item, the preset must agree with the
  // six zeros used above.
  EXPECT_EQ(u_.calc_pos_using_root(&root, 0, 0, logic::enums::ANCHOR_PRESET::LEFT_BOTTOM), (engine::vec2{}));
  EXPECT_EQ(u_.calc_pos_using_root(&item, 0, 0, logic::enums::ANCHOR_PRESET::LEFT_BOTTOM), pos);
}

TEST_F(util_rect_transform_test, world_corners_and_centre) {
  auto& rt = make("e", nullptr);
  rt.set_size_delta({100, 50});
  rt.transform().set_local_position({10, 20, 3});
  const auto corners = u_.get_corner_world_pos(&rt);
  // The first corner is the lower left one: 10 - 100/2 = -40 and 20 - 50/2 = -5, at the element's
  // own depth.
  EXPECT_EQ(corners[0], (engine::vec3{-40, -5, 3}));
  EXPECT_EQ(u_.get_center_world_pos(&rt), (engine::vec3{10, 20, 3}));
  EXPECT_EQ(u_.get_center_world_pos(nullptr), (engine::vec3{}));
}

}  // namespace
