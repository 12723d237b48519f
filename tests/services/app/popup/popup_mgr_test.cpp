// Popup manager, registry and back-key stack, driven by back-key presses and finger taps.
#include <gtest/gtest.h>

#include "src/services/app/popup/util_popup_info.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/party/party_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/support/enum_table_check.h"
#include "tests/support/expect_error.h"

namespace {

using index = ns_popup::popup_enum::index;
using layer = ns_popup::popup_enum::layer;
using state = ns_popup::popup_enum::state;

TEST(popup_enum, every_index_has_its_name_and_every_layer_its_tag) {
  using ns_popup::popup_enum;
  EXPECT_EQ(tw_test::enum_table_faults(popup_enum::INDEX_NAMES, index::COMMON_POPUP, index::END),
            std::vector<std::string>{});
  EXPECT_EQ(tw_test::enum_table_faults(popup_enum::LAYER_TAGS, layer::RESULT, layer::END), std::vector<std::string>{});
  EXPECT_EQ(popup_enum::name(index::GACHA_BOX_PICk_PROB), "GACHA_BOX_PICk_PROB");
  EXPECT_EQ(popup_enum::name(index::END), "");
  EXPECT_STREQ(popup_enum::layer_tag(layer::POPUP_FULL), "popup_full");
  EXPECT_STREQ(popup_enum::layer_tag(layer::NONE), "");
}

// The registry of the game as the root registers it: the rows written into the program and those
// the registrations carry.
class popup_registry : public popup_fixture {};

TEST_F(popup_registry, rows_layers_and_flags) {
  ns_popup::util_popup_info reg;
  EXPECT_EQ(reg.items().count(), 102);
  EXPECT_EQ(ns_popup::util_popup_info::rows().size(), 22u);  // and 80 rows of the registrations
  int counts[7] = {};
  int not_real = 0, goods = 0, no_back = 0;
  for (index i : reg.items().index_list()) {
    auto row = reg.get_item(i);
    ++counts[static_cast<int>(row->layer())];
    not_real += row->is_real_popup() ? 0 : 1;
    goods += row->is_goods_show_enable() ? 1 : 0;
    no_back += row->is_showing_index_list_add_enable() ? 0 : 1;
  }
  EXPECT_EQ(counts[static_cast<int>(layer::POPUP)], 72);
  EXPECT_EQ(counts[static_cast<int>(layer::POPUP_COMMON)], 12);
  EXPECT_EQ(counts[static_cast<int>(layer::NOTICE)], 9);
  EXPECT_EQ(counts[static_cast<int>(layer::POPUP_FULL)], 9);
  EXPECT_EQ(not_real, 1);
  EXPECT_FALSE(reg.is_real_popup(index::NOTICE));
  EXPECT_EQ(goods, 21);
  EXPECT_EQ(no_back, 21);
  // The key list keeps the fixed order of the written rows, then the registrations' rows.
  const auto& order = reg.items().index_list();
  EXPECT_EQ(order[0], index::COMMON_POPUP);
  EXPECT_EQ(order[3], index::EXIT_CONFIRM);
  EXPECT_EQ(order[21], index::GOODS_HELP);
  EXPECT_EQ(reg.get_path(index::STAGE_SELECT), "stage");
  EXPECT_EQ(reg.get_layer(index::HERO_MANAGE), layer::POPUP_FULL);
  EXPECT_EQ(reg.get_path(index::REWARD_TAKE_RESULT), "reward");
  EXPECT_EQ(reg.get_filename(index::RAID_NIGHTCAT_LOBBY), "raid_nightcat_overview");

  for (index missing : {index::NONE, index::COMMON_CONFIRM_SCROLL_POPUP, index::RESOLUTION_SELECT}) {
    EXPECT_EQ(reg.get_item(missing), nullptr);
    EXPECT_EQ(reg.get_layer(missing), layer::POPUP);
    EXPECT_EQ(reg.get_path(missing), "");
    EXPECT_EQ(reg.get_filename(missing), "");
    EXPECT_FALSE(reg.is_real_popup(missing));
    EXPECT_FALSE(reg.is_goods_show_enable(missing));
    EXPECT_FALSE(reg.is_showing_index_list_add_enable(missing));
  }
  EXPECT_FALSE(reg.init_item(index::DEVELOPER, "", "developer", layer::POPUP, true, true, true));
}

class popup_mgr_test : public popup_fixture {};

TEST_F(popup_mgr_test, opens_a_frame_later_under_its_layer_with_a_fade) {
  add_test_template(index::OPTION);
  auto list = util_mgr::instance().make_obj_list(true, 7);
  ASSERT_TRUE(popups().show(index::OPTION, list));
  EXPECT_FALSE(popups().is_show(index::OPTION));  // nothing runs inside the caller's call
  frames(2);
  auto* p = held(index::OPTION);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->last_list, list);  // the caller's own list
  EXPECT_EQ(p->type(), index::OPTION);
  EXPECT_EQ(p->game_obj().parent(), popups().get_layer(layer::POPUP));
  EXPECT_EQ(p->state(), state::SHOWING);
  EXPECT_TRUE(p->did_click());
  settle();
  EXPECT_EQ(p->state(), state::NORMAL);
  EXPECT_FALSE(p->did_click());
  EXPECT_FLOAT_EQ(p->game_obj().get_component<engine::ui::canvas_group>()->alpha(), 1.0f);
  EXPECT_EQ(popups().showing_index_list(), std::vector<index>{index::OPTION});
  EXPECT_EQ(esc_popups(), std::vector<index>{index::OPTION});
}

