/*
 * Checks when the engine calls a component's hooks, and when destroyed objects disappear. A probe
 * component writes each hook it receives to one shared list, and the tests compare that list with
 * the expected order after stepping the app frame by frame. Adding, activating and destroying act
 * at once, while start and update wait for a frame and memory is released at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace {

using engine::app;
using engine::game_object;

// Shared by all probes, so the order between different components can be seen too. It is cleared
// before each test.
std::vector<std::string> calls;

// Logs its hooks as "<name>.<hook>". Different names tell several probes apart in the one list.
class probe : public engine::component {
 public:
  explicit probe(std::string n = "p") : name_(std::move(n)) {}
  int updates = 0;

 protected:
  void awake() override { calls.push_back(name_ + ".awake"); }
  void on_enable() override { calls.push_back(name_ + ".on_enable"); }
  void start() override { calls.push_back(name_ + ".start"); }
  void update() override {
    ++updates;
    calls.push_back(name_ + ".update");
  }
  void late_update() override { calls.push_back(name_ + ".late_update"); }
  void on_disable() override { calls.push_back(name_ + ".on_disable"); }
  void on_destroy() override { calls.push_back(name_ + ".on_destroy"); }

 private:
  std::string name_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  app a;
};

TEST_F(LifecycleTest, OneObjectRunsTheHooksInEngineOrder) {
  auto* go = game_object::create("one");
  auto* p = go->add_component<probe>();
  // Both hooks have run by the time add_component returns, before any frame. Start waits for the
  // first step.
  EXPECT_EQ(calls, (std::vector<std::string>{"p.awake", "p.on_enable"}));
  a.step();
  a.step();
  // Switching off and on again repeats on_disable and on_enable, but awake and start do not run a
  // second time.
  p->set_enabled(false);
  p->set_enabled(true);
  go->destroy();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"p.awake", "p.on_enable", "p.start", "p.update", "p.late_update", "p.update",
                                      "p.late_update", "p.on_disable", "p.on_enable", "p.on_disable", "p.on_destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivatedParentFirst) {
  auto* parent = game_object::create("parent");
  parent->set_active(false);
  auto* child = game_object::create("child", parent);
  // The child's probe is added before the parent's, so the parent-first order seen below comes
  // from the hierarchy and not from the order of adding.
  child->add_component<probe>("child");
  parent->add_component<probe>("parent");
  EXPECT_TRUE(calls.empty());
  // The child's own flag stays on; it is inactive only through its parent.
  EXPECT_TRUE(child->active_self());
  EXPECT_FALSE(child->active_in_hierarchy());

  parent->set_active(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"parent.awake", "parent.on_enable", "child.awake", "child.on_enable"}));
  calls.clear();
  parent->set_active(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"parent.on_disable", "child.on_disable"}));
  calls.clear();
  a.step();
  EXPECT_TRUE(calls.empty()) << "inactive objects neither start nor update";
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeverStarts) {
  auto* go = game_object::create("x");
  go->set_active(false);
  auto* p = go->add_component<probe>();
  // Disabled while the object is still inactive, so on activation the probe awakes without
  // on_enable, and the frame gives it no start or update.
  p->set_enabled(false);
  go->set_active(true);
  a.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"p.awake"}));
  go->destroy();
  // A component that has been awake gets on_destroy even if it was never enabled.
  EXPECT_EQ(calls.back(), "p.on_destroy");
}

// Destroys its victim during its own update and notes whether the reference reads as null straight
// afterwards, within the same call.
class destroyer : public engine::component {
 public:
  engine::ref<engine::component> victim;
  bool victim_was_null_after = false;

 protected:
  void update() override {
    if (victim) {
      victim->destroy();
      victim_was_null_after = !victim;
    }
  }
};

TEST_F(LifecycleTest, ComponentDestroyedDuringAnothersUpdateStopsAtOnce) {
  auto* go = game_object::create("x");
  // The destroyer is added first so that it updates before the probe. In the other order the probe
  // would already have had its update for this frame.
  auto* killer = go->add_component<destroyer>();
  auto* target = go->add_component<probe>();
  killer->victim = target;
  a.step();
  EXPECT_TRUE(killer->victim_was_null_after);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.update"), 0)
      << "a component destroyed earlier in the frame is not updated";
  EXPECT_EQ(calls.back(), "p.on_destroy");
  EXPECT_EQ(go->get_component<probe>(), nullptr);
  a.step();
  // Only the destroyer is left.
  EXPECT_EQ(go->components().size(), 1u) << "released at the end of the frame";
}

TEST_F(LifecycleTest, RefTurnsNullOnDestroyAndStaysSafeAfterRelease) {
  auto* parent = game_object::create("parent");
  auto* child = game_object::create("child", parent);
  engine::ref<game_object> rp = parent;
  engine::ref<probe> rc = child->add_component<probe>();
  // A reference to a derived type converts to one of its base, and as() leads back to the same
  // object.
  engine::ref<engine::component> as_base = rc;
  EXPECT_TRUE(rp && rc && as_base);
  EXPECT_EQ(as_base.as<probe>().get(), rc.get());

  parent->destroy();
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc) << "children die with their parent";
  // missing() tells a reference whose target has died from one that was never set; both read as
  // null.
  EXPECT_TRUE(rc.missing());
  // The raw parent pointer may still be used here because release happens only in the step below.
  // After that step only the references may be asked.
  EXPECT_EQ(parent->transform().child_count(), 1) << "memory and hierarchy stay until the frame ends";
  a.step();
  EXPECT_FALSE(rc);
  EXPECT_EQ(a.object_count(), 0u);
  engine::ref<probe> never;
  EXPECT_FALSE(never.missing());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct spawner : engine::component {
    probe* made = nullptr;
    void update() override {
      // Creates a single object, during the first frame. It awakes inside that update, but has its
      // first start and update in the second frame.
      if (!made) made = game_object::create("late")->add_component<probe>("late");
    }
  };
  auto* s = game_object::create("s")->add_component<spawner>();
  a.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.on_enable"}));
  a.step();
  EXPECT_EQ(s->made->updates, 1);
  EXPECT_EQ(calls[2], "late.start");
}

TEST_F(LifecycleTest, DoubleDestroyIsHarmless) {
  auto* go = game_object::create("x");
  go->add_component<probe>();
  go->destroy();
  // The object is dead but not yet released, so the pointer is still valid for this second call.
  go->destroy();
  a.step();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.on_destroy"), 1);
}

// The frame calls update only on components that have one, found once per component: a hook
// that a class inherits from its own base still runs every frame, in creation order, and a
// component without hooks between them changes nothing.
TEST_F(LifecycleTest, InheritedHooksRunEveryFrameInCreationOrder) {
  struct quiet : engine::component {};
  // Overrides no hook itself, so its calls can only come through the hooks inherited from probe.
  struct named : probe {
    named() : probe("n") {}
  };
  auto* go = game_object::create("x");
  go->add_component<probe>("a");
  go->add_component<quiet>();
  go->add_component<named>();
  go->add_component<quiet>();
  for (int frame = 0; frame < 3; ++frame) {
    calls.clear();
    a.step();
    std::vector<std::string> per_frame;
    for (const auto& c : calls) {
      // "late_update" ends in "update" as well, so both hooks pass. The filter drops the start
      // calls, which appear in the first frame only.
      if (c.ends_with("update")) per_frame.push_back(c);
    }
    EXPECT_EQ(per_frame, (std::vector<std::string>{"a.update", "n.update", "a.late_update", "n.late_update"}))
        << "frame " << frame;
  }
}

// Dead objects are released without touching the living: a parent keeps its live children in
// order, a child moved under an object after that object was destroyed becomes a root instead of
// pointing at released memory, and a component destroyed on a live object leaves only its place.
TEST_F(LifecycleTest, ReleaseKeepsTheLivingAsTheyWere) {
  auto* parent = game_object::create("parent");
  std::vector<game_object*> kids;
  for (int i = 0; i < 6; ++i) kids.push_back(game_object::create("k" + std::to_string(i), parent));
  auto* doomed = game_object::create("doomed");
  auto* moved = game_object::create("moved");
  auto* keeper = game_object::create("keeper");
  keeper->add_component<probe>("first");
  auto* second = keeper->add_component<probe>("second");
  keeper->add_component<probe>("third");
  kids[1]->destroy();
  kids[4]->destroy();
  doomed->destroy();
  // The new parent is already destroyed but still in memory. Release must detach the child, or it
  // would keep pointing at freed memory.
  moved->set_parent(doomed);
  second->destroy();
  a.step();
  ASSERT_EQ(parent->transform().child_count(), 4);
  // Children 1 and 4 were destroyed; these are the original indices of the rest, in order.
  const int left[] = {0, 2, 3, 5};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(parent->transform().child(i), &kids[static_cast<std::size_t>(left[i])]->transform());
  EXPECT_EQ(moved->parent(), nullptr);
  EXPECT_TRUE(moved->alive());
  EXPECT_EQ(keeper->components().size(), 2u);
  // Ten objects were created: the parent, six children and three others. Two children and "doomed"
  // are gone, which leaves seven.
  EXPECT_EQ(a.object_count(), 7u);
  const auto roots = a.roots();
  EXPECT_EQ(roots, (std::vector<game_object*>{parent, moved, keeper}));
}

// Look-ups by type see through bases and interfaces, and answer the first match in add order.
TEST_F(LifecycleTest, GetComponentFindsDerivedTypesInAddOrder) {
  // Not a component itself, so finding it requires looking at the real type of each component.
  struct marker {
    virtual ~marker() = default;
  };
  struct plain : engine::component {};
  struct marked : engine::component, marker {};
  struct marked_probe : probe, marker {};
  auto* go = game_object::create("x");
  auto* p = go->add_component<plain>();
  auto* m = go->add_component<marked>();
  auto* mp = go->add_component<marked_probe>();
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learnt
    EXPECT_EQ(go->get_component<engine::component>(), p);
    // The marker part lies at its own address inside the object, hence the cast before the
    // pointers are compared.
    EXPECT_EQ(go->get_component<marker>(), static_cast<marker*>(m));
    EXPECT_EQ(go->get_component<probe>(), mp);
    EXPECT_EQ(go->get_components<marker>(), (std::vector<marker*>{m, mp}));
    EXPECT_EQ(go->get_component<marked_probe>(), mp);
  }
  // The destroyed component is still in memory until the frame ends, yet the look-up must already
  // pass over it, whatever the earlier rounds learnt.
  m->destroy();
  EXPECT_EQ(go->get_component<marker>(), static_cast<marker*>(mp));
}

}  // namespace
