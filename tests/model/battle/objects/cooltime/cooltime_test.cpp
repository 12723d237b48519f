#include "src/model/battle/objects/cooltime/cooltime.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/model/battle/objects/cooltime/cooltime_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace {

using ns_cooltime::cooltime;
using kind = ns_cooltime::cooltime_enum::type;

// What the owner of a set hears, in order: "pass", "sec" or "end", the kind, the remaining
// time (0 for an end) and the id.
struct heard_event {
  std::string what;
  kind type;
  float remain;
  int id;
};

// A cooldown set's owner as a unit brain is: it steps the set once per frame with the frame's
// scaled seconds and listens to all three events. A test may hand it code to run on an end.
class owner : public engine::component {
 public:
  cooltime set;
  std::vector<heard_event> heard;
  std::function<void(kind, int)> on_end;

  owner() {
    set.event_cooltime_end.add(this, &owner::onEnd);
    set.event_cooltime_1sec_passed.add(this, &owner::onSec);
    set.event_cooltime_passed.add(this, &owner::onPassed);
  }
  void onEnd(kind in_type, int in_id, const obj_list& in_list) {
    (void)in_list;
    heard.push_back({"end", in_type, 0.0f, in_id});
    if (on_end) on_end(in_type, in_id);
  }
  void onSec(kind in_type, float in_remain, int in_id) { heard.push_back({"sec", in_type, in_remain, in_id}); }
  void onPassed(kind in_type, float in_remain, int in_id) { heard.push_back({"pass", in_type, in_remain, in_id}); }
  std::vector<std::string> whats(const std::string& filter = "") const {
    std::vector<std::string> out;
    for (const auto& h : heard) {
      if (filter.empty() || h.what == filter) out.push_back(h.what);
    }
    return out;
  }

 protected:
  void update() override { set.update(app().delta_time(), kind::NONE, false); }
};

class cooltime_test : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<engine::app>();
    game_info_mgr::instance().init();
    owner_ = engine::game_object::create("brain")->add_component<owner>();
  }
  void TearDown() override {
    app_.reset();
    game_info_mgr::instance().init();
  }
  void frames(int n, float seconds) { app_->run_frames(n, seconds); }
  cooltime& set() { return owner_->set; }
  int add(kind k, float duration, bool unique = false, bool force = false, bool sec = false, bool passed = false,
          bool buff = false) {
    return set().add_item(k, duration, buff, unique, sec, passed, force);
  }

  std::unique_ptr<engine::app> app_;
  owner* owner_ = nullptr;
};

TEST_F(cooltime_test, refusals_add_nothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float d : {0.0f, -1.0f, nan}) EXPECT_EQ(add(kind::ATTACK, d), -1) << d;
  EXPECT_EQ(add(kind::NONE, 1.0f), -1);
  EXPECT_EQ(set().count(), 0);
  EXPECT_EQ(set().id(), 0);
  EXPECT_FALSE(set().update(0.1f, kind::NONE, false));  // an empty set steps nothing
  EXPECT_EQ(set().get_item(kind::NONE), nullptr);
  EXPECT_EQ(set().get_item(-1), nullptr);
  EXPECT_EQ(set().get_item(0), nullptr);
  EXPECT_EQ(set().remain_time(kind::ATTACK), 0.0f);
  EXPECT_FALSE(set().is_exist(kind::NONE));
  EXPECT_FALSE(set().add_use_count(kind::NONE));
  EXPECT_FALSE(set().sub_use_count(kind::ATTACK));  // never counted
  EXPECT_FALSE(set().reset_use_count(kind::ATTACK));
  EXPECT_FALSE(set().remove_item(kind::ATTACK).has_value());  // an empty set
  EXPECT_FALSE(set().buff_list().has_value());
}