TEST_F(popup_mgr_test, an_index_that_cannot_open_is_refused_at_once) {
  add_test_template(index::OPTION);
  const int before = ns_timer::timer::instance()->items()->count();
  // A row whose screen has no template (every screen of the game is built: a row of the test's
  // own) is refused quietly; an index without a registry row (NONE among them) is the caller's
  // mistake.
  ASSERT_TRUE(ns_popup::util_popup_info::install({.index = index::LANG_SELECT, .path = "test", .file = "no_template"}));
  EXPECT_FALSE(popups().show(index::LANG_SELECT, util_mgr::instance().make_obj_list(true)));
  {
    tw_test::expect_error no_row("show : popup without a registry row : COMMON_CONFIRM_SCROLL_POPUP");
    tw_test::expect_error none("show : popup without a registry row :  (");
    for (index i : {index::COMMON_CONFIRM_SCROLL_POPUP, index::NONE}) {
      EXPECT_FALSE(popups().show(i, util_mgr::instance().make_obj_list(true)));
    }
    EXPECT_FALSE(popups().show_common_confirm_scroll_popup(
        "t", "d", [](const obj_list&) {}, nullptr, [](const obj_list&) {}, nullptr, "", true));
    EXPECT_EQ(no_row.count(), 2);
  }
  EXPECT_EQ(ns_timer::timer::instance()->items()->count(), before);
}

TEST_F(popup_mgr_test, two_requests_in_one_frame_make_one_popup_with_the_first_parameters) {
  add_test_template(index::OPTION);
  auto first = util_mgr::instance().make_obj_list(true, 1);
  popups().show(index::OPTION, first);
  popups().show(index::OPTION, util_mgr::instance().make_obj_list(true, 2));
  frames(3);
  auto* p = held(index::OPTION);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->set_info_count, 1);
  EXPECT_EQ(p->last_list, first);
  EXPECT_EQ(popups().get_layer(layer::POPUP)->transform().child_count(), 1);
}

TEST_F(popup_mgr_test, showing_an_open_popup_refreshes_it_and_moves_it_to_the_top) {
  add_test_template(index::OPTION);
  add_test_template(index::MISSION_MANAGE);
  open(index::OPTION);
  open(index::MISSION_MANAGE);
  auto* option = held(index::OPTION);
  auto second = util_mgr::instance().make_obj_list(true, 9);
  popups().show(index::OPTION, second);
  frames(1);
  EXPECT_EQ(option->set_info_count, 2);
  EXPECT_EQ(option->last_list, second);
  EXPECT_EQ(option->state(), state::NORMAL);  // no fade
  EXPECT_EQ(option->transform().sibling_index(), 1);
  EXPECT_EQ(popups().showing_index_list(), (std::vector<index>{index::MISSION_MANAGE, index::OPTION}));
  EXPECT_EQ(esc_popups(), (std::vector<index>{index::MISSION_MANAGE, index::OPTION}));
}

