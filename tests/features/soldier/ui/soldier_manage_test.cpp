// The soldier manage popup as the player reaches it from the main stage's soldier button: the
// party panel of the campaign's party with its slots 2, 1, 0, the grid of every soldier, and the
// two ways of changing the party: an empty slot first then an owned soldier, or a soldier's equip
// button first then a slot; the unequip button takes a member out.
#include "tests/features/soldier/ui/soldier_manage_fixture.h"

namespace soldier_ui_test {

TEST_F(SoldierManageTest, TheHudButtonOpensThePartyPanelAndTheGridOfEverySoldier) {
  sm::soldier_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popups().is_show(index::SOLDIER_MANAGE));
  EXPECT_EQ(popup->scene_index(), scene::GAME);
  EXPECT_EQ(popup->set_index(), 0);
  // Every row of the table, owned ones first.
  sm::manage::list* cells = grid(popup);
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->data_count(), ns_unit::soldier::local_data::instance().item_count());
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().get_item((*cells->data_items())[i]->soldier_index()),
              nullptr);
  }
  // The party panel: slots 2, 1, 0; slot 2 empty; the bare help in the campaign.
  sm::party::party* party = panel(popup);
  ASSERT_TRUE(shown(party));
  EXPECT_FALSE(shown(popup->get_controller()->get_overview()));
  ASSERT_EQ(party->get_list()->data_count(), 3);
  EXPECT_EQ((*party->get_list()->data_items())[0]->slot(), 2);
  EXPECT_EQ((*party->get_list()->data_items())[2]->slot(), 0);
  EXPECT_TRUE(shown(party->get_list()->get_item(2)->txt_empty()));
  EXPECT_FALSE(shown(party->get_list()->get_item(0)->txt_empty()));
  EXPECT_EQ(party->txt_help()->get_text(), text("PARY_MEMBER_HELP"));

  // A soldier not owned opens its overview faded, with its maximums instead of its levels.
  sm::manage::item* stranger = first_not_owned(cells);
  ASSERT_NE(stranger, nullptr);
  ASSERT_TRUE(tap(stranger->btn()));
  run(2);
  auto* overview = popup->get_controller()->get_overview();
  ASSERT_TRUE(shown(overview));
  EXPECT_FLOAT_EQ(overview->img_pic()->get_color().a, 0.6f);
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(stranger->soldier_index());
  ASSERT_NE(row, nullptr);
  const std::string first_line = row->max_lv > 0 ? ns_unit::unit_mgr::instance().str_lv_max(row->max_lv)
                                                 : ns_unit::unit_mgr::instance().str_awakening_max(10);
  EXPECT_EQ(overview->txt_info()->get_text().rfind(first_line, 0), 0u) << overview->txt_info()->get_text();
  EXPECT_FALSE(shown(stranger->btn_equip()));
  EXPECT_FALSE(shown(stranger->btn_unequip()));
  finger::back_key();  // closes the overview
  run(2);
  EXPECT_FALSE(shown(overview));

  // Fewer than four parameters, or no scene, open nothing.
  finger::back_key();
  run(30);
  EXPECT_FALSE(popups().is_show(index::SOLDIER_MANAGE));
  ASSERT_TRUE(popups().show_using_params(index::SOLDIER_MANAGE, scene::GAME, 0, 0));
  run(3);
  EXPECT_FALSE(popups().is_show(index::SOLDIER_MANAGE));
  ASSERT_TRUE(ns_unit::soldier::soldier_mgr::instance().show_manage(ns_popup::popup_enum::layer::NONE, scene::NONE, 0,
                                                                    0, sidx::NONE));
  run(3);
  EXPECT_FALSE(popups().is_show(index::SOLDIER_MANAGE));
}

