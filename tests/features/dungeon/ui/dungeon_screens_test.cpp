// The dungeon select popup and the overviews as the player reaches them on the running main
// stage: the HUD's dungeon button opens the select popup on its dungeon tab, whose cells open the
// overviews; the level input's range, taps at its bounds and holding; the king chance; the deck
// panel and its copy; the tabs' red dots.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/ui/overview/dungeon_overview.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/party/party_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/features/dungeon/dungeon_popup_stand_in.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

namespace finger = engine::ui;
namespace select = ns_dungeon::select;
namespace overview = ns_dungeon::overview;
using index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;
using dungeon = ns_dungeon::dungeon_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using sidx = ns_unit::soldier::soldier_enum::index;

// Drives the popups as a player does, by finger clicks on game objects followed by frames of the
// running stage. The helpers report a missing target as null or false instead of crashing, so a
// test should assert on their result before it uses it.
class DungeonScreensTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(13);
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // Null covers two cases: the popup is not showing, or what is registered under the index is not
  // a Popup. Asking is_show first keeps an item the manager may hold without showing it from
  // counting as shown.
  template <class Popup>
  static Popup* shown(index in_index) {
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
  // A null component or a refused click returns false before a single frame runs. On success the
  // frames have already passed, so the caller can look for the opened popup at once.
  bool tap(const engine::component* in_c) {
    if (!in_c || !finger::click(&in_c->game_obj())) return false;
    run(12);  // the opening and its fade
    return true;
  }
  // The path is relative to the component's own transform, with slashes for deeper children, as in
  // "window/btn_info". Asking for the base engine::component is enough, because tap needs it just
  // to get back to the game object.
  bool tap_path(const engine::component* in_c, const char* in_path) {
    engine::transform* t = in_c ? in_c->game_obj().transform().find(in_path) : nullptr;
    return t && tap(t->game_obj().get_component<engine::component>());
  }
  // A short press on a hold-to-repeat button: one step.
  bool press_once(const btn_continuity* in_btn) {
    if (!in_btn || !finger::press(&in_btn->game_obj())) return false;
    // The finger stays down for one frame so that the button sees the press before it is lifted;
    // the frame after the release lets the button take the lift before the next press. Seven calls
    // in a row therefore count as seven separate presses, not as one hold.
    run(1);
    finger::release();
    run(1);
    return true;
  }
  select::dungeon_select* open_from_hud() {
    engine::game_object* btn = app_->find("btn_dungeon");
    // A gtest ASSERT needs a function that returns void, so this one records the failure with
    // EXPECT and the guard below returns null for the caller to assert on.
    EXPECT_NE(btn, nullptr);
    if (!btn || !finger::click(btn)) return nullptr;
    run(12);
    return shown<select::dungeon_select>(index::DUNGEON_SELECT);
  }
  // The cast gives null when the tab's part is not a part_select. A list that exists may still be
  // empty, since a page gets its cells when its tab is first shown.
  static select::list* page_list(select::dungeon_select* in_popup, select::tab_type in_tab) {
    auto* page = dynamic_cast<select::part_select*>(in_popup->part()->get_part(in_tab));
    return page ? page->get_list() : nullptr;
  }
  // Levels 1..in_count unlocked, with that best run.
  template <class Store>
  static void unlock(Store& io_store, int in_count, [[maybe_unused]] std::int64_t in_best = 0) {
    typename Store::saved_data record;
    using info = typename decltype(record.items)::value_type::element_type;
    // Levels start at 1, and an item is filed under its own level, so key and lv have to agree:
    // in_count 3 gives the keys 1, 2 and 3.
    for (int lv = 1; lv <= in_count; ++lv) {
      auto item = std::make_shared<info>();
      item->lv = lv;
      record.items.add(lv, item);
    }
    // The check is made at compile time on the store's own saved_data. A store whose record has no
    // reward_best still compiles with this helper and in_best is ignored, which is why the
    // parameter is marked maybe_unused.
    if constexpr (requires { record.reward_best; }) {
      record.reward_best = lib_infinity_number::infinity_number(in_best);
    }
    // The record goes in through the store's own loading, as saved progress would. A failing
    // ASSERT leaves this helper but not the calling test, which runs on with the failure recorded.
    ASSERT_TRUE(io_store.load_from_data(serializer::ObjectToByteArraySerialize(record)));
  }
  template <class Popup>
  Popup* open_overview(dungeon in_dungeon, index in_index) {
    // The overview is opened through the manager, without the select popup, and gets the same 12
    // frames as a tap. The result is null when the popup did not open or is of another class.
    EXPECT_TRUE(ns_dungeon::dungeon_mgr::instance().show_overview(in_dungeon));
    run(12);
    return shown<Popup>(in_index);
  }
  static std::string text_of(const engine::ui::text* in_txt) { return in_txt ? in_txt->get_text() : "<none>"; }
};

