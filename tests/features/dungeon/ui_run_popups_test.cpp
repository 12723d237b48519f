// The dungeons' enter, message, leave, sweep, result and vorun information popups in the GAME
// scene as ./play builds them, opened by the dungeon rules and closed the ways a player closes
// them: which callbacks run, what the texts say and where the player ends up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/ui/enter/dungeon_enter.h"
#include "src/features/dungeon/ui/vorun/dungeon_info_vorun.h"
#include "src/features/dungeon/vorun/dungeon_vorun_data.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using dungeon = ns_dungeon::dungeon_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using index = ns_popup::popup_enum::index;
using number = lib_infinity_number::infinity_number;

// The event listeners in this test are free functions without captures, so they count into
// namespace-scope integers. These outlive a single test, which is why each one is set to zero just
// before its listener is added.
int g_shortages = 0;
void on_shortage(goods, std::int64_t, const number*) { ++g_shortages; }
int g_game_changes = 0;
// Changes to scenes other than GAME are ignored, so the count rises only when GAME itself is asked
// for.
void on_scene_change(ns_scene::scene_enum::index in_scene) {
  if (in_scene == ns_scene::scene_enum::index::GAME) ++g_game_changes;
}

// Helpers that find a popup's controls, send taps and keys, and build expected texts. GoogleTest
// makes a new fixture object for each test, so ok and cancel start at 0, while the managers
// reached through instance() are shared singletons.
class dungeon_run_popups_test : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(5);
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_dungeon::dungeon_mgr& mgr() { return ns_dungeon::dungeon_mgr::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static bool shown(index in_index) { return popups().is_show(in_index); }
  // Paths are relative to the popup's "window" child, so "btn_yes" is looked up as
  // "window/btn_yes". The result is null both when the popup is not shown and when the path does
  // not exist.
  static engine::game_object* part(index in_index, const char* in_path) {
    ns_popup::popup* p = shown(in_index) ? popups().get_item(in_index) : nullptr;
    engine::transform* t = p ? p->transform().find(std::string("window/") + in_path) : nullptr;
    return t ? &t->game_obj() : nullptr;
  }
  static std::string text_of(index in_index, const char* in_path) {
    engine::game_object* obj = part(in_index, in_path);
    const auto* txt = obj ? obj->get_component<engine::ui::text>() : nullptr;
    return txt ? txt->get_text() : "<none>";
  }
  // Checks on shown() or on texts come after this wait, so that an opening or closing popup has
  // had time to finish.
  void settle() { run(15); }
  // A failed ASSERT returns from this helper only: the test is marked as failed but carries on
  // with its next line.
  void tap(index in_index, const char* in_path) {
    engine::game_object* obj = part(in_index, in_path);
    ASSERT_NE(obj, nullptr) << in_path;
    ASSERT_TRUE(engine::ui::click(obj)) << in_path;
    settle();
  }
  // The tap goes to a screen position instead of a control, close to a corner so that it lands
  // beside the popup's window.
  void tap_background() {
    engine::ui::click_at({20.0f, 20.0f});
    settle();
  }
  void back() {
    engine::ui::back_key();
    run(1);
    settle();
  }
  // Only the release of the key is sent; no press comes before it.
  void press_return() {
    engine::ui::key_up(engine::key::enter);
    run(1);
    settle();
  }
  static std::string colored(const std::string& in_text, const char* in_color) {
    return util_mgr::instance().str_color(in_text, in_color);
  }
  // The dwarf dungeon with level 1 unlocked and a best run of in_best.
  static void dwarf_best(std::int64_t in_best) {
    // The record is serialized and loaded the way a save is, so the manager takes its state
    // through load_from_data. The key 1 in items is the unlocked level.
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data record;
    record.items.add(1, std::make_shared<ns_dungeon::dwarf::dungeon_dwarf_info>());
    record.reward_best = number(in_best);
    ASSERT_TRUE(ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().load_from_data(
        serializer::ObjectToByteArraySerialize(record)));
  }
  // Builds the expected reward line from the same reward_mgr text and language entries the game
  // uses, so the tests do not fix the wording. The amount is a named local because str_reward
  // takes its address.
  static std::string dwarf_reward(std::int64_t in_amount) {
    const number amount(in_amount);
    return lang_mgr::fill_placeholders(
        "{0} : {1}", {text("REWARD"), colored(ns_reward::reward_mgr::instance().str_reward(
                                                  ns_reward::reward_enum::type::GOODS,
                                                  static_cast<int>(goods::EQUIPMENT_STONE), &amount),
                                              "#00FFFF")});
  }

  int ok = 0;
  int cancel = 0;
  // Both callbacks capture this, so they must not be called after the fixture object is gone.
  logic::enums::callback_with_obj on_ok = [this](const logic::enums::obj_list&) { ++ok; };
  logic::enums::callback_with_obj on_cancel = [this](const logic::enums::obj_list&) { ++cancel; };
};