// A unique kind with 5 s remaining: a shorter or equal request leaves it, a longer one or a
// forced one restarts it; the id stays and no id is used up.
TEST_F(cooltime_test, unique_kind_refreshes_instead_of_stacking) {
  const int id = add(kind::BUFF_SHIELD, 6.0f, true);
  frames(10, 0.1f);  // 5 s remain
  ASSERT_NEAR(set().remain_time(kind::BUFF_SHIELD), 5.0f, 1e-4f);
  const struct {
    float duration;
    bool force;
    float remain_after;
  } cases[] = {{3.0f, false, 5.0f}, {5.0f, false, 5.0f}, {8.0f, false, 8.0f}, {3.0f, true, 3.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(add(kind::BUFF_SHIELD, c.duration, true, c.force), id);
    EXPECT_NEAR(set().remain_time(kind::BUFF_SHIELD), c.remain_after, 1e-4f) << c.duration << c.force;
  }
  EXPECT_EQ(set().count(), 1);
  EXPECT_EQ(set().get_use_count(kind::BUFF_SHIELD), 1);
  EXPECT_EQ(set().id(), 1);
  // A refreshed unique kind counts as present even after its count was cleared.
  ASSERT_TRUE(set().reset_use_count(kind::BUFF_SHIELD));
  EXPECT_EQ(add(kind::BUFF_SHIELD, 1.0f, true), id);
  EXPECT_TRUE(set().is_exist(kind::BUFF_SHIELD));
  // The restart keeps the entry's flags and sets the new payload and times.
  const ns_cooltime::cooltime_info* e = set().get_item(kind::BUFF_SHIELD);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->prev_time(), 0.0f);
  EXPECT_EQ(e->current_time(), 0.0f);

  frames(31, 0.1f);  // the 3 s restart runs out
  EXPECT_EQ(owner_->whats("end").size(), 1u);
  EXPECT_FALSE(set().is_exist(kind::BUFF_SHIELD));
}

TEST_F(cooltime_test, stacked_kind_runs_twice_and_counts_each) {
  const int first = add(kind::BUFF_POISON, 1.0f);
  frames(3, 0.1f);
  const int second = add(kind::BUFF_POISON, 1.0f);
  EXPECT_NE(first, second);
  EXPECT_EQ(set().get_use_count(kind::BUFF_POISON), 2);
  EXPECT_NEAR(set().remain_time(kind::BUFF_POISON), 0.7f, 1e-4f);  // the older entry
  frames(8, 0.1f);
  EXPECT_EQ(set().get_use_count(kind::BUFF_POISON), 1);
  EXPECT_TRUE(set().is_exist(kind::BUFF_POISON));
  frames(3, 0.1f);
  EXPECT_EQ(set().get_use_count(kind::BUFF_POISON), 0);
  ASSERT_EQ(owner_->whats("end").size(), 2u);
  EXPECT_EQ(owner_->heard[0].id, first);
  EXPECT_EQ(owner_->heard[1].id, second);
}

// An entry of 2.5 s stepped by 0.3 s ticks on the steps that reach 1.2 and 2.1 and ends on the
// one that reaches 2.7; each frame's advance event comes first.
TEST_F(cooltime_test, one_second_ticks_count_from_the_start) {
  const int id = add(kind::BUFF_POISON, 2.5f, false, false, true, true);
  frames(9, 0.3f);
  std::vector<float> ticks;
  for (const auto& h : owner_->heard) {
    if (h.what == "sec") ticks.push_back(h.remain);
  }
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_NEAR(ticks[0], 2.5f - 1.2f, 1e-4f);
  EXPECT_NEAR(ticks[1], 2.5f - 2.1f, 1e-4f);
  EXPECT_EQ(owner_->whats("pass").size(), 9u);
  ASSERT_EQ(owner_->whats("end").size(), 1u);
  EXPECT_EQ(owner_->heard.back().what, "end");
  EXPECT_EQ(owner_->heard.back().id, id);
  EXPECT_EQ(set().count(), 0);
}

// One step across several whole seconds ticks once, and the tick comes before the end; the
// advance event may report a negative remaining time on the last step.
TEST_F(cooltime_test, a_long_step_ticks_once_before_the_end) {
  add(kind::BUFF_BLEEDING, 2.5f, false, false, true, true);
  set().update(3.0f, kind::NONE, false);
  ASSERT_EQ(owner_->whats(), (std::vector<std::string>{"pass", "sec", "end"}));
  EXPECT_FLOAT_EQ(owner_->heard[0].remain, -0.5f);
  EXPECT_FLOAT_EQ(owner_->heard[1].remain, -0.5f);

  owner_->heard.clear();
  add(kind::ATTACK, 1.0f, false, false, false, true);
  set().update(1.2f, kind::NONE, false);
  ASSERT_EQ(owner_->whats(), (std::vector<std::string>{"pass", "end"}));
  EXPECT_NEAR(owner_->heard[0].remain, -0.2f, 1e-6f);
}

