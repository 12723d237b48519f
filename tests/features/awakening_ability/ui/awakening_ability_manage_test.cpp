// The awakening ability popups as the player reaches them: from the main stage HUD's hero button,
// the hero manage popup's AWAKENING tab and its ability button. The ABILITY tab catches the slots
// up to the hero's awakening level, rolls an opened slot for free, locks it (the price follows at
// once) and re-rolls after the confirmation; the OPTION tab lists the options and opens the
// detail popup with the grade chances.
#include "src/features/awakening_ability/ui/manage/awakening_ability_manage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/finger.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/awakening_ability/local_data.h"
#include "src/features/awakening_ability/ui/detail/awakening_ability_detail.h"
#include "src/features/awakening_ability/ui/manage/ability/part_ability.h"
#include "src/features/awakening_ability/ui/manage/option/part_option.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

namespace finger = engine::ui;
using index = ns_popup::popup_enum::index;
using hero_tab = ns_hero::manage::hero_manage::type;
using tab = ns_awakening_ability::manage::awakening_ability_manage::type;
using goods = ns_goods::goods_enum::goods_type;
namespace ab = ns_awakening_ability::manage::ability;
namespace op = ns_awakening_ability::manage::option;

class AwakeningAbilityManageTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(23);
    hero_ = ns_unit::hero::hero_mgr::instance().devo_info();
    ASSERT_NE(hero_, nullptr);
  }
  void TearDown() override {
    hero_.reset();
    game_scene_fixture::TearDown();
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_awakening_ability::awakening_ability_info_mgr& slots() {
    return ns_awakening_ability::awakening_ability_info_mgr_my::instance();
  }
  static bool shown(const engine::game_object* in_o) { return in_o && in_o->active_in_hierarchy(); }
  static bool shown(const engine::component* in_c) { return in_c && shown(&in_c->game_obj()); }
  static bool click(engine::game_object* in_o) { return in_o && finger::click(in_o); }

  // HUD hero button, the AWAKENING tab, then its ability button.
  ns_awakening_ability::manage::awakening_ability_manage* open_manage() {
    if (!click(app_->find("btn_hero"))) return nullptr;
    run(12);
    auto* hero = dynamic_cast<ns_hero::manage::hero_manage*>(popups().get_item(index::HERO_MANAGE));
    if (!hero || !hero->part()->get_tab(hero_tab::AWAKENING)) return nullptr;
    if (!click(&hero->part()->get_tab(hero_tab::AWAKENING)->game_obj())) return nullptr;
    run(1);
    engine::transform* btn = hero->game_obj().transform().find("contents/part_awakening/btn_awakening_ability");
    if (!btn || !click(&btn->game_obj())) return nullptr;
    run(12);
    manage_ = dynamic_cast<ns_awakening_ability::manage::awakening_ability_manage*>(
        popups().get_item(index::AWAKENING_ABILITY_MANAGE));
    return manage_;
  }
  ab::part_ability* ability_part() const {
    return manage_ ? dynamic_cast<ab::part_ability*>(manage_->part()->get_part(tab::ABILITY)) : nullptr;
  }
  ab::item* row(int in_slot) const { return ability_part()->get_list()->get_item(in_slot); }
  std::string cost_text() const { return ability_part()->btn_set()->txt_cost()->get_text(); }

  std::shared_ptr<ns_unit::hero::hero_info> hero_;
  ns_awakening_ability::manage::awakening_ability_manage* manage_ = nullptr;
};