// Follows the path from the HUD button to the select popup, its list of cells and finally the
// dwarf overview, with real clicks at both ends.
TEST_F(DungeonScreensTest, the_hud_button_opens_the_dungeon_tab_whose_cells_open_the_overviews) {
  select::dungeon_select* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), select::tab_type::DUNGEON);
  select::list* cells = page_list(popup, select::tab_type::DUNGEON);
  ASSERT_NE(cells, nullptr);
  // Dwarf, flame, vorun; never the gate.
  ASSERT_EQ(cells->data_count(), 3);
  // Collected in list order and compared as a vector, so the order of the cells is checked along
  // with which dungeons they stand for.
  std::vector<int> listed;
  for (int i = 0; i < cells->data_count(); ++i) listed.push_back(cells->GetDataType(i)->index);
  EXPECT_EQ(listed, (std::vector<int>{static_cast<int>(dungeon::DWARF), static_cast<int>(dungeon::FLAME),
                                      static_cast<int>(dungeon::VORUN)}));
  // Nothing unlocked reads as level 1 with level 1's reward; the key counter is the dwarf key.
  select::item* dwarf_cell = cells->GetItemType(0);
  ASSERT_NE(dwarf_cell, nullptr);
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  // The expected title is put together from the manager's own strings, so the test depends on the
  // dungeon and the level and not on the wording of the text tables.
  EXPECT_EQ(text_of(dwarf_cell->txt_title()), mgr.str_name(dungeon::DWARF) + " " + mgr.str_lv(1));
  EXPECT_NE(text_of(dwarf_cell->txt_desc()).find(text("STAGE_REWARD")), std::string::npos) << text_of(dwarf_cell->txt_desc());
  EXPECT_EQ(dwarf_cell->key()->key_type(), goods::KEY_DUNGEON_DWARF);

  ASSERT_TRUE(tap(dwarf_cell));
  EXPECT_NE(shown<overview::dungeon_overview_dwarf>(index::DUNGEON_OVERVIEW_DWARF), nullptr);
}

// Opens the popup on a tab other than the dungeon one, which shows that pages are filled when
// first shown: the dungeon list counts 0 cells here and 3 once its tab has been chosen at the end.
TEST_F(DungeonScreensTest, opened_on_pvp_the_dungeon_page_waits_and_the_pvp_and_raid_cells_open_their_lobbies) {
  ASSERT_TRUE(ns_dungeon::dungeon_mgr::instance().show_select(select::tab_type::PVP));
  run(12);
  auto* popup = shown<select::dungeon_select>(index::DUNGEON_SELECT);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), select::tab_type::PVP);
  EXPECT_EQ(page_list(popup, select::tab_type::DUNGEON)->data_count(), 0);  // built on its first showing

  struct row {
    select::tab_type tab;
    index opens;
  };
  for (const row& r : {row{select::tab_type::PVP, index::PVP_BASIC_OVERVIEW}, row{select::tab_type::RAID, index::RAID_NIGHTCAT_LOBBY}}) {
    // The tab has to be switched before its list is read, because the RAID page has not been shown
    // yet when its row comes up.
    popup->set_part(r.tab);
    select::list* cells = page_list(popup, r.tab);
    ASSERT_EQ(cells->data_count(), 1) << static_cast<int>(r.tab);
    ASSERT_TRUE(tap(cells->GetItemType(0)));
    run(2);
    EXPECT_TRUE(popups().is_show(r.opens)) << static_cast<int>(r.tab);
    // The lobby is closed before the next row switches tabs, so that the rows do not pile their
    // popups on one another.
    popups().hide(r.opens, false);
    run(2);
  }
  popup->set_part(select::tab_type::DUNGEON);
  EXPECT_EQ(page_list(popup, select::tab_type::DUNGEON)->data_count(), 3);
}

