// The PvP lobby and result popups in the GAME scene as ./play builds them, opened the way the
// PvP model opens them and pressed the way a player presses them: what they show, what they ask
// the server and when they refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "engine/ui/text.h"
#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/standard_data_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/pvp/ui/overview/part_lists.h"
#include "src/features/pvp/ui/overview/part_ranking.h"
#include "src/features/pvp/ui/overview/part_rule.h"
#include "src/features/pvp/ui/overview/part_stage.h"
#include "src/features/pvp/ui/overview/pvp_basic_overview.h"
#include "src/features/pvp/ui/result/pvp_basic_result.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using index = ns_popup::popup_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using tab = ns_pvp_basic::overview::overview_type;
namespace overview = ns_pvp_basic::overview;

class pvp_popups_test : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(5);
    // Requests stay held for the test to read.
    ASSERT_NE(hold_player_requests(), nullptr);
  }
  // These are singletons that outlive a test: the history test, for one, sets a uid on
  // game_info_mgr. They are reset before the base fixture takes the scene down.
  void TearDown() override {
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    game_scene_fixture::TearDown();
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_pvp_basic::pvp_basic_mgr& model() { return ns_pvp_basic::pvp_basic_mgr::instance(); }
  static bool shown(index in_index) { return popups().is_show(in_index); }
  template <class T = ns_popup::popup>
  static T* popup_of(index in_index) {
    // The shown check comes first, so a popup that exists but is not showing reads as null, as
    // does one of another type than T. Callers that need the item whatever its state, like the
    // confirm test, go to get_item() directly.
    return shown(in_index) ? dynamic_cast<T*>(popups().get_item(in_index)) : nullptr;
  }
  static engine::game_object* part(index in_index, const std::string& in_path) {
    ns_popup::popup* p = popup_of(in_index);
    engine::transform* t = p ? p->transform().find(in_path) : nullptr;
    return t ? &t->game_obj() : nullptr;
  }
  static std::string text_of(index in_index, const std::string& in_path) {
    engine::game_object* obj = part(in_index, in_path);
    const auto* txt = obj ? obj->get_component<engine::ui::text>() : nullptr;
    return txt ? txt->get_text() : "<none>";
  }
  static std::string text_of(const engine::ui::text* in_txt) { return in_txt ? in_txt->get_text() : "<none>"; }
  // Long enough for a popup to finish its fade. A press made sooner can be refused, as the confirm
  // test shows, so a popup is settled after opening before it is tapped.
  void settle() { run(15); }
  // An ASSERT in here leaves this helper and not the calling test, which carries on with the tap
  // undone. The first failure reported is then the one to read; later ones may just follow from
  // it.
  void tap(index in_index, const std::string& in_path) {
    engine::game_object* obj = part(in_index, in_path);
    ASSERT_NE(obj, nullptr) << in_path;
    ASSERT_TRUE(engine::ui::click(obj)) << in_path;
    settle();
  }
  static std::string colored(const std::string& in_text, const char* in_color) {
    return util_mgr::instance().str_color(in_text, in_color);
  }
  // A missing client reads as nothing queued, so an EXPECT_FALSE on this means most when the same
  // name was seen queued earlier in the test.
  static bool queued(const char* in_name) {
    const auto* client = lib_network::http_connect_best::instance();
    return client && client->is_exist(in_name);
  }
  // Repeats until the client has no more requests of that name. With the old ones gone, a later
  // queued() answers for requests made since the drop.
  static void drop(const char* in_name) {
    auto* client = lib_network::http_connect_best::instance();
    while (client && client->remove_item_using_packet_name(in_name)) {
    }
  }
  // The lobby opened as the select popup's PvP cell opens it, settled.
  overview::pvp_basic_overview* open_lobby(tab in_tab = tab::STAGE) {
    // Null covers both a model that refuses to open the lobby and a lobby that is not showing once
    // settled.
    if (!model().show_overview(in_tab)) return nullptr;
    settle();
    return popup_of<overview::pvp_basic_overview>(index::PVP_BASIC_OVERVIEW);
  }
  template <class Page>
  static Page* page_of(overview::pvp_basic_overview* in_lobby, tab in_tab) {
    // Null when there is no lobby, when it has no part, or when the tab's part is of another type
    // than Page, so the ASSERT_NE after each call also checks the page's type.
    return in_lobby && in_lobby->part() ? dynamic_cast<Page*>(in_lobby->part()->get_part(in_tab)) : nullptr;
  }
  // PvP open to the player: level 1's chapter 2 passed and, with in_keys, PvP keys held.
  static void allow(int in_keys) {
    reach(3, 1);
    // With in_keys at 0 the lobby still opens but the start has nothing to pay with, which is how
    // the shortage popup is reached.
    ns_user::user_info_mgr::instance().set_goods(goods::KEY_PVP_BASIC, in_keys, "test");
  }
  // The goods kind travels as the reward's plain int index. An amount of 0 makes the empty reward
  // that the season popup must refuse.
  static ns_reward::reward_data stars(int in_amount) {
    return ns_reward::reward_data(ns_reward::reward_enum::type::GOODS, static_cast<int>(goods::STAR_STONE), in_amount);
  }
};

