// The party popups as the player reaches them on the running main stage: the soldier manage
// popup's party panel opens the save and load popups over the campaign's party; a confirmed row
// saves into or loads from its slot; the name popup takes 16 units and refuses 17; the slot
// button sells slots up to 20; the party row draws slot 0 last and a row of the opponent's side
// is deaf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/party/party_save_info_mgr.h"
#include "src/features/party/ui/load/party_load.h"
#include "src/features/party/ui/name_set/party_name_set.h"
#include "src/features/party/ui/party_templates.h"
#include "src/features/party/ui/save/party_save.h"
#include "src/model/player/ui/player_templates.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/features/soldier/ui/soldier_manage_fixture.h"

namespace {

using namespace soldier_ui_test;
using index = soldier_ui_test::index;

// Helpers for driving the popups by touch: widgets are found by their path under a popup's object
// and pressed with a finger click, so a test passes through the same buttons as the player.
class PartyPopupsTest : public SoldierManageTest {
 protected:
  static ns_party::party_save_info_mgr& slots() { return ns_party::party_save_info_mgr::instance(); }
  // A null component or an unknown path both give null, which tap_path turns into false and
  // label_of into an empty string.
  static engine::game_object* child(const engine::component* in_c, const char* in_path) {
    engine::transform* t = in_c ? in_c->game_obj().transform().find(in_path) : nullptr;
    return t ? &t->game_obj() : nullptr;
  }
  // False means the object was not found or did not take the click, and then no time passes. After
  // a click that landed, run(12) lets its result show before the caller looks.
  bool tap_path(const engine::component* in_c, const char* in_path) {
    engine::game_object* obj = child(in_c, in_path);
    if (!obj || !finger::click(obj)) return false;
    run(12);
    return true;
  }
  // Without an open confirm popup this is false, so a button that acts without asking fails the
  // caller's ASSERT. The second run(12) gives the confirmed action time to finish after the tap's
  // own wait.
  bool confirm() {
    if (!popups().is_show(index::COMMON_CONFIRM_POPUP)) return false;
    const bool ok = tap_path(popups().get_item(index::COMMON_CONFIRM_POPUP), "window/btn_confirm");
    run(12);
    return ok;
  }
  // What the row's pictures show, left to right.
  static std::vector<sidx> shown_in(const ns_party::party_list* in_row, int in_count) {
    std::vector<sidx> out;
    for (int i = 0; i < in_count; ++i) {
      const ns_pic::pic_soldier* pic = in_row->get_item(i);
      // A missing or hidden picture reads as NONE, the same as an empty slot. Since slot 0 is in
      // the last picture, a party [LENA, MOMO, -] comes out as {NONE, MOMO, LENA}.
      out.push_back(pic && pic->game_obj().active_self() ? pic->unit_soldier_index() : sidx::NONE);
    }
    return out;
  }
  static std::string label_of(const engine::ui::button* in_btn) {
    engine::game_object* obj = child(in_btn, "Text");
    const auto* t = obj ? obj->get_component<engine::ui::text>() : nullptr;
    return t ? t->get_text() : std::string();
  }
  // Null if any step fails: the soldier popup does not open, the panel's button takes no tap, or
  // the popup shown is not a Popup. It uses EXPECT and returns by hand because ASSERT needs a
  // function that returns nothing.
  template <class Popup>
  Popup* open_from_panel(const char* in_button, index in_index) {
    sm::soldier_manage* manage = open_from_hud();
    EXPECT_NE(manage, nullptr);
    if (!manage || !tap_path(panel(manage), in_button)) return nullptr;
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
};

TEST_F(PartyPopupsTest, the_panel_saves_the_party_into_a_slot_and_loads_it_back) {
  auto* save = open_from_panel<ns_party::save::party_save>("btn_save", index::PARTY_SAVE);
  ASSERT_NE(save, nullptr);
  // The campaign's [LENA, MOMO, -]: slot 0 in the last picture.
  EXPECT_EQ(shown_in(save->current_party_list(), 3), (std::vector<sidx>{sidx::NONE, sidx::MOMO, sidx::LENA}));
  const std::string label = ns_party::party_mgr::instance().str_party(scene::GAME, 0);
  // Only the quoted label is searched for, so the wording around it is free to change.
  EXPECT_NE(save->txt_help()->get_text().find("'" + label + "'"), std::string::npos) << save->txt_help()->get_text();
  ASSERT_EQ(save->get_list()->data_count(), 5);

  ns_party::save::item* row = save->get_list()->get_item(2);
  ASSERT_NE(row, nullptr);
  // Row 2 of the list stands for slot 2; a slot without a name of its own shows its default one.
  EXPECT_EQ(row->txt_name()->get_text(), slots().get_item(2)->name_using_default());
  ASSERT_TRUE(tap_path(row, "btn_action"));
  ASSERT_TRUE(confirm());
  // Read from the store itself, while the row's pictures are checked further down: the save must
  // reach both the slot and the row already on screen, with no reopening.
  const ns_party::party_info& kept = slots().get_item(2)->party();
  EXPECT_EQ(kept.get_party_soldier_index(0), sidx::LENA);
  EXPECT_EQ(kept.get_party_soldier_index(1), sidx::MOMO);
  EXPECT_TRUE(popups().is_show(index::PARTY_SAVE));  // saving keeps the popup open
  EXPECT_EQ(shown_in(row->party(), 3), (std::vector<sidx>{sidx::NONE, sidx::MOMO, sidx::LENA}));
  ASSERT_TRUE(tap_path(save, "window/btn_close"));

  // The party changes; loading slot 2 brings [LENA, MOMO, -] back and closes the popup.
  ASSERT_TRUE(ns_party::party_info_mgr_my::instance().party_set(scene::GAME, 0, 2, sidx::ROSE));
  // The soldier popup is still open under the save popup just closed, so it is fetched rather than
  // opened again. A failed tap gives null and stops the test at the ASSERT.
  auto* load = dynamic_cast<ns_party::load::party_load*>(
      tap_path(panel(dynamic_cast<sm::soldier_manage*>(popups().get_item(index::SOLDIER_MANAGE))), "btn_load")
          ? popups().get_item(index::PARTY_LOAD)
          : nullptr);
  ASSERT_NE(load, nullptr);
  // ROSE in slot 2 shows in the first picture, so the party really differs from the saved one
  // before the load.
  EXPECT_EQ(shown_in(load->current_party_list(), 3), (std::vector<sidx>{sidx::ROSE, sidx::MOMO, sidx::LENA}));
  ASSERT_TRUE(tap_path(load->get_list()->get_item(2), "btn_action"));
  ASSERT_TRUE(confirm());
  EXPECT_EQ(in_slot(0), sidx::LENA);
  EXPECT_EQ(in_slot(1), sidx::MOMO);
  // ROSE was added after the save, and the saved slot 2 is empty. Loading replaces the whole
  // party; filling only the slots that hold a member would leave her here.
  EXPECT_EQ(in_slot(2), sidx::NONE);
  EXPECT_FALSE(popups().is_show(index::PARTY_LOAD));
}

TEST_F(PartyPopupsTest, a_slot_name_holds_16_units_and_17_are_refused) {
  auto* save = open_from_panel<ns_party::save::party_save>("btn_save", index::PARTY_SAVE);
  ASSERT_NE(save, nullptr);
  ns_party::save::item* row = save->get_list()->get_item(0);
  ASSERT_NE(row, nullptr);
  // The button's label tells whether the slot has its own name: NAME_SET now, NAME_CHANGE once a
  // name is stored.
  EXPECT_EQ(label_of(row->btn_name_set()), text("NAME_SET"));
  ASSERT_TRUE(tap_path(row, "btn_name_set"));
  auto* name = dynamic_cast<ns_party::name_set::party_name_set*>(popups().get_item(index::PARTY_NAME_SET));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->slot(), 0);
  // The popup starts from the slot's own name, which is empty, and not from the default name the
  // row displays.
  EXPECT_EQ(name->str_name(), "");