TEST_F(popup_mgr_test, showing_a_popup_that_fades_out_keeps_it_open) {
  add_test_template(index::OPTION);
  open(index::OPTION);
  auto* p = held(index::OPTION);
  EXPECT_TRUE(popups().hide(index::OPTION, true));
  frames(3);
  EXPECT_EQ(p->state(), state::HIDING);
  EXPECT_TRUE(popups().is_show(index::OPTION));  // still held while it fades
  EXPECT_FALSE(popups().is_show_anything());
  popups().show(index::OPTION, util_mgr::instance().make_obj_list(true));
  frames(1);
  settle();
  ASSERT_EQ(held(index::OPTION), p);
  EXPECT_EQ(p->state(), state::NORMAL);
  EXPECT_FLOAT_EQ(p->game_obj().get_component<engine::ui::canvas_group>()->alpha(), 1.0f);
}

TEST_F(popup_mgr_test, hide_before_the_load_ends_makes_nothing) {
  add_test_template(index::OPTION);
  popups().show(index::OPTION, util_mgr::instance().make_obj_list(true));
  frames(1);  // the open ran, the load is under way
  EXPECT_TRUE(popups().is_loading_item(index::OPTION));
  EXPECT_FALSE(popups().hide(index::OPTION, true));
  frames(3);
  EXPECT_FALSE(popups().is_show(index::OPTION));
  EXPECT_FALSE(popups().is_loading_item(index::OPTION));
  EXPECT_EQ(popups().get_layer(layer::POPUP)->transform().child_count(), 0);
}

TEST_F(popup_mgr_test, a_failed_load_clears_its_mark_so_a_later_request_opens) {
  add_test_template(index::OPTION);
  popups().show(index::OPTION, util_mgr::instance().make_obj_list(true));
  frames(1);  // the load is under way
  ASSERT_TRUE(popups().is_loading_item(index::OPTION));
  engine::templates::remove("prefab/popup/option/option");
  frames(2);
  EXPECT_FALSE(popups().is_show(index::OPTION));
  EXPECT_FALSE(popups().is_loading_item(index::OPTION));
  add_test_template(index::OPTION);
  open(index::OPTION);
  EXPECT_TRUE(popups().is_show(index::OPTION));
}

TEST_F(popup_mgr_test, a_refused_parameter_list_leaves_nothing_behind) {
  add_test_template(index::OPTION);
  bar_.heard.clear();
  popups().show(index::OPTION, util_mgr::instance().make_obj_list(false));
  frames(3);
  EXPECT_FALSE(popups().is_show(index::OPTION));
  EXPECT_TRUE(popups().showing_index_list().empty());
  EXPECT_TRUE(esc().items()->empty());
  EXPECT_TRUE(bar_.heard.empty());
  // The mark is gone: a later request opens it.
  open(index::OPTION);
  EXPECT_TRUE(popups().is_show(index::OPTION));
}

TEST_F(popup_mgr_test, while_paused_show_and_hide_act_within_the_call) {
  add_test_template(index::OPTION);
  frames(1);
  // The template is held after a first load, so the asynchronous load finishes at once.
  open(index::OPTION);
  popups().hide(index::OPTION, false);
  frames(1);
  game_info_mgr::instance().set_is_pause(true);
  ASSERT_TRUE(popups().show(index::OPTION, util_mgr::instance().make_obj_list(true)));
  frames(1);
  auto* p = held(index::OPTION);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->state(), state::NORMAL);  // no fade while paused
  EXPECT_TRUE(popups().hide(index::OPTION, true));
  EXPECT_FALSE(popups().is_show(index::OPTION));
}

// A battle scene starts (and resets the manager) a while after it loaded: the player may have
// opened a popup meanwhile, and an answer may have asked for the next one (the coupon entry's
// mailbox offer). Both stay; what died with the last scene is forgotten.
TEST_F(popup_mgr_test, a_scene_start_forgets_dead_popups_and_keeps_what_this_scene_opened_or_asked_for) {
  add_test_template(index::OPTION);
  add_test_template(index::MISSION_MANAGE);
  add_test_template(index::MESSAGE_BOX_MANAGE);
  open(index::OPTION);
  open(index::MISSION_MANAGE);
  held(index::MISSION_MANAGE)->game_obj().destroy();  // as a scene load does
  frames(1);
  popups().show(index::MESSAGE_BOX_MANAGE, util_mgr::instance().make_obj_list(true));
  popups().reset();
  EXPECT_EQ(*popups().index_list(), std::vector<index>{index::OPTION});
  EXPECT_EQ(popups().showing_index_list(), std::vector<index>{index::OPTION});
  settle();
  EXPECT_TRUE(popups().is_show(index::MESSAGE_BOX_MANAGE));
  EXPECT_EQ(popups().showing_index_list(), (std::vector<index>{index::OPTION, index::MESSAGE_BOX_MANAGE}));
  EXPECT_EQ(esc_popups(), (std::vector<index>{index::OPTION, index::MESSAGE_BOX_MANAGE}));
  // The back key closes the newest first, the one opened before the start after it.
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::MESSAGE_BOX_MANAGE));
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::OPTION));
}