// One gain and one loss go through the same checks, since the sign of the change picks the word,
// the colour and the sign shown.
TEST_F(pvp_popups_test, a_battles_result_shows_the_outcome_in_the_colour_of_its_result) {
  struct row {
    int score;
    int diff;
    int rank;
    const char* word;
    const char* color;
    const char* change;
  };
  for (const row& r : {row{1012, 12, 3, "win", "#FFFFFF", "(+12)"}, row{993, -7, 15, "lose", "#FF0000", "(-7)"}}) {
    ASSERT_TRUE(model().show_result(r.score, r.diff, r.rank, "Bo<b>b"));
    settle();
    ASSERT_TRUE(shown(index::PVP_BASIC_RESULT)) << r.diff;
    EXPECT_EQ(text_of(index::PVP_BASIC_RESULT, "window/txt_result"), std::string(r.word) + "!");
    // The opponent's name never opens a tag of its own.
    EXPECT_EQ(text_of(index::PVP_BASIC_RESULT, "window/txt_desc"),
              lang_mgr::fill_placeholders(text("PVP_RESULT2"), {util_mgr::instance().escape_rich_text("Bo<b>b"),
                                                                colored(r.word, r.color)}));
    // The whole bracket takes the colour here: rank 3 with a change of 12 reads "3rd / ", the
    // score, then "(+12)" in white. The battle history differs, colouring just the number inside
    // its brackets.
    EXPECT_EQ(text_of(index::PVP_BASIC_RESULT, "window/txt_score"),
              ns_ranking::ranking_mgr::instance().str_rank(r.rank) + " / " +
                  ns_pvp::pvp_mgr::instance().str_score(r.score) + colored(r.change, r.color));
    // The first result has to be gone before the second row opens its own, or the checks could
    // read the old window.
    popups().remove_item(index::PVP_BASIC_RESULT);
    settle();
  }
  // No change: no popup.
  EXPECT_FALSE(model().show_result(1000, 0, 3, "Bob"));
  // Given the same time as a real opening, so a popup that came up late would still be caught.
  settle();
  EXPECT_FALSE(shown(index::PVP_BASIC_RESULT));
}

TEST_F(pvp_popups_test, the_results_confirm_waits_for_its_fade) {
  ASSERT_TRUE(model().show_result(1012, 12, 3, "Bob"));
  ns_pvp_basic::result::pvp_basic_result* p = nullptr;
  // Steps one frame at a time and stops as soon as the popup exists. settle() would run past the
  // fade, and the locked state checked below would be over.
  for (int frame = 0; frame < 5 && !p; ++frame) {
    run(1);
    p = dynamic_cast<ns_pvp_basic::result::pvp_basic_result*>(popups().get_item(index::PVP_BASIC_RESULT));
  }
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->did_click());  // still fading in
  // Called directly, as a press would be, while did_click() is still true: the popup must stay and
  // no scene change may begin.
  p->onConfirmClick();
  EXPECT_TRUE(shown(index::PVP_BASIC_RESULT));
  EXPECT_FALSE(ns_scene::scene_mgr::instance()->is_changing());
  settle();
  // A tap beside the window does not close it.
  engine::ui::click_at({20.0f, 20.0f});
  settle();
  ASSERT_TRUE(shown(index::PVP_BASIC_RESULT));
  // Reported on entering the campaign, the confirm only closes it (the campaign is where it goes).
  tap(index::PVP_BASIC_RESULT, "window/btn_confirm");
  EXPECT_FALSE(shown(index::PVP_BASIC_RESULT));
  EXPECT_EQ(ns_scene::scene_mgr::instance()->current_scene_index(), ns_scene::scene_enum::index::GAME);
}

