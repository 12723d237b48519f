// The trophy screens as the player reaches them in the campaign: the HUD's trophy button opens the
// manage popup on its trophy tab; a cell opens the overview of a trophy owned or not; the owned
// overview's held level-up spends cards until they run short; level-up-all spends every trophy's
// cards; cards left on finished trophies are paid back as star stones with a notice when the
// campaign is set up, and a wallet that cannot take them keeps the cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/features/trophy/ui/manage/tab_alarm.h"
#include "src/features/trophy/ui/manage/trophy/part_trophy.h"
#include "src/features/trophy/ui/overview/trophy_overview.h"
#include "src/features/trophy/ui/overview/trophy_overview_have.h"
#include "src/features/trophy/ui/refund/trophy_refund.h"
#include "tests/features/trophy/ui/trophy_screens_fixture.h"

namespace {

using ns_trophy::manage::trophy::part_trophy;
using ns_trophy::overview::trophy_overview;
using ns_trophy::overview::trophy_overview_have;
using sort_type = ns_sort::sort_enum::type;

// Over the shipped trophy table: rows 0 to 5 with stars 1, 1, 2, 3, 4, 5 and caps 10, 10, 15, 20,
// 20 and none.
class TrophyManageTest : public trophy_screens_fixture {
 protected:
  static part_trophy* trophy_page(ns_trophy::manage::trophy_manage* in_popup) {
    return dynamic_cast<part_trophy*>(in_popup->part()->get_part(tab::TROPHY));
  }
  static std::vector<int> listed(ns_trophy::manage::trophy_manage* in_popup) {
    std::vector<int> out;
    auto* cells = trophy_page(in_popup)->get_list();
    for (int i = 0; i < cells->data_count(); ++i) out.push_back(cells->GetDataType(i)->trophy_index());
    return out;
  }
  static ns_trophy::manage::trophy::item* cell(ns_trophy::manage::trophy_manage* in_popup, int in_index) {
    auto* cells = trophy_page(in_popup)->get_list();
    for (int i = 0; i < cells->data_count(); ++i) {
      const auto d = cells->GetDataType(i);
      if (d->trophy_index() == in_index) return cells->get_item_using_data(d);
    }
    return nullptr;
  }
  static std::string cost_text(trophy_overview_have* in_popup) { return text_of(in_popup->btn_levelup()->txt_cost()); }
  static bool tab_dot(ns_trophy::manage::trophy_manage* in_popup, tab in_tab) {
    auto* t = in_popup->part()->get_tab(in_tab);
    const auto* dot = t ? t->game_obj().transform().find("img_alarm") : nullptr;
    return dot && dot->game_obj().active_in_hierarchy();
  }
};

TEST_F(TrophyManageTest, TheHudButtonListsEveryTrophyOwnedFirstAndACellOpensTheOverviewThatFits) {
  load_tables();
  own(1, 1, 0);
  own(3, 2, 0);
  own(2, 15, 0);  // at its cap
  start_scene();
  auto* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), tab::TROPHY);
  // HAVE: owned first, then by star, high first.
  EXPECT_EQ(trophy_page(popup)->current_sort_type(), sort_type::HAVE);
  EXPECT_EQ(listed(popup), (std::vector<int>{3, 2, 1, 5, 4, 0}));
  // Other orders from the dropdown; a trophy refresh rebuilds the grid in the chosen one.
  trophy_page(popup)->sort_list()->dropdown()->set_value(2);  // LV
  run(1);
  EXPECT_EQ(listed(popup), (std::vector<int>{2, 3, 1, 5, 4, 0}));
  trophy_page(popup)->sort_list()->dropdown()->set_value(1);  // STAR
  run(1);
  EXPECT_EQ(listed(popup), (std::vector<int>{5, 4, 3, 2, 1, 0}));
  ASSERT_TRUE(trophies().add_item(0, false, true));
  run(2);
  EXPECT_EQ(trophy_page(popup)->current_sort_type(), sort_type::STAR);
  EXPECT_EQ(listed(popup), (std::vector<int>{5, 4, 3, 2, 0, 1}));

  // Not owned: the plain overview with its cap and no take button.
  tap(cell(popup, 4)->btn());
  auto* plain = held<trophy_overview>(index::TROPHY_OVERVIEW);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(popups().is_show(index::TROPHY_OVERVIEW_HAVE));
  EXPECT_EQ(text_of(plain->txt_name()), ns_trophy::trophy_mgr::instance().str_name(4));
  EXPECT_EQ(text_of(plain->txt_lv_max()), ns_unit::unit_mgr::instance().str_lv_max(20));
  EXPECT_NE(text_of(plain->txt_ability()), "");
  EXPECT_FALSE(shown(plain->btn_take()));
  // A tap beside the window closes it.
  ASSERT_TRUE(engine::ui::click_at({20.0f, 20.0f}));
  run(30);
  EXPECT_FALSE(popups().is_show(index::TROPHY_OVERVIEW));

  // A trophy without a cap shows no cap line.
  tap(cell(popup, 5)->btn());
  ASSERT_NE(held<trophy_overview>(index::TROPHY_OVERVIEW), nullptr);
  EXPECT_EQ(text_of(held<trophy_overview>(index::TROPHY_OVERVIEW)->txt_lv_max()), "");
  close(index::TROPHY_OVERVIEW);

  // Owned: the overview with the level, the cap in brackets and the ability now and next.
  tap(cell(popup, 3)->btn());
  auto* have = held<trophy_overview_have>(index::TROPHY_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  EXPECT_EQ(text_of(have->txt_name()),
            ns_trophy::trophy_mgr::instance().str_name(3) + " " + units.str_lv(2) + "(" + units.str_value_max(20) + ")");
  EXPECT_TRUE(shown(have->get_desc_double()));
  EXPECT_FALSE(shown(have->get_desc_single()));
  EXPECT_FALSE(shown(have->txt_lv_max()));
  EXPECT_EQ(cost_text(have), red("0") + " / 2");
  close(index::TROPHY_OVERVIEW_HAVE);

  // At its cap: one ability line and no level-up button.
  tap(cell(popup, 2)->btn());
  have = held<trophy_overview_have>(index::TROPHY_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  EXPECT_TRUE(shown(have->get_desc_single()));
  EXPECT_FALSE(shown(have->get_desc_double()));
  EXPECT_FALSE(shown(have->btn_levelup()));
}

TEST_F(TrophyManageTest, TheCollectionEntryOpensItsTabAndAHiddenPageRedrawsOnlyWhenChosenAgain) {
  load_tables();
  start_scene();
  ASSERT_TRUE(ns_collection::collection_mgr::instance().show_manage());
  run(12);
  auto* popup = held<ns_trophy::manage::trophy_manage>(index::TROPHY_MANAGE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), tab::COLLECTION);
  // The trophy page is drawn when its tab is first chosen.
  EXPECT_EQ(trophy_page(popup)->get_list()->data_count(), 0);
  EXPECT_FALSE(tab_dot(popup, tab::COLLECTION));
  ASSERT_TRUE(collections().add_item(collection_index::COLLECTION_0, 2, false));
  run(2);
  EXPECT_TRUE(tab_dot(popup, tab::COLLECTION));
  tap(popup->part()->get_tab(tab::TROPHY));
  EXPECT_EQ(listed(popup), (std::vector<int>{5, 4, 3, 2, 0, 1}));

  // A trophy received while the collection tab shows: the trophy page redraws when chosen again.
  tap(popup->part()->get_tab(tab::COLLECTION));
  ASSERT_TRUE(trophies().add_item(0, false, true));
  run(2);
  EXPECT_EQ(listed(popup), (std::vector<int>{5, 4, 3, 2, 0, 1}));
  tap(popup->part()->get_tab(tab::TROPHY));
  EXPECT_EQ(listed(popup), (std::vector<int>{0, 5, 4, 3, 2, 1}));
}