TEST_F(AwakeningAbilityManageTest, TheSlotsCatchUpRollLockAndReroll) {
  hero_->set_awakening(3);
  ASSERT_TRUE(slots().add_item());
  ASSERT_NE(open_manage(), nullptr);
  ab::part_ability* part = ability_part();
  ASSERT_TRUE(shown(part));
  // Awakening 3 earns three slots: the popup opens the two missing ones.
  EXPECT_EQ(slots().count(), 3);
  ASSERT_EQ(part->get_list()->data_count(), 20);
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    ab::item* r = row(slot);
    ASSERT_NE(r, nullptr);
    const bool opened = slot < 3;
    EXPECT_EQ(r->txt()->get_text(), ab::item::str_open_help(slot + 1, opened));
    EXPECT_TRUE(shown(r->btn_open()));
    EXPECT_FLOAT_EQ(r->btn_open()->alpha(), opened ? 1.0f : 0.5f);
    EXPECT_EQ(shown(r->img_open_alarm()), opened);
    EXPECT_FALSE(shown(r->btn_lock()));
  }
  EXPECT_EQ(cost_text(), "0");
  EXPECT_FALSE(part->btn_set()->interactable());

  // Taps on the open button while the list scrolls do nothing; the unopened fourth never rolls.
  game_info_mgr::instance().set_is_scrolling(true);
  ASSERT_TRUE(click(&row(0)->btn_open()->game_obj()));
  game_info_mgr::instance().set_is_scrolling(false);
  EXPECT_TRUE(slots().get_item(0)->is_empty());
  ASSERT_TRUE(click(&row(3)->btn_open()->game_obj()));
  EXPECT_EQ(slots().count(), 3);

  // The free first roll fills slot 0; the row shows the option and its lock.
  ASSERT_TRUE(click(&row(0)->btn_open()->game_obj()));
  run(2);
  ASSERT_FALSE(slots().get_item(0)->is_empty());
  EXPECT_NE(row(0)->txt()->get_text(), ab::item::str_open_help(1, true));
  EXPECT_FALSE(row(0)->txt()->get_text().empty());
  EXPECT_FALSE(shown(row(0)->btn_open()));
  EXPECT_FALSE(shown(row(0)->img_open_alarm()));
  EXPECT_TRUE(shown(row(0)->btn_lock()));
  EXPECT_EQ(cost_text(), util_mgr::instance().str_num(300));
  EXPECT_TRUE(part->btn_set()->interactable());

  // Locking the only rolled slot drops the price to 0 at once.
  ASSERT_TRUE(click(row(0)->btn_lock()));
  EXPECT_TRUE(slots().get_item(0)->is_lock_);
  EXPECT_TRUE(shown(row(0)->img_lock()));
  EXPECT_TRUE(shown(row(0)->btn_lock_off()));
  EXPECT_EQ(cost_text(), "0");
  EXPECT_FALSE(part->btn_set()->interactable());
  ASSERT_TRUE(click(&part->btn_set()->game_obj()));  // disabled: no confirmation
  run(12);
  EXPECT_FALSE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(click(row(0)->btn_lock_off()));
  EXPECT_FALSE(slots().get_item(0)->is_lock_);
  EXPECT_TRUE(part->btn_set()->interactable());

  // The re-roll, confirmed, pays 300 and fills the two empty slots as well.
  ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, 300, "test");
  ASSERT_TRUE(click(&part->btn_set()->game_obj()));
  run(12);
  ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  engine::transform* ok =
      popups().get_item(index::COMMON_CONFIRM_POPUP)->game_obj().transform().find("window/btn_confirm");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(click(&ok->game_obj()));
  run(2);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE), 0);
  EXPECT_FALSE(slots().is_empty_slot_exist());
  EXPECT_EQ(cost_text(), util_mgr::instance().str_num(900));
  EXPECT_FALSE(shown(row(2)->btn_open()));
}

TEST_F(AwakeningAbilityManageTest, TheOptionTabListsTheSpansAndOpensTheChances) {
  ASSERT_NE(open_manage(), nullptr);
  ASSERT_TRUE(click(&manage_->part()->get_tab(tab::OPTION)->game_obj()));
  run(1);
  auto* part = dynamic_cast<op::part_option*>(manage_->part()->get_part(tab::OPTION));
  ASSERT_TRUE(shown(part));
  const auto& table = ns_awakening_ability::local_data::instance();
  ASSERT_GT(table.item_count(), 0);
  ASSERT_EQ(part->get_list()->data_count(), table.item_count());
  const auto first_row = table.get_data_using_index(0);
  op::item* first = part->get_list()->get_item_using_data((*part->get_list()->data_items())[0]);
  ASSERT_NE(first, nullptr);
  using grade = ns_awakening_ability::awakening_ability_enum::grade;
  EXPECT_EQ(first->txt_title()->get_text(), first_row->name);
  EXPECT_EQ(first->txt_desc()->get_text(),
            op::item::str_range(first_row->get_range(grade::E)->min(), first_row->get_range(grade::S)->max()));
  EXPECT_EQ(op::item::str_range(0.01f, 0.0f), "1~0%");  // a row without S ends at 0

  ASSERT_TRUE(click(app_->find("btn_detail")));
  run(12);
  auto* detail = dynamic_cast<ns_awakening_ability::detail::awakening_ability_detail*>(
      popups().get_item(index::AWAKENING_ABILITY_DETAIL));
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(shown(detail));
  const util_mgr& u = util_mgr::instance();
  EXPECT_EQ(detail->txt_prob(0)->get_text(), u.str_color("22%", "#FFFFFF"));
  EXPECT_EQ(detail->txt_prob(5)->get_text(), u.str_color("2%", "#FF0000"));
  ASSERT_EQ(detail->get_list()->data_count(), table.item_count());
  auto* detail_row = detail->get_list()->get_item_using_data((*detail->get_list()->data_items())[0]);
  ASSERT_NE(detail_row, nullptr);
  const auto s = first_row->get_range(grade::S);
  EXPECT_EQ(detail_row->txt_value(5)->get_text(), u.str_color(op::item::str_range(s->min(), s->max()), "#FF0000"));

  // Back on OPTION after ABILITY, the list is not made again.
  const auto* before = (*part->get_list()->data_items())[0].get();
  ASSERT_TRUE(manage_->set_part(tab::ABILITY));
  ASSERT_TRUE(manage_->set_part(tab::OPTION));
  EXPECT_EQ((*part->get_list()->data_items())[0].get(), before);
}

}  // namespace
