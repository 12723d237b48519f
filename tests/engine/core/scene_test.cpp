#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace {

using engine::app;
using engine::game_object;

struct counter : engine::component {
  int updates = 0;
  void update() override { ++updates; }
};

TEST(SceneTest, LoadKeepsSurvivorsAndDropsTheRest) {
  app a;
  int built_b = 0;
  a.scenes().add("a", [](app&) { game_object::create("in_a"); });
  a.scenes().add("b", [&](app&) {
    ++built_b;
    game_object::create("in_b");
  });
  EXPECT_FALSE(a.load_scene("missing"));
  ASSERT_TRUE(a.load_scene("a"));
  EXPECT_EQ(a.find("in_a"), nullptr) << "the scene loads at the start of the next frame";
  a.step();
  EXPECT_EQ(a.active_scene(), "a");
  engine::ref<game_object> in_a = a.find("in_a");
  ASSERT_TRUE(in_a);

  auto* keeper = game_object::create("keeper");
  auto* kept_child = game_object::create("kept_child", keeper);
  engine::ref<counter> keeper_counter = kept_child->add_component<counter>();
  kept_child->dont_destroy_on_load();  // marks the whole hierarchy from its root
  EXPECT_TRUE(keeper->survives_scene_load());

  std::string loaded;
  a.on_scene_loaded([&](const std::string& n) { loaded = n; });
  a.load_scene("b");
  a.step();
  EXPECT_EQ(loaded, "b");
  EXPECT_EQ(built_b, 1);
  EXPECT_FALSE(in_a);
  EXPECT_NE(a.find("in_b"), nullptr);
  ASSERT_TRUE(keeper_counter);
  EXPECT_EQ(keeper_counter->updates, 1) << "survivors keep running through the load frame";
  EXPECT_EQ(a.object_count(), 3u);
}

// find and find_with_tag answer the oldest active live object of that name or tag, whatever
// renames, deactivations and destructions came between.
TEST(SceneTest, FindAnswersTheOldestActiveMatch) {
  engine::app a;
  auto* first = game_object::create("unit");
  auto* second = game_object::create("unit");
  auto* third = game_object::create("other");
  EXPECT_EQ(a.find("unit"), first);
  first->set_active(false);
  EXPECT_EQ(a.find("unit"), second);
  third->set_name("unit");
  EXPECT_EQ(a.find("unit"), second) << "a rename does not make an object older";
  first->set_active(true);
  EXPECT_EQ(a.find("unit"), first);
  first->set_name("renamed");
  EXPECT_EQ(a.find("renamed"), first);
  EXPECT_EQ(a.find("unit"), second);
  second->destroy();
  EXPECT_EQ(a.find("unit"), third) << "a destroyed object is not found, even before its release";
  auto* parent = game_object::create("parent");
  parent->set_active(false);
  game_object::create("child", parent);
  EXPECT_EQ(a.find("child"), nullptr) << "inactive in the hierarchy";
  EXPECT_EQ(a.find("nobody"), nullptr);

  EXPECT_EQ(a.find_with_tag("Untagged"), first) << "the default tag, too";
  second = game_object::create("tagged");
  third->set_tag("Player");
  second->set_tag("Player");
  EXPECT_EQ(a.find_with_tag("Player"), third) << "older, though tagged later";
  third->set_tag("Untagged");
  EXPECT_EQ(a.find_with_tag("Player"), second);
  a.step();
  EXPECT_EQ(a.find_with_tag("Player"), second);
  EXPECT_EQ(a.find("unit"), third);
}

// Objects made, renamed and destroyed over many frames with no look-up in between (thousands
// of them, most gone again) are found as a walk over every object in creation order finds them.
TEST(SceneTest, FindAfterManyChangesWithoutLookUps) {
  app a;
  std::vector<engine::ref<game_object>> made;
  for (int i = 0; i < 3000; ++i) {
    made.emplace_back(game_object::create("n" + std::to_string(i % 7)));
    if (i % 5 == 0) made.back()->set_name("n" + std::to_string((i + 3) % 7));
    if (i % 3 != 0 && i > 10) made[static_cast<std::size_t>(i - 10)]->destroy();
    if (i % 500 == 0) a.step();
  }
  for (const auto& r : made) {
    if (r) {
      r->set_active(false);  // the oldest left: inactive, so not found
      break;
    }
  }
  for (int k = 0; k < 7; ++k) {
    const std::string name = "n" + std::to_string(k);
    game_object* want = nullptr;
    for (const auto& r : made) {
      if (r && r->name() == name && r->active_in_hierarchy()) {
        want = r.get();
        break;
      }
    }
    EXPECT_EQ(a.find(name), want) << name;
  }
}

// The focus raised without a window (as a headless run's stand-in does): each change once, to
// the listeners in their order; a listener removed (even by another during the raise) hears no
// later change.
TEST(SceneTest, FocusChangesReachTheListenersThatRemain) {
  app a;
  EXPECT_TRUE(a.has_focus());
  std::vector<std::string> heard;
  int second = 0;
  const int first = a.on_focus_changed([&](bool f) {
    heard.push_back(std::string("first ") + (f ? "back" : "away"));
    a.remove_focus_listener(second);
  });
  second = a.on_focus_changed([&](bool f) { heard.push_back(std::string("second ") + (f ? "back" : "away")); });
  a.set_focus(true);  // no change
  a.set_focus(false);
  a.set_focus(true);
  a.remove_focus_listener(first);
  a.set_focus(false);
  EXPECT_FALSE(a.has_focus());
  EXPECT_EQ(heard, (std::vector<std::string>{"first away", "second away", "first back"}));
}

}  // namespace