TEST_F(cooltime_test, paused_game_stands_every_entry_still) {
  add(kind::ATTACK, 1.0f);
  frames(3, 0.1f);
  game_info_mgr::instance().set_is_pause(true);
  frames(30, 0.1f);
  EXPECT_NEAR(set().remain_time(kind::ATTACK), 0.7f, 1e-4f);
  game_info_mgr::instance().set_is_pause(false);
  frames(8, 0.1f);
  EXPECT_EQ(owner_->whats("end").size(), 1u);
}

TEST_F(cooltime_test, buff_only_step_and_named_kind_step) {
  add(kind::ATTACK, 5.0f);
  add(kind::BUFF_STUN, 5.0f, false, false, false, false, true);
  add(kind::BUFF_SLOW, 5.0f, false, false, false, false, true);
  ASSERT_TRUE(set().update(1.0f, kind::NONE, true));
  EXPECT_FLOAT_EQ(set().remain_time(kind::ATTACK), 5.0f);
  EXPECT_FLOAT_EQ(set().remain_time(kind::BUFF_STUN), 4.0f);
  ASSERT_TRUE(set().update(1.0f, kind::BUFF_SLOW, false));
  EXPECT_FLOAT_EQ(set().remain_time(kind::BUFF_STUN), 4.0f);
  EXPECT_FLOAT_EQ(set().remain_time(kind::BUFF_SLOW), 3.0f);
  EXPECT_FALSE(set().update(-1.0f, kind::NONE, false));
  EXPECT_FALSE(set().update(std::numeric_limits<float>::quiet_NaN(), kind::NONE, false));
  EXPECT_FLOAT_EQ(set().remain_time(kind::ATTACK), 5.0f);
  EXPECT_EQ(set().buff_list(), (std::vector<kind>{kind::BUFF_STUN, kind::BUFF_SLOW}));
}

// Ids run 0 .. 1,000,000 and then start at 0 again; refreshing a unique entry uses no id.
TEST_F(cooltime_test, ids_wrap_after_one_million) {
  add(kind::BUFF_SHIELD, 100.0f, true);  // id 0, stays
  for (int i = 1; i < cooltime::ID_MAX; ++i) {
    ASSERT_EQ(add(kind::ATTACK, 1.0f), i);
    set().remove_item(kind::ATTACK);
    if (i % 250000 == 0) {
      EXPECT_EQ(add(kind::BUFF_SHIELD, 1.0f, true), 0);
    }
  }
  EXPECT_EQ(add(kind::ATTACK, 1.0f), cooltime::ID_MAX);  // the 1,000,001st new entry
  EXPECT_EQ(add(kind::MP_ADD, 1.0f), 0);
  EXPECT_EQ(add(kind::LIVE, 1.0f), 1);
  // Two entries may share an id only across a wrap; each still ends once with its own id.
  frames(1, 1.0f / 60.0f);
  set().update(1.0f, kind::NONE, false);
  EXPECT_EQ(owner_->whats("end").size(), 3u);
  EXPECT_TRUE(set().is_exist(kind::BUFF_SHIELD));
}

// An end listener that adds the same kind again gets a fresh entry with a new id, which the
// same step does not advance.
TEST_F(cooltime_test, re_added_kind_from_its_end_waits_for_the_next_step) {
  const int first = add(kind::ATTACK, 0.5f);
  owner_->on_end = [this](kind k, int) {
    if (k == kind::ATTACK && owner_->whats("end").size() == 1) add(kind::ATTACK, 0.5f);
  };
  frames(1, 0.3f);
  frames(1, 0.3f);
  ASSERT_EQ(owner_->whats("end").size(), 1u);
  const ns_cooltime::cooltime_info* next = set().get_item(kind::ATTACK);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->id(), first);
  EXPECT_EQ(next->current_time(), 0.0f);
  EXPECT_EQ(set().get_use_count(kind::ATTACK), 1);
}

