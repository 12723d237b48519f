// The odds and advert draw popups in the running game: the odds of a level with its reward and
// need lines, the arrows over the levels, the kinds without levels or odds; the advert popup's
// limit, draw and cool-down lines, the watch that closes it and draws, and the refusal that keeps
// it open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_mgr.h"
#include "src/features/ad/local_data.h"
#include "src/features/pick/pick_level.h"
#include "src/features/pick/pick_odds.h"
#include "src/features/pick/ui/ad/pick_ad.h"
#include "src/features/pick/ui/prob/pick_prob.h"
#include "src/features/pick/ui/result/pick_result.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/features/pick/ui/pick_screens_fixture.h"

namespace pick_screens_test {
namespace {

using ns_pick::ad::pick_ad;
using ns_pick::prob::pick_prob;
using ad_kind = ns_ad::ad_enum::index;

class PickProbTest : public PickScreensTest {
 protected:
  // Shared opening path: request the popup, let it start, then wait until it is on screen. ASSERT
  // macros cannot be used in a function that returns a value, so each test checks the returned
  // pointer itself.
  pick_prob* open(kind in_kind) {
    EXPECT_TRUE(picks().show_prob(in_kind));
    run(1);
    return wait_shown<pick_prob>(popup_index::PICK_PROB);
  }
  // The odds lines of the kind's table at that level.
  static std::string odds(kind in_kind, int in_lv) {
    // Builds the expected text with the popup's own row formatter, so a comparison shows which
    // level's table is displayed, not whether a line is well formed. The kind and level must have
    // a table, since the result is dereferenced unchecked.
    std::string out;
    const auto rows = ns_pick::make_prob_list(in_kind, in_lv);
    for (const auto& r : *rows) out += (out.empty() ? "" : "\n") + ns_pick::prob::str_prob_row(*r);
    return out;
  }
  static std::string reward_name(kind in_kind, int in_lv) {
    // The temporary that owns the reward lives until the end of this full expression, so the raw
    // pointer stays valid for the call.
    return ns_reward::reward_mgr::instance().str_reward(ns_pick::get_lv_reward(in_kind, in_lv).get(), true);
  }
};

TEST_F(PickProbTest, TheSoldierOddsOfLevelThreeShowTheNextRewardAndTheDrawsNeededAndBrowseToTen) {
  // 400 is the first count of level 3, so the popup opens in the middle of the range with a level
  // on either side.
  ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(400);
  ASSERT_EQ(ns_pick::get_lv(kind::SOLDIER), 3);
  pick_prob* p = open(kind::SOLDIER);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->lv_current(), 3);
  EXPECT_EQ(p->txt_name()->get_text(), picks().str_name(kind::SOLDIER) + " " + lang_mgr::fill_placeholder(text("LV"), 0, "3"));
  EXPECT_TRUE(visible(p->img_chest_slime()));
  EXPECT_FALSE(visible(p->img_chest_miguel()));
  const std::string lines = p->txt_desc()->get_text();
  EXPECT_EQ(lines, odds(kind::SOLDIER, 3));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4);  // five stars
  EXPECT_EQ(lines.substr(0, lines.find('\n')), lang_mgr::fill_placeholder(text("HERO_GRADE"), 0, "1") + " : " +
                                                   util_mgr::str_float(ns_pick::make_prob_list(kind::SOLDIER, 3)->front()->prob() * 100.0f) + "%");
  EXPECT_EQ(p->txt_help()->get_text(), "\n" + text("PICK_PROB_HELP"));  // no star shares for soldiers
  const std::string help2 = p->txt_help2()->get_text();
  // The help names the reward of the next level, 4, not that of the level on display.
  EXPECT_NE(help2.find(reward_name(kind::SOLDIER, 4)), std::string::npos) << help2;
  EXPECT_NE(help2.find("#009999"), std::string::npos);
  // Level 3 runs from 400 to 1400 draws, hence the need of 1,000, shown with a thousands
  // separator.
  EXPECT_NE(help2.find(lang_mgr::fill_placeholder(text("COUNT_UNIT"), 0, "1,000")), std::string::npos) << help2;
  EXPECT_TRUE(visible(p->btn_arrow_left()));
  EXPECT_TRUE(visible(p->btn_arrow_right()));

  // Seven clicks lead from 3 to 10; the two spare ones show that the level stays within its range.
  for (int i = 0; i < 9; ++i) p->onArrowRightClick();  // stops at 10
  EXPECT_EQ(p->lv_current(), 10);
  EXPECT_EQ(p->txt_desc()->get_text(), odds(kind::SOLDIER, 10));
  // Level 10 has no next level, so neither a reward nor a need is left to announce.
  EXPECT_EQ(p->txt_help2()->get_text(), "");
  EXPECT_FALSE(visible(p->btn_arrow_right()));
  // Nine clicks lead back to 1, and the three beyond them must change nothing.
  for (int i = 0; i < 12; ++i) p->onArrowLeftClick();  // stops at 1
  EXPECT_EQ(p->lv_current(), 1);
  EXPECT_FALSE(visible(p->btn_arrow_left()));
}

