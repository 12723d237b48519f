// The operator console against the real local server: the credential (none, wrong, right), the
// coupon type, reward and generation pages with their refusals, the chat viewer's question before
// clearing, and the player lookup's requests.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/save/util_server.h"
#include "src/tools/operator/control.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/tools/operator/op_packet_enum.h"
#include "src/tools/operator/user/player_save_loader.h"
#include "src/tools/operator/user/part_user.h"
#include "tests/operator/op_console_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ns_op_tool::coupon::part_reward;

// The tests follow one order: start_server(), start_console(), then typed commands through run()
// or direct calls on the console's parts. settle() lets the requests get their answers, so a check
// that something was or was not sent reads queued() before settle(), and a check of the server's
// state comes after it.
class OpConsoleTest : public tw_test::op_console_fixture {
 protected:
  ns_op_tool::coupon::part_coupon& coupon() { return console_->coupon(); }
  // Asks the server for the list again before counting, so the result is what the server holds and
  // not rows left on the page. The count must stay after settle(), since the answer is what fills
  // the items.
  std::size_t stored_types() {
    coupon().coupon_type().on_refresh_click();
    settle();
    return coupon().coupon_type().items().size();
  }
  // Every confirmation answered yes at once.
  static void answer_yes() {
    // The handler runs in_on_yes before it returns, so a click that asks for confirmation has
    // queued its request by the time the click returns. Tests can therefore read queued() right
    // after the click, with no "yes" command between.
    ns_op_tool::op_tool_mgr::instance().set_confirm(
        [](const std::string&, std::function<void()> in_on_yes) { in_on_yes(); });
  }
};

TEST_F(OpConsoleTest, NothingIsSentWithoutACredentialAndAWrongOneChangesNothing) {
  start_server();
  start_console("");
  // The false return and the zero queue are checked together: the refusal happens in the console,
  // before a request exists.
  EXPECT_FALSE(coupon().coupon_type().send_get());
  EXPECT_FALSE(console_->chat().send_refresh(0, 0));
  EXPECT_EQ(queued(), 0u);
  stop_console();

  // Same server, new console. Here a credential is present, so the refusal has to come from the
  // server's answer.
  start_console("not-the-credential");
  run("type_add wrong 1 2099-12-31");
  run("yes");
  EXPECT_TRUE(coupon().coupon_type().items().empty());
  EXPECT_TRUE(logged("onGetAns")) << "the list answer refused the wrong credential";
  stop_console();

  // The server has kept running since the wrong credential was used, so an add that had slipped
  // through would be counted here.
  start_console();
  EXPECT_EQ(stored_types(), 0u) << "the wrong credential added a type";
  run("type_add right 1 2099-12-31 23:59:59");
  run("yes");
  ASSERT_EQ(coupon().coupon_type().items().size(), 1u);
  const auto& row = coupon().coupon_type().items()[0];
  // A number of 0 or more marks a row that came back from the server; a row not stored yet has -1.
  EXPECT_GE(row.info.no, 0);
  EXPECT_EQ(row.input_name, "right");
  EXPECT_EQ(row.input_date, "2099-12-31 23:59:59");
  // The "1" in the type_add command is the use type, and it has to survive the trip to the server
  // and back.
  EXPECT_EQ(row.select_use_type(), ns_op_tool::coupon::use_type::SAME_TYPE_ONCE);
  // The credential is never written to the log.
  for (const std::string& l : lines_) EXPECT_EQ(l.find(CREDENTIAL), std::string::npos) << l;
}

TEST_F(OpConsoleTest, AServerWithoutTheCredentialFileAnswers403) {
  start_server(false);
  // The request goes through a bare transport and not the console, because the HTTP status itself
  // is what is checked.
  engine::net::curl_transport transport;
  long status = 0;
  bool done = false;
  transport.post(server_.url() + "/op_tool/coupon_type_get_req.php", {{"op_token", CREDENTIAL}},
                 [&](engine::net::attempt_id, const engine::net::http_result& in_result) {
                   status = in_result.status;
                   done = true;
                 });
  // The callback writes to status and done by reference, so the function must not go on until it
  // has run. Each turn waits up to 0.1 s for activity, then poll() delivers the finished request.
  while (!done) {
    transport.wait(0.1);
    transport.poll();
  }
  EXPECT_EQ(status, 403);
}

