// The rewarded adverts over a scripted transport and scripted providers: the limits of a watch
// (count, cooldown, the doubled offline reward's own cooldown), the immediate grant without a
// provider, each answer a provider can give (complete, skip, fail before or while playing,
// silence), the advert-free product, a second start during a watch, the advert period answer and
// the saved records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/features/ad/ad_connect_mgr.h"
#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_mgr.h"
#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/features/ad/ad_watch_mgr.h"
#include "src/features/ad/local_data.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"
#include "tests/services/net/net_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using namespace ns_ad;
using kind = ad_enum::index;
using provider_type = ad_enum::ad_type;
constexpr std::int64_t NOW = 1'800'000'000;

// A provider whose every show is taken and left for the test to answer.
class scripted_provider final : public ad_provider {
 public:
  bool init() override { return true; }
  bool show_rewarded_ad() override {
    ++shows;
    return true;
  }
  int shows = 0;
};

// Hears the advert screens' two events.
struct screen_listener {
  void on_refresh(kind in_kind) { refreshed.push_back(in_kind); }
  void on_time(float in_sec) { seconds.push_back(in_sec); }
  std::vector<kind> refreshed;
  std::vector<float> seconds;
};

class AdWatchTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    ASSERT_TRUE(lang_mgr::instance().init(true));
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
    addresses({"http://127.0.0.1:9"});
    game_info_mgr::instance().set_uid("1234567890123456");
    session().set_db_index(0);
    session().set_access_token(std::string(64, 'a'));
    const std::vector<std::string> time{"", std::to_string(NOW)};
    game_connect_mgr::instance().onTimeGetAns(&time);
    // Soldier draws: 2 a period, 5 minutes apart; the star stones: no row.
    auto row = std::make_shared<ad_data>();
    row->index = kind::PICK_SOLDIER;
    row->max_count = 2;
    row->cooltime = 5;
    row->value = 10;
    local_data::instance().add_data(0, row);
    ad_watch_mgr::instance().set_providers(nullptr, nullptr);
  }
  void TearDown() override {
    ad_watch_mgr::instance().set_providers(nullptr, nullptr);
    local_data::instance().dispose();
    ns_popup::popup_mgr::instance().init();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    lang_mgr::instance().reset_for_test();
    net_fixture::TearDown();
  }
  static ad_watch_mgr& watch() { return ad_watch_mgr::instance(); }
  static std::shared_ptr<ns_reward::reward_data_list> star_stones() {
    auto list = std::make_shared<ns_reward::reward_data_list>();
    list->add_item(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{100});
    return list;
  }
  // Grants asked for so far (each waits for the server's check).
  static int grants() { return ns_reward::reward_mgr::instance().pending_check_count(); }
  // The toast on screen, waiting the few frames a first one takes to be made; empty when none
  // comes.
  std::string toast() {
    for (int i = 0; i < 10; ++i) {
      frames(1);
      auto* n = dynamic_cast<ns_notice::notice*>(
          ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::NOTICE));
      if (n && n->game_obj().active_in_hierarchy()) return n->txt()->get_text();
    }
    return std::string();
  }
  static int watches(kind in_kind) {
    const auto item = ad_info_mgr::instance().get_item(in_kind, false);
    return item ? item->watch_count : 0;
  }
  // Both providers scripted and started.
  void with_providers() {
    watch().set_providers(&primary_, &fallback_);
    ASSERT_TRUE(watch().init());
  }
  scripted_provider primary_;
  scripted_provider fallback_;
};

TEST_F(AdWatchTest, WithoutAProviderAWatchWithinTheLimitsIsGrantedAtOnceAndRecorded) {
  screen_listener screen;
  ad_mgr::instance().event_refresh.add(&screen, &screen_listener::on_refresh);
  EXPECT_TRUE(watch().ad_watch_start(kind::PICK_SOLDIER, star_stones(), true));
  EXPECT_FALSE(watch().is_playing());
  EXPECT_EQ(grants(), 1);
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
  EXPECT_EQ(ad_info_mgr::instance().get_cooltime_end_sec(kind::PICK_SOLDIER), NOW + 5 * 60);
  frames(5, 0.25f);  // the screens hear of it a second later
  EXPECT_EQ(screen.refreshed, std::vector<kind>{kind::PICK_SOLDIER});
  ad_mgr::instance().event_refresh.remove(&screen, &screen_listener::on_refresh);

  // The doubled offline reward keeps no record; its own cooldown is a minute.
  EXPECT_TRUE(watch().ad_watch_start(kind::OFFLINE_MODE_REWARD_2X, star_stones(), false));
  EXPECT_EQ(game_info_mgr::instance().ad_offline_mode_end_sec(), NOW + 60);
  EXPECT_EQ(ad_info_mgr::instance().get_item(kind::OFFLINE_MODE_REWARD_2X, false), nullptr);
  EXPECT_FALSE(watch().is_cooltime_ok(kind::OFFLINE_MODE_REWARD_2X, false));
}