TEST_F(pvp_popups_test, a_finished_periods_result_shows_its_record_and_reward) {
  const ns_reward::reward_data reward = stars(300);
  // The arguments are score, wins, losses and rank in that order, so the two 2s are different
  // things: two losses and second place. The record line puts the rank first: "2nd/", the score,
  // then "/3W 2L".
  ASSERT_TRUE(model().show_daily_result(1200, 3, 2, 2, &reward));
  settle();
  ASSERT_TRUE(shown(index::PVP_BASIC_DAILY_RESULT));
  EXPECT_EQ(text_of(index::PVP_BASIC_DAILY_RESULT, "window/txt_title"), lang_mgr::fill_placeholder(text("PVP_BASIC_REWARD_TITLE"), 0, "PvP"));
  EXPECT_EQ(text_of(index::PVP_BASIC_DAILY_RESULT, "window/txt_desc"), lang_mgr::fill_placeholder(text("PVP_DAILY_REWARD"), 0, "PvP"));
  EXPECT_EQ(text_of(index::PVP_BASIC_DAILY_RESULT, "window/txt_record"),
            text("DAILY_RECORD") + " : " + colored("2nd/" + ns_pvp::pvp_mgr::instance().str_score(1200) + "/3W 2L", "#00FF00"));
  EXPECT_EQ(text_of(index::PVP_BASIC_DAILY_RESULT, "window/txt_reward"),
            text("REWARD") + " : " + colored(ns_reward::reward_mgr::instance().str_reward(&reward, true), "#00FFFF"));
  tap(index::PVP_BASIC_DAILY_RESULT, "window/btn_close");
  EXPECT_FALSE(shown(index::PVP_BASIC_DAILY_RESULT));

  ASSERT_TRUE(model().show_season_result(1500, 10, 4, 1, &reward));
  settle();
  // rfind() at position 0 is a starts-with test. The figures after the label are left to the daily
  // popup's check above.
  EXPECT_EQ(text_of(index::PVP_BASIC_SEASON_RESULT, "window/txt_record").rfind(text("SEASON_RECORD") + " : ", 0), 0u);
  popups().remove_item(index::PVP_BASIC_SEASON_RESULT);
  settle();
  // The popup itself refuses a rank of 0 or an empty reward, whoever opens it.
  for (const ns_pvp_basic::period_result_params& bad :
       {ns_pvp_basic::period_result_params{1500, 10, 4, 0, stars(300)}, ns_pvp_basic::period_result_params{1500, 10, 4, 1, stars(0)}}) {
    // Goes round the model's show_season_result() to hand the popup the parameters directly. The
    // first set has rank 0 with a good reward, the second rank 1 with an amount of 0, so each
    // refusal has a single cause.
    popups().show(index::PVP_BASIC_SEASON_RESULT, ns_popup::popup::with(bad));
    settle();
    EXPECT_FALSE(shown(index::PVP_BASIC_SEASON_RESULT)) << bad.rank;
  }
}