TEST_F(OpConsoleTest, CouponTypesRefuseAnEmptyNameOrDateAndListTheServersState) {
  start_server();
  start_console();
  answer_yes();
  auto& types = coupon().coupon_type();
  struct row {
    const char* name;
    const char* date;
    const char* line;  // null: sent
  };
  const row rows[] = {{"", "2099-01-01", "send_add error. name empty"},
                      {"a", "", "send_add error. expiration date empty"},
                      {"spring", "2099-01-01", nullptr}};
  console_->on_click_tab(ns_op_tool::control::type::COUPON);
  settle();
  for (const row& r : rows) {
    types.add_item();
    // add_item() puts the new row at the end, so back() is the row under test even if earlier rows
    // are still listed.
    types.items().back().input_name = r.name;
    types.items().back().input_date = r.date;
    types.items().back().on_update_click();
    if (r.line) {
      EXPECT_TRUE(logged(r.line)) << r.line;
      // Read before the settle() below, which would empty the queue and hide a request sent by
      // mistake.
      EXPECT_EQ(queued(), 0u) << r.line;
    }
    settle();
  }
  // The reload after the add shows the server's one type, the unstored rows gone.
  ASSERT_EQ(types.items().size(), 1u);
  EXPECT_EQ(types.items()[0].input_name, "spring");
  // The row was sent without a use type being chosen, so the server returns NONE.
  EXPECT_EQ(types.items()[0].select_use_type(), ns_op_tool::coupon::use_type::NONE);
  // Removing an unstored row only reloads; removing a stored one deletes it.
  types.add_item();
  // The list holds "spring" and one unstored row. Removing the latter must bring the count back to
  // 1, not 0.
  types.items().back().on_remove_click();
  settle();
  EXPECT_EQ(types.items().size(), 1u);
  types.items()[0].on_remove_click();
  settle();
  EXPECT_TRUE(types.items().empty());
}

TEST_F(OpConsoleTest, RewardAmountsBelowOneOrNotNumbersAreRefusedAndARowSendsOnce) {
  start_server();
  start_console();
  run("type_add gift 2 never");
  run("yes");
  run("rewards 0");
  answer_yes();
  part_reward& reward = coupon().reward();
  // The reward page needs a coupon type to attach rewards to; "rewards 0" selected the first one,
  // "gift".
  ASSERT_EQ(reward.coupon_type_info_list().size(), 1u);
  // "1.5" is above one and still refused: the amount must be a whole number, not merely large
  // enough.
  for (const char* value : {"-1", "0", "abc", "", "1.5"}) {
    // Without this the message logged for the first value would satisfy the check for the later
    // ones.
    lines_.clear();
    reward.add_item();
    reward.items().back().input_reward_value = value;
    reward.items().back().on_update_click();
    EXPECT_TRUE(logged("send_add error. reward value < 1")) << '"' << value << '"';
    EXPECT_EQ(queued(), 0u) << value;
    // The refused row stays on the page, so it is dropped by hand to give each value the same
    // starting list.
    reward.items().pop_back();
  }
  // Two quick confirmations of one row send one add.
  reward.add_item();
  reward.items().back().on_reward_index_edit("0");
  reward.items().back().input_reward_value = "500";
  reward.items().back().on_update_click();
  // Clicked before settle(), while the first add is still waiting for its answer. That pending
  // state is what must block the second.
  reward.items().back().on_update_click();
  EXPECT_EQ(queued(), 1u);
  settle();
  ASSERT_EQ(reward.items().size(), 1u);
  EXPECT_GE(reward.items()[0].info.no, 0);
  EXPECT_EQ(reward.items()[0].input_reward_value, "500");
  // An update is refused the same way, and sent once for a good amount.
  lines_.clear();
  reward.items()[0].input_reward_value = "-1";
  reward.items()[0].on_update_click();
  EXPECT_TRUE(logged("send_update error. reward value < 1"));
  // The refusal above must not leave the row marked as sent, or this good amount would be held
  // back too.
  reward.items()[0].input_reward_value = "7";
  reward.items()[0].on_update_click();
  reward.items()[0].on_update_click();
  EXPECT_EQ(queued(), 1u);
  settle();
  ASSERT_EQ(reward.items().size(), 1u);
  EXPECT_EQ(reward.items()[0].input_reward_value, "7");
}

