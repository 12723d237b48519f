// The console's screen as tenthwave_operator builds it, against the real local server: its tabs
// found by name and clicked as the operator clicks them, the pages they show, the fields the
// operator types in, the generated codes and the question box.
#include <gtest/gtest.h>

#include <string>

#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/services/save/util_server.h"
#include "src/tools/operator/control.h"
#include "src/tools/operator/user/player_save_loader.h"
#include "src/tools/operator/ui/op_screen.h"
#include "tests/operator/op_console_fixture.h"

namespace {

using ns_op_tool::op_screen;

class OpScreenTest : public tw_test::op_console_fixture {
 protected:
  op_screen& screen() { return *op_screen::current(); }
  // Clicks a button and runs the frames of the requests it sent; the screen then shows the answers
  // (the last one came after the frame's own showing).
  void click(const std::string& in_path) {
    ASSERT_TRUE(screen().click(in_path)) << in_path;
    settle();
    screen().sync();
  }
};

// The three tabs under "tab", each showing its page and no other; the selected one cannot be
// clicked again.
TEST_F(OpScreenTest, TheTabsShowTheirPagesAndTheSelectedOneIsUnclickable) {
  start_server();
  start_console();
  ASSERT_NE(op_screen::current(), nullptr);
  const struct {
    const char* tab;
    const char* label;
    const char* page;
  } tabs[] = {{"item_user", "유저", "user"}, {"item_coupon", "쿠폰", "coupon"}, {"item_chat", "채팅", "chat"}};
  for (const auto& t : tabs) EXPECT_EQ(screen().shown(std::string("control/tab/") + t.tab), t.label);
  EXPECT_TRUE(screen().is_shown("control/user"));
  EXPECT_FALSE(screen().click("control/tab/item_user")) << "the selected tab is shown as selected";
  for (const auto& t : {tabs[1], tabs[2], tabs[0]}) {
    click(std::string("control/tab/") + t.tab);
    for (const auto& other : tabs) {
      EXPECT_EQ(screen().is_shown(std::string("control/") + other.page), other.page == t.page) << t.tab << " " << other.page;
    }
    EXPECT_FALSE(screen().click(std::string("control/tab/") + t.tab));
  }
  // A sub-page only while its own tab is chosen.
  click("control/tab/item_coupon");
  EXPECT_TRUE(screen().is_shown("control/coupon/part_coupon_type"));
  EXPECT_FALSE(screen().is_shown("control/coupon/part_generate"));
  click("control/coupon/tab/item_generate");
  EXPECT_TRUE(screen().is_shown("control/coupon/part_generate"));
  EXPECT_FALSE(screen().is_shown("control/coupon/part_coupon_type"));
  EXPECT_FALSE(screen().is_shown("control/coupon/part_reward"));
}

// A type added on the screen's own row, then codes generated from the generation page after the
// question box's yes: the box lists them.
TEST_F(OpScreenTest, ATypeAddedOnItsRowAndCodesGeneratedAfterTheQuestionShowOnTheScreen) {
  start_server();
  start_console();
  screen().take_questions();
  click("control/tab/item_coupon");
  click("control/coupon/part_coupon_type/btn_add");
  const std::string row = "control/coupon/part_coupon_type/list/item_0/";
  ASSERT_TRUE(screen().is_shown(row));
  ASSERT_TRUE(screen().type(row + "input_name", "spring"));
  ASSERT_TRUE(screen().type(row + "input_date", "2027-12-31"));
  EXPECT_EQ(console_->coupon().coupon_type().items().at(0).input_name, "spring");
  click(row + "btn_update");
  ASSERT_TRUE(screen().is_shown("confirm"));
  click("confirm/window/btn_yes");
  EXPECT_FALSE(screen().is_shown("confirm"));
  ASSERT_EQ(console_->coupon().coupon_type().items().size(), 1u);
  EXPECT_NE(console_->coupon().coupon_type().items()[0].info.no, -1) << "the list is the server's again";

  click("control/coupon/tab/item_generate");
  const std::string page = "control/coupon/part_generate/";
  EXPECT_NE(screen().shown(page + "dropdown_type").find("spring"), std::string::npos);
  ASSERT_TRUE(screen().type(page + "input_count", "250"));
  click(page + "btn_generate");
  click("confirm/window/btn_yes");
  const std::string& codes = console_->coupon().generate().input_coupon;
  ASSERT_EQ(codes.size(), 300u * 17u - 1u);
  const std::string shown = screen().shown(page + "input_coupon/Text");
  EXPECT_EQ(shown, codes.substr(0, op_screen::TEXT_LINES * 17u - 1u)) << "the first lines of the codes";
  EXPECT_EQ(screen().shown(page + "input_coupon_position"), "1-28\n/ 300");
  click(page + "btn_down");
  EXPECT_EQ(screen().shown(page + "input_coupon/Text").substr(0, 16), codes.substr(28u * 17u, 16));
  // No: nothing is asked again and nothing is sent.
  click(page + "btn_generate");
  click("confirm/window/btn_no");
  EXPECT_EQ(queued(), 0u);
  EXPECT_EQ(console_->coupon().generate().input_coupon.size(), codes.size());
}

// A loaded player's page shows one row a line, each value in its named field; a page without
// entries shows no row.
TEST_F(OpScreenTest, ALoadedPlayersListPageShowsItsRowsInTheirFields) {
  start_server();
  start_console();
  using ns_save_data::util_server;
  auto& trophies = *ns_trophy::trophy_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  ASSERT_TRUE(trophies.add_items(2, 1501, false, false));
  util_server::blob_table save;
  save.add(ns_save_data::save_data_enum::type::TROPHY, trophies.save_to_data());
  trophies.reset();
  ASSERT_TRUE(ns_op_tool::user::load_player_save(util_server::make_save_text(save)));
  click("control/user/tab/item_trophy");
  const std::string page = "control/user/part_trophy/";
  ASSERT_TRUE(screen().is_shown(page));
  EXPECT_FALSE(screen().is_shown("control/user/part_basic"));
  EXPECT_EQ(screen().shown(page + "list/item_0/input_name"), ns_trophy::trophy_mgr::instance().str_name(2));
  EXPECT_EQ(screen().shown(page + "list/item_0/input_count"), "1,500");
  EXPECT_EQ(screen().shown(page + "list/item_0/input_lv"), "1");
  EXPECT_FALSE(screen().is_shown(page + "list/item_1"));
  click("control/user/tab/item_soldier");
  EXPECT_FALSE(screen().is_shown("control/user/part_soldier/list/item_0"));
}

}  // namespace