TEST_F(pvp_popups_test, the_lobby_opens_on_its_stage_page_and_asks_for_the_players_standing) {
  allow(0);
  // The standing is put in the model before the lobby opens, because the requests are held and no
  // answer will arrive to fill it in.
  model().my_info().score = 1030;
  model().my_info().rank = 12;
  model().my_info().win = 4;
  model().my_info().lose = 1;
  model().my_info().attack = 0;
  overview::pvp_basic_overview* lobby = open_lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(queued(ns_pvp_basic::pvp_basic_connect_mgr::STANDARD_GET));
  EXPECT_TRUE(queued(ns_pvp_basic::pvp_basic_connect_mgr::RECORD_GET));
  // Opening the lobby queues an ENABLE request of its own, under the same name the start button
  // uses. The start tests therefore drop it before they press anything.
  EXPECT_TRUE(queued(ns_pvp_basic::pvp_basic_connect_mgr::ENABLE));
  auto* stage = page_of<overview::stage::part_stage>(lobby, tab::STAGE);
  ASSERT_NE(stage, nullptr);
  // The attack side comes first and shows deck set 0; the defence tab further down switches the
  // same deck part to set 1.
  EXPECT_EQ(stage->current_type(), overview::stage::part_stage::type::ATTACK);
  ASSERT_NE(stage->deck(), nullptr);
  EXPECT_EQ(stage->deck()->set_index(), 0);
  EXPECT_EQ(stage->deck()->scene_index_value(), ns_scene::scene_enum::index::PVP_BASIC);
  EXPECT_EQ(text_of(stage->txt_score()), ns_pvp::pvp_mgr::instance().str_score(1030) + "(#12)(4W 1L)");
  // No attack yet: the count in red against the one the rewards need.
  EXPECT_EQ(text_of(stage->txt_attack_count()), colored("0", "#FF0000") + "/1");
  // Outside a season both count-down lines are empty.
  EXPECT_EQ(text_of(stage->txt_time()), "\n");
  // The defence tab shows set 1.
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/part_stage/tab/item_defense");
  EXPECT_EQ(stage->deck()->set_index(), 1);
  EXPECT_EQ(text_of(stage->txt_deck_help()).rfind(text("PVP_BASIC_DEFENSE_HELP") + "\n- ", 0), 0u);
  // A record answer with an attack made redraws the count uncoloured.
  model().my_info().attack = 2;
  // Stands in for the answer to the held record request: the model is changed first, then the
  // refresh is raised for the PvP scene, and the page redraws from the model.
  ns_pvp::pvp_mgr::instance().dispatch_my_info_refresh(ns_scene::scene_enum::index::PVP_BASIC);
  EXPECT_EQ(text_of(stage->txt_attack_count()), "2/1");
}

TEST_F(pvp_popups_test, the_start_locks_the_lobby_until_the_start_fails) {
  using connect = ns_pvp_basic::pvp_basic_connect_mgr;
  allow(0);
  overview::pvp_basic_overview* lobby = open_lobby();
  ASSERT_NE(lobby, nullptr);
  // Clears the ENABLE queued by the opening itself; otherwise the check that a keyless press sends
  // nothing would fail on it.
  drop(connect::ENABLE);
  // Without a key: the shortage popup, no request, no lock.
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/part_stage/btn_enter");
  EXPECT_TRUE(shown(index::COMMON_POPUP));
  EXPECT_FALSE(queued(connect::ENABLE));
  EXPECT_FALSE(lobby->did_click());
  popups().remove_item(index::COMMON_POPUP);
  settle();

  ns_user::user_info_mgr::instance().set_goods(goods::KEY_PVP_BASIC, 2, "test");
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/part_stage/btn_enter");
  EXPECT_TRUE(queued(connect::ENABLE));
  EXPECT_TRUE(lobby->did_click());
  // Locked: another press, or the Return key, sends nothing more (the first is dropped to see).
  drop(connect::ENABLE);
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/part_stage/btn_enter");
  engine::ui::key_up(engine::key::enter);
  settle();
  EXPECT_FALSE(queued(connect::ENABLE));
  // The lock sits in start_game() as well as behind the button and the key, so a direct call is
  // refused too.
  EXPECT_FALSE(lobby->start_game());
  // A failed start unlocks it; then the Return key starts again.
  ns_pvp::pvp_mgr::instance().dispatch_start_fail();
  EXPECT_FALSE(lobby->did_click());
  engine::ui::key_up(engine::key::enter);
  run(1);
  // The request was dropped while the lobby was locked, so finding one now proves that this key
  // press sent it.
  EXPECT_TRUE(queued(connect::ENABLE));
  EXPECT_TRUE(lobby->did_click());
}

