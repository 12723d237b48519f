// The tutorial runner with a script of the test's own (the game ships none), its screen, and the
// finished-tutorials store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/features/tutorial/tutorial_info_mgr.h"
#include "src/features/tutorial/tutorial_mgr.h"
#include "src/features/tutorial/ui/tutorial_controller.h"
#include "src/features/tutorial/ui/tutorial_templates.h"
#include "src/main/composition_root.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "tests/support/expect_error.h"

namespace {

using ns_tutorial::mask_def;
using ns_tutorial::step_data;
using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_info_mgr;
using ns_tutorial::tutorial_mgr;
using index = tutorial_enum::index;

// A three-step script: a mask with a hole and touch on, a talk on the right, a message. A step
// that the test marks as refusing returns false.
struct test_script final : ns_tutorial::tuto_type_abstract {
  // io_steps is borrowed, not owned: it points at the factory's list, which must outlive the
  // script. in_counts_when_skipped goes to the base and decides whether a skipped run is stored as
  // finished.
  explicit test_script(std::vector<int>* io_steps, int in_refuse, bool in_counts_when_skipped)
      : tuto_type_abstract(index::BATTLE_START, in_counts_when_skipped), steps(io_steps), refuse(in_refuse) {
    // The end is one past the last step: steps 0, 1 and 2 play, and advancing to 3 finishes the
    // tutorial.
    set_step_end(3);
  }
  bool set_step(int in_step, const step_data&) override {
    // Recorded before the refusal check, so a refused step still appears in the list.
    steps->push_back(in_step);
    if (in_step == refuse) return false;
    switch (in_step) {
      case 0:
        // Left, top, width and height of the hole, then the mask's alpha. The screen test derives
        // its four rectangles from these numbers.
        set_mask_info(100.0f, 200.0f, 300.0f, 50.0f, 0.5f);
        return tutorial_mgr::instance().dispatch_mask_touch_event_set(true);
      case 1:
        return set_talk({"hello", tutorial_enum::msg_dir::RIGHT, "AARON", nullptr, false}, true, false);
      default:
        return set_msg("last", true, false, 0.5f);
    }
  }
  std::vector<int>* steps;
  int refuse;
};

// Hands the manager a test_script for BATTLE_START and null for any other index. The step list
// lives here rather than in the script, so it can still be read after a script has ended, and it
// keeps growing over several starts.
struct test_factory final : ns_tutorial::tuto_type_factory {
  std::unique_ptr<ns_tutorial::tuto_type_abstract> make(index in_index) override {
    if (in_index != index::BATTLE_START) return nullptr;
    // refuse and counts_when_skipped are copied into the script here, so a test has to set them
    // before it calls start; a later change reaches only the next script.
    return std::make_unique<test_script>(&steps, refuse, counts_when_skipped);
  }
  std::vector<int> steps;
  // No step has the number -1, so by default none refuses.
  int refuse = -1;
  bool counts_when_skipped = true;
};

class TutorialRunnerTest : public ::testing::Test {
 protected:
  // The manager and the finished-tutorials store are singletons that outlive a test, so both are
  // cleared before the app is built. The factory goes in last, after the manager's reset.
  void SetUp() override {
    tutorial_mgr::instance().reset_for_test();
    tutorial_info_mgr::instance().init();
    app_ = std::make_unique<engine::app>();
    tenthwave::composition_root::register_content(*app_);
    auto* services = engine::game_object::create("services");
    services->add_component<time_updater>();
    services->add_component<ns_timer::timer>();
    auto factory = std::make_unique<test_factory>();
    // The plain pointer is taken before the move gives the factory to the manager; tests use it to
    // change the script's settings and read its steps.
    factory_ = factory.get();
    tutorial_mgr::instance().set_factory(std::move(factory));
  }
  void TearDown() override {
    app_.reset();
    engine::templates::clear();
    engine::input::reset();
    tutorial_mgr::instance().reset_for_test();
    // A finished tutorial left in the store would make the next test's unforced start of it end at
    // once.
    tutorial_info_mgr::instance().init();
    // A test may finish with its tutorial still playing, as the alpha and portrait test does, and
    // the pause flag would then carry over into the next test.
    game_info_mgr::instance().set_is_pause_but_time_passed(false);
    game_mgr::instance().reset_frame_clock();
  }