// The rows work in pairs that differ in one condition. The second and third hold the same dwarf
// key and differ in the quest; the fourth and fifth hold the same flame key and differ in the
// chapter, 2 against 1. A key without its condition leaves the count at 0.
TEST_F(DungeonScreensTest, the_dungeon_tab_dot_shows_a_dungeon_playable_now) {
  struct row {
    const char* name;
    bool quest_done;
    goods key;
    int chapter;
    int dot;
  };
  const row rows[] = {
      {"nothing", false, goods::NONE, 1, 0},
      {"a dwarf key before the tenth stage", false, goods::KEY_DUNGEON_DWARF, 1, 0},
      {"a dwarf key after it", true, goods::KEY_DUNGEON_DWARF, 1, 1},
      {"no dwarf key, a flame key and chapter 2", true, goods::KEY_DUNGEON_FLAME, 2, 1},
      {"a flame key before chapter 2", true, goods::KEY_DUNGEON_FLAME, 1, 0},
  };
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  for (const row& r : rows) {
    // The wallet lasts across the rows, so the three keys are cleared first; otherwise the dwarf
    // key of the third row would still light the dot in the fifth.
    for (goods k : {goods::KEY_DUNGEON_DWARF, goods::KEY_DUNGEON_FLAME, goods::KEY_DUNGEON_VORUN}) {
      wallet.set_goods(k, 0, "test");
    }
    if (r.key != goods::NONE) wallet.set_goods(r.key, 1, "test");
    // A current quest of STAGE_CLEAR_1_10 means that this quest is still to be done; the later
    // index puts the player past it.
    ns_quest::quest_info_mgr::instance().set_current_index(r.quest_done ? ns_quest::quest_enum::index::STAGE_CLEAR_1_100
                                                                         : ns_quest::quest_enum::index::STAGE_CLEAR_1_10);
    reach(r.chapter, 1);
    // The rules object is made after the wallet, the quest and the chapter are set, so its count
    // reflects this row's state.
    select::tab_alarm_dungeon dot_rules;
    EXPECT_EQ(dot_rules.alarm_count(), r.dot) << r.name;
  }
  // Without a PvP key the PvP dot stays hidden.
  wallet.set_goods(goods::KEY_PVP_BASIC, 0, "test");
  EXPECT_EQ(select::tab_alarm_pvp().alarm_count(), 0);
}

TEST_F(DungeonScreensTest, the_level_input_runs_its_range_and_repeats_a_bound) {
  auto* popup = open_overview<overview::dungeon_overview_dwarf>(dungeon::DWARF, index::DUNGEON_OVERVIEW_DWARF);
  ASSERT_NE(popup, nullptr);
  overview::lv_input* input = popup->input();
  ASSERT_NE(input, nullptr);
  std::vector<int> raised;
  // The event is given an object and a member function, and the listener writes through a pointer
  // to the test's own vector. That keeps the delivered levels in order, repeats included.
  struct listener {
    std::vector<int>* out;
    void on(int in_lv) { out->push_back(in_lv); }
  } l{&raised};
  input->event_select.add(&l, &listener::on);

  // A refused range changes nothing.
  ASSERT_TRUE(input->set_info(dungeon::DWARF, 1, 7, 7));
  // The minimum 3 lies above the maximum 2 here, and the next call has a negative minimum. Both
  // are refused, and the range 1 to 7 with 7 chosen has to survive them.
  EXPECT_FALSE(input->set_info(dungeon::DWARF, 3, 2, 2));
  EXPECT_FALSE(input->set_info(dungeon::DWARF, -1, 2, 2));
  EXPECT_EQ(input->count_min(), 1);
  EXPECT_EQ(input->count_max(), 7);
  EXPECT_EQ(input->count_current(), 7);
  EXPECT_TRUE(raised.empty());  // set_info raises nothing

  // Six taps on minus reach 1; a seventh delivers 1 again; plus climbs back.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(press_once(input->btn_sub()));
  EXPECT_EQ(raised, (std::vector<int>{6, 5, 4, 3, 2, 1, 1}));
  EXPECT_EQ(text_of(input->txt()), ns_dungeon::dungeon_mgr::instance().str_name(dungeon::DWARF) + " " +
                                       ns_dungeon::dungeon_mgr::instance().str_lv(1));
  ASSERT_TRUE(press_once(input->btn_add()));
  EXPECT_EQ(raised.back(), 2);

  // Holding plus repeats until the top, which it keeps delivering.
  raised.clear();
  // The hold starts from level 2, so the climb to the top delivers 3, 4, 5, 6 and 7, five values.
  // More than five deliveries therefore show that the bound is being repeated.
  ASSERT_TRUE(finger::press(&input->btn_add()->game_obj()));
  run(120);
  finger::release();
  run(2);
  ASSERT_GT(raised.size(), 5u);
  EXPECT_EQ(input->count_current(), 7);
  EXPECT_EQ(raised.back(), 7);
  // The listener and its vector are locals while the popup is still open, so the same object and
  // method are taken off before they go out of scope.
  input->event_select.remove(&l, &listener::on);
}

