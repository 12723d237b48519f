// Badges: gaining each once (the player's gains open the take popup), the table's rows and texts,
// the picture from atlas INGAME, a BADGE reward through the reward granting, the take popup's
// refusals, its equip and view buttons, and save kind BADGE read back from its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/resources/resources.h"
#include "src/framework/core/serializer.h"
#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_info_record.h"
#include "src/features/badge/badge_mgr.h"
#include "src/features/badge/local_data.h"
#include "src/features/badge/ui/badge_take.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/model/player/player_fixture.h"
#include "tests/model/player/ui/view_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using badge = ns_badge::badge_enum::index;
using scene = ns_scene::scene_enum::index;
using team = ns_team::team_enum::team_type;
using reward_type = ns_reward::reward_enum::type;
using ns_badge::take::badge_take;

ns_badge::badge_info_mgr& mine() { return ns_badge::badge_info_mgr_my::instance(); }
ns_badge::badge_mgr& mgr() { return ns_badge::badge_mgr::instance(); }

// Rows 0 to 4 only: badges 5 to 7 can be owned but have no row.
void lay_table() {
  engine::resources::add_text("data/badge", R"({"infos": [
    {"i": 0, "n": "BADGE_NAME_0", "t_w": "BADGE_TAKE_WAY_0"}, {"i": 1, "n": "BADGE_NAME_1"},
    {"i": 2, "n": "BADGE_NAME_2"}, {"i": 3, "n": "BADGE_NAME_3"}, {"i": 4, "n": "BADGE_NAME_4"}]})");
  ASSERT_TRUE(ns_badge::local_data::instance().load_data());
}

class badge_test : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    lay_table();
    atlas(atlas_type::INGAME, {"badge-0", "badge-3", "badge-4", "badge-5"});
  }
  void TearDown() override {
    ns_badge::local_data::instance().dispose();
    view_fixture::TearDown();
  }
  badge_take* take_popup() { return held<badge_take>(index::BADGE_TAKE); }
  void let_open() {
    frames(2);
    settle();
  }
};

TEST_F(badge_test, each_badge_is_gained_once_by_the_side_that_earns_it_and_names_and_pictures_follow_the_table) {
  struct gain {
    badge what;
    bool gained;
  };
  const gain gains[] = {{badge::NONE, false},          {badge::END, false}, {static_cast<badge>(-5), false},
                        {badge::VORUN_SLIME, true},    {badge::CROWDFUND, true},
                        {badge::VORUN_SLIME, false}};  // already owned
  auto& theirs = ns_badge::badge_info_mgr_enemy::instance();
  for (const gain& g : gains) {
    EXPECT_EQ(theirs.add_item(g.what), g.gained) << static_cast<int>(g.what);
  }
  EXPECT_EQ(theirs.index_list(), (std::vector<badge>{badge::VORUN_SLIME, badge::CROWDFUND}));
  // The opponent's gains open nothing and leave the player's badges alone.
  frames(3);
  EXPECT_FALSE(popups().is_show(index::BADGE_TAKE));
  EXPECT_EQ(mine().count(), 0);
  EXPECT_EQ(&ns_badge::badge_info_mgr::get_info_mgr(team::NONE), &mine());
  EXPECT_NE(ns_badge::badge_info_mgr::get_item(team::ENEMY_TEAM, badge::CROWDFUND), nullptr);
  EXPECT_EQ(ns_badge::badge_info_mgr::get_item(team::ENEMY_TEAM, badge::NONE), nullptr);

  EXPECT_EQ(mgr().str_name(badge::DUNGEON_DWARF_PLAY), text("BADGE_NAME_4"));
  EXPECT_EQ(mgr().get_data(0)->take_way, text("BADGE_TAKE_WAY_0"));
  EXPECT_EQ(mgr().str_name(badge::NONE), text("BADGE_NONE"));
  EXPECT_EQ(mgr().str_name(badge::VORUN_MOLOCH), text("BADGE_NONE"));  // no row
  EXPECT_FALSE(text("BADGE_NONE").empty());
  EXPECT_EQ(mgr().get_pic(badge::NONE), nullptr);
  ASSERT_NE(mgr().get_pic(badge::VORUN_SLIME), nullptr);
  EXPECT_EQ(mgr().get_pic(badge::VORUN_SLIME)->name(), "badge-3");
  EXPECT_EQ(mgr().get_pic(badge::PVP_BASIC_WIN), nullptr);  // the atlas lacks it

  // A row filed under another badge's place is dropped, loudly.
  engine::resources::add_text("data/badge", R"({"infos": [{"i": 0, "n": "BADGE_NAME_0"}, {"i": 3, "n": "BADGE_NAME_3"}]})");
  {
    tw_test::expect_error e("row 1 names another badge");
    ASSERT_TRUE(ns_badge::local_data::instance().load_data());
  }
  EXPECT_EQ(mgr().get_data(1), nullptr);
  EXPECT_EQ(mgr().get_data(3), nullptr);
}