TEST_F(TrophyManageTest, HoldingLevelupSpendsCardsUntilTheyRunShortAndTheSaveKeepsTheLevel) {
  load_tables();
  own(1, 1, 10);
  start_scene();
  auto* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(tab_dot(popup, tab::TROPHY));
  tap(cell(popup, 1)->btn());
  auto* have = held<trophy_overview_have>(index::TROPHY_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(cost_text(have), "10 / 1");

  // The press raises one level; the hold the rest (1 + 2 + 3 + 4 cards), then the fifth card
  // short stops it with the refusal.
  ASSERT_TRUE(engine::ui::press(&have->btn_levelup()->game_obj()));
  EXPECT_EQ(trophies().get_item(1)->lv(), 2);
  run(60);
  engine::ui::release();
  EXPECT_EQ(trophies().get_item(1)->lv(), 5);
  EXPECT_EQ(trophies().get_item(1)->count(), 0);
  EXPECT_EQ(toast(), text("CARD_SHORTAGE"));
  EXPECT_EQ(cost_text(have), red("0") + " / 5");
  EXPECT_NE(have->txt_name()->get_text().find(ns_unit::unit_mgr::instance().str_lv(5)), std::string::npos);
  // The grid and the tab's dot follow under the popup.
  EXPECT_FALSE(tab_dot(popup, tab::TROPHY));

  // The store's file holds the new level half a second later.
  run(40);
  auto& read_back = ns_trophy::trophy_info_mgr_enemy::instance();
  ASSERT_TRUE(read_back.load_from_data(saved(kind::TROPHY), false));
  EXPECT_EQ(read_back.get_level(1), 5);
  EXPECT_EQ(read_back.get_item(1)->count(), 0);
}

TEST_F(TrophyManageTest, LevelupAllSpendsEveryTrophysCardsAndAnnouncesIt) {
  load_tables();
  own(0, 1, 20);
  own(2, 15, 4);  // at its cap: its cards stay
  start_scene();
  // The finished trophy's cards were paid back when the campaign was set up.
  ASSERT_TRUE(popups().is_show(index::TROPHY_REFUND));
  tap(util_mgr::instance().find_game_obj(&popups().get_item(index::TROPHY_REFUND)->transform(), "window/btn_ok"));
  EXPECT_EQ(trophies().get_item(2)->count(), 0);

  auto* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tab_dot(popup, tab::TROPHY));
  auto* all = util_mgr::instance().find_game_obj(&trophy_page(popup)->transform(), "btn_levelup_all");
  tap(all);
  // 1 + 2 + 3 + 4 + 5 + 5 cards.
  EXPECT_EQ(trophies().get_item(0)->lv(), 7);
  EXPECT_EQ(trophies().get_item(0)->count(), 0);
  EXPECT_EQ(toast(), text("LEVELUP_ALL_COMPLETE"));
  EXPECT_FALSE(tab_dot(popup, tab::TROPHY));
  run(40);
  auto& read_back = ns_trophy::trophy_info_mgr_enemy::instance();
  ASSERT_TRUE(read_back.load_from_data(saved(kind::TROPHY), false));
  EXPECT_EQ(read_back.get_level(0), 7);
}