TEST_F(SoldierManageTest, AnEmptySlotThenAnOwnedSoldierFillsTheSlot) {
  sm::soldier_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  sm::party::party* party = panel(popup);
  sm::manage::list* cells = grid(popup);
  ASSERT_EQ(in_slot(2), sidx::NONE);

  ASSERT_TRUE(tap(party->get_list()->get_item(2)->btn()));
  EXPECT_TRUE(deploy().is_deploy_slot_mode());
  ASSERT_NE(cells->get_item(sidx::ROSE), nullptr);
  EXPECT_TRUE(shown(cells->get_item(sidx::ROSE)->img_arrow()));
  // A soldier not owned: nothing, the slot keeps waiting.
  sm::manage::item* stranger = first_not_owned(cells);
  ASSERT_NE(stranger, nullptr);
  EXPECT_FALSE(shown(stranger->img_arrow()));
  ASSERT_TRUE(tap(stranger->btn()));
  EXPECT_TRUE(deploy().is_deploy_slot_mode());
  EXPECT_EQ(in_slot(2), sidx::NONE);

  ASSERT_TRUE(tap(cells->get_item(sidx::ROSE)->btn()));
  EXPECT_EQ(in_slot(2), sidx::ROSE);
  EXPECT_FALSE(deploy().is_deploy_slot_mode());
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  run(2);
  EXPECT_FALSE(shown(party->get_list()->get_item(2)->txt_empty()));
  EXPECT_FALSE(shown(cells->get_item(sidx::ROSE)->img_arrow()));
}

TEST_F(SoldierManageTest, ASoldiersEquipButtonThenASlotTakesTheSlotAndUnequipEmptiesIt) {
  sm::soldier_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  sm::party::party* party = panel(popup);
  sm::manage::list* cells = grid(popup);

  // A tap selects the soldier; its overview opens a frame later.
  sm::manage::item* rose = cells->get_item(sidx::ROSE);
  ASSERT_NE(rose, nullptr);
  ASSERT_TRUE(tap(rose->btn()));
  run(2);
  auto* overview = popup->get_controller()->get_overview();
  ASSERT_TRUE(shown(overview));
  EXPECT_EQ(overview->soldier_index(), sidx::ROSE);
  const auto rose_entry = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(sidx::ROSE);
  const std::string info = overview->txt_info()->get_text();
  EXPECT_EQ(info.rfind(ns_unit::unit_mgr::instance().str_lv(rose_entry->lv()), 0), 0u) << info;
  EXPECT_NE(info.find(ns_equipment::equipment_mgr::instance().str_count(rose_entry->card())), std::string::npos) << info;
  EXPECT_FLOAT_EQ(overview->img_pic()->get_color().a, 1.0f);
  EXPECT_TRUE(shown(rose->img_select()));
  ASSERT_TRUE(shown(rose->btn_equip()));
  EXPECT_FALSE(shown(rose->btn_unequip()));

  // Equip: the party panel comes forward, every slot shows its arrow, the help says what to do.
  ASSERT_TRUE(tap(rose->btn_equip()));
  EXPECT_TRUE(deploy().is_deploy_soldier_mode());
  EXPECT_TRUE(shown(party));
  EXPECT_FALSE(shown(overview));
  EXPECT_EQ(party->txt_help()->get_text(), text("PARTY_DEPLOY_HELP"));
  for (int slot : {0, 1, 2}) EXPECT_TRUE(shown(party->get_list()->get_item(slot)->img_arrow())) << slot;
  // The occupied slot 0 is taken over.
  ASSERT_TRUE(tap(party->get_list()->get_item(0)->btn()));
  EXPECT_EQ(in_slot(0), sidx::ROSE);
  EXPECT_EQ(in_slot(1), sidx::MOMO);
  EXPECT_FALSE(deploy().is_deploy_soldier_mode());
  EXPECT_EQ(party->txt_help()->get_text(), text("PARY_MEMBER_HELP"));
  EXPECT_FALSE(shown(party->get_list()->get_item(0)->img_arrow()));

  // A member's unequip button empties its slot.
  sm::manage::item* momo = cells->get_item(sidx::MOMO);
  ASSERT_NE(momo, nullptr);
  ASSERT_TRUE(tap(momo->btn()));
  run(2);
  ASSERT_TRUE(shown(momo->btn_unequip()));
  ASSERT_TRUE(tap(momo->btn_unequip()));
  EXPECT_EQ(in_slot(1), sidx::NONE);
  run(2);
  EXPECT_TRUE(shown(momo->btn_equip()));

  // The back key closes the overview first, then the popup.
  finger::back_key();
  run(2);
  EXPECT_FALSE(shown(overview));
  EXPECT_TRUE(popups().is_show(index::SOLDIER_MANAGE));
  finger::back_key();
  run(30);
  EXPECT_FALSE(popups().is_show(index::SOLDIER_MANAGE));
}

}  // namespace soldier_ui_test
