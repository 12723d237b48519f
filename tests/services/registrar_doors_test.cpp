// The services' doors the features plug in through the registrar: the tutorial's gate (asked by
// the popups, the hub and the back key), the owners' closes of back-key entries and the namers of
// the dungeon, PvP and raid scenes, with the programmer's mistakes each reports.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/features/tutorial/tutorial_mgr.h"
#include "src/main/composition_root.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/tutorial_gate.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using entry = ns_input_checker::esc_input_enum::type;
using ns_input_checker::esc_input_checker;

// A tutorial that plays, or plays its goods-hiding step, as the test says; counts the skip
// questions and answers them as told.
class planted_tutorial final : public ns_tutorial::tutorial_gate {
 public:
  bool playing = false;
  bool hides_goods = false;
  bool takes_skip = false;
  int skip_questions = 0;
  bool is_playing_any() const override { return playing; }
  bool is_playing_goods_hide() const override { return hides_goods; }
  bool skip_confirm() override {
    ++skip_questions;
    return takes_skip;
  }
};

class registrar_doors_test : public popup_fixture {
 protected:
  void TearDown() override {
    ns_tutorial::tutorial_gate::install({&ns_tutorial::tutorial_mgr::instance()});
    const tenthwave::registrar r = tenthwave::composition_root::registrations();
    esc_input_checker::install_handlers(r.back_keys());
    ns_scene::scene_mgr::install_namers(r.scene_namers());
    popup_fixture::TearDown();
  }
};

TEST_F(registrar_doors_test, the_composition_root_plugs_the_tutorial_in) {
  EXPECT_EQ(&ns_tutorial::tutorial_gate::get(), &ns_tutorial::tutorial_mgr::instance());
}

TEST_F(registrar_doors_test, a_playing_tutorial_keeps_the_goods_hidden_and_takes_the_back_key_first) {
  planted_tutorial tutorial;
  ns_tutorial::tutorial_gate::install({&tutorial});
  EXPECT_TRUE(popups().is_goods_show_enable());
  tutorial.playing = true;
  EXPECT_FALSE(popups().is_goods_show_enable());

  // The goods-hiding step turns every visibility the hub passes on into a forced hide.
  struct goods_watch {
    std::vector<std::pair<bool, bool>> seen;
    void onVisible(bool in_visible, bool in_is_force) { seen.emplace_back(in_visible, in_is_force); }
  } watch;
  auto& hub = game_event_mgr::instance();
  hub.event_goods_visible.add(&watch, &goods_watch::onVisible);
  ASSERT_TRUE(hub.dispatch_goods_visible(true, false));
  tutorial.hides_goods = true;
  ASSERT_TRUE(hub.dispatch_goods_visible(true, false));
  hub.event_goods_visible.remove(&watch, &goods_watch::onVisible);
  EXPECT_EQ(watch.seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));

  // The back key asks the tutorial to skip before any entry; a refusal lets the entry close.
  ASSERT_TRUE(esc().add_item(entry::SKILL_DEPLOY, -1));
  tutorial.takes_skip = true;
  EXPECT_TRUE(esc().check_cancel());
  EXPECT_EQ(esc().items()->size(), 1u);
  tutorial.takes_skip = false;
  esc().check_cancel();  // the skill deploy's owner closes it
  EXPECT_TRUE(esc().items()->empty());
  EXPECT_EQ(tutorial.skip_questions, 2);
  tutorial.playing = false;
  esc().check_cancel();
  EXPECT_EQ(tutorial.skip_questions, 2);  // nothing plays: not asked
}

TEST_F(registrar_doors_test, an_entry_or_a_scene_kind_without_its_owner_is_reported) {
  {
    tw_test::expect_error e("not a screen entry type 0");
    esc_input_checker::install_handlers({{entry::POPUP, [] { return true; }}});
  }
  esc_input_checker::install_handlers({{entry::SKILL_BRIEF, nullptr}});
  ASSERT_TRUE(esc().add_item(entry::SKILL_BRIEF, -1));
  {
    tw_test::expect_error e("no owner closes entries of type 4");
    EXPECT_FALSE(esc().check_cancel());
  }
  EXPECT_TRUE(esc().items()->empty());

  using kind = ns_scene::scene_enum::type;
  {
    tw_test::expect_error e("scenes of kind 1 are not named by a namer");
    ns_scene::scene_mgr::install_namers({{kind::GAME, [](ns_scene::scene_enum::index) { return std::string("x"); }}});
  }
  ns_scene::scene_mgr::install_namers({{kind::RAID, nullptr}});
  tw_test::expect_error e("no namer of the scene kind 4");
  EXPECT_EQ(scenes().str_name(ns_scene::scene_enum::index::RAID_NIGHTCAT), "");
}

}  // namespace