TEST_F(TrophyManageTest, TheRefundPaysOnceWithANoticeThatOnlyItsButtonClosesAndAFullWalletKeepsTheCards) {
  load_tables();
  own(2, 15, 3);
  own(3, 20, 4);
  own(0, 5, 6);  // below its cap: keeps its cards
  const std::int64_t before = wallet().starstone();
  start_scene();
  EXPECT_EQ(wallet().starstone() - before, 2100);
  EXPECT_EQ(trophies().get_item(2)->count(), 0);
  EXPECT_EQ(trophies().get_item(3)->count(), 0);
  EXPECT_EQ(trophies().get_item(0)->count(), 6);
  auto* notice = held<ns_trophy::refund::trophy_refund>(index::TROPHY_REFUND);
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(text_of(notice->txt_desc()).find(util_mgr::instance().str_num(std::int64_t{2100})), std::string::npos);
  // A tap on the dark layer beside the window leaves it open; its button closes it.
  ASSERT_TRUE(engine::ui::click_at({20.0f, 20.0f}));
  run(12);
  EXPECT_TRUE(popups().is_show(index::TROPHY_REFUND));
  tap(util_mgr::instance().find_game_obj(&notice->transform(), "window/btn_ok"));
  EXPECT_FALSE(popups().is_show(index::TROPHY_REFUND));
  // Nothing left to pay: no second notice.
  EXPECT_FALSE(ns_trophy::trophy_mgr::instance().check_refund_max_lv());
  EXPECT_FALSE(ns_trophy::trophy_mgr::instance().show_refund_popup(0));
  run(12);
  EXPECT_FALSE(popups().is_show(index::TROPHY_REFUND));

  // A wallet that cannot hold the amount refuses it: the cards stay, nothing is shown.
  trophies().get_item(3)->set_count(5);
  ASSERT_TRUE(wallet().set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, INT64_MAX - 100, "test"));
  EXPECT_FALSE(ns_trophy::trophy_mgr::instance().check_refund_max_lv());
  run(12);
  EXPECT_EQ(trophies().get_item(3)->count(), 5);
  EXPECT_EQ(wallet().starstone(), INT64_MAX - 100);
  EXPECT_FALSE(popups().is_show(index::TROPHY_REFUND));
}

}  // namespace