  // A 720 x 1280 tutorial canvas and a controller holding the screen's template.
  ns_tutorial::tutorial_controller* place_controller() {
    auto* canvas = engine::game_object::create("tutorial_canvas");
    auto& rt = engine::ui::rect_transform::of(*canvas);
    // The expected mask rectangles are worked out from this size, so changing it changes them too.
    rt.set_size_delta({720.0f, 1280.0f});
    canvas->set_tag(ns_tutorial::tutorial_controller::CANVAS_TAG);
    auto* holder = engine::game_object::create("tutorial_controller");
    auto* controller = holder->add_component<ns_tutorial::tutorial_controller>();
    controller->set_tuto_ui_template(tutorial_templates::SCREEN);
    return controller;
  }

  static engine::vec2 pos(ns_tutorial::tutorial_mask_item* in_item) { return in_item->rect()->anchored_position(); }
  static engine::vec2 size(ns_tutorial::tutorial_mask_item* in_item) { return in_item->rect()->size_delta(); }
  // Reads the object's own active flag and ignores its parents, so it tells what was switched on
  // that very object.
  static bool shown(engine::component* in_c) { return in_c->game_obj().active_self(); }

  std::unique_ptr<engine::app> app_;
  test_factory* factory_ = nullptr;
};

TEST_F(TutorialRunnerTest, AStartWithoutAScreenEndsAndLeavesTheBattleUnpaused) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  struct ends {
    int count = 0;
    void on(index, bool) { ++count; }
  } e;
  mgr.event_end.add(&e, &ends::on);
  // No controller was placed, so no screen answers. Even a forced start then returns false, raises
  // the end event once and leaves the pause flag off.
  EXPECT_FALSE(mgr.start(index::BATTLE_START, true));
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::END);
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_EQ(e.count, 1);
  // A start of NONE, or of a finished tutorial without force, ends without starting.
  EXPECT_FALSE(mgr.start(index::NONE, false));
  ASSERT_TRUE(tutorial_info_mgr::instance().push_data(index::BATTLE_START, false));
  EXPECT_FALSE(mgr.start(index::BATTLE_START, false));
  EXPECT_EQ(e.count, 1);  // already ended: nothing raised again
  // The listener is a local object while the manager lives on, so it must be removed before the
  // test returns.
  mgr.event_end.remove(&e, &ends::on);
}

