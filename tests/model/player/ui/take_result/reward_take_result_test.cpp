// The reward result popups and the toast, opened through the reward manager and closed the ways a
// player closes them.
#include "src/model/player/ui/take_result/reward_take_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/services/app/notice/ui/notice.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/trophy/local_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/ui/take_result/reward_take_result_single.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using rtype = ns_reward::reward_enum::type;
using ns_reward::take_result::reward_take_result;
using ns_reward::take_result::reward_take_result_single;

class RewardTakeResultTest : public view_fixture {
 protected:
  // The rows and sprites here are what the tests name by index: trophy 4, equipment 7 and 60,
  // soldier 5. Equipment 99 is left out on purpose of the table, as one case needs an index
  // without a row.
  void SetUp() override {
    view_fixture::SetUp();
    // Goods index 1 is drawn with goods-star_stone and index 0 with goods-gold; a trophy's sprite
    // is named by its index, here 4.
    atlas(atlas_type::COMMON, {"goods-star_stone", "goods-gold"});
    atlas(atlas_type::TROPHY_PIC, {"4"});
    atlas(atlas_type::EQUIPMENT1_PIC, {"weapon-2"});
    ns_trophy::trophy_data crown;
    crown.index = 4;
    crown.name = "Old Crown";
    add_row(ns_trophy::local_data::instance(), 4, crown);
    // A weapon, an armour and a soldier with figures drawn from the sample rig.
    add_row(ns_equipment::local_data::instance(), 7,
            ns_equipment::equipment_data{7, "Long Sword", "", ns_equipment::equipment_enum::type::WEAPON,
                                         ns_equipment::equipment_enum::grade::C, 3, 2});
    add_row(ns_equipment::local_data::instance(), 60,
            ns_equipment::equipment_data{60, "Bear Armor", "", ns_equipment::equipment_enum::type::ARMOR,
                                         ns_equipment::equipment_enum::grade::E, 1, 1});
    ns_unit::hero::json_data devo_record;
    devo_record.i = 0;
    devo_record.f = "sample_hero";
    ns_unit::hero::hero_data devo;
    devo.set_base_info(&devo_record);
    add_row(ns_unit::hero::local_data::instance(), 0, devo);
    ns_unit::soldier::json_data lena_record;
    lena_record.i = 5;
    // The name is a text key, not the text shown: the popup prints Lena for it, read from the
    // English texts that the base fixture loads.
    lena_record.n = "SOLDIER_NAME_LENA";
    lena_record.f = "sample_hero";
    ns_unit::soldier::soldier_data lena;
    lena.set_base_info(&lena_record);
    lena.star = 2;
    add_row(ns_unit::soldier::local_data::instance(), 5, lena);
  }
  static ns_reward::reward_mgr& rewards() { return ns_reward::reward_mgr::instance(); }
  // Each call makes a new object, so no two entries of a list share a reward even when type and
  // index are the same.
  static std::shared_ptr<ns_reward::reward_data> reward(rtype in_type, int in_index, std::int64_t in_value) {
    return std::make_shared<ns_reward::reward_data>(in_type, in_index, in_value);
  }
  // The single result for one reward, open and settled.
  reward_take_result_single* open_single(std::shared_ptr<ns_reward::reward_data> in_reward) {
    // A list with one reward makes the manager open the single popup instead of the list popup.
    auto rewards_list = std::make_shared<ns_reward::reward_data_list>();
    rewards_list->items().push_back(std::move(in_reward));
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value. If
    // opening fails, the callers notice it by the null result.
    EXPECT_TRUE(rewards().show_take_result_popup(rewards_list, false));
    frames(2);
    settle();
    return held<reward_take_result_single>(index::REWARD_TAKE_RESULT_SINGLE);
  }
};

TEST_F(RewardTakeResultTest, SeveralRewardsListTheValidOnesAndClose) {
  // Three entries of which two are valid: the zero trophy is dropped, and the two left are enough
  // for the list popup to open rather than the single one.
  auto list = std::make_shared<ns_reward::reward_data_list>();
  list->items().push_back(reward(rtype::GOODS, 1, 30));
  list->items().push_back(reward(rtype::TROPHY, 4, 0));  // nothing granted: no row
  list->items().push_back(reward(rtype::TROPHY, 4, 3));
  ASSERT_TRUE(rewards().show_take_result_popup(list, false));
  frames(2);
  settle();
  auto* popup = held<reward_take_result>(index::REWARD_TAKE_RESULT);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popups().is_show(index::REWARD_TAKE_RESULT_SINGLE));
  EXPECT_FALSE(shown(popup->txt_help()));  // no message box

  // data_count is the number of rewards listed, while items holds the row views, which need not
  // all be in use.
  ASSERT_EQ(popup->get_list()->data_count(), 2);
  std::vector<std::string> texts, pics;
  for (const auto& row : *popup->get_list()->items()) {
    // Empty slots, rows without data and hidden rows are skipped, so the two vectors hold just
    // what a player sees, in order.
    if (!row || !row->data() || !row->game_obj().active_self()) continue;
    texts.push_back(text_of(row->txt()));
    // A hidden picture is noted as "-" so that pics keeps one entry per row and stays in step with
    // texts.
    pics.push_back(shown(row->img_reward()) ? sprite_name(row->img_reward()) : "-");
  }
  EXPECT_EQ(texts, (std::vector<std::string>{rewards().str_reward(rtype::GOODS, 1, 30), "Old Crown x3"}));
  EXPECT_EQ(pics, (std::vector<std::string>{"goods-star_stone", "4"}));

  // The list popup is on the back-button list: the back key closes it.
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::REWARD_TAKE_RESULT));

  // The close button closes it too; a message box shows the help line.
  ASSERT_TRUE(rewards().show_take_result_popup(list, true));
  frames(2);
  settle();
  popup = held<reward_take_result>(index::REWARD_TAKE_RESULT);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(shown(popup->txt_help()));
  tap(part(index::REWARD_TAKE_RESULT, "window/btn_close"));
  EXPECT_FALSE(popups().is_show(index::REWARD_TAKE_RESULT));

  // Nothing to show opens nothing.
  EXPECT_FALSE(rewards().show_take_result_popup(std::make_shared<ns_reward::reward_data_list>(), false));
  EXPECT_FALSE(rewards().show_take_result_popup(nullptr, false));
  // The entry for a single reward applies the same rule as the list: a trophy with value 0 grants
  // nothing and is refused.
  EXPECT_FALSE(rewards().show_take_result_popup_single(reward(rtype::TROPHY, 4, 0), false));
}

