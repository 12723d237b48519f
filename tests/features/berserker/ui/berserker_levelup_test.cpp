// The berserker level-up popup as the player opens it from the berserker brief: what the next
// level changes, the held button levelling while the berserker stones last, the cap closing it,
// and a form that cannot level never showing it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/ui/berserker_levelup.h"
#include "tests/features/hero/ui/berserker_tab_fixture.h"

namespace {

class BerserkerLevelupTest : public tw_hero_ui::berserker_tab_fixture {
 protected:
  ns_berserker::levelup::berserker_levelup* levelup_popup() {
    return dynamic_cast<ns_berserker::levelup::berserker_levelup*>(popups().get_item(popup_index::BERSERKER_LEVELUP));
  }
  static std::int64_t price(form in_form, std::int64_t in_lv) {
    const auto cost = forms().get_levelup_cost(in_form, in_lv);
    return cost ? std::stoll(cost->ToString(false)) : 0;
  }
  // A form of the table with a team-wide ability and room for level 12.
  static form form_with_ability() {
    for (form f : {form::SLIME, form::MELISA, form::ASMO, form::MOLOCH, form::DEUS}) {
      const auto row = forms().get_data(f);
      if (row && row->ability_stat_default_data && (row->max_lv < 1 || row->max_lv > 12)) return f;
    }
    return form::NONE;
  }
};

TEST_F(BerserkerLevelupTest, HoldingTheButtonLevelsWhileTheStonesLastAndTheCapClosesThePopup) {
  ASSERT_TRUE(owned().add_item(form::SLIME));
  // Enough berserker stones for three levels, not four.
  set_goods(goods::BERSERKER_STONE, price(form::SLIME, 1) + price(form::SLIME, 2) + price(form::SLIME, 3));
  ns_hero::manage::hero_manage* manage = open_berserker_tab();
  ASSERT_NE(manage, nullptr);
  ASSERT_TRUE(forms().dispatch_brief_show(form::SLIME));
  ASSERT_TRUE(tap(manage->get_berserker_brief()->btn_levelup()));
  run(12);
  auto* popup = levelup_popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txt_name()->get_text(),
            forms().str_name(form::SLIME) + " " + ns_unit::unit_mgr::instance().str_lv(1));
  EXPECT_EQ(popup->unit_berserker_index(), form::SLIME);
  EXPECT_NE(popup->unit(), nullptr);
  EXPECT_EQ(popup->btn_levelup()->txt_cost()->get_text(), cost_text(goods::BERSERKER_STONE, price(form::SLIME, 1)));

  // Held: three levels, then the wallet refuses and the repeat stops.
  ASSERT_TRUE(engine::ui::press(&popup->btn_levelup()->game_obj()));
  run(60);
  engine::ui::release();
  run(2);
  EXPECT_EQ(owned().get_item(form::SLIME)->lv(), 4);
  EXPECT_EQ(get_goods(goods::BERSERKER_STONE), 0);
  // A goods change re-prices the button (the owned part is not shown, the price stays the next level's).
  set_goods(goods::BERSERKER_STONE, 1'000'000);
  EXPECT_EQ(popup->btn_levelup()->txt_cost()->get_text(), cost_text(goods::BERSERKER_STONE, price(form::SLIME, 4)));
  popups().hide_all(false, false);  // the level-up and the wallet's shortage popups
  run(20);

  // The cap reached by a press closes the popup; at the cap it never opens.
  const auto row = forms().get_data(form::SLIME);
  ASSERT_GT(row->max_lv, 1);
  owned().get_item(form::SLIME)->set_lv(row->max_lv - 1);
  ASSERT_TRUE(forms().show_levelup(form::SLIME));
  run(12);
  popup = levelup_popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(engine::ui::press(&popup->btn_levelup()->game_obj()));
  engine::ui::release();
  run(20);
  EXPECT_EQ(owned().get_item(form::SLIME)->lv(), row->max_lv);
  EXPECT_FALSE(popups().is_show(popup_index::BERSERKER_LEVELUP));
  forms().show_levelup(form::SLIME);
  run(12);
  EXPECT_FALSE(popups().is_show(popup_index::BERSERKER_LEVELUP));
  // Nor for a form not owned.
  forms().show_levelup(form::MELISA);
  run(12);
  EXPECT_FALSE(popups().is_show(popup_index::BERSERKER_LEVELUP));
}

TEST_F(BerserkerLevelupTest, TheLinesShowTheAbilityBeforeAnAbilityLevelAndTheAttackRatioOtherwise) {
  const form f = form_with_ability();
  ASSERT_NE(f, form::NONE) << "the table needs a form with an ability and more than 12 levels";
  ASSERT_TRUE(owned().add_item(f));
  const auto& abilities = ns_ability::ability_mgr::instance();
  auto ability = [&](std::int64_t in_lv) {
    return abilities.str_ability_using_data(forms().calc_ability(f, in_lv).get(), -1, ns_skill::skill_enum::index::NONE,
                                            "", false, true);
  };
  auto attack = [&](std::int64_t in_lv) {
    return lang_mgr::instance().get_text("BERSERKER_BUFF_ATTACK") + " : " +
           util_mgr::instance().str_percent(forms().calc_attack_ratio(f, in_lv), true);
  };
  struct line_case {
    std::int64_t lv;
    std::string from;
    std::string to;
  };
  // Level 11 is an ability level: from 10 the ability changes; from 11 and from 1 the attack.
  for (const line_case& c : {line_case{10, ability(10), ability(11)}, line_case{11, attack(11), attack(12)},
                             line_case{1, attack(1), attack(2)}}) {
    owned().get_item(f)->set_lv(c.lv);
    ASSERT_TRUE(forms().show_levelup(f));
    run(12);
    auto* popup = levelup_popup();
    ASSERT_NE(popup, nullptr) << c.lv;
    EXPECT_EQ(popup->txt_from()->get_text(), c.from) << c.lv;
    EXPECT_EQ(popup->txt_to()->get_text(), c.to) << c.lv;
    popups().hide_all(false, false);
    run(20);
  }
  EXPECT_NE(ability(10), ability(11));
}

}  // namespace