TEST_F(badge_test, a_badge_reward_gains_the_badge_once_and_its_take_popup_wears_it) {
  auto& rewards = ns_reward::reward_mgr::instance();
  ASSERT_NE(rewards.take(reward_type::BADGE, 4, 1, nullptr, {}, false, true), nullptr);
  EXPECT_NE(mine().get_item(badge::DUNGEON_DWARF_PLAY), nullptr);
  let_open();
  badge_take* take = take_popup();
  ASSERT_NE(take, nullptr);
  EXPECT_EQ(take->badge_index(), badge::DUNGEON_DWARF_PLAY);
  EXPECT_EQ(text_of(take->txt_title()), text("BADGE_NAME_4"));
  EXPECT_EQ(text_of(take->txt_desc()),
            lang_mgr::fill_placeholder(text("GACHA_BOX_TAKE_DESC"), 0, text("BADGE_NAME_4")));
  EXPECT_TRUE(shown(take->badge()));
  EXPECT_EQ(sprite_name(take->badge()->img()), "badge-4");

  // A second grant of an owned badge is refused, as is an index that is no badge.
  EXPECT_EQ(rewards.take(reward_type::BADGE, 4, 1, nullptr, {}, false, true), nullptr);
  EXPECT_EQ(rewards.take(reward_type::BADGE, 8, 1, nullptr, {}, false, true), nullptr);
  EXPECT_EQ(mine().count(), 1);

  // Equip wears it in the campaign's current set and closes.
  tap(part(index::BADGE_TAKE, "window/btn_equip"));
  EXPECT_EQ(ns_badge_equip::badge_equip_info_mgr::get_badge_index(team::MY_TEAM, scene::GAME, -1), 4);
  EXPECT_FALSE(popups().is_show(index::BADGE_TAKE));

  // A badge without a picture still greets, its picture hidden; the view button closes it and
  // answers with the profile (not there yet: the coming-soon message).
  ASSERT_NE(rewards.take(reward_type::BADGE, 1, 1, nullptr, {}, false, true), nullptr);
  let_open();
  ASSERT_NE(take_popup(), nullptr);
  EXPECT_FALSE(shown(take_popup()->badge()));
  tap(part(index::BADGE_TAKE, "window/btn_view"));
  EXPECT_FALSE(popups().is_show(index::BADGE_TAKE));
  EXPECT_TRUE(popups().is_show(index::COMMON_POPUP));
  EXPECT_EQ(ns_badge_equip::badge_equip_info_mgr::get_badge_index(team::MY_TEAM, scene::GAME, -1), 4);
}

