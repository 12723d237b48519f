// The battle HUD's soldier list in the running main stage: one icon per party slot, slot 2 first,
// an empty slot in the empty look; the units' cooldown events move the gauge of their own icon
// only; a tap on an icon opens the soldier manage popup on that soldier.
#include "src/features/soldier/ui/ingame_list/soldier_ingame_list.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/soldier/ui/manage/overview/overview.h"
#include "tests/features/soldier/ui/soldier_manage_fixture.h"

namespace soldier_ui_test {

namespace il = ns_soldier::ingame_list;
using team = ns_team::team_enum::team_type;
using unit_type = ns_unit::unit_enum::unit_type;

class SoldierIngameListTest : public SoldierManageTest {
 protected:
  il::soldier_ingame_list* list() const {
    engine::game_object* obj = app_->find("soldier_ingame_list");
    return obj ? obj->get_component<il::soldier_ingame_list>() : nullptr;
  }
  // The icons once the battle has made the player's team.
  bool wait_for_icons(std::size_t in_count) {
    return battle_->run_until(
        [this, in_count] { return list() && list()->items() && list()->items()->size() == in_count; }, 300);
  }
  static il::soldier_ingame_item* icon(il::soldier_ingame_list* in_list, std::size_t in_at) {
    return (*in_list->items())[in_at].get();
  }
};

TEST_F(SoldierIngameListTest, TheListShowsTheCampaignPartySlotTwoFirstAndFollowsARebuild) {
  ASSERT_TRUE(wait_for_icons(3));
  il::soldier_ingame_list* l = list();
  EXPECT_EQ(icon(l, 0)->slot(), 2);
  EXPECT_EQ(icon(l, 1)->slot(), 1);
  EXPECT_EQ(icon(l, 2)->slot(), 0);
  // Slot 2 is empty: no level, no property.
  EXPECT_EQ(icon(l, 0)->soldier_index(), sidx::NONE);
  EXPECT_EQ(icon(l, 0)->txt_lv()->get_text(), "");
  EXPECT_FALSE(shown(icon(l, 0)->property()));
  EXPECT_FALSE(shown(icon(l, 0)->cooltime()));
  // MOMO in slot 1, LENA in slot 0, each with level, awakening and property.
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (auto [at, soldier] : {std::pair{std::size_t{1}, sidx::MOMO}, std::pair{std::size_t{2}, sidx::LENA}}) {
    il::soldier_ingame_item* i = icon(l, at);
    ASSERT_EQ(i->soldier_index(), soldier);
    const auto entry = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(soldier);
    EXPECT_EQ(i->txt_lv()->get_text(), units.str_lv_brief(entry->lv()));
    EXPECT_EQ(i->txt_awakening()->get_text(), units.str_awakening_brief(entry->awakening()));
    EXPECT_TRUE(shown(i->property()));
  }

  // ROSE put into slot 2; the next team-making rebuilds the icons.
  ASSERT_TRUE(ns_party::party_info_mgr_my::instance().party_set(scene::GAME, -1, 2, sidx::ROSE));
  ASSERT_TRUE(ns_unit::soldier::soldier_mgr::instance().dispatch_ingame_list_make(team::MY_TEAM));
  ASSERT_EQ(l->items()->size(), 3u);
  EXPECT_EQ(icon(l, 0)->soldier_index(), sidx::ROSE);
  EXPECT_NE(icon(l, 0)->txt_lv()->get_text(), "");
  // The opponent's team-making leaves the list alone.
  il::soldier_ingame_item* rose = icon(l, 0);
  ns_unit::soldier::soldier_mgr::instance().dispatch_ingame_list_make(team::ENEMY_TEAM);
  EXPECT_EQ(icon(l, 0), rose);
}

TEST_F(SoldierIngameListTest, CooldownEventsFillTheGaugeOfTheirOwnSoldierOnly) {
  ASSERT_TRUE(wait_for_icons(3));
  il::soldier_ingame_item* lena = list()->get_item(sidx::LENA);
  ASSERT_NE(lena, nullptr);
  il::skill_cooltime* gauge = lena->cooltime();
  gauge->set_max_time(10.0f);
  auto& cooldowns = ns_unit::unit_mgr::instance().event_skill_cooltime_set;
  const int lena_index = static_cast<int>(sidx::LENA);
  const struct {
    float remain;
    bool shown;
    float fill;
  } cases[] = {{0.0f, true, 1.0f}, {5.0f, true, 0.5f}, {20.0f, true, 0.0f}, {-1.0f, false, 0.0f}};
  for (const auto& c : cases) {
    cooldowns.raise(team::MY_TEAM, unit_type::SOLDIER, lena_index, 0, c.remain);
    EXPECT_EQ(shown(gauge), c.shown) << c.remain;
    if (c.shown) {
      EXPECT_FLOAT_EQ(gauge->img_gauge()->fill_amount(), c.fill) << c.remain;
    }
  }
  // Another team, a hero or a soldier without an icon changes nothing.
  cooldowns.raise(team::MY_TEAM, unit_type::SOLDIER, lena_index, 0, 5.0f);
  cooldowns.raise(team::ENEMY_TEAM, unit_type::SOLDIER, lena_index, 0, 0.0f);
  cooldowns.raise(team::MY_TEAM, unit_type::HERO, lena_index, 0, 0.0f);
  cooldowns.raise(team::MY_TEAM, unit_type::SOLDIER, static_cast<int>(sidx::ROSE), 0, 0.0f);
  EXPECT_FLOAT_EQ(gauge->img_gauge()->fill_amount(), 0.5f);
  // A refresh of the unit draws the gauge from the battle unit again: shown only for a cooldown
  // of a second or more.
  ns_unit::unit_mgr::instance().event_skill_cooltime_refresh.raise(team::MY_TEAM, unit_type::SOLDIER, lena_index);
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(team::MY_TEAM);
  const ns_unit::unit* unit = side ? side->get_unit_using_type(unit_type::SOLDIER, lena_index, true, true) : nullptr;
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(shown(gauge), unit->get_skill_cooltime(0) >= 1.0f);
}

TEST_F(SoldierIngameListTest, ATapInTheMainStageOpensTheSoldierOnItsOverview) {
  ASSERT_TRUE(wait_for_icons(3));
  il::soldier_ingame_item* momo = list()->get_item(sidx::MOMO);
  ASSERT_NE(momo, nullptr);
  ASSERT_TRUE(tap(momo));
  run(12);
  auto* popup = dynamic_cast<sm::soldier_manage*>(popups().get_item(index::SOLDIER_MANAGE));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popups().is_show(index::SOLDIER_MANAGE));
  EXPECT_EQ(popup->scene_index(), scene::GAME);
  auto* overview = popup->get_controller()->get_overview();
  EXPECT_TRUE(shown(overview));
  EXPECT_EQ(overview->soldier_index(), sidx::MOMO);
}

}  // namespace soldier_ui_test
