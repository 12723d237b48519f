// The soldier overview's pages as the player uses them: a soldier picked in the grid opens on
// INFO; the LEVELUP page's hold button spends cards one level at a time and stops at the first
// refusal; the AWAKENING page awakens once the level allows; grow-all raises every owned soldier
// after its confirmation. A refusal spends nothing.
#include "src/features/soldier/ui/manage/overview/overview.h"

#include "src/features/soldier/ui/manage/overview/part_awakening.h"
#include "src/features/soldier/ui/manage/overview/part_info.h"
#include "src/features/soldier/ui/manage/overview/part_levelup.h"
#include "tests/features/soldier/ui/soldier_manage_fixture.h"

namespace soldier_ui_test {

namespace ov = sm::overview;
using page = ov::overview::type;

class SoldierOverviewTest : public SoldierManageTest {
 protected:
  static ns_unit::soldier::soldier_info* entry(sidx in_soldier) {
    return ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_soldier).get();
  }
  // Opens the popup from the HUD and picks the soldier in the grid.
  ov::overview* select(sidx in_soldier) {
    if (!popup_) popup_ = open_from_hud();
    if (!popup_) return nullptr;
    sm::manage::item* cell = grid(popup_)->get_item(in_soldier);
    if (!cell || !tap(cell->btn())) return nullptr;
    run(2);
    return popup_->get_controller()->get_overview();
  }
  ov::overview* select_not_owned() {
    if (!popup_) popup_ = open_from_hud();
    sm::manage::item* cell = popup_ ? first_not_owned(grid(popup_)) : nullptr;
    if (!cell || !tap(cell->btn())) return nullptr;
    run(2);
    return popup_->get_controller()->get_overview();
  }
  static bool tap_tab(ov::overview* in_overview, page in_page) {
    return tap(in_overview->part()->get_tab(in_page));
  }
  template <class Part>
  static Part* part(ov::overview* in_overview, page in_page) {
    return dynamic_cast<Part*>(in_overview->part()->get_part(in_page));
  }
  // A press and release of a hold-to-repeat button: one touch.
  static bool press_once(const engine::component* in_btn) {
    if (!in_btn || !finger::press(&in_btn->game_obj())) return false;
    finger::release();
    return true;
  }
  static std::string lines(const ns_unit::soldier::soldier_data* in_row, int in_lv) {
    return ov::str_ability_lines(ns_unit::soldier::soldier_mgr::instance().calc_ability_have(in_row, in_lv).get());
  }
  bool confirm() {
    if (!popups().is_show(index::COMMON_CONFIRM_POPUP)) return false;
    engine::transform* ok = popups().get_item(index::COMMON_CONFIRM_POPUP)->game_obj().transform().find("window/btn_confirm");
    return ok && finger::click(&ok->game_obj());
  }

  sm::soldier_manage* popup_ = nullptr;
};