TEST_F(TutorialRunnerTest, AScriptPlaysStepByStepOnTouchesAndEndsRecorded) {
  auto* controller = place_controller();
  app_->run_frames(1);
  tutorial_mgr& mgr = tutorial_mgr::instance();
  ASSERT_TRUE(mgr.start(index::BATTLE_START, false));
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::PLAYING);
  EXPECT_TRUE(mgr.is_playing_any());
  EXPECT_TRUE(game_info_mgr::instance().is_pause_but_time_passed());
  ns_tutorial::tutorial_ui* screen = controller->screen();
  ASSERT_NE(screen, nullptr);
  ns_tutorial::tutorial_mask* mask = screen->mask();

  // Step 0: the hole (100, 200, 300, 50) on the 720 x 1280 canvas.
  struct expected {
    ns_tutorial::tutorial_mask_item* item;
    engine::vec2 pos;
    engine::vec2 size;
  };
  // The top covers the 200 above the hole and the left the 100 beside it. The right starts at 100
  // + 300 = 400 and is 720 - 400 = 320 wide; the bottom starts at 200 + 50 = 250 and is 1280 - 250
  // = 1030 high. Positions count down from the top edge, so y is negative.
  for (const expected& x : std::vector<expected>{{mask->item_top(), {0, 0}, {720, 200}},
                                                {mask->item_left(), {0, -200}, {100, 50}},
                                                {mask->item_right(), {400, -200}, {320, 50}},
                                                {mask->item_bottom(), {0, -250}, {720, 1030}}}) {
    EXPECT_TRUE(shown(x.item)) << x.item->game_obj().name();
    EXPECT_EQ(pos(x.item), x.pos) << x.item->game_obj().name();
    EXPECT_EQ(size(x.item), x.size) << x.item->game_obj().name();
  }
  EXPECT_FLOAT_EQ(screen->current_mask_alpha(), 0.5f);
  EXPECT_TRUE(mask->is_touch_enable());

  // Two quick touches advance once.
  mask->onClick();
  mask->onClick();
  app_->run_frames(3);
  EXPECT_EQ(factory_->steps, (std::vector<int>{0, 1}));
  EXPECT_TRUE(shown(screen->talk_right()));
  EXPECT_FALSE(shown(screen->talk_left()));
  EXPECT_EQ(screen->talk_right()->txt_desc()->get_text(), "hello");

  // Return advances too; the last step's message shows, and touching past the end finishes it.
  mask->set_is_touch_enable(true);
  engine::input::press_key(engine::key::enter);
  app_->run_frames(1);
  engine::input::release_key(engine::key::enter);
  app_->run_frames(4);
  EXPECT_EQ(factory_->steps, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(shown(screen->txt_msg()));
  ASSERT_TRUE(mgr.next_step(-2.0f, std::nullopt));  // a negative delay is none
  app_->run_frames(2);
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::END);
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  // The screen goes away with the tutorial, so the screen and mask pointers taken above must not
  // be used from here on. With none left, disposing again returns false.
  EXPECT_EQ(controller->screen(), nullptr);
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(index::BATTLE_START));
  EXPECT_FALSE(controller->dispose_tutorial_ui());
}

TEST_F(TutorialRunnerTest, ARefusingStepOrASkipEnds) {
  place_controller();
  app_->run_frames(1);
  tutorial_mgr& mgr = tutorial_mgr::instance();
  // A script whose first step refuses never plays (and ends as not skipped: finished).
  factory_->refuse = 0;
  EXPECT_TRUE(mgr.start(index::BATTLE_START, false));  // the screen answered the start
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::END);
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(index::BATTLE_START));
  // Clears the record just made; otherwise the unforced start below would be refused as already
  // finished.
  tutorial_info_mgr::instance().init();
  // A skip counts as finished only for a script that says so.
  factory_->refuse = -1;
  factory_->counts_when_skipped = false;
  ASSERT_TRUE(mgr.start(index::BATTLE_START, false));
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::PLAYING);
  EXPECT_TRUE(mgr.end(true));
  // Because this skip was not recorded, the next start plays without force and without clearing
  // the store.
  EXPECT_FALSE(tutorial_info_mgr::instance().is_exist(index::BATTLE_START));
  factory_->counts_when_skipped = true;
  ASSERT_TRUE(mgr.start(index::BATTLE_START, false));
  // Confirming the skip ends the tutorial as skipped, so the end call after it finds nothing left
  // to end.
  mgr.onSkipOk(nullptr);
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(index::BATTLE_START));
  EXPECT_FALSE(mgr.end(true));
}