TEST_F(PickProbTest, EquipmentShowsTheStarSharesTrophiesNoLevelAndKeyKindsOnlyTheirNames) {
  // The accessory track at level 9: the reward line of level 10.
  ns_record::record_info_mgr::instance().set_pick_normal_equipment_acc_count(86400);
  // 86400 is where accessory level 9 starts, one level before the last, so a next reward still
  // exists.
  ASSERT_EQ(ns_pick::get_lv(kind::EQUIPMENT_ACC), 9);
  pick_prob* p = open(kind::EQUIPMENT_ACC);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(visible(p->img_chest_melisa()));
  EXPECT_EQ(p->txt_desc()->get_text(), odds(kind::EQUIPMENT_ACC, 9));
  const std::string star5 = lang_mgr::fill_placeholder(text("HERO_GRADE"), 0, "5") + ":10%";
  // Only the first line is compared. It lists the shares from star 1 to star 5, which add up to 30
  // + 25 + 20 + 15 + 10 = 100, in a tighter format than the odds lines.
  EXPECT_EQ(p->txt_help()->get_text().substr(0, p->txt_help()->get_text().find('\n')),
            lang_mgr::fill_placeholder(text("HERO_GRADE"), 0, "1") + ":30% / " +
                lang_mgr::fill_placeholder(text("HERO_GRADE"), 0, "2") + ":25% / " +
                lang_mgr::fill_placeholder(text("HERO_GRADE"), 0, "3") + ":20% / " +
                lang_mgr::fill_placeholder(text("HERO_GRADE"), 0, "4") + ":15% / " + star5);
  EXPECT_NE(p->txt_help2()->get_text().find(reward_name(kind::EQUIPMENT_ACC, 10)), std::string::npos);
  p->onCloseClick();
  // The closing popup gets time to go away before the same one is opened for another kind.
  run(10);

  struct row {
    kind k;
    bool odds;
    bool chest;
  };
  // The two rows separate odds from levels: TROPHY rolls a table but has no level track, while
  // TROPHY_STAR_5 has neither and also shows no chest.
  for (const row& r : {row{kind::TROPHY, true, true}, row{kind::TROPHY_STAR_5, false, false}}) {
    SCOPED_TRACE(static_cast<int>(r.k));
    p = open(r.k);
    ASSERT_NE(p, nullptr);
    // Without a level track the name stands alone, with no level appended.
    EXPECT_EQ(p->txt_name()->get_text(), picks().str_name(r.k));
    EXPECT_EQ(p->txt_name_sub()->get_text(),
              lang_mgr::fill_placeholder(text("PICK_PROB_NAME_SUB"), 0, picks().get_data(r.k)->desc));
    EXPECT_EQ(p->txt_desc()->get_text().empty(), !r.odds);
    EXPECT_EQ(visible(p->img_chest_miguel()), r.chest);
    EXPECT_FALSE(visible(p->img_chest_slime()));
    EXPECT_EQ(p->txt_help()->get_text(), "");
    EXPECT_EQ(p->txt_help2()->get_text(), "");
    // With no levels to browse, both arrows are hidden, not just the one at an end of the range.
    EXPECT_FALSE(visible(p->btn_arrow_left()));
    EXPECT_FALSE(visible(p->btn_arrow_right()));
    p->onCloseClick();
    run(10);
  }
}

class PickAdTest : public PickScreensTest {
 protected:
  pick_ad* open(kind in_kind) {
    EXPECT_TRUE(picks().show_pick_ad(in_kind));
    run(1);
    return wait_shown<pick_ad>(popup_index::PICK_AD);
  }
  static std::shared_ptr<ns_ad::ad_data> row(ad_kind in_kind) { return ns_ad::ad_mgr::instance().get_data(in_kind); }
  // Moves the quest progress one step past the contents-opening quest. Both advert tests call this
  // before they open the popup.
  static void pass_contents_gate() {
    ns_quest::quest_info_mgr::instance().set_current_index(
        static_cast<ns_quest::quest_enum::index>(ns_quest::quest_enum::QUEST_INDEX_CONTENTS_OPEN + 1));
  }
};

