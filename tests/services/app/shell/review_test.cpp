/*
 * Checks when the player is asked for a review and who answers. A request needs enough stage
 * progress and an unset flag, or the force argument; it raises event_review_show, and the popup
 * opens when nobody listens. With a store component present, show_play_store_review starts a flow
 * over several frames that fetches a ticket and launches with it. SetUp adds a counting listener,
 * so tests about the popup or the store take it off first.
 */
#include "engine/platform/application.h"
#include "engine/platform/review_client.h"
#include "engine/ui/finger.h"
#include "src/services/app/popup/ui/exit_confirm.h"
#include "src/services/app/popup/ui/review_request.h"
#include "src/services/app/shell/review_mgr.h"
#include "src/services/app/shell/review_play_store.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "tests/services/app/popup_fixture.h"

namespace {

using ns_review::review_mgr;

class review_test : public popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    engine::review_client::reset();
    // Stage records and the review client are shared by the whole process, so both are wound back
    // here and again in TearDown.
    ns_stage::stage_info_mgr::instance().init();
    game_event_mgr::instance().event_review_show.add(this, &review_test::onReviewShow);
  }
  void TearDown() override {
    // The event outlives this object, so the listener must not stay behind. After stop_listening
    // this is a second removal, which therefore has to be harmless.
    game_event_mgr::instance().event_review_show.remove(this, &review_test::onReviewShow);
    ns_stage::stage_info_mgr::instance().init();
    engine::review_client::reset();
    popup_fixture::TearDown();
  }
  void onReviewShow() { ++raised_; }
  // Our own listener stands in for nobody until the store component is made.
  void stop_listening() { game_event_mgr::instance().event_review_show.remove(this, &review_test::onReviewShow); }

  static review_mgr& mgr() { return review_mgr::instance(); }
  // The stage rules' answer the stage clear passes on.
  static bool far_enough() { return ns_stage::stage_mgr::instance().did_proper_stage_clear(); }
  static bool flag() { return game_info_mgr::instance().did_show_review_popup(); }
  ns_review::review_play_store* add_store() {
    return engine::game_object::create("review_play_store")->add_component<ns_review::review_play_store>();
  }

  // The player's record on level 1 passes chapter 1, stage 100.
  static void reach_chapter_two() {
    // Level 1 may have been added already, as in the first test, so the chapter is written through
    // get_item instead of relying on a fresh record.
    auto& stages = ns_stage::stage_info_mgr::instance();
    stages.add_item(1);
    stages.get_item(1)->chapter = 2;
  }

  int raised_ = 0;
};

TEST_F(review_test, asks_once_at_the_first_clear_past_chapter_one) {
  // No stage record exists yet, which counts as not far enough.
  EXPECT_FALSE(mgr().check_show_review_request(false, far_enough()));
  ns_stage::stage_info_mgr::instance().add_item(1);
  ns_stage::stage_info_mgr::instance().get_item(1)->stage = 100;  // stage 100 itself not cleared yet
  EXPECT_FALSE(mgr().check_show_review_request(false, far_enough()));
  // A refused request has to leave the flag alone, or the first real one later would be turned
  // down as already asked.
  EXPECT_FALSE(flag());
  EXPECT_EQ(raised_, 0);

  reach_chapter_two();
  EXPECT_TRUE(mgr().check_show_review_request(false, far_enough()));  // a listener heard review_show
  EXPECT_TRUE(flag());
  EXPECT_EQ(raised_, 1);
  // The progress is unchanged, so it is the flag alone that refuses now, and the event is not
  // raised again.
  EXPECT_FALSE(mgr().check_show_review_request(false, far_enough()));
  EXPECT_EQ(raised_, 1);
}

TEST_F(review_test, without_a_store_flow_the_popup_opens_and_its_button_closes_it) {
  // While the counting listener is attached the request counts as heard and the popup would not be
  // needed.
  stop_listening();
  reach_chapter_two();
  ASSERT_TRUE(mgr().check_show_review_request(false, far_enough()));
  frames(2);
  settle();
  auto* p = held<ns_review::review_request>(index::REVIEW_REQUEST);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->hide_when_click_dark_layer());

  engine::ui::click(util_mgr::instance().find_game_obj(&p->transform(), "window/btn_review"));
  settle();
  EXPECT_FALSE(popups().is_show(index::REVIEW_REQUEST));
  EXPECT_FALSE(mgr().check_show_review_request(false, far_enough()));  // never again

  // Opened again by hand: a tap outside leaves it, the back key closes it.
  ASSERT_TRUE(popups().show(index::REVIEW_REQUEST, nullptr));
  frames(2);
  settle();
  ASSERT_TRUE(popups().is_show(index::REVIEW_REQUEST));
  engine::ui::click_at({20.0f, 20.0f});
  settle();
  EXPECT_TRUE(popups().is_show(index::REVIEW_REQUEST));
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::REVIEW_REQUEST));
}

TEST_F(review_test, forced_requests_open_the_store_page_even_when_already_asked) {
  stop_listening();
  auto* store = add_store();
  (void)store;
  // With the flag set and the progress argument false, both ordinary conditions say no; the true
  // result below comes from the force argument alone.
  game_info_mgr::instance().set_did_show_review_popup(true);
  EXPECT_TRUE(mgr().check_show_review_request(true, false));
  // The store flow in the next test gets to its launch within four frames, so five are enough to
  // show that it was never started.
  frames(5);
  EXPECT_EQ(engine::review_client::launches(), 0);               // neither the store flow
  EXPECT_EQ(popups().get_item(index::REVIEW_REQUEST), nullptr);  // nor the popup
  EXPECT_TRUE(flag());
}

TEST_F(review_test, store_flow_launches_with_its_ticket_or_ends_quietly_on_error) {
  stop_listening();
  auto* store = add_store();
  EXPECT_TRUE(mgr().show_play_store_review());
  // The call only starts the flow; there is no ticket until the frames below have run.
  EXPECT_EQ(store->play_review_info(), nullptr);
  frames(1);  // waits a frame, then asks for the flow
  frames(1);  // the ticket arrives: the launch starts with it
  ASSERT_NE(store->play_review_info(), nullptr);
  EXPECT_FALSE(store->play_review_info()->ticket.empty());
  frames(2);
  EXPECT_EQ(engine::review_client::launches(), 1);
  // The ticket is dropped after the launch, so each request has to fetch its own.
  EXPECT_EQ(store->play_review_info(), nullptr);
  EXPECT_EQ(popups().get_item(index::REVIEW_REQUEST), nullptr);

  engine::review_client::set_next_error(-1);
  EXPECT_TRUE(mgr().show_play_store_review());
  // Five frames would have been enough for a second launch. The count staying at 1 shows that the
  // error ended the flow, and no ticket is left over.
  frames(5);
  EXPECT_EQ(engine::review_client::launches(), 1);
  EXPECT_EQ(store->play_review_info(), nullptr);

  store->game_obj().destroy();  // gone with its scene: nobody listens any more
  // Both calls report whether anyone took the request, so without the component they return false.
  EXPECT_FALSE(mgr().show_play_store_review());
  EXPECT_FALSE(mgr().show_app_store_review());
}

}  // namespace