// The same key press is tried twice with one key held: first under a common popup, where it must
// send nothing, then under a battle result, where it must start the battle.
TEST_F(pvp_popups_test, the_return_key_waits_while_another_dialog_is_open) {
  using connect = ns_pvp_basic::pvp_basic_connect_mgr;
  allow(1);
  overview::pvp_basic_overview* lobby = open_lobby();
  ASSERT_NE(lobby, nullptr);
  drop(connect::ENABLE);
  popups().show_common_popup("title", "text");
  settle();
  engine::ui::key_up(engine::key::enter);
  run(1);
  EXPECT_FALSE(queued(connect::ENABLE));
  popups().remove_item(index::COMMON_POPUP);
  settle();
  // A result popup is not a dialog of the back-key order: it does not hold the key back.
  ASSERT_TRUE(model().show_result(1012, 12, 3, "Bob"));
  settle();
  engine::ui::key_up(engine::key::enter);
  run(1);
  EXPECT_TRUE(queued(connect::ENABLE));
}

TEST_F(pvp_popups_test, the_rule_pages_reward_rows_bracket_the_ranks_between_standards) {
  ns_pvp_basic::standard_data_mgr& standards = ns_pvp_basic::standard_data_mgr::instance();
  using e = ns_pvp::pvp_enum;
  // A win worth 0 checks the edge of the sign: the rule page shows it as "+0" in the gain colour,
  // while the battle history shows a change of 0 as a red loss. No defence standards are added,
  // which leaves that half of the table empty.
  standards.add_item_score(e::attack_type::ATTACK, e::battle_result::WIN, e::score_sub_type::MY_SCORE_SMALL, 0);
  standards.add_item_score(e::attack_type::ATTACK, e::battle_result::LOSE, e::score_sub_type::MY_SCORE_SMALL, -15);
  // The gaps between these ranks make the brackets. A row runs to one before the next standard, so
  // 4 followed by 11 gives "#4 ~ #10", 1 followed by 2 shrinks to "#1", and 11 has no successor
  // and stays open.
  for (int rank : {1, 2, 4, 11}) {
    const ns_reward::reward_data reward = stars(100 * rank);
    standards.add_item_reward_daily(rank, &reward);
  }
  overview::pvp_basic_overview* lobby = open_lobby(tab::RULE);
  ASSERT_NE(lobby, nullptr);
  auto* rule = page_of<overview::rule::part_rule>(lobby, tab::RULE);
  ASSERT_NE(rule, nullptr);
  ASSERT_EQ(rule->part()->current_type(), overview::rule::part_rule::type::INFO);
  // The score table: each rule line with its win and loss change; a rule the standards lack is empty.
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/part_rule/tab/item_score");
  auto* score = dynamic_cast<overview::rule::score::part_score*>(rule->part()->get_part(overview::rule::part_rule::type::SCORE));
  ASSERT_NE(score, nullptr);
  const std::string table = text_of(score->txt_desc());
  EXPECT_NE(table.find(lang_mgr::fill_placeholders(text("PVP_BASIC_SCORE_DETAIL_HELP_1"),
                                                   {colored("+0", "#3D3C38"), colored("-15", "#FF0000")})),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("<" + text("TAB_DEFENSE") + ">\n\n\n"), std::string::npos) << table;

  tap(index::PVP_BASIC_OVERVIEW, "contents/content/part_rule/tab/item_reward_daily");
  auto* daily = dynamic_cast<overview::rule::part_reward_list*>(rule->part()->get_part(overview::rule::part_rule::type::REWARD_DAILY));
  ASSERT_NE(daily, nullptr);
  overview::rule::list* rows = daily->get_list();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->data_count(), 4);
  std::vector<std::string> brackets;
  // Walks the data in list order, so the comparison below checks the order of the rows as well as
  // their texts.
  for (const auto& d : *rows->data_items()) {
    overview::rule::item* row = rows->get_item_using_data(d);
    ASSERT_NE(row, nullptr);
    brackets.push_back(text_of(row->get_reward_item()->txt_rank()));
  }
  EXPECT_EQ(brackets, (std::vector<std::string>{"#1", "#2 ~ #3", "#4 ~ #10", "#11 ~ "}));
  // The season's page has no standards: no rows.
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/part_rule/tab/item_reward");
  auto* season = dynamic_cast<overview::rule::part_reward_list*>(rule->part()->get_part(overview::rule::part_rule::type::REWARD));
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(season->get_list()->data_count(), 0);
}