TEST_F(OpConsoleTest, GenerationSendsAHundredRequestsOfTheBatchOrNothing) {
  start_server();
  start_console();
  run("type_add codes 2 never");
  run("yes");
  // batch_of() divides the wanted count by the 100 requests of a series and rounds up: 101 gives
  // 2, 250 gives 3. An empty count gives 0.
  auto& generate = coupon().generate();
  // The batches of N codes wanted.
  const std::pair<const char*, int> batches[] = {{"1", 1}, {"100", 1}, {"101", 2}, {"250", 3},
                                                 {"1000000", 10000}, {"1000001", 10001}, {"", 0}};
  for (const auto& [n, batch] : batches) EXPECT_EQ(generate.batch_of(n), batch) << n;

  // One code over the limit: 1,000,000 needs a batch of 10,000, while 1,000,001 needs 10,001 and
  // is refused.
  run("generate 0 1000001");
  run("yes");
  EXPECT_TRUE(logged("send_generate error. count > 10,000"));
  EXPECT_TRUE(generate.input_coupon.empty());
  // Text that is not a number counts as less than one, so it meets the lower bound and not the
  // upper one.
  run("generate 0 abc");
  run("yes");
  EXPECT_TRUE(logged("send_generate error. count < 1"));

  // 250 codes round up to a batch of 3, and 100 requests of 3 make 300 codes, so more are
  // generated than were asked for.
  run("generate 0 250");
  run("yes");
  std::istringstream codes(generate.input_coupon);
  // A set drops duplicates, so its size equals the line count only if no code was repeated.
  std::set<std::string> unique;
  std::string code;
  int count = 0;
  while (std::getline(codes, code)) {
    EXPECT_EQ(code.size(), 16u) << code;
    unique.insert(code);
    ++count;
  }
  EXPECT_EQ(count, 300);
  EXPECT_EQ(unique.size(), 300u);
  EXPECT_EQ(generate.send_generate_repeat_current(), -1) << "the series ended after its 100th answer";
  // A unique request pressed twice is sent once.
  EXPECT_TRUE(generate.send_get());
  // The first request is still unanswered here; settle() comes after both presses on purpose.
  EXPECT_FALSE(generate.send_get());
  settle();
}

TEST_F(OpConsoleTest, TheChatIsClearedOnlyAfterTheOperatorSaysYes) {
  start_server();
  start_console();
  run("chat");
  run("chat_reset");
  EXPECT_NE(out_.str().find("ask: "), std::string::npos);
  EXPECT_EQ(queued(), 0u);
  run("no");
  EXPECT_EQ(queued(), 0u);
  ASSERT_TRUE(commands_->run("chat_reset"));
  // Marker text: the box can only be empty below if the clearing and the reload replaced it.
  console_->chat().input_chat = "shown";
  // The answer yes sends the clearing, and its answer loads the channel again.
  ASSERT_TRUE(commands_->run("yes"));
  EXPECT_TRUE(console_->chat().input_chat.empty());
}

TEST(OpChatLinesTest, OnlyWholeMessagesWithASenderNameAndTextAreShown) {
  // A whole row splits at its commas into eight values, the first three being the uid, the name
  // and the text. A missing uid, name or text drops the row, and so does a ninth value, since the
  // text can no longer be told from its neighbours.
  const std::vector<util_network::row> rows = {
      {"u1,alice,hello,3,0,0,100,1"},
      {"u2,bob,hi, there,3,0,0,101,2"},  // a "," in the text: nine values
      {",carol,no uid,3,0,0,102,3"},
      {"u4,,no name,3,0,0,103,4"},
      {"u5,dave,,3,0,0,104,5"},
      {""},
      {"u6,erin,bye,3,0,0,105,6"},
  };
  // The lines are joined by a line break with none after the last, and the dropped rows leave no
  // blank line.
  EXPECT_EQ(ns_op_tool::chat::part_chat::lines_of(rows), "[alice] hello\n[erin] bye");
}

