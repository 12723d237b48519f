/*
 * Checks how second counts, stopwatch readings, dates and play time come out as text or whole
 * seconds. TimeTextTest loads a small language table whose texts give away the unit key behind a
 * result, and its tests call the formatters through one time_mgr reference. PlayTimeTest steps
 * frames and reads the count back from the record singleton. The singletons outlive a test, so
 * both fixtures set them back on the way out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/play_time_updater.h"
#include "src/services/game/time_mgr.h"
#include "src/framework/core/util_date.h"
#include "src/model/player/record_info_mgr.h"
#include "tests/framework/core/core_fixture.h"

namespace {

using ns_time::time_mgr;

// Unit texts that show which key each part used.
class TimeTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table must be registered before init reads it, and lang_mgr is reset so that texts from
    // an earlier test cannot answer instead. Plain keys give lower-case letters, the BRIEF2 keys
    // upper-case ones.
    engine::resources::reset();
    engine::resources::add_text("lang/lang_kr", R"({"infos":[
      {"i":"DAY","s":"d"},{"i":"HOUR","s":"h"},{"i":"MIN","s":"m"},{"i":"SEC","s":"s"},
      {"i":"TIME_DAY_BRIEF2","s":"D"},{"i":"TIME_HOUR_BRIEF2","s":"H"},{"i":"TIME_MIN_BRIEF2","s":"M"},
      {"i":"TIME_SEC_BRIEF2","s":"S"}]})");
    lang_mgr::instance().reset_for_test();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    ASSERT_TRUE(lang_mgr::instance().init(true));
  }
  void TearDown() override {
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    lang_mgr::instance().reset_for_test();
    engine::resources::reset();
  }
  const time_mgr& tm = time_mgr::instance();
};

TEST_F(TimeTextTest, SplitAndTwoDigits) {
  EXPECT_EQ(tm.time_to_str(0), nullptr);
  const auto one = tm.time_to_str(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(std::vector<int>({one->day(), one->hour(), one->min(), one->sec()}), std::vector<int>({0, 0, 0, 1}));
  const auto big = tm.time_to_str(INT_MAX);
  // INT_MAX is 2147483647: 24855 days take 2147472000, and the 11647 left are 3 h (10800), 14 min
  // (840) and 7 s.
  EXPECT_EQ(std::vector<int>({big->day(), big->hour(), big->min(), big->sec()}), std::vector<int>({24855, 3, 14, 7}));
  EXPECT_EQ(tm.num_to_str(0), "00");
  EXPECT_EQ(tm.num_to_str(9), "09");
  EXPECT_EQ(tm.num_to_str(10), "10");
  EXPECT_EQ(tm.num_to_str(-1), "");
}

TEST_F(TimeTextTest, Forms) {
  struct row {
    int sec;
    const char *clock, *long_form, *brief, *brief2;
  };
  // Both brief forms show the largest non-zero unit and the one directly below it, if that is not
  // zero: 3725 gives 1H 2M without its 5 s, and 3601 gives just 1H because its minutes are zero.
  // The brief2 column uses the plain keys despite its name, and the clock form takes its day
  // letter from the BRIEF2 texts.
  const row rows[] = {
      {-5, "", "", "", ""},
      {0, "", "", "", ""},
      {59, "00:59", "00m59s", "59S", "59s"},
      {60, "01:00", "01m00s", "1M", "1m"},
      {125, "02:05", "02m05s", "2M 5S", "2m 5s"},
      {600, "10:00", "10m00s", "10M", "10m"},
      {3600, "01:00:00", "01h00m00s", "1H", "1h"},
      {3601, "01:00:01", "01h00m01s", "1H", "1h"},
      {3660, "01:01:00", "01h01m00s", "1H 1M", "1h 1m"},
      {3725, "01:02:05", "01h02m05s", "1H 2M", "1h 2m"},
      {36000, "10:00:00", "10h00m00s", "10H", "10h"},
      {86400, "1D 00:00:00", "1d00h00m00s", "1D", "1d"},
      {86460, "1D 00:01:00", "1d00h01m00s", "1D", "1d"},
      {90061, "1D 01:01:01", "1d01h01m01s", "1D 1H", "1d 1h"},
      {INT_MAX, "24855D 03:14:07", "24855d03h14m07s", "24855D 3H", "24855d 3h"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.sec);
    EXPECT_EQ(tm.time_to_str_num(r.sec), r.clock);
    EXPECT_EQ(tm.time_to_str_num2(r.sec), r.long_form);
    EXPECT_EQ(tm.time_to_str_num_brief(r.sec), r.brief);
    EXPECT_EQ(tm.time_to_str_num2_brief(r.sec), r.brief2);
  }
}

TEST_F(TimeTextTest, Stopwatch) {
  // Seconds and hundredths, rounded to the nearest hundredth: 9.999 carries over to 10:00, while
  // 0.004 is positive and so still prints 00:00.
  EXPECT_EQ(tm.str_stopwatch(5.5f), "05:50");
  EXPECT_EQ(tm.str_stopwatch(123.4f), "123:40");
  EXPECT_EQ(tm.str_stopwatch(0.004f), "00:00");
  EXPECT_EQ(tm.str_stopwatch(9.999f), "10:00");
  EXPECT_EQ(tm.str_stopwatch(0.0f), "");
  EXPECT_EQ(tm.str_stopwatch(-1.0f), "");
}

TEST(UtilDateTest, WeekdaysAndDates) {
  const util_date& u = util_date::instance();
  EXPECT_EQ(u.str_dayofweek(0), "Sun");
  EXPECT_EQ(u.str_dayofweek(6), "Sat");
  EXPECT_EQ(u.str_dayofweek(7), "");
  EXPECT_EQ(u.str_dayofweek(-1), "");

  using namespace std::chrono;
  const local_seconds monday = local_days{2021y / July / 5} + 23h + 59min;
  EXPECT_EQ(u.str_date(monday, "", true), "2021/7/5 Mon");
  // Without the weekday the space after the date stays.
  EXPECT_EQ(u.str_date(monday, "", false), "2021/7/5 ");
  EXPECT_EQ(u.str_date(monday, "#FF0000", true), "<color=#FF0000>2021/7/5 Mon</color>");
}

class PlayTimeTest : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_record::record_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_record::record_info_mgr::instance().init();
    core_fixture::TearDown();
  }
};

// Real seconds count, also while the game is paused, for as long as the component lives.
TEST_F(PlayTimeTest, CountsRealSecondsWhilePausedOntoTheRecord) {
  const auto played = [] { return ns_record::record_info_mgr::instance().play_time(); };
  engine::game_object* obj = engine::game_object::create("play_time");
  obj->add_component<play_time_updater>();
  // At 60 frames a second 59 frames stay short of one second and 61 are past it, so no check hangs
  // on rounding at exactly 60. The 180 paused frames bring the total to 241, just over 4 s.
  frames(59);
  EXPECT_EQ(played(), 0);
  frames(2);
  EXPECT_EQ(played(), 1);
  game_info_mgr::instance().set_is_pause(true);
  frames(60 * 3);
  EXPECT_EQ(played(), 4);
  obj->destroy();
  frames(60 * 2);
  EXPECT_EQ(played(), 4);
}

}  // namespace