TEST_F(popup_mgr_test, an_open_asked_for_before_a_scene_load_never_comes_up_in_the_next_scene) {
  add_test_template(index::OPTION);
  // Another scene, then the same scene loaded again (by the app itself: the scene manager never
  // changes to the scene it is in).
  for (const bool same : {false, true}) {
    SCOPED_TRACE(same ? "the same scene again" : "another scene");
    scenes().reset_scene(ns_scene::scene_enum::index::LOGIN);
    popups().remove_all_items();
    ASSERT_TRUE(popups().show(index::OPTION, util_mgr::instance().make_obj_list(true)));
    if (same) {
      engine::app* a = engine::app::current();
      ASSERT_TRUE(a->load_scene(a->active_scene()));
    } else {
      ASSERT_TRUE(scenes().change_scene(ns_scene::scene_enum::index::CREDIT, false, false, false, false));
    }
    frames(2);
    settle();
    EXPECT_FALSE(popups().is_show(index::OPTION));
    EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::POPUP_READY));
    // The new scene's own request opens.
    open(index::OPTION);
    EXPECT_TRUE(popups().is_show(index::OPTION));
  }
}

TEST_F(popup_mgr_test, a_tap_on_the_dark_background_closes_and_a_tap_on_the_window_does_not) {
  add_test_template(index::OPTION);
  open(index::OPTION);
  auto* p = held(index::OPTION);
  ASSERT_NE(p->transform().find("window"), nullptr);
  engine::ref<engine::game_object> window(&p->transform().find("window")->game_obj());
  engine::ui::click(window.get());
  settle();
  EXPECT_TRUE(popups().is_show(index::OPTION));
  // From the background onto the window: nothing.
  engine::ui::press_at({20.0f, 20.0f});
  engine::ui::release(window.get());
  settle();
  EXPECT_TRUE(popups().is_show(index::OPTION));
  // A popup that does not allow it stays.
  p->set_hide_when_click_dark_layer(false);
  engine::ui::click_at({20.0f, 20.0f});
  settle();
  EXPECT_TRUE(popups().is_show(index::OPTION));
  p->set_hide_when_click_dark_layer(true);
  engine::ui::click_at({20.0f, 20.0f});
  settle();
  EXPECT_FALSE(popups().is_show(index::OPTION));
  EXPECT_TRUE(esc().items()->empty());
}

// The currency bar: each open and close raises goods_visible with the rule's answer.
TEST_F(popup_mgr_test, the_goods_bar_follows_the_top_popup) {
  for (index i : {index::OPTION, index::HERO_MANAGE, index::MISSION_MANAGE, index::NOTICE}) add_test_template(i);
  popups().show_common_popup("", "message");
  frames(2);
  EXPECT_FALSE(bar_.last());  // the common popup hides it
  popups().hide(index::COMMON_POPUP, false);
  EXPECT_TRUE(bar_.last());  // nothing open

  open(index::OPTION);
  EXPECT_TRUE(bar_.last());
  open(index::HERO_MANAGE);  // a full-screen popup hides it wherever it stands
  EXPECT_FALSE(bar_.last());
  open(index::MISSION_MANAGE);
  EXPECT_FALSE(bar_.last());
  open(index::NOTICE);  // a toast changes nothing
  EXPECT_FALSE(bar_.last());
  popups().hide(index::HERO_MANAGE, false);
  EXPECT_TRUE(bar_.last());  // MISSION_MANAGE on top allows it
  EXPECT_FALSE(popups().is_layer_show(layer::POPUP_FULL));

  const std::size_t answers = bar_.heard.size();
  popups().hide(index::NOTICE, false);  // not a real popup: no new answer
  EXPECT_EQ(bar_.heard.size(), answers);
  popups().hide(index::MISSION_MANAGE, false);
  popups().hide(index::OPTION, false);
  EXPECT_TRUE(bar_.last());
}

