/*
 * Checks the event type on its own first, then the game_event_mgr hub that raises its events
 * through it. The plain tests use a local event to look at the handler list: duplicates, the order
 * of removal and changes made during a raise. The fixture tests share the hub singleton, so each
 * handler put on it comes off again before its listener goes, through remove(), dispose() or
 * destroy(). Some hub raises are deferred and arrive while frames() steps the app, so those tests
 * look at the listener both before and after stepping.
 */
#include "src/services/game/game_event_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/custom_callback.h"
#include "src/framework/core/event.h"
#include "src/features/tutorial/tutorial_mgr.h"
#include "tests/framework/core/core_fixture.h"

namespace {

using scene = ns_scene::scene_enum::index;

// A plain listener of a few hub events.
class hud_listener : public ns_custom::callback::CustomCallback {
 public:
  void init() override { ++inits; }
  bool add_event() override {
    // The base answers false when the listener is already subscribed. Leaving here matters because
    // an event accepts the same pair twice and would then call the handler twice.
    if (!CustomCallback::add_event()) return false;
    auto& hub = game_event_mgr::instance();
    hub.event_scene_change.add(this, &hud_listener::onSceneChange);
    hub.event_record_refresh.add(this, &hud_listener::onRecordRefresh);
    hub.event_goods_visible.add(this, &hud_listener::onGoodsVisible);
    return true;
  }
  bool remove_event() override {
    if (!CustomCallback::remove_event()) return false;
    auto& hub = game_event_mgr::instance();
    // Removal matches the object and the operation, so these lines have to mirror add_event(). A
    // pair missed here would stay on the shared hub after the listener is gone.
    hub.event_scene_change.remove(this, &hud_listener::onSceneChange);
    hub.event_record_refresh.remove(this, &hud_listener::onRecordRefresh);
    hub.event_goods_visible.remove(this, &hud_listener::onGoodsVisible);
    return true;
  }
  void onSceneChange(scene s) { scenes.push_back(s); }
  void onRecordRefresh() { ++records; }
  void onGoodsVisible(bool visible, bool force) { goods.push_back({visible, force}); }

  int inits = 0;
  std::vector<scene> scenes;
  int records = 0;
  std::vector<std::pair<bool, bool>> goods;
};

// A listener component of the giveup event.
class giveup_listener : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override {
    if (!ComponentCustomCallback::add_event()) return false;
    game_event_mgr::instance().event_giveup.add(this, &giveup_listener::onGiveup);
    return true;
  }
  bool remove_event() override {
    if (!ComponentCustomCallback::remove_event()) return false;
    game_event_mgr::instance().event_giveup.remove(this, &giveup_listener::onGiveup);
    return true;
  }
  void onGiveup() { ++heard; }
  int heard = 0;

 protected:
  // Subscribes as part of add_component(), so the test gets a listening component without calling
  // add_event() itself.
  void awake() override { add_event(); }
};

class GameEventMgrTest : public core_fixture {
 protected:
  // The core fixture comes up before the listener, and TearDown() disposes the listener before the
  // core goes down. Tests may dispose hud early, since a second dispose() does nothing.
  void SetUp() override {
    core_fixture::SetUp();
    hud = ns_custom::callback::CustomCallback::make<hud_listener>(true);
    hud->add_event();
  }
  void TearDown() override {
    hud->dispose();
    core_fixture::TearDown();
  }
  std::shared_ptr<hud_listener> hud;
};

// The two handlers add 1 and 100, so a single total tells how often each of them ran.
struct counter {
  void hit() { ++n; }
  void hit_other() { n += 100; }
  int n = 0;
};
struct derived_counter : counter {};

TEST(EventTest, HandlerListSemantics) {
  ns_custom::event<void()> e;
  counter a, b;
  EXPECT_FALSE(e.raise());
  e.add(&a, &counter::hit);
  e.add(&a, &counter::hit);
  e.add(&a, &counter::hit_other);
  EXPECT_TRUE(e.raise());
  // The same pair added twice is called twice: 1 + 1 + 100 = 102.
  EXPECT_EQ(a.n, 102);
  // Removing an absent pair changes nothing; removing a duplicate leaves the other copy.
  EXPECT_FALSE(e.remove(&b, &counter::hit));
  EXPECT_TRUE(e.remove(&a, &counter::hit));
  a.n = 0;
  e.raise();
  // One copy of hit is left beside hit_other, so the raise gives 1 + 100 = 101.
  EXPECT_EQ(a.n, 101);
  EXPECT_TRUE(e.remove(&a, &counter::hit));
  EXPECT_TRUE(e.remove(&a, &counter::hit_other));
  EXPECT_FALSE(e.raise());

  // An operation inherited from a base class is the same handler whichever way it is named.
  derived_counter d;
  // The language gives &derived_counter::hit the type of a counter member, so removal through
  // counter::hit has to find this handler although the object was passed as a derived_counter.
  e.add(&d, &derived_counter::hit);
  EXPECT_TRUE(e.remove(&d, &counter::hit));
  EXPECT_TRUE(e.empty());
}