TEST_F(pvp_popups_test, the_battle_history_reads_each_battle_from_the_players_side) {
  allow(1);
  // The player's side of a battle is found by matching this uid against the row's two, so it is
  // set before any row is drawn.
  game_info_mgr::instance().set_uid("me");
  overview::pvp_basic_overview* lobby = open_lobby(tab::BATTLE_RESULT);
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(queued(ns_pvp_basic::pvp_basic_connect_mgr::BATTLE_RESULT_GET));
  auto* page = page_of<overview::battle_result::part_battle_result>(lobby, tab::BATTLE_RESULT);
  ASSERT_NE(page, nullptr);
  auto rows = std::make_shared<std::vector<ns_pvp_basic::battle_result_data>>();
  // After the opponent's name come the left and right uids, then both scores, then both changes.
  // "me" on the left is the attacker: own score 1020 with +20, against Ann's 990.
  rows->push_back({"Ann", "me", "ann", 1020, 990, 20, -20, "2026-12-31 10:00"});
  // Here "me" is on the right, so the pairs are read the other way round: own score 1020,
  // opponent's 1000. The name holds a tag to show that it is escaped.
  rows->push_back({"Bo<b>", "bob", "me", 1000, 1020, 0, 0, "2026-12-31 11:00"});
  rows->push_back({"Cy", "cy", "dan", 1000, 1000, 5, -5, "2026-12-31 12:00"});
  ASSERT_TRUE(model().dispatch_battle_result_refresh(rows));
  overview::battle_result::list* list = page->get_list();
  ASSERT_EQ(list->data_count(), 3);
  auto row = [&](int i) { return list->get_item_using_data((*list->data_items())[static_cast<std::size_t>(i)]); };
  const ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  ASSERT_NE(row(0), nullptr);
  EXPECT_EQ(text_of(row(0)->txt_result()), "win");
  EXPECT_EQ(text_of(row(0)->txt_attack_type()), text("TAB_ATTACK"));
  EXPECT_EQ(text_of(row(0)->txt_score()), pvp.str_score(1020) + "(" + colored("+20", "#3D3C38") + ")");
  EXPECT_EQ(text_of(row(0)->txt_enemy()), "Ann(" + pvp.str_score(990) + ")");
  // Defending: the right side is the player's; a change of 0 is a loss in red.
  ASSERT_NE(row(1), nullptr);
  EXPECT_EQ(text_of(row(1)->txt_result()), "lose");
  EXPECT_EQ(text_of(row(1)->txt_attack_type()), text("TAB_DEFENSE"));
  EXPECT_EQ(text_of(row(1)->txt_score()), pvp.str_score(1020) + "(" + colored("0", "#FF0000") + ")");
  EXPECT_EQ(text_of(row(1)->txt_enemy()), util_mgr::instance().escape_rich_text("Bo<b>") + "(" + pvp.str_score(1000) + ")");
  // Neither side: the row is left as it was.
  ASSERT_NE(row(2), nullptr);
  EXPECT_FALSE(row(2)->refresh());
}