TEST_F(popup_mgr_test, hide_all_filters_by_the_registry_and_an_explicit_layer_wins) {
  for (index i : {index::NOTICE, index::OPTION, index::DUNGEON_RESULT_DWARF, index::HERO_MANAGE}) add_test_template(i);
  ASSERT_TRUE(popups().show_using_params2(index::HERO_MANAGE, layer::POPUP_BTM, true));
  frames(2);
  ASSERT_TRUE(popups().is_show(index::HERO_MANAGE));
  EXPECT_EQ(held(index::HERO_MANAGE)->game_obj().parent(), popups().get_layer(layer::POPUP_BTM));
  for (index i : {index::NOTICE, index::OPTION, index::DUNGEON_RESULT_DWARF}) open(i);

  // Real popups that may enter the back order: the toast and the result screen stay.
  EXPECT_TRUE(popups().hide_all(true, true));
  settle();
  EXPECT_FALSE(popups().is_show(index::OPTION));
  EXPECT_FALSE(popups().is_show(index::HERO_MANAGE));
  EXPECT_TRUE(popups().is_show(index::NOTICE));
  EXPECT_TRUE(popups().is_show(index::DUNGEON_RESULT_DWARF));
  EXPECT_TRUE(popups().hide_all(true, false));
  settle();
  EXPECT_FALSE(popups().is_show(index::DUNGEON_RESULT_DWARF));
  EXPECT_TRUE(popups().is_show(index::NOTICE));
  EXPECT_TRUE(popups().hide_all({index::NONE, index::NOTICE}));
  settle();
  EXPECT_FALSE(popups().is_show(index::NOTICE));
  EXPECT_FALSE(popups().hide_all(false, false));  // nothing held
}

TEST_F(popup_mgr_test, is_show_anything_ignores_toasts_and_closing_popups) {
  add_test_template(index::NOTICE);
  add_test_template(index::OPTION);
  open(index::NOTICE);
  EXPECT_FALSE(popups().is_show_anything());
  EXPECT_TRUE(popups().showing_index_list().empty());  // never in the back-button order
  open(index::OPTION);
  EXPECT_TRUE(popups().is_show_anything());
  EXPECT_FALSE(popups().is_show_anything_except(index::OPTION));
  popups().hide(index::OPTION, true);
  EXPECT_FALSE(popups().is_show_anything());
}

// --- back key ---

class back_key_test : public popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    for (index i : {index::OPTION, index::MISSION_MANAGE, index::SERVER_EXCEPTION, index::STORY_VIEWER})
      add_test_template(i);
    game_event_mgr::instance().event_touch_back_btn.add(this, &back_key_test::onBack);
  }
  void TearDown() override {
    game_event_mgr::instance().event_touch_back_btn.remove(this, &back_key_test::onBack);
    game_event_mgr::instance().event_skip_confirm.remove(this, &back_key_test::onSkip);
    popup_fixture::TearDown();
  }

 public:
  void onBack() { ++scene_backs; }
  void onSkip() { ++skips; }
  int scene_backs = 0;
  int skips = 0;
};

TEST_F(back_key_test, closes_the_last_opened_first_then_hands_the_key_to_the_scene) {
  open(index::OPTION);
  open(index::MISSION_MANAGE);
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::MISSION_MANAGE));
  EXPECT_TRUE(popups().is_show(index::OPTION));
  EXPECT_EQ(scene_backs, 0);
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::OPTION));
  EXPECT_EQ(scene_backs, 0);
  back_and_settle();
  EXPECT_EQ(scene_backs, 1);
}

TEST_F(back_key_test, reopening_moves_a_popup_above_the_other) {
  open(index::OPTION);
  open(index::MISSION_MANAGE);
  open(index::OPTION);
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::OPTION));
  EXPECT_TRUE(popups().is_show(index::MISSION_MANAGE));
}

TEST_F(back_key_test, a_popup_that_refuses_the_key_is_passed_over_for_the_one_below) {
  open(index::OPTION);
  open(index::MISSION_MANAGE);
  held(index::MISSION_MANAGE)->set_is_hide_using_back_btn(false);
  back_and_settle();
  EXPECT_TRUE(popups().is_show(index::MISSION_MANAGE));
  EXPECT_FALSE(popups().is_show(index::OPTION));
  back_and_settle();
  EXPECT_TRUE(popups().is_show(index::MISSION_MANAGE));  // not offered the key again
  EXPECT_EQ(scene_backs, 1);
}

