// The seasonal events in the GAME scene as ./play runs it: santa_slime2's answers starting and
// stopping its count-down, the overview that opens by itself once, the HUD button that follows
// the count-down, the overview's time text, the forced ask at the end, the event goods counter
// and the general refresh's mail count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/features/event/event_connect_mgr.h"
#include "src/features/event/ui/btn_event.h"
#include "src/features/event/ui/event_overview.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/support/enum_table_check.h"

namespace {

using namespace ns_event;
using index = ns_popup::popup_enum::index;
using type = event_enum::type;

class EventTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    start_game(5);
    // Requests stay held for the test to read.
    ASSERT_NE(hold_player_requests(), nullptr);
  }
  void TearDown() override {
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    game_scene_fixture::TearDown();
  }
  static void server_says(const std::vector<std::string>& in_items) {
    event_connect_mgr::instance().onSantaSlime2RefreshAns(&in_items);
  }
  static event_time_mgr& santa() { return *event_mgr::instance().time(type::SANTA_SLIME2); }
  btn_santa_slime2* button() const {
    engine::game_object* hud = app_->find(ns_scene_game::hud_builder::CANVAS_NAME);
    return hud ? hud->get_component_in_children<btn_santa_slime2>(true) : nullptr;
  }
  static overview::event_overview* popup() {
    return dynamic_cast<overview::event_overview*>(
        ns_popup::popup_mgr::instance().get_item(index::EVENT_OVERVIEW_SANTA_SLIME2));
  }
  static bool is_overview_shown() { return ns_popup::popup_mgr::instance().is_show(index::EVENT_OVERVIEW_SANTA_SLIME2); }
  // How many requests of that name the main client holds.
  static int queued(const char* in_name) {
    int n = 0;
    for (const held_request& r : held_requests(lib_network::http_connect_best::instance())) n += r.name == in_name ? 1 : 0;
    return n;
  }
  static void drop_queue() {
    if (auto* client = lib_network::http_connect_best::instance()) client->reset(false);
  }
};

TEST_F(EventTest, TheFirstRunningAnswerOpensTheOverviewOnceAndTheButtonFollowsTheCountDown) {
  btn_santa_slime2* btn = button();
  ASSERT_NE(btn, nullptr);
  EXPECT_FALSE(btn->game_obj().active_self());  // no event known yet

  // No event: nothing runs, nothing opens, and later refreshes without force are not sent.
  server_says({"", "1", "0"});
  run(3);
  EXPECT_FALSE(event_mgr::instance().is_santa_slime2_ing());
  EXPECT_FALSE(is_overview_shown());
  EXPECT_FALSE(event_connect_mgr::instance().santa_slime2_refresh(false));

  server_says({"", "1", "3600"});
  EXPECT_TRUE(event_mgr::instance().is_santa_slime2_ing());
  EXPECT_TRUE(btn->game_obj().active_self());
  run(3);
  ASSERT_TRUE(is_overview_shown());
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->txt_desc()->get_text(),
            lang_mgr::fill_placeholder(text("EVENT_HALLOWEEN_DESC_4"), 0, "<color=#FFCC00>1,510,000</color>"));
  popup()->hide(false);
  run(3);
  // While it runs the refresh goes out without force; a second running answer opens nothing.
  drop_queue();
  EXPECT_TRUE(event_connect_mgr::instance().santa_slime2_refresh(false));
  server_says({"", "1", "3500"});
  run(3);
  EXPECT_FALSE(is_overview_shown());
  EXPECT_TRUE(btn->game_obj().active_self());

  // A failed answer ends it quietly: the button hides; the overview refuses to open.
  server_says({"", "0"});
  EXPECT_FALSE(event_mgr::instance().is_santa_slime2_ing());
  EXPECT_FALSE(btn->game_obj().active_self());
  EXPECT_TRUE(ns_popup::popup_mgr::instance().show(index::EVENT_OVERVIEW_SANTA_SLIME2, nullptr));
  run(3);
  EXPECT_FALSE(is_overview_shown());
  // A missing or unreadable count reads as no time: not running.
  server_says({"", "1", "soon"});
  EXPECT_FALSE(event_mgr::instance().is_santa_slime2_ing());
}

TEST_F(EventTest, TheOverviewShowsTheTimeLeftAndClosesAtTheEnd) {
  server_says({"", "1", "100000"});
  run(3);
  ASSERT_NE(popup(), nullptr);
  struct row {
    float seconds;
    const char* shown;
  };
  for (const row& r : {row{65.0f, "01:05"}, row{90061.0f, "1D 01:01:01"}, row{3600.0f, "01:00:00"}}) {
    santa().set_cooltime_remain_sec(r.seconds);  // as a whole-second step does
    EXPECT_EQ(popup()->txt_time()->get_text(), lang_mgr::fill_placeholder(text("BUFF_BLESS_GOLDY_TIME"), 0, r.shown))
        << r.seconds;
  }
  // The end: the time refresh carries -1, the overview fades out and the button hides.
  santa().stop_timer();
  EXPECT_EQ(popup()->state(), ns_popup::popup_enum::state::HIDING);
  run(30);
  EXPECT_FALSE(is_overview_shown());
  EXPECT_FALSE(button()->game_obj().active_self());
}