TEST_F(AdWatchTest, TheLimitsRefuseWithTheirToasts) {
  auto item = ad_info_mgr::instance().get_item(kind::PICK_SOLDIER, true);
  ASSERT_NE(item, nullptr);
  struct limit {
    int count;
    std::int64_t end;
    bool allowed;
    std::string toast;
  };
  const std::string half_minute = lang_mgr::fill_placeholder(
      lang_mgr::instance().get_text("AD_PICK_ERROR_COOLTIME"), 0, ns_time::time_mgr::instance().time_to_str_num2_brief(30));
  for (const limit& l : {limit{1, NOW, true, ""}, limit{2, 0, false, "No more adverts can be watched today."},
                         limit{0, NOW + 30, false, half_minute}}) {
    item->watch_count = l.count;
    item->cooltime_end_sec = l.end;
    EXPECT_EQ(watch().is_watch_enable(kind::PICK_SOLDIER, star_stones(), true), l.allowed) << l.count;
    EXPECT_EQ(toast(), l.toast) << l.count;
    ns_notice::notice_mgr::instance().hide_notice();
  }
  // A kind without a row or a record is never at its limit; no kind, or no rewards, is refused.
  EXPECT_TRUE(watch().is_watch_enable(kind::STARSTONE, star_stones(), false));
  EXPECT_FALSE(watch().is_watch_enable(kind::NONE, star_stones(), false));
  EXPECT_FALSE(watch().is_watch_enable(kind::STARSTONE, std::make_shared<ns_reward::reward_data_list>(), false));
  // A watch without a row pays but records nothing.
  EXPECT_TRUE(watch().ad_watch_start(kind::STARSTONE, star_stones(), false));
  EXPECT_EQ(ad_info_mgr::instance().get_item(kind::STARSTONE, false), nullptr);
}

TEST_F(AdWatchTest, EachProviderAnswerPaysOrNotAndAFailedProviderIsNotAskedAgain) {
  with_providers();
  struct answer_case {
    ad_show_result result;
    bool pays;
  };
  int paid = 0;
  for (const answer_case& c : {answer_case{ad_show_result::SKIPPED, false}, answer_case{ad_show_result::COMPLETED, true}}) {
    ASSERT_TRUE(watch().ad_watch_start(kind::STARSTONE, star_stones(), false));
    EXPECT_EQ(watch().serving_provider(), provider_type::PRIMARY_ADS);
    EXPECT_EQ(grants(), paid);  // nothing until the provider answers
    watch().on_show_result(provider_type::PRIMARY_ADS, c.result);
    paid += c.pays ? 1 : 0;
    EXPECT_EQ(grants(), paid) << static_cast<int>(c.result);
    EXPECT_FALSE(watch().is_playing());
  }
  // A failure while the video plays still pays; the first provider is done for the process.
  ASSERT_TRUE(watch().ad_watch_start(kind::STARSTONE, star_stones(), false));
  watch().on_show_result(provider_type::PRIMARY_ADS, ad_show_result::FAILED_WHILE_PLAYING);
  EXPECT_EQ(grants(), ++paid);
  EXPECT_FALSE(watch().is_primary_ads_enable());
  // The fallback serves next; its failure before the video pays nothing.
  ASSERT_TRUE(watch().ad_watch_start(kind::STARSTONE, star_stones(), false));
  EXPECT_EQ(watch().serving_provider(), provider_type::FALLBACK_ADS);
  EXPECT_EQ(primary_.shows, 3);
  watch().on_show_result(provider_type::FALLBACK_ADS, ad_show_result::FAILED_BEFORE_PLAY);
  EXPECT_EQ(grants(), paid);
  EXPECT_FALSE(watch().is_playing());
  // With neither left, the next watch is granted at once.
  EXPECT_TRUE(watch().ad_watch_start(kind::STARSTONE, star_stones(), false));
  EXPECT_EQ(grants(), ++paid);
  EXPECT_EQ(fallback_.shows, 1);
}