TEST_F(OpConsoleTest, TheLookupSendsNothingForAnEmptyNameAndAUniqueRequestOnce) {
  start_server();
  start_console();
  auto& user = console_->user();
  EXPECT_FALSE(user.send_uid_get(""));
  EXPECT_FALSE(user.send_save_data_get("", 0));
  // The uid is well formed here, so the negative second argument alone causes the refusal.
  EXPECT_FALSE(user.send_save_data_get("abcd", -1));
  EXPECT_EQ(queued(), 0u);
  EXPECT_TRUE(user.send_uid_get("nobody"));
  // The same request again while the first has no answer yet is refused, not queued twice.
  EXPECT_FALSE(user.send_uid_get("nobody"));
  settle();
  EXPECT_TRUE(user.error_notice.empty()) << "an unknown name does nothing";
}

// A loaded save replaces every kind: one the save lacks does not keep the last player's state;
// a kind this build cannot read refuses the whole save.
TEST_F(OpConsoleTest, ALoadedSaveResetsTheKindsItLacksAndAnUnreadableOneChangesNothing) {
  start_server();
  start_console();
  using ns_save_data::util_server;
  using kind = ns_save_data::save_data_enum::type;
  ns_record::record_info_mgr::saved_data record;
  record.pick_normal_soldier_count = 42;
  util_server::blob_table first;
  // Only the record kind is stored, so the 42 read back below can come from nowhere else in this
  // save.
  first.add(kind::RECORD, serializer::ObjectToByteArraySerialize(record));
  ASSERT_TRUE(ns_op_tool::user::load_player_save(util_server::make_save_text(first)));
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 42);
  EXPECT_EQ(ns_op_tool::user::part_user::basic_lines()[2], "동료 소환 : 42");

  // Announces the error that the unreadable stream will log; it must exist before the load that
  // causes it.
  tw_test::expect_error bad_stream("Deserialize error");
  util_server::blob_table unreadable;
  unreadable.add(kind::STAGE, std::vector<std::uint8_t>{1, 2, 3});
  std::string reason;
  EXPECT_FALSE(ns_op_tool::user::load_player_save(util_server::make_save_text(unreadable), &reason));
  EXPECT_FALSE(reason.empty());
  // The 42 of the first load must survive: a kind that cannot be read has to be found before any
  // manager is reset or filled.
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 42) << "nothing changed";
  EXPECT_FALSE(ns_op_tool::user::load_player_save("not a save"));

  util_server::blob_table second;
  // The stage data is taken from the live manager, so it is readable. What matters is that this
  // save has no record kind, which must set the count back to 0.
  second.add(kind::STAGE, ns_stage::stage_info_mgr::instance().save_to_data());
  ASSERT_TRUE(ns_op_tool::user::load_player_save(util_server::make_save_text(second)));
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 0)
      << "the second player kept the first one's records";
  // Nothing of it was written to the data folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "data"));
}