  // a to q is 17 letters, one unit each and one over the limit. The refusal leaves a toast, the
  // popup open and the slot nameless.
  name->set_input_name("abcdefghijklmnopq");
  ASSERT_TRUE(tap_path(name, "window/btn_confirm"));
  EXPECT_EQ(toast(), text("SLOT_NAME_ERROR_LENGTH"));
  EXPECT_TRUE(popups().is_show(index::PARTY_NAME_SET));
  EXPECT_EQ(slots().get_item(0)->name(), "");

  // a to p is exactly 16, the longest name taken. It is typed into the same popup, which the
  // refusal left open.
  name->set_input_name("abcdefghijklmnop");
  ASSERT_TRUE(tap_path(name, "window/btn_confirm"));
  EXPECT_FALSE(popups().is_show(index::PARTY_NAME_SET));
  EXPECT_EQ(slots().get_item(0)->name(), "abcdefghijklmnop");
  // The row was fetched before the name popup opened; it must redraw its name and its button in
  // place.
  EXPECT_EQ(row->txt_name()->get_text(), "abcdefghijklmnop");
  EXPECT_EQ(label_of(row->btn_name_set()), text("NAME_CHANGE"));
}

TEST_F(PartyPopupsTest, the_slot_button_sells_the_twentieth_slot_then_hides) {
  while (slots().count() < 19) ASSERT_TRUE(slots().slot_add());
  // Exactly the price of one slot, so a balance of 0 at the end shows it was charged once. The
  // slots added in the loop above cost nothing, as slot_add takes no payment.
  ASSERT_TRUE(ns_user::user_info_mgr::instance().add_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 300, false,
                                                           ""));
  auto* save = open_from_panel<ns_party::save::party_save>("btn_save", index::PARTY_SAVE);
  ASSERT_NE(save, nullptr);
  const engine::ui::text* title = child(save, "window/btn_slot_add/txt_title")->get_component<engine::ui::text>();
  EXPECT_EQ(title->get_text(), text("PARTY_SLOT_ADD") + "(19/20)");
  EXPECT_EQ(save->get_list()->data_count(), 19);
  ASSERT_TRUE(tap_path(save, "window/btn_slot_add"));
  // The slot button asks before it sells; the count, the stones and the list change after this
  // confirm.
  ASSERT_TRUE(confirm());
  EXPECT_EQ(slots().count(), 20);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::goods_type::STAR_STONE), 0);
  EXPECT_EQ(save->get_list()->data_count(), 20);
  // At 20 there is nothing left to sell, so the button goes away in the popup that is still open.
  EXPECT_FALSE(shown(save->btn_slot_add()));
}