// Three entries end in one step. The first one's end listener removes the second and restarts
// the third (a unique kind): the second raises nothing, the third keeps running.
TEST_F(cooltime_test, end_listeners_may_remove_and_restart_later_entries) {
  add(kind::ATTACK, 1.0f);
  add(kind::LIVE, 1.0f);
  add(kind::BUFF_SLOW, 1.0f, true, false, false, false, true);
  owner_->on_end = [this](kind k, int) {
    if (k != kind::ATTACK) return;
    set().remove_item(kind::LIVE);
    add(kind::BUFF_SLOW, 2.0f, true);
  };
  ASSERT_TRUE(set().update(1.5f, kind::NONE, false));
  ASSERT_EQ(owner_->whats("end").size(), 1u);
  EXPECT_EQ(owner_->heard[0].type, kind::ATTACK);
  EXPECT_FALSE(set().is_exist(kind::LIVE));
  EXPECT_NEAR(set().remain_time(kind::BUFF_SLOW), 2.0f, 1e-6f);
  EXPECT_EQ(set().count(), 1);
}

// Changes from inside a step while it advances: an advance listener that removes a later entry
// (it neither advances nor ends), adds one (it waits) or empties the buff slots.
TEST_F(cooltime_test, advance_listeners_change_the_set_safely) {
  add(kind::ATTACK, 0.5f, false, false, false, true);
  add(kind::LIVE, 0.5f);
  add(kind::BUFF_STUN, 0.5f, false, false, false, false, true);
  add(kind::TWINKLE, 0.5f);
  set().event_cooltime_passed.clear();
  struct changer {
    cooltime* set;
    int calls = 0;
    void on(kind, float, int) {
      if (calls++ > 0) return;
      set->remove_item(kind::LIVE);
      set->reset_buff_cooltime();
      set->add_item(kind::MP_ADD, 0.1f, false, false, false, false, false);
    }
  } c{&set()};
  set().event_cooltime_passed.add(&c, &changer::on);
  ASSERT_TRUE(set().update(1.0f, kind::NONE, false));
  // Every entry still present advanced once and ended; the removed ones raised nothing.
  std::vector<kind> ended;
  for (const auto& h : owner_->heard) ended.push_back(h.type);
  EXPECT_EQ(ended, (std::vector<kind>{kind::ATTACK, kind::TWINKLE}));
  const ns_cooltime::cooltime_info* added = set().get_item(0);
  ASSERT_NE(added, nullptr);  // emptied slots are gone after the step
  EXPECT_EQ(added->type(), kind::MP_ADD);
  EXPECT_EQ(added->current_time(), 0.0f);
  EXPECT_EQ(set().count(), 1);
  for (kind k : {kind::LIVE, kind::BUFF_STUN, kind::ATTACK}) EXPECT_FALSE(set().is_exist(k));
}

