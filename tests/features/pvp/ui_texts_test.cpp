// The texts the PvP lobby and result popups build from the server's figures, in the shipped
// English texts: the reward brackets, the signed changes, the result line and the count-downs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/ui/pvp_basic_texts.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/game/time_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

namespace ui = ns_pvp_basic::ui;

class pvp_texts_test : public tw_battle::game_scene_fixture {
 protected:
  static std::string colored(const std::string& in_text, const char* in_color) {
    return util_mgr::instance().str_color(in_text, in_color);
  }
  static std::string brief(int in_sec) { return ns_time::time_mgr::instance().time_to_str_num2_brief(in_sec); }
};

TEST_F(pvp_texts_test, reward_brackets_run_from_a_rank_to_the_one_before_the_next) {
  struct row {
    int rank;
    int next;
    const char* expected;
  };
  const row rows[] = {
      {1, 2, "#1"},                      // a one-rank bracket
      {2, 4, "#2 ~ #3"},                 //
      {4, 11, "#4 ~ #10"},               //
      {11, -1, "#11 ~ "},                // the last row is open-ended
      {5, 0, "#5 ~ "},                   // a next rank below 1 is none
      {0, 3, ""},                        // no rank: no bracket
      {7, 7, "#7"},                      // a repeated rank reads as one rank, not "#7 ~ #6"
      {2147483646, 2147483647, "#2,147,483,646"},
      {1, -2147483647 - 1, "#1 ~ "},     // the lowest next rank must not wrap the difference
  };
  for (const row& r : rows) {
    EXPECT_EQ(ui::str_rank_bracket(r.rank, r.next), r.expected) << r.rank << " .. " << r.next;
  }
}

TEST_F(pvp_texts_test, a_battles_score_line_shows_the_change_in_the_colour_of_its_result) {
  const ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  EXPECT_EQ(ui::str_result_word(12) + "!", "win!");
  EXPECT_EQ(ui::str_result_score(1012, 12, 3), "3rd / " + pvp.str_score(1012) + colored("(+12)", "#FFFFFF"));
  EXPECT_EQ(ui::str_result_word(-7) + "!", "lose!");
  EXPECT_EQ(ui::str_result_score(993, -7, 15), "#15 / " + pvp.str_score(993) + colored("(-7)", "#FF0000"));
  // A change of 0 is a loss (the popup is never opened for it, the history shows it so).
  EXPECT_EQ(ui::str_result_word(0), "lose");
  EXPECT_EQ(ui::str_score_change(0), colored("0", "#FF0000"));
  EXPECT_EQ(ui::str_score_change(25), colored("+25", "#3D3C38"));
  // The rule page's changes: 0 counts as a gain.
  EXPECT_EQ(ui::str_signed_score(0), colored("+0", "#3D3C38"));
  EXPECT_EQ(ui::str_signed_score(-15), colored("-15", "#FF0000"));
}

TEST_F(pvp_texts_test, the_days_line_shows_only_while_the_day_ends_inside_the_season) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct row {
    const char* name;
    float season;
    float daily;
    std::string expected;
  };
  const row rows[] = {
      {"both", 3 * 86400.0f + 5 * 3600.0f, 7200.0f,
       "Season ends in " + brief(3 * 86400 + 5 * 3600) + "\nToday ends in " + brief(7200)},
      {"the season's last hour", 3600.0f, 7200.0f, "Season ends in " + brief(3600) + "\n"},
      {"neither set", -1.0f, -1.0f, "\n"},
      {"a part of a second counts as one", 0.25f, 0.25f, "Season ends in " + brief(1) + "\nToday ends in " + brief(1)},
      {"a count-down that is not a number", nan, nan, "\n"},
  };
  for (const row& r : rows) EXPECT_EQ(ui::str_end_time(r.season, r.daily), r.expected) << r.name;
}

TEST_F(pvp_texts_test, a_periods_record_joins_rank_score_and_wins_in_green) {
  EXPECT_EQ(ui::str_win_lose4(3, 2), "3W 2L");
  EXPECT_EQ(ui::str_period_record(2, 1200, 3, 2),
            colored("2nd/" + ns_pvp::pvp_mgr::instance().str_score(1200) + "/3W 2L", "#00FF00"));
}

}  // namespace