TEST_F(SoldierOverviewTest, TheFirstPickShowsInfoAnOwnedPickKeepsTheTabAStrangerGoesBackToInfo) {
  ov::overview* overview = select(sidx::ROSE);
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(shown(overview));
  EXPECT_EQ(overview->part()->current_type(), page::INFO);
  auto* info = part<ov::part_info>(overview, page::INFO);
  ASSERT_TRUE(shown(info));
  const auto rose = entry(sidx::ROSE);
  EXPECT_EQ(info->txt_ability_have()->get_text(), ov::str_ability_lines(rose->ability_have_list().get()));
  EXPECT_FALSE(info->txt_ability_have()->get_text().empty());

  ASSERT_TRUE(tap_tab(overview, page::AWAKENING));
  EXPECT_TRUE(shown(part<ov::part_awakening>(overview, page::AWAKENING)));
  EXPECT_FALSE(shown(info));
  // Another owned soldier keeps AWAKENING.
  ASSERT_EQ(select(sidx::LENA), overview);
  EXPECT_EQ(overview->part()->current_type(), page::AWAKENING);
  EXPECT_EQ(part<ov::part_awakening>(overview, page::AWAKENING)->soldier_index(), sidx::LENA);

  // A soldier not owned: INFO with the level-1 bonuses, gray and faded; neither page offers a button.
  ASSERT_EQ(select_not_owned(), overview);
  EXPECT_EQ(overview->part()->current_type(), page::INFO);
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(overview->soldier_index());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(info->txt_ability_have()->get_text(), lines(row.get(), 1));
  EXPECT_FLOAT_EQ(overview->img_pic()->get_color().a, 0.6f);
  ASSERT_TRUE(tap_tab(overview, page::LEVELUP));
  auto* levelup = part<ov::part_levelup>(overview, page::LEVELUP);
  EXPECT_FALSE(shown(levelup->btn_levelup()));
  EXPECT_FALSE(shown(levelup->btn_levelup_all()));
  EXPECT_EQ(levelup->txt_ability_current()->get_text(), lines(row.get(), 1));
  EXPECT_EQ(levelup->txt_ability_next()->get_text(), lines(row.get(), 2));
  ASSERT_TRUE(tap_tab(overview, page::AWAKENING));
  auto* awakening = part<ov::part_awakening>(overview, page::AWAKENING);
  EXPECT_FALSE(shown(awakening->btn_awakening()));
  EXPECT_FALSE(shown(awakening->btn_awakening_all()));
  EXPECT_TRUE(shown(awakening->get_desc_double()));
  EXPECT_EQ(awakening->get_desc_double()->txt_current()->get_text(), ov::str_skill_desc(row.get(), 0));
  EXPECT_EQ(awakening->get_desc_double()->txt_next()->get_text(), ov::str_skill_desc(row.get(), 1));
}

TEST_F(SoldierOverviewTest, TheLevelupButtonSpendsCardsAndStopsRepeatingAtTheFirstRefusal) {
  ns_unit::soldier::soldier_info* rose = entry(sidx::ROSE);
  ASSERT_NE(rose, nullptr);
  ASSERT_EQ(rose->lv(), 1);
  ASSERT_EQ(rose->card(), 0);
  ov::overview* overview = select(sidx::ROSE);
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(tap_tab(overview, page::LEVELUP));
  auto* levelup = part<ov::part_levelup>(overview, page::LEVELUP);
  ASSERT_TRUE(shown(levelup->btn_levelup()));
  ASSERT_TRUE(shown(levelup->btn_levelup_all()));
  // No card: the held count is red and the button stays usable, but the level-up is refused.
  EXPECT_EQ(levelup->btn_levelup()->txt_cost()->get_text(), ov::str_card_cost(0, 1));
  EXPECT_NE(levelup->btn_levelup()->txt_cost()->get_text().find("FF0000"), std::string::npos);
  ASSERT_TRUE(press_once(levelup->btn_levelup()));
  EXPECT_EQ(rose->lv(), 1);
  EXPECT_EQ(rose->card(), 0);

  // With cards one touch is one level, and the page shows the next step at once.
  rose->set_card(5);
  ASSERT_TRUE(press_once(levelup->btn_levelup()));
  EXPECT_EQ(rose->lv(), 2);
  EXPECT_EQ(rose->card(), 4);
  EXPECT_EQ(levelup->btn_levelup()->txt_cost()->get_text(), ov::str_card_cost(4, 1));
  EXPECT_EQ(levelup->txt_ability_current()->get_text(), lines(rose->soldier_data().get(), 2));
  EXPECT_EQ(levelup->txt_ability_next()->get_text(), lines(rose->soldier_data().get(), 3));
  EXPECT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().get_item(sidx::ROSE), nullptr);

  // Held from level 8: levels 9 and 10, then level 10 wants an awakening and the repeat stops.
  rose->set_lv(8);
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh(sidx::ROSE, true);
  ASSERT_TRUE(finger::press(&levelup->btn_levelup()->game_obj()));
  run(60);
  EXPECT_EQ(rose->lv(), 10);
  EXPECT_EQ(rose->card(), 2);
  EXPECT_EQ(levelup->btn_levelup()->state(), mouse_state::state::UP);
  finger::release();
  EXPECT_TRUE(shown(levelup->txt_help()));
  EXPECT_EQ(levelup->txt_help()->get_text(),
            lang_mgr::fill_placeholders(text("LEVELUP_NEED_AWAKENING"), {"1"}));
}