TEST(EventTest, RemovesTheMostRecentlyAddedEqualHandler) {
  ns_custom::event<void()> e;
  std::vector<int> order;
  struct tagged {
    std::vector<int>* out;
    int id;
    void hit() { out->push_back(id); }
  } x{&order, 1}, y{&order, 2};
  e.add(&x, &tagged::hit);
  e.add(&y, &tagged::hit);
  e.add(&x, &tagged::hit);
  // The list is x, y, x at this point. Taking off the last x leaves 1, 2; taking off the first
  // would leave 2, 1, which is how the recorded order tells the two apart.
  e.remove(&x, &tagged::hit);
  e.raise();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(EventTest, ARaiseWalksTheListAsItStoodWhenItBegan) {
  ns_custom::event<void(int)> e;
  struct listener {
    ns_custom::event<void(int)>* ev;
    listener* other = nullptr;
    std::vector<int> heard;
    void on(int v) {
      heard.push_back(v);
      // Both changes hit the list while a raise is walking it: one handler not yet reached is
      // removed and a new one is appended.
      if (other) ev->remove(other, &listener::on);
      ev->add(this, &listener::late);
    }
    void late(int v) { heard.push_back(100 + v); }
  };
  listener first{&e, nullptr, {}}, second{&e, nullptr, {}};
  first.other = &second;
  e.add(&first, &listener::on);
  e.add(&second, &listener::on);
  e.raise(1);
  // second was unsubscribed by first during the raise but still hears it; late ones wait.
  EXPECT_EQ(first.heard, std::vector<int>{1});
  EXPECT_EQ(second.heard, std::vector<int>{1});
  first.heard.clear();
  // The list now holds first.on, first.late and second.late. first hears 2 and then 100 + 2 = 102;
  // the further late handler added during this raise waits again, so 102 appears just once.
  e.raise(2);
  EXPECT_EQ(first.heard, (std::vector<int>{2, 102}));
}

TEST_F(GameEventMgrTest, OrdinaryRaisersAnswerWhetherAnyoneListens) {
  auto& hub = game_event_mgr::instance();
  counter c;
  EXPECT_FALSE(hub.dispatch_game_start());
  hub.event_game_start.add(&c, &counter::hit);
  EXPECT_TRUE(hub.dispatch_game_start());
  hub.event_game_start.remove(&c, &counter::hit);
  EXPECT_FALSE(hub.dispatch_game_start());
  // Three dispatches but one call: the first came before the handler was added and the third after
  // it was removed.
  EXPECT_EQ(c.n, 1);
}

TEST_F(GameEventMgrTest, GuardsRefuseEvenWithListeners) {
  auto& hub = game_event_mgr::instance();
  struct all {
    int n = 0;
    void revival(ns_team::team_enum::team_type, float, engine::vec2, int, float) { ++n; }
    void layer(layer_enum::index) { ++n; }
    void pos(float) { ++n; }
    void accel(float, float, float) { ++n; }
  } l;
  // Every handler raises the same count, so a total of 0 shows that none of the refused calls got
  // through, and 5 that each accepted one did.
  hub.event_revival_one.add(&l, &all::revival);
  hub.event_scroll_obj_layer_change.add(&l, &all::layer);
  hub.event_pos_x_restore.add(&l, &all::pos);
  hub.event_camera_pos_x_restore.add(&l, &all::pos);
  hub.event_hero_vel_accel.add(&l, &all::accel);
  // Listeners are present, so a false answer here comes from the arguments: a NONE team or layer,
  // a position of zero or below, or a negative third acceleration value.
  EXPECT_FALSE(hub.dispatch_revival_one(ns_team::team_enum::team_type::NONE, 1.0f, {}, 1, 0.0f));
  EXPECT_FALSE(hub.dispatch_scroll_obj_layer_change(layer_enum::index::NONE));
  EXPECT_FALSE(hub.dispatch_pos_x_restore(0.0f));
  EXPECT_FALSE(hub.dispatch_camera_pos_x_restore(-3.0f));
  EXPECT_FALSE(hub.dispatch_hero_vel_accel(1.0f, 2.0f, -0.1f));
  EXPECT_EQ(l.n, 0);
  EXPECT_TRUE(hub.dispatch_revival_one(ns_team::team_enum::team_type::MY_TEAM, 1.0f, {}, 1, 0.0f));
  EXPECT_TRUE(hub.dispatch_scroll_obj_layer_change(layer_enum::index::BG));
  EXPECT_TRUE(hub.dispatch_pos_x_restore(1000.0f));
  EXPECT_TRUE(hub.dispatch_camera_pos_x_restore(1000.0f));
  // Zero is accepted as the third value here, whereas dispatch_pos_x_restore() refuses a position
  // of zero.
  EXPECT_TRUE(hub.dispatch_hero_vel_accel(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(l.n, 5);
  hub.event_revival_one.remove(&l, &all::revival);
  hub.event_scroll_obj_layer_change.remove(&l, &all::layer);
  hub.event_pos_x_restore.remove(&l, &all::pos);
  hub.event_camera_pos_x_restore.remove(&l, &all::pos);
  hub.event_hero_vel_accel.remove(&l, &all::accel);
}

// The tutorial's goods-hiding step would force the bar hidden; no tutorial ever starts in this
// game, so the hub passes the asked visibility on.
TEST_F(GameEventMgrTest, GoodsVisiblePassesOnWhileNoTutorialHidesTheGoods) {
  auto& hub = game_event_mgr::instance();
  ASSERT_FALSE(ns_tutorial::tutorial_mgr::instance().is_playing_goods_hide());
  EXPECT_TRUE(hub.dispatch_goods_visible(true, false));
  EXPECT_TRUE(hub.dispatch_goods_visible(false, true));
  EXPECT_EQ(hud->goods, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(GameEventMgrTest, SceneChangeIsDeferredAndDeliversOnlyTheLastIndex) {
  auto& hub = game_event_mgr::instance();
  EXPECT_FALSE(hub.dispatch_scene_change(scene::NONE));
  // True means that the request was taken, not that it was heard: the listener's list is still
  // empty right after it.
  EXPECT_TRUE(hub.dispatch_scene_change(scene::GAME));
  EXPECT_TRUE(hud->scenes.empty());
  EXPECT_TRUE(hub.dispatch_scene_change(scene::PVP_BASIC));
  EXPECT_TRUE(hub.dispatch_scene_change(scene::DUNGEON_GATE));
  frames(3);
  EXPECT_EQ(hud->scenes, std::vector<scene>{scene::DUNGEON_GATE});

  // A listener gone before the delay ends hears nothing; without listeners it is refused.
  EXPECT_TRUE(hub.dispatch_scene_change(scene::GAME));
  // hud is a shared_ptr, so the disposed listener stays alive and its recorded scenes can still be
  // read.
  hud->dispose();
  frames(3);
  EXPECT_EQ(hud->scenes.size(), 1u);
  EXPECT_FALSE(hub.dispatch_scene_change(scene::GAME));
}

TEST_F(GameEventMgrTest, RecordRefreshCollapsesABurstIntoOneNextFrameDelivery) {
  auto& hub = game_event_mgr::instance();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(hub.dispatch_record_refresh());
  EXPECT_EQ(hud->records, 0);
  frames(1);
  EXPECT_EQ(hud->records, 1);
  // The extra frames would bring out a second delivery left over from the other nine requests.
  frames(3);
  EXPECT_EQ(hud->records, 1);
  hud->dispose();
  EXPECT_TRUE(hub.dispatch_record_refresh());  // no listener needed to ask
}

TEST_F(GameEventMgrTest, ListenerBasesSubscribeOnceAndUnsubscribeOnRelease) {
  EXPECT_EQ(hud->inits, 1);
  // make() calls init() only when asked to with true. This temporary is never subscribed, so it
  // can go at the end of the statement without touching the hub.
  EXPECT_EQ(ns_custom::callback::CustomCallback::make<hud_listener>(false)->inits, 0);
  EXPECT_FALSE(hud->add_event());  // already subscribed: still one handler per event
  EXPECT_EQ(game_event_mgr::instance().event_record_refresh.count(), 1);
  hud->dispose();
  hud->dispose();
  EXPECT_FALSE(hud->remove_event());
  EXPECT_TRUE(game_event_mgr::instance().event_record_refresh.empty());

  auto* obj = engine::game_object::create("listener");
  auto* g = obj->add_component<giveup_listener>();
  EXPECT_TRUE(game_event_mgr::instance().dispatch_giveup());
  EXPECT_EQ(g->heard, 1);
  // Destroying the object has to take the component's handler off the hub; the next dispatch
  // answers false because nobody is left.
  obj->destroy();
  EXPECT_FALSE(game_event_mgr::instance().dispatch_giveup());
}

}  // namespace
