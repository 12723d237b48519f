// The offline reward: the offer a time away makes (the seconds counted, the clears, half a clear's
// gold and experience, the rolled drops), its doubling, the answer of the server's time away, and
// the result popup with its advert: a doubled watch that ends unpaid gives the base offer back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/features/ad/ad_watch_mgr.h"
#include "src/features/offline_reward/offline_mode_connect_mgr.h"
#include "src/features/offline_reward/offline_mode_mgr.h"
#include "src/features/offline_reward/ui/offline_mode_result.h"
#include "src/main/composition_root.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/services/net/net_fixture.h"

namespace {

using namespace ns_offline_mode;
using number = offline_mode_mgr::number;
using reward_type = ns_reward::reward_enum::type;
using goods = ns_goods::goods_enum::goods_type;
constexpr std::int64_t NOW = 1'800'000'000;

std::shared_ptr<number> big(std::int64_t in_value) { return std::make_shared<number>(in_value); }

// A stage paying 100 gold and 7 experience a clear, a card (index 3, 2 a drop) and 5 stones a
// drop, each dropping as the test says.
stage_pay pay(float in_card_prob = 1.0f, float in_stone_prob = 0.0f) {
  stage_pay p;
  p.gold = big(100);
  p.exp = 7;
  p.collection_index = 3;
  p.collection_value = 2;
  p.collection_prob = in_card_prob;
  p.stone_value = big(5);
  p.stone_prob = in_stone_prob;
  return p;
}

std::string amount(const offline_mode_mgr::list_ptr& in_list, reward_type in_type, int in_index) {
  const auto item = in_list ? in_list->get_item(in_type, in_index) : nullptr;
  if (!item) return "-";
  return item->has_value_infinity() ? item->value_infinity()->ToString(false) : std::to_string(item->value());
}

TEST(OfflineOfferTest, TheTimeCountedAndTheClearsThatFitIntoIt) {
  struct row {
    std::int64_t away, hp, dps;
    std::int64_t sec;    // counted; 0: no offer
    std::int64_t plays;  // the cards show them (one roll a clear, always dropping, 2 each)
  };
  const row rows[] = {
      {299, 10, 100, 0, 0},            // under five minutes
      {300, 10, 100, 300, 60},         // a kill time of 0: a clear takes 5 s
      {100'000, 10, 100, 86'400, 17'280},  // a day at most
      {86'400, 100, 10, 86'400, 5'760},    // 10 s to kill, 15 s a clear
      {3'000, 30'000, 10, 0, 0},       // one clear takes longer than the time away
      {86'400, 1'000'000'000, 1, 0, 0},  // a kill time beyond a day
      {86'400, 10, 0, 0, 0},           // no damage
      {86'400, 0, 10, 0, 0},           // no HP
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.away) + " s, hp " + std::to_string(r.hp) + ", dps " + std::to_string(r.dps));
    const auto o = offline_mode_mgr::make_offer(r.away, big(r.hp).get(), big(r.dps).get(), pay());
    if (r.sec == 0) {
      EXPECT_FALSE(o.has_value());
      continue;
    }
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->sec, r.sec);
    EXPECT_EQ(amount(o->rewards, reward_type::COLLECTION, 3), std::to_string(r.plays * 2));
    EXPECT_EQ(amount(o->rewards, reward_type::GOODS, static_cast<int>(goods::GOLD)), std::to_string(r.plays * 50));
  }
}

TEST(OfflineOfferTest, HalfTheExperienceInWholeNumbersHalvesToEven) {
  struct row {
    std::int64_t exp, plays, paid;
  };
  const row rows[] = {
      {5, 1, 2}, {7, 1, 4}, {6, 1, 3}, {1, 1, 0}, {3, 1, 2}, {0, 10, 0},
      // Beyond a float's 24 bits: every unit counts.
      {123'456'789, 17'280, 1'066'666'656'960}, {16'777'217, 1, 8'388'608},
      // Beyond 64 bits the pay stops at the largest.
      {INT64_MAX, 3, INT64_MAX / 2 + 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.exp) + " x " + std::to_string(r.plays));
    EXPECT_EQ(offline_mode_mgr::offline_exp(r.exp, r.plays), r.paid);
  }
  // A stage whose half pays nothing offers no experience.
  stage_pay one = pay(0.0f);
  one.exp = 1;
  const auto list = offline_mode_mgr::make_reward_list(one, 1);
  EXPECT_EQ(amount(list, reward_type::EXP, 0), "-");
  EXPECT_EQ(amount(list, reward_type::COLLECTION, 3), "-");  // probability 0
}

TEST(OfflineOfferTest, DropsAreRolledOnceAClearAndTheDoubleDoublesEveryAmount) {
  int rolls = 0;
  bool take = false;
  // Every other roll succeeds: of 10 clears' two rolls each, the cards' and the stones' alternate.
  const auto list = offline_mode_mgr::make_reward_list(pay(0.5f, 0.5f), 10, [&](float) {
    ++rolls;
    take = !take;
    return take;
  });
  EXPECT_EQ(rolls, 20);
  EXPECT_EQ(amount(list, reward_type::COLLECTION, 3), "20");
  EXPECT_EQ(amount(list, reward_type::GOODS, static_cast<int>(goods::EQUIPMENT_STONE)), "-");

  stage_pay rich = pay(1.0f, 1.0f);
  rich.gold = std::make_shared<number>(*big(3));
  rich.gold->multiply(decimal(1'000'000'000'000LL), true);
  rich.gold->multiply(decimal(1'000'000'000'000LL), true);  // 3e24
  const auto base = offline_mode_mgr::make_reward_list(rich, 2);
  const auto doubled = offline_mode_mgr::make_buff_reward(base.get());
  const int gold = static_cast<int>(goods::GOLD);
  const int stone = static_cast<int>(goods::EQUIPMENT_STONE);
  EXPECT_EQ(amount(base, reward_type::GOODS, gold), "30000b");  // 3e24 in the game's units
  EXPECT_EQ(amount(doubled, reward_type::GOODS, gold), "60000b");
  EXPECT_EQ(amount(doubled, reward_type::EXP, 0), "14");
  EXPECT_EQ(amount(doubled, reward_type::COLLECTION, 3), "8");
  EXPECT_EQ(amount(doubled, reward_type::GOODS, stone), "20");
  // The base offer is untouched.
  EXPECT_EQ(amount(base, reward_type::EXP, 0), "7");
  EXPECT_EQ(amount(base, reward_type::GOODS, stone), "10");
}

TEST(OfflineOfferTest, TheServersAnswerIsReadAsItsSecondsAway) {
  struct row {
    std::vector<std::string> items;
    int result;
    std::int64_t sec;
  };
  const row rows[] = {
      {{"", "1", "7200"}, 1, 7200}, {{"", "1", "-1"}, 1, -1}, {{"", "1"}, 1, -1},
      {{"", "1", "x"}, 1, -1},      {{"", "-1"}, -1, -1},     {{""}, -1, -1},
  };
  for (const row& r : rows) {
    const time_get_answer a = time_get_answer::parse(&r.items);
    EXPECT_EQ(a.result, r.result);
    EXPECT_EQ(a.sec, r.sec);
  }
  EXPECT_EQ(time_get_answer::parse(nullptr).result, -1);
}

// A provider whose every show is taken and left for the test to answer.
class scripted_provider final : public ns_ad::ad_provider {
 public:
  bool init() override { return true; }
  bool show_rewarded_ad() override { return true; }
};

class OfflineResultTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    tenthwave::composition_root::reset_state();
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
    ns_ad::ad_watch_mgr::instance().set_providers(&provider_, nullptr);
    ASSERT_TRUE(ns_ad::ad_watch_mgr::instance().init());
  }
  void TearDown() override {
    ns_ad::ad_watch_mgr::instance().set_providers(nullptr, nullptr);
    ns_popup::popup_mgr::instance().init();
    tenthwave::composition_root::reset_state();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    lang_mgr::instance().reset_for_test();
    net_fixture::TearDown();
  }
  static result::offline_mode_result* shown() {
    auto& popups = ns_popup::popup_mgr::instance();
    if (!popups.is_show(ns_popup::popup_enum::index::OFFLINE_MODE_RESULT)) return nullptr;
    return dynamic_cast<result::offline_mode_result*>(popups.get_item(ns_popup::popup_enum::index::OFFLINE_MODE_RESULT));
  }
  // The popup once its fade-in is over (its buttons ignore taps before).
  result::offline_mode_result* ready() {
    for (int i = 0; i < 60; ++i) {
      if (auto* p = shown(); p && !p->did_click()) return p;
      frames(1, 0.05f);
    }
    return nullptr;
  }
  static int grants() { return ns_reward::reward_mgr::instance().pending_check_count(); }
  scripted_provider provider_;
};