// Removing entries counts down once per removed entry, never below 0, so that "is this kind
// running" stays right; no removal raises an end event.
TEST_F(cooltime_test, removals_count_down_once_per_entry) {
  const int a = add(kind::BUFF_POISON, 5.0f, false, false, false, false, true);
  const int b = add(kind::BUFF_POISON, 5.0f, false, false, false, false, true);
  add(kind::BUFF_DAZZLE, 5.0f, true, false, false, false, true);
  add(kind::ATTACK, 5.0f);

  ASSERT_NE(set().get_item(kind::BUFF_POISON), nullptr);
  const ns_cooltime::cooltime_info one = *set().get_item(kind::BUFF_POISON);
  EXPECT_TRUE(set().remove_item(std::vector<ns_cooltime::cooltime_info>{one}));
  EXPECT_EQ(set().get_use_count(kind::BUFF_POISON), 1);
  EXPECT_TRUE(set().is_exist(kind::BUFF_POISON));
  EXPECT_TRUE(set().remove_item(std::vector<ns_cooltime::cooltime_info>{one}));  // gone: no second count
  EXPECT_EQ(set().get_use_count(kind::BUFF_POISON), 1);
  EXPECT_FALSE(set().remove_item(std::vector<ns_cooltime::cooltime_info>{}));

  EXPECT_TRUE(set().reset_buff_cooltime());
  EXPECT_FALSE(set().is_exist(kind::BUFF_POISON));
  EXPECT_FALSE(set().is_exist(kind::BUFF_DAZZLE));
  EXPECT_TRUE(set().is_exist(kind::ATTACK));
  EXPECT_FALSE(set().buff_list().has_value());

  add(kind::LIVE, 5.0f);
  add(kind::LIVE, 5.0f);
  const auto ids = set().remove_item(kind::LIVE);
  ASSERT_TRUE(ids.has_value());
  EXPECT_EQ(ids->size(), 2u);
  EXPECT_EQ(set().get_use_count(kind::LIVE), 0);
  EXPECT_EQ(set().remove_item(kind::LIVE), std::vector<int>{});  // none matched
  // The plain entry removal leaves the counts to its caller.
  const ns_cooltime::cooltime_info attack = *set().get_item(kind::ATTACK);
  EXPECT_TRUE(set().remove_item(attack));
  EXPECT_FALSE(set().remove_item(attack));
  EXPECT_EQ(set().get_use_count(kind::ATTACK), 1);
  set().update(10.0f, kind::NONE, false);
  EXPECT_TRUE(owner_->heard.empty());
  (void)a;
  (void)b;
}

TEST_F(cooltime_test, payload_comes_back_with_the_end) {
  struct catcher {
    obj_list got;
    void on(kind, int, const obj_list& l) { got = l; }
  } c;
  set().event_cooltime_end.add(&c, &catcher::on);
  auto payload = std::make_shared<std::vector<std::any>>(std::vector<std::any>{42});
  set().add_item(kind::BUFF_POISON, 0.1f, true, false, false, false, false, payload);
  set().update(0.2f, kind::NONE, false);
  EXPECT_EQ(c.got, payload);
}

TEST_F(cooltime_test, reset_and_dispose) {
  add(kind::ATTACK, 1.0f);
  add(kind::LIVE, 1.0f);
  EXPECT_TRUE(set().reset());
  EXPECT_EQ(set().count(), 0);
  EXPECT_EQ(set().id(), 0);
  EXPECT_FALSE(set().is_exist(kind::ATTACK));

  add(kind::ATTACK, 1.0f);
  set().dispose();
  EXPECT_TRUE(set().is_disposed());
  EXPECT_EQ(add(kind::ATTACK, 1.0f), -1);
  EXPECT_FALSE(set().update(2.0f, kind::NONE, false));
  EXPECT_FALSE(set().reset());
  EXPECT_EQ(set().get_item(kind::ATTACK), nullptr);
  EXPECT_FALSE(set().dispatch_end(kind::ATTACK, 0, nullptr));  // the listeners went too
  EXPECT_TRUE(set().init());
  EXPECT_EQ(add(kind::ATTACK, 1.0f), 0);
  // A listener may dispose the set it hears from; the step ends quietly.
  struct disposer {
    cooltime* s;
    int n = 0;
    void on(kind, int, const obj_list&) {
      ++n;
      s->dispose();
    }
  } d{&set()};
  add(kind::LIVE, 1.0f);
  set().event_cooltime_end.add(&d, &disposer::on);
  EXPECT_TRUE(set().update(2.0f, kind::NONE, false));
  EXPECT_EQ(d.n, 1);
  EXPECT_EQ(set().count(), 0);
}

TEST(cooltime_mgr_test, exactly_six_kinds_are_unique) {
  const auto& mgr = ns_cooltime::cooltime_mgr::instance();
  std::vector<kind> unique;
  for (int k = -1; k <= static_cast<int>(kind::END); ++k) {
    if (mgr.is_cooltime_unique_type(static_cast<kind>(k))) unique.push_back(static_cast<kind>(k));
  }
  EXPECT_EQ(unique, (std::vector<kind>{kind::BUFF_SHIELD, kind::BUFF_DAZZLE, kind::BUFF_CLOCKING, kind::BUFF_BERSERKER,
                                      kind::BUFF_SLOW, kind::BUFF_TIME_STOP}));
}

}  // namespace