TEST_F(DungeonScreensTest, the_dwarf_overview_starts_at_the_highest_level_and_reads_the_rows) {
  // The levels are loaded before the overview opens, because it takes its range and its starting
  // level from the store at that point.
  unlock(ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance(), 3, 1000);
  auto* popup = open_overview<overview::dungeon_overview_dwarf>(dungeon::DWARF, index::DUNGEON_OVERVIEW_DWARF);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->input()->count_min(), 1);
  EXPECT_EQ(popup->input()->count_max(), 3);
  EXPECT_EQ(popup->select_lv(), 3);
  // Level 3 pays 500 a dwarf and 600 a king, and has 12 dwarfs; the best run is 1,000.
  EXPECT_NE(text_of(popup->txt_reward_normal()).find("500"), std::string::npos) << text_of(popup->txt_reward_normal());
  EXPECT_NE(text_of(popup->txt_reward_boss()).find("600"), std::string::npos) << text_of(popup->txt_reward_boss());
  EXPECT_NE(text_of(popup->txt_reward_best()).find("1,000"), std::string::npos) << text_of(popup->txt_reward_best());
  EXPECT_NE(text_of(popup->txt_help()).find("12"), std::string::npos) << text_of(popup->txt_help());
  // The help text is a template with a {0} slot; this checks that the number replaced the slot
  // instead of standing beside it.
  EXPECT_EQ(text_of(popup->txt_help()).find("{0}"), std::string::npos);
  // Moving to level 1 rewrites the level's texts, not the best run.
  popup->input()->set_count_current(1);
  // The texts of level 3 contain neither of the new numbers: "500" has no "100" in it and "12" has
  // no "10". Finding them shows that the labels were rewritten.
  EXPECT_NE(text_of(popup->txt_reward_normal()).find("100"), std::string::npos) << text_of(popup->txt_reward_normal());
  EXPECT_NE(text_of(popup->txt_help()).find("10"), std::string::npos);
  EXPECT_NE(text_of(popup->txt_reward_best()).find("1,000"), std::string::npos);
}

TEST_F(DungeonScreensTest, the_king_chance_reads_20_percent_and_25_with_a_bonus_after_a_party_change) {
  auto* popup = open_overview<overview::dungeon_overview_dwarf>(dungeon::DWARF, index::DUNGEON_OVERVIEW_DWARF);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text_of(popup->txt_boss_prob()), "20%");
  const ns_ability::ability_stat_data bonus(ns_ability::ability_enum::index::DUNGEON_DWARF_KING_PROB_ADD, 0.05f, 1.0f,
                                            0.0f, 0.0f, ns_skill::skill_enum::target_type::TEAM_MY,
                                            ns_unit::stat_enum::index::NONE);
  // The bonus is filed under the dwarf scene and my team, where the king chance looks for it: 0.20
  // from the base and 0.05 from the bonus make the 25% below.
  ASSERT_TRUE(ns_global_buff::global_buff_mgr::instance().add(scene::DUNGEON_DWARF,
                                                              ns_global_buff::global_buff_enum::part::BERSERKER, &bonus,
                                                              ns_team::team_enum::team_type::MY_TEAM, -1));
  // The popup is already open and showing 20%, so the party's refresh event is raised to make it
  // read the chance again.
  ns_party::party_mgr::instance().event_refresh.raise(scene::GAME, 0, 0);
  EXPECT_EQ(text_of(popup->txt_boss_prob()), "25%");
}

