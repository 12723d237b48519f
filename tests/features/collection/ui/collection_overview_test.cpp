// The collection screens as the player reaches them in the campaign: the collection tab of the
// trophy manage popup with its total line, a cell opening the collection overview whose level-up
// button spends copies one level a touch (a collection not held refuses), and the page's
// level-up-all, each checked in the store, the total line and the saved file.
#include <gtest/gtest.h>

#include <string>

#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/collection/ui/overview/collection_overview.h"
#include "src/features/trophy/ui/manage/collection/part_collection.h"
#include "tests/features/trophy/ui/trophy_screens_fixture.h"

namespace {

using ns_collection::overview::collection_overview;
using ns_trophy::manage::collection::part_collection;

// Over the shipped collection table: COLLECTION_0 and COLLECTION_3 add ATK_PERCENT_ADD_GLOBAL
// (0.01 at level 1, 0.002 more a level), capped at 10, for 2 + level copies a level.
class CollectionOverviewTest : public trophy_screens_fixture {
 protected:
  // The manage popup from the HUD, switched to its collection tab by a tap.
  part_collection* open_page() {
    auto* popup = open_from_hud();
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    tap(popup->part()->get_tab(tab::COLLECTION));
    EXPECT_EQ(popup->part()->current_type(), tab::COLLECTION);
    return dynamic_cast<part_collection*>(popup->part()->get_part(tab::COLLECTION));
  }
  static ns_trophy::manage::collection::item* cell(part_collection* in_page, collection_index in_index) {
    auto* cells = in_page->get_list();
    for (int i = 0; i < cells->data_count(); ++i) {
      const auto d = cells->GetDataType(i);
      if (d->get_collection_index() == in_index) return cells->get_item_using_data(d);
    }
    return nullptr;
  }
  static std::string total_line(float in_atk) {
    const util_mgr& u = util_mgr::instance();
    auto stat = [&u](float v) { return u.str_color("+" + u.str_percent(v, true), "#FFFFFF"); };
    return text("COLLECTION_TOTAL") + " " + text("ATK") + " " + stat(in_atk) + " / " + text("HP") + " " + stat(0.0f) +
           " / " + text("CRITICAL_RATIO") + " " + stat(0.0f);
  }
  static std::string cost_text(collection_overview* in_popup) { return text_of(in_popup->btn_levelup()->txt_cost()); }
};

TEST_F(CollectionOverviewTest, TheOverviewLevelsAHeldCollectionATouchAtATimeAndTheTotalFollows) {
  start_scene();
  ASSERT_TRUE(collections().add_item(collection_index::COLLECTION_0, 5, false));
  part_collection* page = open_page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->get_list()->data_count(), 12);
  EXPECT_EQ(text_of(page->txt_total()), total_line(0.0f));

  tap(cell(page, collection_index::COLLECTION_0)->btn());
  auto* overview = held<collection_overview>(index::COLLECTION_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  const std::string name = ns_collection::collection_mgr::instance().str_name(collection_index::COLLECTION_0);
  EXPECT_EQ(text_of(overview->txt_name()), name + " " + units.str_lv(0));
  EXPECT_TRUE(shown(overview->get_desc_single()));
  EXPECT_FALSE(shown(overview->get_desc_double()));
  EXPECT_EQ(cost_text(overview), "5 / 2");

  touch(overview->btn_levelup());
  auto entry = collections().get_item(collection_index::COLLECTION_0);
  EXPECT_EQ(entry->lv(), 1);
  EXPECT_EQ(entry->count(), 3);
  EXPECT_EQ(text_of(overview->txt_name()), name + " " + units.str_lv(1));
  EXPECT_TRUE(shown(overview->get_desc_double()));
  EXPECT_FALSE(shown(overview->get_desc_single()));
  EXPECT_EQ(cost_text(overview), "3 / 3");
  touch(overview->btn_levelup());
  EXPECT_EQ(entry->lv(), 2);
  EXPECT_EQ(cost_text(overview), red("0") + " / 4");
  // Short of copies: refused with its message, nothing spent.
  touch(overview->btn_levelup());
  EXPECT_EQ(entry->lv(), 2);
  EXPECT_EQ(entry->count(), 0);
  EXPECT_EQ(toast(), text("INGREDIENT_NOT_ENOUGH"));
  close(index::COLLECTION_OVERVIEW);

  // The page under the popup took the new level into its total: 0.01 + 0.002.
  run(2);
  EXPECT_EQ(text_of(page->txt_total()), total_line(0.012f));
  run(40);
  auto& read_back = ns_collection::collection_info_mgr_enemy::instance();
  ASSERT_TRUE(read_back.load_from_data(saved(kind::COLLECTION), false));
  ASSERT_NE(read_back.get_item(collection_index::COLLECTION_0), nullptr);
  EXPECT_EQ(read_back.get_item(collection_index::COLLECTION_0)->lv(), 2);

  // A collection not held opens at level 0 with its first cost in red, and refuses.
  tap(cell(page, collection_index::COLLECTION_1)->btn());
  overview = held<collection_overview>(index::COLLECTION_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(cost_text(overview), red("0") + " / 2");
  touch(overview->btn_levelup());
  EXPECT_EQ(toast(), text("ERROR_NONE"));
  EXPECT_EQ(collections().get_item(collection_index::COLLECTION_1), nullptr);
}

TEST_F(CollectionOverviewTest, LevelupAllOfThePageSpendsTheCopiesOfEveryCollection) {
  start_scene();
  ASSERT_TRUE(collections().add_item(collection_index::COLLECTION_3, 40, false));
  ASSERT_TRUE(collections().add_item(collection_index::COLLECTION_0, 1, false));
  part_collection* page = open_page();
  ASSERT_NE(page, nullptr);
  tap(util_mgr::instance().find_game_obj(&page->transform(), "btn_levelup_all"));
  // 2 + 3 + 4 + 5 + 6 + 7 + 8 copies; the next level would take 9 of the 5 left.
  auto entry = collections().get_item(collection_index::COLLECTION_3);
  EXPECT_EQ(entry->lv(), 7);
  EXPECT_EQ(entry->count(), 5);
  EXPECT_EQ(collections().get_item(collection_index::COLLECTION_0)->lv(), 0);
  EXPECT_EQ(toast(), text("LEVELUP_ALL_COMPLETE"));
  // 0.01 + 6 x 0.002 at level 7.
  EXPECT_EQ(text_of(page->txt_total()), total_line(0.022f));
  run(40);
  auto& read_back = ns_collection::collection_info_mgr_enemy::instance();
  ASSERT_TRUE(read_back.load_from_data(saved(kind::COLLECTION), false));
  EXPECT_EQ(read_back.get_item(collection_index::COLLECTION_3)->lv(), 7);
  EXPECT_EQ(read_back.get_item(collection_index::COLLECTION_3)->count(), 5);
}

}  // namespace