TEST_F(RewardTakeResultTest, OneRewardShowsTheWidgetItsTypeDrawsWith) {
  // One case of the table; name appears only in failure messages, to tell which case broke.
  struct row {
    const char* name;
    std::shared_ptr<ns_reward::reward_data> reward;
    const char* widget;  // the one picture shown, "" for none
    std::string text;
  };
  // The expected texts for goods and the blessing come from str_reward, so they follow the
  // language texts, while the others are spelled out as name, " x" and amount. Equipment 99 has no
  // row, hence no name and no picture, which leaves " x1".
  const std::vector<row> rows = {
      {"goods", reward(rtype::GOODS, 0, 500), "img_reward", rewards().str_reward(rtype::GOODS, 0, 500)},
      {"a blessing has no picture", reward(rtype::BUFF_BLESS, 0, 2), "", rewards().str_reward(rtype::BUFF_BLESS, 0, 2)},
      {"a weapon", reward(rtype::EQUIPMENT, 7, 1), "pic_equipment", "Long Sword x1"},
      {"an armour", reward(rtype::EQUIPMENT, 60, 1), "pic_armor", "Bear Armor x1"},
      {"a soldier", reward(rtype::SOLDIER, 5, 1), "pic_soldier", "Lena x1"},
      {"equipment without a row", reward(rtype::EQUIPMENT, 99, 1), "", " x1"},
  };
  // Each popup is closed at the end of its round, so the next open_single starts from a closed
  // window and the widgets read belong to the current case.
  for (const row& r : rows) {
    auto* popup = open_single(r.reward);
    ASSERT_NE(popup, nullptr) << r.name;
    EXPECT_EQ(text_of(popup->txt_reward()), r.text) << r.name;
    const std::vector<std::pair<std::string, const engine::component*>> widgets = {
        {"img_reward", popup->img_reward()},
        {"pic_soldier", popup->pic_soldier()},
        {"pic_equipment", popup->pic_equipment()},
        {"pic_armor", popup->pic_armor()}};
    // Comparing both ways checks the hidden widgets too. For the armour, pic_armor must be shown
    // and the other three must not; with an empty widget name no comparison is true, so all four
    // must be hidden.
    for (const auto& [name, widget] : widgets) EXPECT_EQ(shown(widget), name == r.widget) << r.name << ": " << name;
    EXPECT_FALSE(shown(popup->txt_help())) << r.name;
    tap(part(index::REWARD_TAKE_RESULT_SINGLE, "window/btn_close"));
    EXPECT_FALSE(popups().is_show(index::REWARD_TAKE_RESULT_SINGLE)) << r.name;
  }
  // The goods case is opened once more to check the sprite itself and the back key, where the loop
  // used only the close button.
  ASSERT_NE(open_single(reward(rtype::GOODS, 0, 500)), nullptr);
  EXPECT_EQ(sprite_name(held<reward_take_result_single>(index::REWARD_TAKE_RESULT_SINGLE)->img_reward()), "goods-gold");
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::REWARD_TAKE_RESULT_SINGLE));
}

TEST_F(RewardTakeResultTest, ADrawnRewardIsAToast) {
  const ns_reward::reward_data crown(rtype::TROPHY, 4, std::int64_t{1});
  ASSERT_TRUE(rewards().show_take_notice(&crown));
  frames(2);
  settle();
  // The toast is held by the popup manager like a window, under its own index, so the same lookup
  // finds it.
  auto* toast = held<ns_notice::notice>(index::NOTICE);
  ASSERT_NE(toast, nullptr);
  // The whole sentence comes from the language table, and the reward text "Old Crown x1" is put in
  // at placeholder 0.
  EXPECT_EQ(text_of(toast->txt()),
            lang_mgr::fill_placeholder(lang_mgr::instance().get_text("REWARD_GACHA_DESC"), 0, "Old Crown x1"));
  EXPECT_FALSE(rewards().show_take_notice(nullptr));
}

}  // namespace