TEST_F(PartyPopupsTest, the_row_walks_from_slot_0_and_an_opponents_row_is_deaf) {
  engine::game_object* hud_btn = app_->find("btn_soldier");
  ASSERT_NE(hud_btn, nullptr);
  // The rows made below hang beside the HUD button, so the running stage's canvas holds them and
  // run() drives them.
  engine::game_object* canvas = &hud_btn->transform().parent()->game_obj();
  // A row of two pictures for a three-slot party: slot 0 needs the third picture, so nothing
  // changes.
  auto* box = engine::game_object::create("short_row", canvas);
  auto* short_row = box->add_component<ns_party::party_list>();
  for (int i = 0; i < 2; ++i) short_row->add_item(player_templates::make_pic_soldier(box));
  // The answer is true even though the party does not fit. Both pictures stay hidden, including
  // the one MOMO could have had: the row is drawn whole or not at all.
  EXPECT_TRUE(short_row->set_info(ns_team::team_enum::team_type::MY_TEAM, scene::GAME, 0));
  run(1);
  EXPECT_EQ(shown_in(short_row, 2), (std::vector<sidx>{sidx::NONE, sidx::NONE}));

  ns_party::party_list* mine = party_templates::make_party_list(canvas, "mine", {0.0f, 0.0f});
  ns_party::party_list* theirs = party_templates::make_party_list(canvas, "theirs", {0.0f, 200.0f});
  auto& enemy = ns_party::party_info_mgr_enemy::instance();
  // Set on the party itself before the rows get their info, so the first drawing of the opponent's
  // row already has ROSE.
  ASSERT_TRUE(enemy.get_party_info(scene::GAME, 0)->party_set(0, sidx::ROSE, false, false) ==
              ns_party::party_info::party_set_result::SUCC);
  EXPECT_TRUE(mine->set_info(ns_team::team_enum::team_type::MY_TEAM, scene::GAME, 0));
  EXPECT_TRUE(theirs->set_info(ns_team::team_enum::team_type::ENEMY_TEAM, scene::GAME, 0));
  run(1);
  EXPECT_EQ(shown_in(mine, 3), (std::vector<sidx>{sidx::NONE, sidx::MOMO, sidx::LENA}));
  EXPECT_EQ(shown_in(theirs, 3), (std::vector<sidx>{sidx::NONE, sidx::NONE, sidx::ROSE}));

  // A change of the player's party reaches the player's row a frame later, never the opponent's.
  ASSERT_TRUE(enemy.get_party_info(scene::GAME, 0)->party_set(1, sidx::LENA, false, false) ==
              ns_party::party_info::party_set_result::SUCC);
  // The opponent's slot 1 has just become LENA with nothing announced, and this change of the
  // player's party is announced. If the opponent's row listened too, it would redraw and LENA
  // would turn up in its middle picture; the NONE expected there proves it did not.
  ASSERT_TRUE(ns_party::party_info_mgr_my::instance().party_set(scene::GAME, 0, 2, sidx::ROSE, true, false, false));
  run(2);
  EXPECT_EQ(shown_in(mine, 3), (std::vector<sidx>{sidx::ROSE, sidx::MOMO, sidx::LENA}));
  EXPECT_EQ(shown_in(theirs, 3), (std::vector<sidx>{sidx::NONE, sidx::NONE, sidx::ROSE}));
  // The opponent's row is clicked first, while the soldier popup is closed. After the player's row
  // has opened it, a click that does nothing could not be told from one that works.
  theirs->onClick();
  run(12);
  EXPECT_FALSE(popups().is_show(index::SOLDIER_MANAGE));
  mine->onClick();
  run(12);
  EXPECT_TRUE(popups().is_show(index::SOLDIER_MANAGE));
}

}  // namespace