TEST_F(DungeonScreensTest, the_gate_overview_names_no_reward_and_the_sweep_asks_for_one_run_of_the_best) {
  auto* gate = open_overview<overview::dungeon_overview_gate>(dungeon::GATE, index::DUNGEON_OVERVIEW_GATE);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(text_of(gate->txt_reward_normal()), "");
  EXPECT_EQ(text_of(gate->txt_reward_boss()), "");
  EXPECT_EQ(text_of(gate->txt_reward_best()), "");
  EXPECT_EQ(text_of(gate->txt_help()), "* " + text("DUNGEON_GATE_HELP"));
  popups().hide(index::DUNGEON_OVERVIEW_GATE, false);
  run(2);

  // First flame visit: the input runs 1..1 and each button delivers 1.
  auto* flame = open_overview<overview::dungeon_overview_flame>(dungeon::FLAME, index::DUNGEON_OVERVIEW_FLAME);
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->input()->count_max(), 1);
  std::vector<int> raised;
  struct listener {
    std::vector<int>* out;
    void on(int in_lv) { out->push_back(in_lv); }
  } l{&raised};
  flame->input()->event_select.add(&l, &listener::on);
  ASSERT_TRUE(press_once(flame->input()->btn_sub()));
  ASSERT_TRUE(press_once(flame->input()->btn_add()));
  EXPECT_EQ(raised, (std::vector<int>{1, 1}));
  flame->input()->event_select.remove(&l, &listener::on);
  popups().hide(index::DUNGEON_OVERVIEW_FLAME, false);
  run(2);

  // Level 1 of 3 chosen, the sweep confirmation asks for one run paying the best, 1,000.
  unlock(ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance(), 3, 1000);
  auto* dwarf = open_overview<overview::dungeon_overview_dwarf>(dungeon::DWARF, index::DUNGEON_OVERVIEW_DWARF);
  ASSERT_NE(dwarf, nullptr);
  // The chosen level is moved away from the highest one, so the 1,000 in the confirmation can be
  // seen to come from the best run and not from the level picked.
  dwarf->input()->set_count_current(1);
  tw_dungeon::add_stand_in(index::DUNGEON_COMMON_CONFIRM_POPUP);
  ASSERT_TRUE(tap(dwarf->btn_sweep()));
  const auto* asked = tw_dungeon::shown_params<ns_dungeon::common_confirm_params>(index::DUNGEON_COMMON_CONFIRM_POPUP);
  ASSERT_NE(asked, nullptr);
  EXPECT_NE(asked->desc.find("1,000"), std::string::npos) << asked->desc;
  // The value travels as std::any, and any_cast throws unless the stored type is exactly int, so
  // the type of the run count matters as well as its value.
  EXPECT_EQ(std::any_cast<int>(asked->ok_obj->at(0)), 1);  // one run
}

TEST_F(DungeonScreensTest, the_cost_turns_red_without_a_key_and_back_when_one_is_bought) {
  // The wallet is emptied before the popup opens, so the first reading already has the
  // unaffordable colour.
  ns_user::user_info_mgr::instance().set_goods(goods::KEY_DUNGEON_DWARF, 0, "test");
  auto* popup = open_overview<overview::dungeon_overview_dwarf>(dungeon::DWARF, index::DUNGEON_OVERVIEW_DWARF);
  ASSERT_NE(popup, nullptr);
  auto cost_text = [](btn_buy_abstract* in_btn) {
    engine::transform* t = in_btn ? in_btn->game_obj().transform().find("txt_cost") : nullptr;
    const auto* txt = t ? t->game_obj().get_component<engine::ui::text>() : nullptr;
    return txt ? txt->get_text() : std::string("<none>");
  };
  EXPECT_NE(cost_text(popup->btn_enter()).find("#FF0000"), std::string::npos) << cost_text(popup->btn_enter());
  EXPECT_NE(cost_text(popup->btn_sweep()).find("#FF0000"), std::string::npos);
  // The popup stays open while the keys arrive, so the labels have to follow the wallet by
  // themselves. Two keys held against a price of one then read "2/1".
  ns_user::user_info_mgr::instance().add_goods(goods::KEY_DUNGEON_DWARF, 2, true, "test");
  EXPECT_EQ(cost_text(popup->btn_enter()).find("#FF0000"), std::string::npos) << cost_text(popup->btn_enter());
  EXPECT_EQ(cost_text(popup->btn_sweep()).find("#FF0000"), std::string::npos);
  EXPECT_NE(cost_text(popup->btn_enter()).find("2/1"), std::string::npos) << cost_text(popup->btn_enter());
}