TEST_F(dungeon_run_popups_test, message_popups_report_what_the_player_chose_once) {
  // One way of closing the popup, with the exact number of calls expected for each callback
  // afterwards.
  struct row {
    const char* name;
    bool two_buttons;
    std::function<void()> close;
    int ok, cancel;
  };
  const index common = index::DUNGEON_COMMON_POPUP;
  // With one button, each way of closing listed here counts as a confirmation. With two, the close
  // button and the back key choose neither side, so both counts stay 0, and only the no button
  // reports a cancel.
  const std::vector<row> rows = {
      {"one button, back key", false, [&] { back(); }, 1, 0},
      {"one button, background tap", false, [&] { tap_background(); }, 1, 0},
      {"one button, yes then Return in the fade", false,
       [&] {
         // The Return key follows a yes that has already been taken, and the expected count of 1
         // shows that it does not confirm a second time.
         tap(common, "btn_yes");
         press_return();
       },
       1, 0},
      {"two buttons, close button", true, [&] { tap(common, "btn_close"); }, 0, 0},
      {"two buttons, back key", true, [&] { back(); }, 0, 0},
      {"two buttons, no", true, [&] { tap(common, "btn_no"); }, 0, 1},
      {"two buttons, Return", true, [&] { press_return(); }, 1, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // The rows share the fixture's counters, so without this reset a row would also see the calls
    // of the rows before it.
    ok = cancel = 0;
    ns_dungeon::common_params params;
    params.title = "title";
    params.desc = "desc";
    params.on_ok = on_ok;
    // Setting on_cancel is the only difference between the two kinds of row: it brings up the no
    // button and turns the yes label from CONFIRM to YES.
    if (r.two_buttons) params.on_cancel = on_cancel;
    params.use_close_btn = true;
    ASSERT_TRUE(mgr().show_common_popup(params));
    settle();
    ASSERT_TRUE(shown(common));
    EXPECT_EQ(text_of(common, "txt_desc"), "desc");
    EXPECT_EQ(text_of(common, "btn_yes/Text"), text(r.two_buttons ? "YES" : "CONFIRM"));
    // The no button may be absent or merely inactive in the one-button form; both count as not
    // offered.
    EXPECT_EQ(part(common, "btn_no") != nullptr && part(common, "btn_no")->active_self(), r.two_buttons);
    r.close();
    EXPECT_FALSE(shown(common));
    EXPECT_EQ(ok, r.ok);
    EXPECT_EQ(cancel, r.cancel);
  }
}

TEST_F(dungeon_run_popups_test, a_sweep_confirmation_runs_its_sweep_once_and_nothing_when_backed_out) {
  const index confirm = index::DUNGEON_COMMON_CONFIRM_POPUP;
  ns_dungeon::common_confirm_params params;
  params.title = "title";
  params.desc = "desc";
  params.on_ok = on_ok;
  ASSERT_TRUE(mgr().show_common_confirm_popup(params));
  settle();
  EXPECT_EQ(text_of(confirm, "btn_confirm/Text"), "OK");  // an empty text keeps the template's
  // The back key has to close the popup without running the sweep. The counter is not reset
  // afterwards, so the final 1 covers both openings.
  back();
  EXPECT_FALSE(shown(confirm));
  EXPECT_EQ(ok, 0);

  params.confirm_text = "Sweep";
  ASSERT_TRUE(mgr().show_common_confirm_popup(params));
  settle();
  EXPECT_EQ(text_of(confirm, "btn_confirm/Text"), "Sweep");
  // The tap and the Return key in the same frame.
  engine::ui::key_up(engine::key::enter);
  // The click is sent directly because tap() would settle first. This way the key and the click
  // are both pending before run(1), and together they may run the callback only once.
  ASSERT_TRUE(engine::ui::click(part(confirm, "btn_confirm")));
  run(1);
  settle();
  EXPECT_FALSE(shown(confirm));
  EXPECT_EQ(ok, 1);
}

// The yes and no counters add up over the whole test: yes goes to 1 by Return, to 2 by the button
// and stays 2 after back, while no reaches 1 only at its own button.
TEST_F(dungeon_run_popups_test, the_exit_confirmation_leaves_by_yes_or_return_and_stays_by_back) {
  const index exit = index::DUNGEON_EXIT_CONFIRM;
  int yes = 0;
  int no = 0;
  auto open = [&] {
    // The game is paused before each opening, so the later check that it is not paused shows that
    // backing out resumed it.
    game_info_mgr::instance().set_is_pause(true);
    ASSERT_TRUE(popups().show(exit, ns_popup::popup::with(ns_dungeon::exit_confirm_params{
                                        "Exit", "Leave?", "Yes", [&] { ++yes; }, [&] { ++no; }})));
    settle();
    ASSERT_TRUE(shown(exit));
    EXPECT_EQ(text_of(exit, "txt_desc"), "Leave?");
  };
  open();
  press_return();
  EXPECT_EQ(yes, 1);
  open();
  tap(exit, "btn_yes");
  EXPECT_EQ(yes, 2);
  open();
  back();
  EXPECT_FALSE(shown(exit));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_EQ(yes, 2);
  EXPECT_EQ(no, 0);
  open();
  tap(exit, "btn_no");
  EXPECT_EQ(no, 1);
  // The yes callback is required.
  popups().show(exit, ns_popup::popup::with(ns_dungeon::exit_confirm_params{"Exit", "Leave?", "Yes", nullptr, nullptr}));
  settle();
  EXPECT_FALSE(shown(exit));
}

TEST_F(dungeon_run_popups_test, the_enter_popup_starts_with_auto_off_and_closes_whether_entered_or_refused) {
  const index enter = index::DUNGEON_ENTER;
  reach(2, 1);  // the flame dungeon's stage reached, its level 1 still locked
  // One key is in the wallet, and the same count is checked after the refusal: an entry that is
  // turned down costs nothing.
  ASSERT_TRUE(wallet().add_goods(goods::KEY_DUNGEON_FLAME, 1, false, "test"));
  mgr().set_is_enter_auto(true);  // left on by an automatic series
  ASSERT_TRUE(mgr().show_enter_popup(dungeon::FLAME, 1));
  settle();
  ASSERT_TRUE(shown(enter));
  EXPECT_FALSE(mgr().is_enter_auto());
  // The opening text is kept as a baseline. Switching auto on must append one line to it, and
  // switching it off must give back exactly this text.
  const std::string question = text_of(enter, "txt_desc");
  EXPECT_NE(question.find(colored(mgr().str_name(dungeon::FLAME) + " " + mgr().str_lv(1), "#33FF66")),
            std::string::npos)
      << question;
  // Looked up once and read again after each tap while the same popup stays open.
  const engine::game_object* tick = part(enter, "btn_auto/img_auto_check");
  ASSERT_NE(tick, nullptr);
  EXPECT_FALSE(tick->active_self());
  tap(enter, "btn_auto");
  EXPECT_TRUE(tick->active_self());
  EXPECT_EQ(text_of(enter, "txt_desc"), question + "\n(" + text("AUTO_PLAY_DESC") + ")");
  tap(enter, "btn_auto");
  EXPECT_FALSE(tick->active_self());
  EXPECT_EQ(text_of(enter, "txt_desc"), question);

  // Auto is switched on again before entering, so that the true checked below can only come from
  // this popup, which had cleared the flag on opening.
  tap(enter, "btn_auto");
  tap(enter, "btn_enter");
  EXPECT_FALSE(shown(enter));
  EXPECT_TRUE(mgr().is_enter_auto());  // the toggle's choice, refused or not
  EXPECT_EQ(toast(), text("DUNGEON_ERROR_LV_CLEAR"));
  EXPECT_EQ(wallet().get_goods(goods::KEY_DUNGEON_FLAME), 1);

  // Level 0 is refused by the manager, which returns false. The next line goes past the manager
  // straight to popup_mgr, so there the popup itself has to turn down dungeon NONE.
  EXPECT_FALSE(mgr().show_enter_popup(dungeon::FLAME, 0));
  popups().show(enter, ns_popup::popup::with(ns_dungeon::enter_params{dungeon::NONE, 1}));
  settle();
  EXPECT_FALSE(shown(enter));
}

TEST_F(dungeon_run_popups_test, the_sweep_popup_shows_the_last_sweep_alone_and_keeps_it_when_refused) {
  const index sweep = index::DUNGEON_SWEEP_DWARF;
  dwarf_best(1000);
  // Fourteen keys cover the opening sweep and one sweep of ten: 14 - 1 - 10 leaves 3, too few for
  // another ten.
  ASSERT_TRUE(wallet().add_goods(goods::KEY_DUNGEON_DWARF, 14, false, "test"));
  ASSERT_TRUE(mgr().sweep_dwarf(1));
  settle();
  ASSERT_TRUE(shown(sweep));
  EXPECT_EQ(text_of(sweep, "txt_reward"), dwarf_reward(1000));
  EXPECT_EQ(text_of(sweep, "btn_sweep_10/txt_cost"), "10");
  tap(sweep, "btn_sweep_10");
  // The text is replaced, not added to: ten sweeps at the best run of 1000 give 10,000, and the
  // first sweep's 1000 is left out.
  EXPECT_EQ(text_of(sweep, "txt_reward"), dwarf_reward(10000));  // not 11,000
  EXPECT_EQ(wallet().get_goods(goods::KEY_DUNGEON_DWARF), 3);
  // Three keys left: the x10 is refused, the shop is offered and the shown reward stays.
  g_shortages = 0;
  ns_goods::goods_mgr::instance().event_goods_shortage.add(&on_shortage);
  tap(sweep, "btn_sweep_10");
  // The manager is a singleton that outlives the test, so the listener is removed straight after
  // the one tap it should observe.
  ns_goods::goods_mgr::instance().event_goods_shortage.remove(&on_shortage);
  EXPECT_EQ(g_shortages, 1);
  EXPECT_EQ(text_of(sweep, "txt_reward"), dwarf_reward(10000));
  EXPECT_EQ(text_of(sweep, "btn_sweep_10/txt_cost"), "10");  // the bare count whatever the wallet holds
  EXPECT_EQ(wallet().get_goods(goods::KEY_DUNGEON_DWARF), 3);
}

TEST_F(dungeon_run_popups_test, result_popups_title_reward_and_leave) {
  ns_dungeon::vorun::local_data& table = ns_dungeon::vorun::local_data::instance();
  ns_dungeon::vorun::json_data json;
  json.l = 6;
  json.m_l = 100;
  auto row6 = std::make_shared<ns_dungeon::vorun::dungeon_vorun_data>();
  ASSERT_TRUE(row6->load(&json));
  // Puts a row for level 6 in the table under the key 1006, ahead of the vorun results for that
  // level opened below.
  ASSERT_TRUE(table.add_data(1006, row6));
  const ns_reward::reward_data five_weapon_keys(ns_reward::reward_enum::type::PICK_KEY,
                                                static_cast<int>(ns_pick_key::pick_key_enum::index::EQUIPMENT_WEAPON), 5);
  const std::string weapon_keys = ns_reward::reward_mgr::instance().str_reward(&five_weapon_keys, true);
  const std::string vorun_6 = mgr().str_name(dungeon::VORUN) + " " + mgr().str_lv(6);
  struct row {
    const char* name;
    // Opening is deferred to a function because the table is built before the loop, and each popup
    // must appear only when its own row is reached.
    std::function<bool()> open;
    index popup;
    std::string title, desc, reward;  // "<none>": no such control
  };
  const std::vector<row> rows = {
      {"failed dwarf level 4", [] { return mgr().show_result_dwarf(4, 3, 1, number(500), false); },
       index::DUNGEON_RESULT_DWARF, text("DUNGEON_RESULT"),
       lang_mgr::fill_placeholder(text("DUNGEON_RESULT_DESC"), 0, mgr().str_name(dungeon::DWARF)), dwarf_reward(500)},
      {"cleared dwarf level 4", [] { return mgr().show_result_dwarf(4, 8, 2, number(1040), true); },
       index::DUNGEON_RESULT_DWARF, lang_mgr::fill_placeholder(text("RESULT_CLEAR_TITLE"), 0, mgr().str_lv(4)),
       lang_mgr::fill_placeholder(text("DUNGEON_RESULT_DESC"), 0, mgr().str_name(dungeon::DWARF)), dwarf_reward(1040)},
      {"failed vorun level 6", [] { return mgr().show_result_vorun(6, false); }, index::DUNGEON_RESULT_VORUN,
       text("DUNGEON_RESULT"),
       colored(lang_mgr::fill_placeholder(text("DUNGEON_VORUN_DESC_FAIL"), 0, vorun_6), "#FF0000"), text("NONE")},
      {"cleared vorun level 6", [] { return mgr().show_result_vorun(6, true); }, index::DUNGEON_RESULT_VORUN,
       lang_mgr::fill_placeholder(text("RESULT_CLEAR_TITLE"), 0, mgr().str_lv(6)),
       colored(lang_mgr::fill_placeholder(text("DUNGEON_VORUN_DESC_CLEAR"), 0, vorun_6), "#00FFFF"),
       lang_mgr::fill_placeholders("{0} : {1}", {text("REWARD"), colored(weapon_keys, "#FF0000")})},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(r.open());
    settle();
    ASSERT_TRUE(shown(r.popup));
    EXPECT_EQ(text_of(r.popup, "txt_title"), r.title);
    EXPECT_EQ(text_of(r.popup, "txt_desc"), r.desc);
    EXPECT_EQ(text_of(r.popup, "txt_reward"), r.reward);
    // Both helpers settle after their input, so a popup that reacted would have had time to close
    // before the check.
    back();  // the back key does not close a result
    tap_background();  // nor does a tap beside it
    EXPECT_TRUE(shown(r.popup));
    // Closed through popup_mgr, since the close button would also ask for a scene change. The next
    // row then starts with this popup gone.
    popups().hide(r.popup, false);
    settle();
  }
  // Opened again to check the record line: the second argument, 3, is the kill count and the
  // third, 1, the king kill count.
  ASSERT_TRUE(mgr().show_result_dwarf(4, 3, 1, number(500), false));
  settle();
  EXPECT_EQ(text_of(index::DUNGEON_RESULT_DWARF, "txt_record"),
            text("DWARF_KILL_COUNT") + ":3 / " + text("DWARF_KING_KILL_COUNT") + ":1");
  // Close leaves for the campaign: the scene is asked to change to GAME (it is there already).
  g_game_changes = 0;
  game_event_mgr::instance().event_scene_change.add(&on_scene_change);
  tap(index::DUNGEON_RESULT_DWARF, "btn_close");
  game_event_mgr::instance().event_scene_change.remove(&on_scene_change);
  EXPECT_FALSE(shown(index::DUNGEON_RESULT_DWARF));
  EXPECT_EQ(g_game_changes, 1);

  ASSERT_TRUE(mgr().show_result_gate(2, 17, number(0), false));
  settle();
  EXPECT_EQ(text_of(index::DUNGEON_RESULT_GATE, "txt_kill_count"), "17");
  EXPECT_EQ(text_of(index::DUNGEON_RESULT_GATE, "txt_reward"), "x0");
  EXPECT_FALSE(part(index::DUNGEON_RESULT_GATE, "txt_clear")->active_self());
}

TEST_F(dungeon_run_popups_test, the_vorun_information_names_the_element_and_the_buffs_of_a_level) {
  using ability = ns_ability::ability_enum::index;
  using info = ns_dungeon::info::dungeon_info_vorun;
  const std::string water_name = ns_property::property_mgr::instance().str_name(ns_property::property_enum::index::WATER);
  // The value is a fraction shown as a percentage with two decimals: 0.1234 becomes "12.34".
  const std::string expected_resistance = lang_mgr::fill_placeholders(
      text("PROPERTY_RESISTEANCE_DESC"), {water_name, colored("12.34", info::VALUE_COLOR)});
  EXPECT_EQ(info::str_resistance(ability::HURT_DAMAGE_SUB_PROPERTY_WATER, 0.1234f), expected_resistance);
  // The GLOBAL ability and a value of zero both give an empty string, so neither adds a resistance
  // text.
  EXPECT_EQ(info::str_resistance(ability::HURT_DAMAGE_SUB_PROPERTY_WATER_GLOBAL, 0.1234f), "");
  EXPECT_EQ(info::str_resistance(ability::HURT_DAMAGE_SUB_PROPERTY_WATER, 0.0f), "");

  ASSERT_TRUE(mgr().show_info_vorun(1));
  settle();
  ASSERT_TRUE(shown(index::DUNGEON_INFO_VORUN));
  const std::string desc = text_of(index::DUNGEON_INFO_VORUN, "txt_desc");
  EXPECT_EQ(desc, info::str_desc(1));
  EXPECT_NE(desc.find(colored(water_name, info::VALUE_COLOR)), std::string::npos);
  // Level 1 gives the dodge bonus alone: one buff line, no reduction.
  EXPECT_EQ(std::count(desc.begin(), desc.end(), '\n'), 1) << desc;
  // Only the first six bytes are searched for, because the whole template holds placeholders that
  // would be filled in on screen and could never match.
  EXPECT_EQ(desc.find(text("PROPERTY_RESISTEANCE_DESC").substr(0, 6)), std::string::npos);
  // Hidden first, so that the last check depends only on the request with level 0, which goes
  // straight to popup_mgr and must not leave the popup open.
  popups().hide(index::DUNGEON_INFO_VORUN, false);
  popups().show(index::DUNGEON_INFO_VORUN, ns_popup::popup::with(ns_dungeon::info_vorun_params{0}));
  settle();
  EXPECT_FALSE(shown(index::DUNGEON_INFO_VORUN));
}

}  // namespace