TEST_F(OfflineResultTest, TheOfferShowsTheDayNoteAndAnOfferShowingBlocksAnother) {
  const auto o = offline_mode_mgr::make_offer(100'000, big(10).get(), big(100).get(), pay());
  ASSERT_TRUE(o.has_value());
  ASSERT_TRUE(offline_mode_mgr::instance().show_result_popup(o->sec, o->rewards));
  result::offline_mode_result* p = ready();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txt_time()->get_text(), result::offline_mode_result::str_time(86'400));
  EXPECT_NE(p->txt_time()->get_text().find("(Up to 24 hours)"), std::string::npos) << p->txt_time()->get_text();
  // Gold, experience and cards, one row each; no stones dropped, so the last row is hidden.
  EXPECT_NE(p->row(0).txt->get_text().find("864,000"), std::string::npos) << p->row(0).txt->get_text();
  EXPECT_TRUE(p->row(2).root->active_self());
  EXPECT_FALSE(p->row(3).root->active_self());
  EXPECT_FALSE(offline_mode_mgr::instance().is_enable());
  // Refused: no time, no rewards.
  EXPECT_FALSE(offline_mode_mgr::instance().show_result_popup(0, o->rewards));
  EXPECT_FALSE(offline_mode_mgr::instance().show_result_popup(60, nullptr));
}

TEST_F(OfflineResultTest, ADoubledWatchEndingUnpaidOffersTheBaseAgainAndAPaidOneDoesNot) {
  // Gold only: what the fixture's wallet can take (no hero to take experience).
  stage_pay gold_only = pay(0.0f);
  gold_only.exp = 0;
  const auto base = offline_mode_mgr::make_reward_list(gold_only, 4);
  struct row {
    ns_ad::ad_show_result result;
    bool reopened;
    int granted;
  };
  for (const row& r : {row{ns_ad::ad_show_result::SKIPPED, true, 0}, row{ns_ad::ad_show_result::COMPLETED, false, 1}}) {
    SCOPED_TRACE(static_cast<int>(r.result));
    game_info_mgr::instance().set_ad_offline_mode_end_sec(0);
    const int before = grants();
    ASSERT_TRUE(offline_mode_mgr::instance().show_result_popup(3600, base));
    result::offline_mode_result* p = ready();
    ASSERT_NE(p, nullptr);
    p->onAdClick();
    EXPECT_TRUE(ns_ad::ad_watch_mgr::instance().is_playing());
    EXPECT_TRUE(offline_mode_mgr::instance().has_pending_base());
    frames(30, 0.05f);  // hidden while the video plays
    EXPECT_EQ(shown(), nullptr);
    ns_ad::ad_watch_mgr::instance().on_show_result(ns_ad::ad_enum::ad_type::PRIMARY_ADS, r.result);
    EXPECT_FALSE(offline_mode_mgr::instance().has_pending_base());
    EXPECT_EQ(grants() - before, r.granted);
    result::offline_mode_result* again = r.reopened ? ready() : shown();
    EXPECT_EQ(again != nullptr, r.reopened);
    if (again) {
      // The base amounts, not the doubled ones.
      EXPECT_EQ(amount(again->reward_data_list(), reward_type::GOODS, static_cast<int>(goods::GOLD)), "200");
      again->onConfirmClick();
      EXPECT_EQ(grants() - before, 1);
    }
    frames(30, 0.05f);
    EXPECT_EQ(shown(), nullptr);
  }
}

}  // namespace