TEST_F(DungeonScreensTest, the_deck_panel_shows_the_dungeon_set_and_a_copy_changes_only_that_set) {
  auto* popup = open_overview<overview::dungeon_overview_dwarf>(dungeon::DWARF, index::DUNGEON_OVERVIEW_DWARF);
  ASSERT_NE(popup, nullptr);
  overview::deck* panel = popup->deck_panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->team(), ns_team::team_enum::team_type::MY_TEAM);
  EXPECT_EQ(panel->scene_index_value(), scene::DUNGEON_DWARF);
  EXPECT_EQ(panel->set_index(), 0);
  EXPECT_EQ(panel->berserker()->scene_index_value(), scene::DUNGEON_DWARF);
  EXPECT_EQ(panel->party()->get_scene_index(), scene::DUNGEON_DWARF);

  // The campaign's party holds LENA in slot 0; copying brings it into the dwarf set 0 only.
  auto& parties = ns_party::party_info_mgr_my::instance();
  // The flame set's soldier is noted before the copy, so the last check compares it with its own
  // earlier value rather than with a fixed one.
  const sidx before_flame = parties.get_party_info(scene::DUNGEON_FLAME, 0)->get_party_soldier_index(0);
  ASSERT_TRUE(tap_path(panel, "btn_deck_copy"));
  // The expected soldier is read from the campaign's set 0 and not named, so the check follows
  // whatever party the fixture sets up.
  EXPECT_EQ(parties.get_party_info(scene::DUNGEON_DWARF, 0)->get_party_soldier_index(0),
            parties.get_party_info(scene::GAME, 0)->get_party_soldier_index(0));
  EXPECT_EQ(parties.get_party_info(scene::DUNGEON_FLAME, 0)->get_party_soldier_index(0), before_flame);
}

TEST_F(DungeonScreensTest, the_vorun_overview_offers_its_highest_level_with_its_clear_reward) {
  unlock(ns_dungeon::vorun::dungeon_vorun_info_mgr::instance(), 2);
  tw_dungeon::add_stand_in(index::DUNGEON_ENTER);
  tw_dungeon::add_stand_in(index::DUNGEON_INFO_VORUN);
  auto* popup = open_overview<overview::dungeon_overview_vorun>(dungeon::VORUN, index::DUNGEON_OVERVIEW_VORUN);
  ASSERT_NE(popup, nullptr);
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  EXPECT_EQ(popup->select_lv(), 2);
  EXPECT_NE(text_of(popup->txt_title()).find(mgr.str_name(dungeon::VORUN) + " " + mgr.str_lv(2)), std::string::npos);
  EXPECT_NE(text_of(popup->txt_title()).find("#FF0000"), std::string::npos);
  // Level 2 pays five weapon pick keys.
  EXPECT_EQ(text_of(popup->txt_reward()),
            ns_reward::reward_mgr::instance().str_reward(mgr.get_reward_data(dungeon::VORUN, 2).get(), true));
  EXPECT_NE(text_of(popup->txt_reward()).find("5"), std::string::npos);

  ASSERT_TRUE(tap_path(popup, "window/btn_info"));
  const auto* info = tw_dungeon::shown_params<ns_dungeon::info_vorun_params>(index::DUNGEON_INFO_VORUN);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->lv, 2);
  // The info popup is closed before the enter button is pressed, so the second request starts from
  // the overview alone.
  popups().hide(index::DUNGEON_INFO_VORUN, false);
  run(2);
  ASSERT_TRUE(tap_path(popup, "window/btn_enter"));
  const auto* enter = tw_dungeon::shown_params<ns_dungeon::enter_params>(index::DUNGEON_ENTER);
  ASSERT_NE(enter, nullptr);
  // The enter request has to carry both the dungeon and the level on offer, 2, the highest one
  // unlocked above.
  EXPECT_EQ(enter->dungeon, dungeon::VORUN);
  EXPECT_EQ(enter->lv, 2);
}

}  // namespace