TEST_F(back_key_test, a_server_exception_swallows_the_key_and_a_story_asks_to_skip) {
  open(index::OPTION);
  open(index::SERVER_EXCEPTION);
  EXPECT_EQ(esc_popups(), std::vector<index>{index::OPTION});  // its row keeps it out
  back_and_settle();
  EXPECT_TRUE(popups().is_show(index::OPTION));
  EXPECT_EQ(esc().items()->size(), 1u);
  popups().hide(index::SERVER_EXCEPTION, false);

  game_event_mgr::instance().event_skip_confirm.add(this, &back_key_test::onSkip);
  open(index::STORY_VIEWER);
  back_and_settle();
  EXPECT_EQ(skips, 1);
  EXPECT_EQ(esc().items()->size(), 2u);
  game_event_mgr::instance().event_skip_confirm.remove(this, &back_key_test::onSkip);
  back_and_settle();  // without a listener the story viewer closes like any popup
  EXPECT_FALSE(popups().is_show(index::STORY_VIEWER));
}

TEST_F(back_key_test, screen_entries_call_their_closers_and_are_consumed_either_way) {
  using type = ns_input_checker::esc_input_enum::type;
  // The party deploy choice: the back key leaves deploy mode and its entry is gone.
  auto& party = ns_party::party_mgr::instance();
  EXPECT_TRUE(party.set_deploy_slot(ns_scene::scene_enum::index::GAME, 0, 2, false));
  EXPECT_TRUE(party.set_deploy_slot(ns_scene::scene_enum::index::GAME, 0, 1, false));  // one entry only
  EXPECT_EQ(esc().items()->size(), 1u);
  EXPECT_TRUE(esc().check_cancel());
  EXPECT_FALSE(party.is_deploy_slot_mode());
  EXPECT_TRUE(esc().items()->empty());

  // The skill deploy choice likewise.
  auto& skills = ns_skill_equip::skill_equip_mgr::instance();
  skills.set_deploy_slot_info(1);
  EXPECT_TRUE(esc().check_cancel());
  EXPECT_FALSE(skills.is_deploy_slot_mode());

  // The overview and the briefs answer whether someone heard them; nobody listening still
  // consumes the entry.
  struct closer {
    int heard = 0;
    void onClose() { ++heard; }
  } c;
  ns_skill_hero::skill_hero_mgr::instance().event_brief_hide.add(&c, &closer::onClose);
  for (type t : {type::SOLDIER_MANAGE_OVERVIEW, type::BERSERKER_BRIEF, type::SKILL_BRIEF}) esc().add_item(t, -1);
  EXPECT_TRUE(esc().check_cancel());   // SKILL_BRIEF: heard
  EXPECT_FALSE(esc().check_cancel());  // BERSERKER_BRIEF: nobody listens
  ns_skill_hero::skill_hero_mgr::instance().event_brief_hide.remove(&c, &closer::onClose);
  ns_unit::soldier::soldier_mgr::instance().event_overview_close.add(&c, &closer::onClose);
  EXPECT_TRUE(esc().check_cancel());  // SOLDIER_MANAGE_OVERVIEW: heard
  ns_unit::soldier::soldier_mgr::instance().event_overview_close.remove(&c, &closer::onClose);
  EXPECT_EQ(c.heard, 2);
  EXPECT_TRUE(esc().items()->empty());
  EXPECT_EQ(scene_backs, 0);

  EXPECT_TRUE(esc().add_item(type::SKILL_DEPLOY, -1));
  EXPECT_FALSE(esc().remove_item(type::BERSERKER_BRIEF, -1));
  EXPECT_FALSE(esc().remove_item(type::SKILL_DEPLOY, 3));
  EXPECT_EQ(esc().items()->size(), 1u);
}

TEST_F(back_key_test, the_scene_manager_empties_the_stack_on_a_scene_change) {
  open(index::OPTION);
  ASSERT_FALSE(esc().items()->empty());
  scenes().reset_scene(ns_scene::scene_enum::index::LOGIN);
  ASSERT_TRUE(scenes().change_scene(ns_scene::scene_enum::index::CREDIT, false, false, false, false));
  EXPECT_TRUE(esc().items()->empty());
}

}  // namespace