// The soldier, trophy and collection pages list what the loaded save holds, in the order first
// received, with spare cards grouped; a kind the save lacks lists nothing.
TEST_F(OpConsoleTest, TheSoldierTrophyAndCollectionPagesListTheLoadedSave) {
  start_server();
  start_console();
  using ns_save_data::util_server;
  using kind = ns_save_data::save_data_enum::type;
  constexpr auto MY = ns_team::team_enum::team_type::MY_TEAM;
  // These are the live managers that the loader fills and the pages read, so the test both builds
  // the save from them and resets them.
  auto& soldiers = *ns_unit::soldier::soldier_info_mgr::get_info_mgr(MY);
  auto& trophies = *ns_trophy::trophy_info_mgr::get_info_mgr(MY);
  auto& collections = *ns_collection::collection_info_mgr::get_info_mgr(MY);
  // The player to load: two soldiers (the later-granted first), a trophy with spares, a collection.
  const auto s5 = static_cast<ns_unit::soldier::soldier_enum::index>(5);
  const auto s0 = static_cast<ns_unit::soldier::soldier_enum::index>(0);
  auto first = soldiers.add_item(s5);
  ASSERT_NE(first, nullptr);
  first->set_lv(12);
  first->set_card(1500);
  first->set_awakening(2);
  ASSERT_NE(soldiers.add_item(s0), nullptr);
  // Five copies of trophy 3: one is the trophy itself and four are spares, which is why its line
  // below shows 4.
  ASSERT_TRUE(trophies.add_items(3, 5, false, false));
  trophies.get_item(3)->set_lv(7);
  const auto c2 = ns_collection::collection_enum::index::COLLECTION_2;
  ASSERT_TRUE(collections.add_item(c2, 1234567, false));
  util_server::blob_table save;
  save.add(kind::SOLDIER, soldiers.save_to_data());
  save.add(kind::TROPHY, trophies.save_to_data());
  save.add(kind::COLLECTION, collections.save_to_data());
  const std::string with_all = util_server::make_save_text(save);
  util_server::blob_table soldiers_only;
  // Has to be serialized before the resets below, or the second player's save would hold no
  // soldiers.
  soldiers_only.add(kind::SOLDIER, soldiers.save_to_data());
  // Emptied so that whatever the pages list afterwards can only come from the loaded save.
  soldiers.reset();
  trophies.reset();
  collections.reset();
  ASSERT_TRUE(ns_op_tool::user::load_player_save(with_all));

  const auto& soldier_names = ns_unit::soldier::soldier_mgr::instance();
  // Stars come from the game's own table, so a change of the data does not break the expected
  // lines.
  const auto star = [&](ns_unit::soldier::soldier_enum::index i) {
    return std::to_string(soldier_names.get_data(i)->star);
  };
  const std::string trophy_name = ns_trophy::trophy_mgr::instance().str_name(3);
  const std::string trophy_star = std::to_string(ns_trophy::trophy_mgr::instance().get_data(3)->star);
  const std::string collection_name = ns_collection::collection_mgr::instance().str_name(c2);
  ASSERT_FALSE(trophy_name.empty());
  ASSERT_FALSE(collection_name.empty());
  using page = ns_op_tool::user::part_user::type;
  // A soldier line reads name, star, spare cards, level, awakening: soldier 5 ends in "1,500 | 12
  // | 2", and the untouched soldier 0 in "0 | 1 | 0".
  const struct {
    const char* command;
    page type;
    std::vector<std::string> lines;
  } cases[] = {
      {"page soldier", page::SOLDIER,
       {soldier_names.str_name(s5) + " | " + star(s5) + " | 1,500 | 12 | 2",
        soldier_names.str_name(s0) + " | " + star(s0) + " | 0 | 1 | 0"}},
      {"page trophy", page::TROPHY, {trophy_name + " | " + trophy_star + " | 4 | 7"}},
      {"page collection", page::COLLECTION, {collection_name + " | 1,234,567 | 0"}},
  };
  for (const auto& c : cases) {
    // Clears the earlier pages' output, so the search below finds only what this command printed.
    out_.str("");
    run(c.command);
    EXPECT_EQ(console_->user().lines(c.type), c.lines) << c.command;
    // The printed page indents each line by two spaces; the first line is enough here, as the
    // whole list is compared above.
    EXPECT_NE(out_.str().find("  " + c.lines.front() + "\n"), std::string::npos) << out_.str();
  }
  // The next player has soldiers only: the trophy and collection pages list nothing.
  ASSERT_TRUE(ns_op_tool::user::load_player_save(util_server::make_save_text(soldiers_only)));
  run("page trophy");
  EXPECT_TRUE(console_->user().lines(page::TROPHY).empty());
  run("page collection");
  EXPECT_TRUE(console_->user().lines(page::COLLECTION).empty());
}

}  // namespace