TEST_F(badge_test, a_play_record_reaching_its_mark_gains_its_badge_once) {
  auto& record = ns_record::record_info_mgr::instance();
  record.set_play_dungeon_dwarf(99);
  let_open();
  EXPECT_FALSE(popups().is_show(index::BADGE_TAKE));
  record.set_play_dungeon_dwarf(100);
  let_open();
  ASSERT_NE(take_popup(), nullptr);
  EXPECT_EQ(take_popup()->badge_index(), badge::DUNGEON_DWARF_PLAY);
  tap(part(index::BADGE_TAKE, "window/btn_close"));
  ASSERT_FALSE(popups().is_show(index::BADGE_TAKE));
  record.set_play_dungeon_dwarf(101);
  let_open();
  EXPECT_FALSE(popups().is_show(index::BADGE_TAKE));
  EXPECT_EQ(mine().index_list(), std::vector<badge>{badge::DUNGEON_DWARF_PLAY});
}

TEST_F(badge_test, the_take_popup_refuses_no_parameter_a_badge_not_owned_and_a_badge_without_a_row) {
  ns_badge::badge_info_mgr_enemy::instance().add_item(badge::VORUN_SLIME);
  const util_mgr& u = util_mgr::instance();
  struct opening {
    const char* what;
    obj_list params;
  };
  const opening cases[] = {
      {"no parameter", std::make_shared<std::vector<std::any>>()},
      {"owned by the opponent only", u.make_obj_list(badge::VORUN_SLIME)},
      {"NONE", u.make_obj_list(badge::NONE)},
  };
  for (const opening& c : cases) {
    ASSERT_TRUE(popups().show(index::BADGE_TAKE, c.params)) << c.what;
    let_open();
    EXPECT_FALSE(popups().is_show(index::BADGE_TAKE)) << c.what;
  }
  // Gained without a row: owned, named "no badge", but not greeted.
  EXPECT_TRUE(mine().add_item(badge::VORUN_MOLOCH));
  let_open();
  EXPECT_NE(mine().get_item(badge::VORUN_MOLOCH), nullptr);
  EXPECT_FALSE(popups().is_show(index::BADGE_TAKE));
  EXPECT_FALSE(mgr().show_take_popup(badge::NONE));
}

class badge_file_test : public player_fixture {};

TEST_F(badge_file_test, the_players_badges_are_written_half_a_second_after_a_gain_and_read_back_in_order) {
  using kind = ns_save_data::save_data_enum::type;
  const auto path = ns_save_data::util_save::get_path(kind::BADGE);
  ASSERT_TRUE(mine().add_item(badge::PVP_BASIC_WIN));
  ASSERT_TRUE(mine().add_item(badge::CLEAR_LV_12));
  frames(10);
  EXPECT_FALSE(std::filesystem::exists(path));
  frames(30);
  ASSERT_TRUE(std::filesystem::exists(path));

  mine().init();
  ASSERT_TRUE(mgr_->load(kind::BADGE));
  EXPECT_EQ(mine().index_list(), (std::vector<badge>{badge::PVP_BASIC_WIN, badge::CLEAR_LV_12}));

  // A hostile record: a key that disagrees with its entry, one past the list and an empty entry
  // are dropped; the opponent's copy never saves.
  ns_badge::badge_info_mgr_saved_data hostile;
  hostile.items.add(badge::CLEAR_LV_12, std::make_shared<ns_badge::badge_info_record>(ns_badge::badge_info_record{5}));
  hostile.items.add(static_cast<badge>(9),
                    std::make_shared<ns_badge::badge_info_record>(ns_badge::badge_info_record{9}));
  hostile.items.add(badge::CLEAR_LV_1, nullptr);
  hostile.items.add(badge::VORUN_NIGHT_CAT,
                    std::make_shared<ns_badge::badge_info_record>(ns_badge::badge_info_record{6}));
  auto& theirs = ns_badge::badge_info_mgr_enemy::instance();
  ASSERT_TRUE(theirs.load_from_data(serializer::ObjectToByteArraySerialize(hostile), false));
  EXPECT_EQ(theirs.index_list(), std::vector<badge>{badge::VORUN_NIGHT_CAT});
  EXPECT_FALSE(theirs.save(true));
  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(theirs.load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
  }
  EXPECT_EQ(theirs.count(), 1);
}

}  // namespace