TEST_F(SoldierOverviewTest, TheAwakeningButtonWaitsForTheLevelThenAwakensAndStopsAtTheLast) {
  ns_unit::soldier::soldier_info* rose = entry(sidx::ROSE);
  ASSERT_NE(rose, nullptr);
  rose->set_card(5);
  ov::overview* overview = select(sidx::ROSE);
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(tap_tab(overview, page::AWAKENING));
  auto* awakening = part<ov::part_awakening>(overview, page::AWAKENING);
  ASSERT_TRUE(shown(awakening->btn_awakening()));
  EXPECT_EQ(awakening->btn_awakening()->txt_cost()->get_text(), ov::str_card_cost(5, 1));
  EXPECT_EQ(awakening->txt_help()->get_text(), lang_mgr::fill_placeholders(text("EQUIPMENT_AWAKENING_HELP"), {"10"}));
  EXPECT_TRUE(shown(awakening->get_desc_double()));
  EXPECT_FALSE(shown(awakening->get_desc_single()));

  // Level 1 is short of 10: refused, nothing spent.
  ASSERT_TRUE(tap(awakening->btn_awakening()));
  EXPECT_EQ(rose->awakening(), 0);
  EXPECT_EQ(rose->card(), 5);

  rose->set_lv(10);
  ASSERT_TRUE(tap(awakening->btn_awakening()));
  EXPECT_EQ(rose->awakening(), 1);
  EXPECT_EQ(rose->card(), 4);
  run(2);  // the refresh comes a frame later
  EXPECT_EQ(awakening->txt_help()->get_text(), lang_mgr::fill_placeholders(text("EQUIPMENT_AWAKENING_HELP"), {"20"}));
  EXPECT_EQ(awakening->btn_awakening()->txt_cost()->get_text(), ov::str_card_cost(4, 2));
  EXPECT_EQ(awakening->get_desc_double()->txt_current()->get_text(), ov::str_skill_desc(rose->soldier_data().get(), 1));

  // At the last awakening only the skill remains: no cost, no help.
  rose->set_awakening(ns_unit::soldier::soldier_enum::AWAKENING_MAX);
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh(sidx::ROSE, true);
  EXPECT_TRUE(shown(awakening->get_desc_single()));
  EXPECT_FALSE(shown(awakening->get_desc_double()));
  EXPECT_FALSE(shown(awakening->btn_awakening()));
  EXPECT_FALSE(shown(awakening->txt_help()));
  EXPECT_TRUE(shown(awakening->btn_awakening_all()));
}

TEST_F(SoldierOverviewTest, GrowAllRaisesEveryOwnedSoldierAfterTheConfirmation) {
  ns_unit::soldier::soldier_info* rose = entry(sidx::ROSE);
  ns_unit::soldier::soldier_info* lena = entry(sidx::LENA);
  ASSERT_NE(rose, nullptr);
  ASSERT_NE(lena, nullptr);
  rose->set_card(30);
  lena->set_card(3);
  const int lena_lv = lena->lv();
  ov::overview* overview = select(sidx::ROSE);
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(tap_tab(overview, page::LEVELUP));
  auto* levelup = part<ov::part_levelup>(overview, page::LEVELUP);
  ASSERT_TRUE(tap(levelup->btn_levelup_all()));
  run(12);  // the confirmation's opening
  EXPECT_EQ(rose->lv(), 1);  // nothing before the confirmation
  ASSERT_TRUE(confirm());
  run(1);
  EXPECT_GT(rose->lv(), 10);
  EXPECT_GE(rose->awakening(), 1);
  EXPECT_LT(rose->card(), 30);
  EXPECT_EQ(lena->lv(), lena_lv + 3);
  EXPECT_EQ(lena->card(), 0);
  run(2);  // the shown page follows the refresh of every soldier
  EXPECT_EQ(levelup->txt_ability_current()->get_text(), lines(rose->soldier_data().get(), rose->lv()));
}

}  // namespace soldier_ui_test