TEST_F(PickAdTest, TheAdvertPopupShowsTheWatchesLeftAndItsDrawAndAWatchClosesItAndDraws) {
  pass_contents_gate();
  const auto soldier_ad = row(ad_kind::PICK_SOLDIER);
  ASSERT_NE(soldier_ad, nullptr);
  pick_ad* p = open(kind::TROPHY);
  ASSERT_NE(p, nullptr);
  // The popup translates the pick kind into its advert kind, which selects the row that supplies
  // the limit and the draw count.
  EXPECT_EQ(p->ad_index(), ad_kind::PICK_TROPHY);
  const auto trophy_ad = row(ad_kind::PICK_TROPHY);
  ASSERT_NE(trophy_ad, nullptr);
  // The limit line reads watches used over watches allowed, so it starts at 0 and counts up. The
  // last line gives the number of draws from the advert row's value.
  EXPECT_EQ(p->txt_desc()->get_text(),
            text("AD_PICK_DESC") + "\n" +
                lang_mgr::fill_placeholder(text("AD_PICK_LIMIT"), 0, "0/" + std::to_string(trophy_ad->max_count)) +
                "\n\n" +
                lang_mgr::fill_placeholders(text("AD_PICK_COUNT"),
                                            {text("TROPHY"), std::to_string(trophy_ad->value)}));
  // Nothing has been watched yet, so no cool-down is running.
  EXPECT_FALSE(visible(p->txt_cooltime()));
  // The advert counters were asked for.
  bool asked = false;
  // Other requests may be held at the same time, so the whole list is searched for this name.
  for (const held_request& r : held_requests(lib_network::http_connect_best::instance())) asked |= r.name == "ad_refresh_req";
  EXPECT_TRUE(asked);
  // The reset line follows the dispatched remaining time: 3725 shows it, while 0.5, less than one
  // whole unit, hides it again.
  ns_ad::ad_mgr::instance().dispatch_reset_time_refresh(3725.0f);
  EXPECT_TRUE(visible(p->txt_reset_time()));
  EXPECT_NE(p->txt_reset_time()->get_text(), "");
  ns_ad::ad_mgr::instance().dispatch_reset_time_refresh(0.5f);
  EXPECT_FALSE(visible(p->txt_reset_time()));

  // No advert service here: the watch is granted at once, the popup closes and, once the server
  // lets the grant through, the advert's draw opens the result.
  p->onAdClick();
  run(10);
  // The popup is already closed before the server check passes; the draw itself waits for that
  // check.
  EXPECT_FALSE(popups().is_show(popup_index::PICK_AD));
  ASSERT_TRUE(pass_server_check());
  auto* result = wait_shown<ns_pick::result::pick_result>(popup_index::PICK_RESULT);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->pick_index(), kind::TROPHY);
  // The advert's own value decides how many rewards are drawn, matching the number promised in the
  // popup.
  EXPECT_EQ(static_cast<int>(result->reward_list().size()), trophy_ad->value);
  EXPECT_EQ(ns_ad::ad_info_mgr::instance().get_item(ad_kind::PICK_TROPHY, false)->watch_count, 1);
}

TEST_F(PickAdTest, DuringTheCooldownTheWatchIsRefusedAndThePopupStaysWithItsCooldownLine) {
  pass_contents_gate();
  // Recording a finished watch directly starts the cool-down without going through the popup, so
  // the popup opens with one watch already used.
  ASSERT_TRUE(ns_ad::ad_info_mgr::instance().watch_complete(ad_kind::PICK_SOLDIER));
  pick_ad* p = open(kind::SOLDIER);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(visible(p->txt_cooltime()));
  EXPECT_NE(p->txt_desc()->get_text().find("1/"), std::string::npos);
  p->onAdClick();
  run(10);
  EXPECT_TRUE(popups().is_show(popup_index::PICK_AD));
  // There is no pending check to let through, which shows that the refused click started no draw.
  EXPECT_FALSE(pass_server_check());

  // A kind whose limit is 0 shows no limit line.
  const auto soldier_ad = row(ad_kind::PICK_SOLDIER);
  // The row belongs to the loaded table and is edited in place, so its limit is kept here and put
  // back afterwards.
  const int kept = soldier_ad->max_count;
  soldier_ad->max_count = 0;
  // The open popup rebuilds its text on this event; the changed limit would not be expected on
  // screen before it.
  picks().dispatch_ad_refresh();
  // The limit text disappears but the line breaks around it remain, which is why three follow each
  // other.
  EXPECT_EQ(p->txt_desc()->get_text(),
            text("AD_PICK_DESC") + "\n\n\n" +
                lang_mgr::fill_placeholders(text("AD_PICK_COUNT"), {text("SOLDIER"), std::to_string(soldier_ad->value)}));
  // With a limit of 0 the cool-down line goes too, although a watch was recorded just before.
  EXPECT_FALSE(visible(p->txt_cooltime()));
  soldier_ad->max_count = kept;
  // Only the star-stone kinds have an advert.
  EXPECT_FALSE(p->set_info(kind::SOLDIER_FREE));
  EXPECT_FALSE(p->set_info(kind::NONE));
}

}  // namespace
}  // namespace pick_screens_test