TEST_F(TutorialRunnerTest, TheScreenKeepsAlphaIgnoresOtherSidesAndKeepsPortraits) {
  auto* controller = place_controller();
  app_->run_frames(1);
  tutorial_mgr& mgr = tutorial_mgr::instance();
  ASSERT_TRUE(mgr.start(index::BATTLE_START, false));
  ns_tutorial::tutorial_ui* screen = controller->screen();
  ASSERT_NE(screen, nullptr);
  ns_tutorial::tutorial_mask* mask = screen->mask();

  // The whole screen: the top rectangle alone covers the canvas, touch off.
  mgr.dispatch_mask_set({0, 0, 0, 0, -1.0f, -1.0f, 0.0f});
  EXPECT_FLOAT_EQ(screen->current_mask_alpha(), 0.5f);  // kept
  EXPECT_EQ(size(mask->item_top()), (engine::vec2{720, 1280}));
  EXPECT_FALSE(shown(mask->item_left()));
  EXPECT_FALSE(mask->is_touch_enable());
  // A hole at the left edge hides the left rectangle; as wide as the canvas, left and right.
  mgr.dispatch_mask_set({0, 100, 200, 50, 0.3f, -1.0f, 0.1f});
  EXPECT_FALSE(shown(mask->item_left()));
  EXPECT_TRUE(shown(mask->item_right()));
  // 0 + 720 reaches the right edge, so nothing remains on either side; the bottom still covers
  // what lies below 100 + 50 = 150.
  mgr.dispatch_mask_set({0, 100, 720, 50, 0.3f, -1.0f, 0.1f});
  EXPECT_FALSE(shown(mask->item_left()));
  EXPECT_FALSE(shown(mask->item_right()));
  EXPECT_TRUE(shown(mask->item_bottom()));

  auto portrait = std::make_shared<engine::sprite>("portrait");
  mgr.dispatch_talk_show({"a", tutorial_enum::msg_dir::LEFT, "n", portrait, false});
  EXPECT_EQ(screen->talk_left()->img_pic()->get_sprite(), portrait);
  // A talk without a portrait keeps the last one on that side and replaces only the text.
  mgr.dispatch_talk_show({"b", tutorial_enum::msg_dir::LEFT, "n", nullptr, false});
  EXPECT_EQ(screen->talk_left()->img_pic()->get_sprite(), portrait);
  EXPECT_EQ(screen->talk_left()->txt_desc()->get_text(), "b");
  // The left talk was filled by the lines above; the reset hides it, so the checks below show that
  // the unknown side opens neither.
  screen->reset();
  mgr.dispatch_talk_show({"c", static_cast<tutorial_enum::msg_dir>(2), "n", nullptr, false});
  EXPECT_FALSE(shown(screen->talk_left()));
  EXPECT_FALSE(shown(screen->talk_right()));
  EXPECT_FALSE(mgr.dispatch_msg_show(""));
}

TEST_F(TutorialRunnerTest, StepsAimAtVisibleElementsOnly) {
  tutorial_mgr& mgr = tutorial_mgr::instance();
  auto* hidden = engine::game_object::create("hidden");
  // Called for its effect: the object gets a rect_transform, so being inactive is what rules it
  // out as a target.
  engine::ui::rect_transform::of(*hidden);
  hidden->set_active(false);
  EXPECT_FALSE(mgr.next_step_using_obj(hidden, 5.0f));
  EXPECT_FALSE(mgr.next_step_using_obj(static_cast<engine::game_object*>(nullptr), 5.0f));
  // No tutorial has been started here, so there is no step to show; a negative step is refused as
  // well.
  EXPECT_FALSE(mgr.show(0, std::nullopt));
  EXPECT_FALSE(mgr.set_step(-1, std::nullopt));
}

// Needs no app, only the store, which is cleared first and last because other tests share it.
TEST(TutorialInfoMgrTest, FinishedTutorialsKeepTheirOrderThroughASave) {
  tutorial_info_mgr& store = tutorial_info_mgr::instance();
  store.init();
  EXPECT_TRUE(store.push_data(index::HERO_PICK, false));
  EXPECT_TRUE(store.push_data(index::CARD_FREE, false));
  // A duplicate and NONE are both refused and add nothing, as the two-entry list after loading
  // confirms.
  EXPECT_FALSE(store.push_data(index::HERO_PICK, false));
  EXPECT_FALSE(store.push_data(index::NONE, false));
  EXPECT_TRUE(store.is_exist(index::CARD_FREE));
  EXPECT_FALSE(store.is_exist(index::NONE));
  const std::vector<std::uint8_t> bytes = store.save_to_data();
  // Emptied before loading, so the entries compared below can only come from the saved bytes.
  store.init();
  EXPECT_FALSE(store.is_exist(index::HERO_PICK));
  ASSERT_TRUE(store.load_from_data(bytes, false));
  EXPECT_EQ(store.index_list(), (std::vector<index>{index::HERO_PICK, index::CARD_FREE}));
  {
    // The inner block limits the expected error to this one load of malformed bytes.
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(store.load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
  }
  store.init();
}

}  // namespace