TEST_F(AdWatchTest, TheAdvertFreeProductPaysEveryWatchWithoutAnAdvert) {
  with_providers();
  ASSERT_TRUE(ns_shop::iap::iap_info_mgr::instance().add_item("ad_free", 1));
  EXPECT_TRUE(watch().ad_watch_start(kind::PICK_SOLDIER, star_stones(), false));
  EXPECT_FALSE(watch().is_playing());
  EXPECT_EQ(primary_.shows, 0);
  EXPECT_EQ(grants(), 1);
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
  ns_shop::iap::iap_info_mgr::instance().reset();
}

TEST_F(AdWatchTest, ASilentProviderIsOverruledByTheTimerAndALateAnswerPaysNothingMore) {
  with_providers();
  ASSERT_TRUE(watch().ad_watch_start(kind::PICK_SOLDIER, star_stones(), false));
  frames(10, 0.25f);
  EXPECT_TRUE(watch().is_playing());
  frames(4, 0.25f);  // past the three seconds
  EXPECT_FALSE(watch().is_playing());
  EXPECT_EQ(grants(), 1);
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
  watch().on_show_result(provider_type::PRIMARY_ADS, ad_show_result::COMPLETED);
  EXPECT_EQ(grants(), 1);
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
}

TEST_F(AdWatchTest, ASecondStartIsRefusedAndTheRunningWatchStillPays) {
  with_providers();
  ASSERT_TRUE(watch().ad_watch_start(kind::STARSTONE, star_stones(), false));
  EXPECT_FALSE(watch().ad_watch_start(kind::PICK_SOLDIER, star_stones(), true));
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("ERROR_NONE"));
  EXPECT_EQ(watch().showing_ad_type(), kind::STARSTONE);
  EXPECT_EQ(primary_.shows, 1);
  watch().on_show_result(provider_type::PRIMARY_ADS, ad_show_result::COMPLETED);
  EXPECT_EQ(grants(), 1);
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 0);
}

TEST_F(AdWatchTest, ThePeriodAnswerClearsTheRecordsAndTellsTheSecondsLeft) {
  ASSERT_TRUE(watch().ad_watch_start(kind::PICK_SOLDIER, star_stones(), false));
  screen_listener screen;
  ad_mgr::instance().event_reset_time_refresh.add(&screen, &screen_listener::on_time);
  ASSERT_TRUE(ad_connect_mgr::instance().refresh());
  // Queued behind the grant's server check.
  const lib_network::data_list* sent = nullptr;
  for (const auto& p : main().items()) {
    if (p->packet_name() == ad_connect_mgr::AD_REFRESH) sent = p->fields();
  }
  ASSERT_NE(sent, nullptr);
  ASSERT_NE(sent->find("uid"), nullptr);
  EXPECT_EQ(*sent->find("uid"), "1234567890123456");
  EXPECT_EQ(*sent->find("db_idx"), "0");
  EXPECT_FALSE(ad_connect_mgr::instance().refresh());  // one at a time

  // Refused answers change nothing.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"", "0", "1", "3600"}, std::vector<std::string>{""}}) {
    ad_connect_mgr::instance().onRefreshAns(&bad);
  }
  ad_connect_mgr::instance().onRefreshAns(nullptr);
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
  EXPECT_TRUE(screen.seconds.empty());

  const std::vector<std::string> same_period{"", "1", "0", "600"};
  ad_connect_mgr::instance().onRefreshAns(&same_period);
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
  const std::vector<std::string> new_period{"", "1", "1", "3600"};
  ad_connect_mgr::instance().onRefreshAns(&new_period);
  EXPECT_TRUE(ad_info_mgr::instance().index_list().empty());
  EXPECT_EQ(screen.seconds, (std::vector<float>{600.0f, 3600.0f}));
  // No advert screen is open: the seconds are kept and no countdown runs.
  EXPECT_FALSE(ad_reset_time_mgr::instance().is_playing());
  ad_mgr::instance().event_reset_time_refresh.remove(&screen, &screen_listener::on_time);
}

TEST_F(AdWatchTest, TheRecordsTravelThroughTheirSavedForm) {
  ASSERT_TRUE(watch().ad_watch_start(kind::PICK_SOLDIER, star_stones(), false));
  const std::vector<std::uint8_t> bytes = ad_info_mgr::instance().save_to_data();
  ASSERT_FALSE(bytes.empty());
  ad_info_mgr::instance().init();
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 0);
  ASSERT_TRUE(ad_info_mgr::instance().load_from_data(bytes));
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
  EXPECT_EQ(ad_info_mgr::instance().get_cooltime_end_sec(kind::PICK_SOLDIER), NOW + 5 * 60);
  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(ad_info_mgr::instance().load_from_data(std::vector<std::uint8_t>{1, 2, 3}));
  }
  EXPECT_EQ(watches(kind::PICK_SOLDIER), 1);
}

}  // namespace