TEST_F(EventTest, TheEndOfTheCountDownAsksTheServerAgainForced) {
  server_says({"", "1", "2"});
  run(3);
  drop_queue();
  ASSERT_EQ(queued(event_connect_mgr::SANTA_SLIME2_REFRESH), 0);
  // About 2 s of frames: the count-down ends and the forced ask goes out.
  run(150);
  EXPECT_FALSE(event_mgr::instance().is_santa_slime2_ing());
  EXPECT_EQ(queued(event_connect_mgr::SANTA_SLIME2_REFRESH), 1);
  // The overview that opened by itself closed at the end; the answer starts a new period and the
  // overview, shown once already, stays closed.
  run(30);
  ASSERT_FALSE(is_overview_shown());
  server_says({"", "1", "600"});
  run(3);
  EXPECT_TRUE(event_mgr::instance().is_santa_slime2_ing());
  EXPECT_FALSE(is_overview_shown());
}

TEST_F(EventTest, ClickingTheButtonOpensTheOverviewAndAButtonMadeAfterTheEndStaysHidden) {
  server_says({"", "1", "3600"});
  run(3);
  popup()->hide(false);
  run(3);
  ASSERT_TRUE(engine::ui::click(&button()->game_obj()));
  run(3);
  EXPECT_TRUE(is_overview_shown());
  // A button made while the event runs shows at once, one made after its end stays hidden.
  engine::game_object* parent = engine::game_object::create("parent");
  btn_santa_slime2* running = btn_santa_slime2::build(parent, 0.0f, 0.0f);
  EXPECT_TRUE(running->game_obj().active_self());
  santa().stop_timer();
  btn_santa_slime2* after = btn_santa_slime2::build(parent, 0.0f, 0.0f);
  EXPECT_FALSE(after->game_obj().active_self());
  // The other five events never run and their overviews never open.
  for (type t : {type::HALLOWEEN, type::BLACKBALL, type::SANTA_SLIME, type::LUCKY_BAG, type::DARK_SLIME}) {
    EXPECT_FALSE(event_mgr::instance().is_ing(t));
    EXPECT_TRUE(event_mgr::instance().show_overview(t));
    run(3);
    EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(event_mgr::overview_index(t)));
  }
  EXPECT_EQ(tw_test::enum_table_faults(event_enum::TYPE_NAMES, type::NONE, type::END), std::vector<std::string>{});
}

TEST_F(EventTest, TheCounterFollowsOnlyItsGoodsWhileActive) {
  engine::game_object* parent = engine::game_object::create("parent");
  count_santa_slime2* count = count_santa_slime2::build(parent, 0.0f, 0.0f);
  ASSERT_NE(count, nullptr);
  auto& wallet = ns_user::user_info_mgr::instance();
  using goods = ns_goods::goods_enum::goods_type;
  wallet.set_goods(goods::SANTA_SLIME2, 1234, "test");
  run(2);
  EXPECT_EQ(count->txt_count()->get_text(), "1,234");
  count->txt_count()->set_text("x");
  wallet.dispatch_goods_refresh(goods::GOLD, true);
  EXPECT_EQ(count->txt_count()->get_text(), "x");  // another goods
  wallet.dispatch_goods_refresh(goods::NONE, true);
  EXPECT_EQ(count->txt_count()->get_text(), "1,234");
  // Inactive, it keeps its text until a change while active.
  count->game_obj().set_active(false);
  wallet.set_goods(goods::SANTA_SLIME2, 7, "test");
  run(2);
  count->game_obj().set_active(true);
  EXPECT_EQ(count->txt_count()->get_text(), "1,234");
  wallet.set_goods(goods::SANTA_SLIME2, 8, "test");
  run(2);
  EXPECT_EQ(count->txt_count()->get_text(), "8");
}

TEST_F(EventTest, ASucceededGeneralRefreshAsksTheMailCountAgain) {
  drop_queue();
  const std::vector<std::string> ok = {"", "1"};
  event_connect_mgr::instance().onEventRefreshAns(&ok);
  EXPECT_EQ(queued(ns_message_box::message_box_connect_mgr::COUNT_GET), 1);
  drop_queue();
  const std::vector<std::string> refused = {"", "0"};
  event_connect_mgr::instance().onEventRefreshAns(&refused);
  EXPECT_EQ(queued(ns_message_box::message_box_connect_mgr::COUNT_GET), 0);
}

}  // namespace