TEST_F(pvp_popups_test, the_ranking_pages_podium_takes_the_first_three_and_the_list_pages_on) {
  overview::pvp_basic_overview* lobby = open_lobby(tab::RANKING);
  ASSERT_NE(lobby, nullptr);
  using connect = ns_pvp_basic::pvp_basic_connect_mgr;
  EXPECT_TRUE(queued(connect::RANKING_GET));
  // The opening's own request goes, so that the scroll checks at the end see just what scrolling
  // asks for.
  drop(connect::RANKING_GET);
  auto* page = page_of<overview::ranking::part_ranking>(lobby, tab::RANKING);
  ASSERT_NE(page, nullptr);
  auto rows = std::make_shared<std::vector<ns_pvp_basic::ranking_data_pvp_basic>>();
  for (int rank = 1; rank <= 20; ++rank) {
    ns_pvp_basic::ranking_data_pvp_basic r;
    r.uid = "u" + std::to_string(rank);
    // One name of twelve characters among short ones: it is cut to its first ten followed by "..",
    // as the check on the fifth row shows.
    r.name = rank == 5 ? "Twelve_chars" : "P" + std::to_string(rank);
    r.rank = rank;
    r.score = 2000 - rank;
    r.hero_lv = 10;
    rows->push_back(r);
  }
  ASSERT_TRUE(model().dispatch_ranking_refresh(rows));
  overview::ranking::list* list = page->get_list();
  // Twenty rows less the three on the podium. last_rank() still says 20, the rank the next page
  // continues from.
  ASSERT_EQ(list->data_count(), 17);
  EXPECT_EQ(list->last_rank(), 20);
  EXPECT_EQ(text_of(page->ranker(0)->txt_rank()), "1st");
  // ranker() counts from 0, so 2 is third place, with a score of 2000 - 3 = 1997.
  EXPECT_EQ(text_of(page->ranker(2)->txt_desc()), ns_pvp::pvp_mgr::instance().str_score(1997));
  // The list begins at rank 4, which puts rank 5 at index 1.
  overview::ranking::item* fifth = list->get_item_using_data((*list->data_items())[1]);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(text_of(fifth->rank_item()->txt_name()), "Lv.10 Twelve_cha..");
  // Scrolling near the end asks for the page after rank 20; a jump back to the top does not.
  page->onListFirstItemChanged(10, 17, true);
  EXPECT_FALSE(queued(connect::RANKING_GET));
  page->onListFirstItemChanged(10, 17, false);
  EXPECT_TRUE(queued(connect::RANKING_GET));
}

TEST_F(pvp_popups_test, the_hall_of_fame_asks_once_from_the_newest_period_and_appends_its_rows) {
  overview::pvp_basic_overview* lobby = open_lobby(tab::HALL_OF_FAME);
  ASSERT_NE(lobby, nullptr);
  using connect = ns_pvp_basic::pvp_basic_connect_mgr;
  EXPECT_TRUE(queued(connect::HOF_GET));
  drop(connect::HOF_GET);
  auto* page = page_of<overview::hof::part_hall_of_fame>(lobby, tab::HALL_OF_FAME);
  ASSERT_NE(page, nullptr);
  auto rows = std::make_shared<std::vector<ns_pvp_basic::hall_of_fame_data>>();
  ns_pvp_basic::hall_of_fame_data champion;
  champion.period = 7;
  champion.score = 2400;
  champion.win = 30;
  champion.lose = 2;
  champion.name = "Twelve_chars";
  champion.hero_lv = 88;
  rows->push_back(champion);
  ASSERT_TRUE(model().dispatch_hall_of_fame_refresh(rows));
  // The same rows are dispatched a second time on purpose. Two entries afterwards show that an
  // answer is added to the list, neither replacing it nor being merged by period.
  ASSERT_TRUE(model().dispatch_hall_of_fame_refresh(rows));
  overview::hof::list* list = page->get_list();
  ASSERT_EQ(list->data_count(), 2);
  overview::hof::item* row = list->get_item_using_data((*list->data_items())[0]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(text_of(row->txt_period()), lang_mgr::fill_placeholder(text("PVP_BASIC_CHAMPION"), 0, "7"));
  EXPECT_EQ(text_of(row->txt_record()), "30W 2L");
  EXPECT_EQ(text_of(row->txt_name()), "Lv.88 Twelve_cha..");
  // Showing the tab again asks nothing more in this showing.
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/tab/item_stage");
  // HOF_GET was dropped after the opening, so a repeat caused by coming back to the tab would be
  // visible here.
  tap(index::PVP_BASIC_OVERVIEW, "contents/content/tab/item_hof");
  EXPECT_FALSE(queued(connect::HOF_GET));
}

}  // namespace
