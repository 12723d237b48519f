// The chat: message rows as the answers carry them, the message store with its cap, the rank
// tags, the block store (CHAT_BLOCK) and the chat ban, the ticker's pick and its polling, and the
// chat popup's reads. Requests wait in the packet clients' queues (no transport); the tests answer
// them through the answer handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_connect_mgr.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/features/chat/ui/block_manage/chat_block_manage.h"
#include "src/features/chat/ui/block_me/chat_block_me.h"
#include "src/features/chat/ui/brief/chat_brief.h"
#include "src/features/chat/ui/manage/chat_manage.h"
#include "src/features/chat/util_packet_retrieve.h"
#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/services/net/http_connect_best_redis.h"
#include "src/services/save/save_data_mgr.h"
#include "tests/held_requests.h"
#include "tests/model/player/ui/view_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using namespace ns_chat;
using items = std::vector<std::string>;
using add_type = chat_enum::add_type;
using timer_type = ns_timer::timer_enum::type;

// Tests call the answer handlers directly and read what the code under test would have sent. The
// chat talks to two clients: messages and rank tags go through the redis one, the ban query
// through the main one, so a check has to look in the right queue.
class chat_test : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    net_->add_component<lib_network::http_connect_best_redis>();
    lib_network::ip_info_mgr::instance().set_redis_ip("http://127.0.0.1:9");
    clean();
  }
  // Also undoes what single tests leave in shared managers, such as the nickname and the added
  // hero, before the base fixture takes the views down.
  void TearDown() override {
    clean();
    ns_unit::hero::hero_info_mgr_my::instance().init();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    view_fixture::TearDown();
  }
  // The polling switch is part of the state to restore, since the ticker test toggles it and a
  // leftover "off" would keep later polls from starting.
  static void clean() {
    chat_info_mgr::instance().init();
    chat_ranking_info_mgr::instance().init();
    chat_block_info_mgr::instance().init();
    chat_connect_mgr::instance().init();
    chat_mgr::instance().set_use_auto_refresh_timer(true);
  }

  // Returns copies of the requests waiting at this moment. A list kept in a variable doesn't
  // follow later sends, so tests call this again after each step.
  static std::vector<held_request> redis(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : held_requests(lib_network::http_connect_best_redis::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  static std::vector<held_request> main(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : held_requests(lib_network::http_connect_best::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  // Empties the queue so that the next count sees only what is sent afterwards.
  static void drop_redis() { lib_network::http_connect_best_redis::instance()->reset(false); }

  // A message row of the wire form.
  static std::string row(const std::string& in_uid, const std::string& in_msg, int in_time, int in_id,
                         const std::string& in_name = "name") {
    // Eight parts: sender, name, text, three numbers, time and id. row("u1", "A", 10, 1) gives
    // "u1,name,A,7,-1,-1,10,1". A comma in the text would make a ninth part, and the parser
    // refuses such a row.
    return in_uid + "," + in_name + "," + in_msg + ",7,-1,-1," + std::to_string(in_time) + "," + std::to_string(in_id);
  }
  // A read's answer with those rows.
  static items answer(add_type in_add_type, const std::vector<std::string>& in_rows) {
    // Slot 1 is the success flag and slot 3 the add_type as a number, which decides where the rows
    // are stored. The rows start at slot 4 and "end" closes the list.
    items a{"", "1", "0", std::to_string(static_cast<int>(in_add_type))};
    a.insert(a.end(), in_rows.begin(), in_rows.end());
    a.push_back("end");
    return a;
  }
  // The handler runs at once within this call, so the store can be checked right after it.
  // Listeners of the refresh event hear of it some frames later.
  static void read(add_type in_add_type, const std::vector<std::string>& in_rows) {
    const items a = answer(in_add_type, in_rows);
    chat_connect_mgr::instance().onGetMsgRedisAns(&a);
  }
  // A null entry shows up as "<null>", so a wrong store fails the comparison instead of crashing
  // the test.
  static std::vector<std::string> stored_texts() {
    std::vector<std::string> out;
    for (const auto& m : *chat_info_mgr::instance().normal_list()) out.push_back(m ? m->msg() : "<null>");
    return out;
  }

  engine::game_object* net_ = nullptr;
};

TEST_F(chat_test, message_rows_keep_eight_parts_with_a_sender_a_text_and_a_time) {
  struct row_case {
    const char* text;
    bool accepted;
  };
  // The sender, the text, the time and the id must be usable: an empty one, a time of -1 or an id
  // of "x" loses the row, as do seven or nine parts. The three numbers between them may be blank
  // or unreadable.
  const row_case cases[] = {
      {"u,n,m,,,,10,3", true},    {"u,n,m,1,2,3,-1,3", false}, {"u,n,m,1,2,3,10", false},
      {"u,n,m,1,2,3,10,3,x", false}, {"u,n,,1,2,3,10,3", false},  {"u,n,m,1,2,3,10,x", false},
      {"", false},                {",n,m,1,2,3,10,3", false},  {"u,n,m,a,b,c,10,3", true},
  };
  for (const row_case& c : cases) {
    const chat_info_ptr m = util_packet_retrieve::parse_msg_row(c.text);
    EXPECT_EQ(m != nullptr, c.accepted) << c.text;
  }
  const chat_info_ptr m = util_packet_retrieve::parse_msg_row("u,n,m,,,,10,3");
  ASSERT_NE(m, nullptr);
  // Blank numbers fall back to -1, while time and id keep their values.
  EXPECT_EQ(m->lv(), -1);
  EXPECT_EQ(m->armor_index(), -1);
  EXPECT_EQ(m->badge_index(), -1);
  EXPECT_EQ(m->time(), 10);
  EXPECT_EQ(m->id(), 3);
}

TEST_F(chat_test, reads_store_older_pages_in_front_newer_at_the_end_and_a_row_once) {
  read(add_type::LAST, {row("u3", "C", 30, 3), row("u4", "D", 40, 4)});
  // The older page arrives second and still ends up first, because FIRST puts rows in front as a
  // block and keeps their own order: A, B before C, D.
  read(add_type::FIRST, {row("u1", "A", 10, 1), row("u2", "B", 20, 2)});
  EXPECT_EQ(stored_texts(), (std::vector<std::string>{"A", "B", "C", "D"}));
  // The same answer twice is stored once; two equal rows of one answer are both kept.
  read(add_type::LAST, {row("u5", "E", 50, 5), row("u5", "E", 50, 5)});
  // A row is checked against what was stored before its answer, not against its neighbours in the
  // same answer. The first read therefore adds both E rows and the repeat adds none, which makes
  // six.
  read(add_type::LAST, {row("u5", "E", 50, 5), row("u5", "E", 50, 5)});
  EXPECT_EQ(stored_texts(), (std::vector<std::string>{"A", "B", "C", "D", "E", "E"}));
  // The ticker's rows and an answer without its add_type store nothing, but ask for the tags.
  drop_redis();
  read(add_type::BRIEF, {row("u6", "F", 60, 6)});
  // Slot 3, the add_type, is blank here although the flag says success.
  items no_type{"", "1", "0", "", row("u7", "G", 70, 7), "end"};
  chat_connect_mgr::instance().onGetMsgRedisAns(&no_type);
  EXPECT_EQ(chat_info_mgr::instance().normal_count(), 6);
  // The queue was emptied before these two reads, so this tag request can come only from them, for
  // senders without a cached tag.
  ASSERT_FALSE(redis(chat_connect_mgr::RANKING_GET).empty());
  // A failed read is ignored.
  items failed{"", "0", "0", "1", row("u8", "H", 80, 8), "end"};
  chat_connect_mgr::instance().onGetMsgRedisAns(&failed);
  // Slot 1 was "0", so the row is dropped even though it is well formed and its add_type is valid.
  EXPECT_EQ(chat_info_mgr::instance().normal_count(), 6);
}

TEST_F(chat_test, past_five_hundred_messages_newer_rows_push_out_the_oldest) {
  std::vector<std::string> rows;
  // Each row has its own time, id and text, so none is taken for a repeat and the store fills to
  // exactly its cap.
  for (int i = 0; i < chat_enum::MAX_STORED; ++i) rows.push_back(row("u", "m" + std::to_string(i), i, i));
  read(add_type::LAST, rows);
  ASSERT_EQ(chat_info_mgr::instance().normal_count(), 500);
  read(add_type::LAST, {row("u", "new1", 1000, 1000), row("u", "new2", 1001, 1001)});
  EXPECT_EQ(chat_info_mgr::instance().normal_count(), 500);
  // Two rows beyond the cap push out m0 and m1, so m2 is now the oldest.
  EXPECT_EQ(chat_info_mgr::instance().get_first_item(chat_enum::type::NORMAL)->msg(), "m2");
  EXPECT_EQ(chat_info_mgr::instance().get_last_item(chat_enum::type::NORMAL)->msg(), "new2");
}

TEST_F(chat_test, rank_tags_are_asked_for_once_and_rows_without_a_place_are_skipped) {
  // Three rows but only two senders: u1 is asked for once, in the order of first appearance.
  read(add_type::LAST, {row("u1", "a", 1, 1), row("u2", "b", 2, 2), row("u1", "c", 3, 3)});
  const auto asked = redis(chat_connect_mgr::RANKING_GET);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(held_field(asked[0], "uid_list"), "u1,u2");
  int refreshed = 0;
  struct counter {
    int* n;
    void on() { ++*n; }
  } c{&refreshed};
  chat_mgr::instance().event_ranking_refresh.add(&c, &counter::on);
  // After the flag come groups of three: uid, level, rank. u1 has level 3 and rank 2. u2 has rank
  // 5 but level 0, so it gets no entry.
  items tags{"", "1", "u1", "3", "2", "u2", "0", "5", "end"};
  chat_connect_mgr::instance().onGetRankingRedisAns(&tags);
  // The listener is a local object, so it must be taken off before the test ends, or the manager
  // would keep a pointer to a dead one.
  chat_mgr::instance().event_ranking_refresh.remove(&c, &counter::on);
  // One answer tells the listeners once, however many tags it holds.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(chat_ranking_info_mgr::instance().get_rank("u1"), 2);
  EXPECT_EQ(chat_ranking_info_mgr::instance().get_item("u2"), nullptr);  // level 0
  EXPECT_FALSE(chat_mgr::instance().str_rank("u1").empty());
  EXPECT_TRUE(chat_mgr::instance().str_rank("u2").empty());
  // Every sender cached: nothing is sent.
  drop_redis();
  // u1's tag is already cached from the answer above, so there is nobody left to ask for and the
  // call reports false.
  EXPECT_FALSE(chat_connect_mgr::instance().get_ranking({util_packet_retrieve::parse_msg_row(row("u1", "x", 9, 9))}));
}

// The rows run from oldest to newest and the pick goes from the end backwards, past blocked
// senders.
TEST_F(chat_test, the_ticker_picks_the_newest_message_of_a_sender_not_blocked) {
  struct picked {
    std::vector<std::string> texts;
    void on(const chat_info_ptr& in_info) { texts.push_back(in_info->msg()); }
  } p;
  chat_mgr& chat = chat_mgr::instance();
  chat.event_brief_refresh.add(&p, &picked::on);
  const std::vector<chat_info_ptr> rows = {util_packet_retrieve::parse_msg_row(row("a", "A", 1, 1)),
                                           util_packet_retrieve::parse_msg_row(row("b", "B", 2, 2)),
                                           util_packet_retrieve::parse_msg_row(row("c", "C", 3, 3))};
  EXPECT_TRUE(chat.dispatch_brief_refresh(rows));
  chat_block_info_mgr& blocks = chat_block_info_mgr::instance();
  ASSERT_TRUE(blocks.add_item(std::make_shared<chat_block_info>("c", "C", -1)));
  // With c blocked, the newest row left is b's.
  EXPECT_TRUE(chat.dispatch_brief_refresh(rows));
  ASSERT_TRUE(blocks.add_item(std::make_shared<chat_block_info>("a", "A", -1)));
  ASSERT_TRUE(blocks.add_item(std::make_shared<chat_block_info>("b", "B", -1)));
  // With all three senders blocked there is nothing to show: the call reports false and the
  // listener isn't told, so the list below has two texts and not three.
  EXPECT_FALSE(chat.dispatch_brief_refresh(rows));
  chat.event_brief_refresh.remove(&p, &picked::on);
  EXPECT_EQ(p.texts, (std::vector<std::string>{"C", "B"}));
}

TEST_F(chat_test, two_refreshes_in_one_frame_are_told_once_with_the_last_add_type) {
  struct heard {
    std::vector<add_type> types;
    void on(add_type in_type) { types.push_back(in_type); }
  } h;
  chat_mgr& chat = chat_mgr::instance();
  // Without a listener the refresh is refused outright and not kept for one that joins later.
  EXPECT_FALSE(chat.dispatch_refresh(add_type::LAST));  // nobody listens
  chat.event_refresh.add(&h, &heard::on);
  EXPECT_TRUE(chat.dispatch_refresh(add_type::FIRST));
  EXPECT_TRUE(chat.dispatch_refresh(add_type::LAST));
  // Dispatching only notes the refresh. Telling the listener waits for a later frame, which is
  // what lets the second call replace the first.
  EXPECT_TRUE(h.types.empty());
  frames(2);
  chat.event_refresh.remove(&h, &heard::on);
  // LAST has replaced FIRST, so a listener learns only the latest add_type and can't count on
  // hearing each one.
  EXPECT_EQ(h.types, (std::vector<add_type>{add_type::LAST}));
}

TEST_F(chat_test, the_ticker_polls_every_ten_seconds_and_every_three_while_new_messages_come) {
  auto* ticker = brief::chat_brief::build(engine::game_object::create("hud"), 0.0f, 0.0f);
  ASSERT_NE(ticker, nullptr);
  chat_mgr& chat = chat_mgr::instance();
  // Starting sends the first poll at once, without waiting for an interval to pass.
  ASSERT_TRUE(chat.start_auto_refresh_timer(true, false));
  ASSERT_EQ(redis(chat_connect_mgr::GET).size(), 1u);
  // 2 is the ticker's add_type, BRIEF, and it asks for five rows only.
  EXPECT_EQ(held_field(redis(chat_connect_mgr::GET)[0], "add_type"), "2");
  EXPECT_EQ(held_field(redis(chat_connect_mgr::GET)[0], "count"), "5");
  // Each poll's rows: a new newest message brings the next poll 3 s later.
  auto poll_answer = [this](const std::string& in_row) {
    // The answered poll is dropped first, so each later count shows just the polls sent since this
    // answer.
    drop_redis();
    read(add_type::BRIEF, {in_row});
  };
  poll_answer(row("a", "hello", 1, 1));
  EXPECT_TRUE(shown(ticker->txt_msg()));
  EXPECT_EQ(text_of(ticker->txt_msg()), "hello");
  // 31 frames of 0.1 s make 3.1 s, just past the short interval.
  frames(31, 0.1f);
  EXPECT_EQ(redis(chat_connect_mgr::GET).size(), 1u);  // polled at 3 s
  // The same message again: the next one is 10 s away.
  poll_answer(row("a", "hello", 1, 1));
  frames(31, 0.1f);
  EXPECT_TRUE(redis(chat_connect_mgr::GET).empty());
  // 3.1 s and 7 s make 10.1 s since the answer, just past the long interval. The empty queue above
  // rules out a poll at 3 s.
  frames(70, 0.1f);
  EXPECT_EQ(redis(chat_connect_mgr::GET).size(), 1u);
  // Switched off: no polling and the ticker ignores what arrives; on again polls at once.
  drop_redis();
  // The click flips the setting and shows the hidden text in place of a message.
  ticker->onStateClick();
  EXPECT_FALSE(chat.use_auto_refresh_timer());
  EXPECT_TRUE(shown(ticker->txt_hidden()));
  EXPECT_FALSE(chat.start_auto_refresh_timer(true, false));
  // 11 s would be enough for even the long interval, so an empty queue means that no timer is left
  // running.
  frames(110, 0.1f);
  EXPECT_TRUE(redis(chat_connect_mgr::GET).empty());
  ticker->onStateClick();
  EXPECT_EQ(redis(chat_connect_mgr::GET).size(), 1u);
}

TEST_F(chat_test, other_players_names_and_texts_show_without_their_tags) {
  auto* ticker = brief::chat_brief::build(engine::game_object::create("hud"), 0.0f, 0.0f);
  // Both the text and the sender's name carry markup, since either one comes from another player.
  read(add_type::BRIEF, {row("a", "<color=red>hi</color>", 1, 1, "<b>boss</b>")});
  EXPECT_EQ(text_of(ticker->txt_msg()).find('<'), std::string::npos);
  EXPECT_EQ(text_of(ticker->txt_name()).find('<'), std::string::npos);
  // Only the tags go; the words between them must stay.
  EXPECT_NE(text_of(ticker->txt_msg()).find("hi"), std::string::npos);
}

TEST_F(chat_test, a_message_goes_as_typed_with_the_token_unless_empty_banned_or_without_the_hero) {
  game_info_mgr::instance().set_nickname("me");
  chat_connect_mgr& connect = chat_connect_mgr::instance();
  // An empty text is refused, and so is a good one while the player has no hero.
  EXPECT_FALSE(connect.add_msg(chat_enum::type::NORMAL, ""));
  EXPECT_FALSE(connect.add_msg(chat_enum::type::NORMAL, "hi"));  // no hero yet
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  ASSERT_TRUE(ns_skill::local_active_data::instance().load_data());
  ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
  ASSERT_TRUE(ns_skill::local_data::instance().load_data());
  ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
  // From here on the player has a hero, so a call like the one refused above goes through.
  ASSERT_NE(ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO), nullptr);
  ASSERT_TRUE(connect.add_msg(chat_enum::type::NORMAL, "hello, world|x"));
  const auto sent = redis(chat_connect_mgr::ADD);
  ASSERT_EQ(sent.size(), 1u);
  // The comma and the bar, which separate parts and fields in the answers, stay in the request's
  // field as typed.
  EXPECT_EQ(held_field(sent[0], "msg"), "hello, world|x");
  EXPECT_EQ(held_field(sent[0], "uid"), game_info_mgr::instance().uid());
  EXPECT_EQ(held_field(sent[0], "token"), ns_network::session::instance().token());
  EXPECT_EQ(held_field(sent[0], "name"), "me");
  EXPECT_FALSE(connect.add_msg(chat_enum::type::NORMAL, "again"));  // one waits already
  drop_redis();
  // The ban answer: 0 lets sending proceed, 90061 s opens the ban popup with a day and an hour.
  ASSERT_TRUE(connect.block_get());
  // The ban is asked for through the main client, not the redis one that carries the messages.
  ASSERT_EQ(main(chat_connect_mgr::BLOCK_GET).size(), 1u);
  items none{"", "1", "0"};
  connect.onBlockGetAns(&none);
  settle();
  EXPECT_FALSE(popups().is_show(index::CHAT_BLOCK_ME));
  // 90061 s is 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
  items banned{"", "1", "90061"};
  connect.onBlockGetAns(&banned);
  settle();
  ASSERT_TRUE(popups().is_show(index::CHAT_BLOCK_ME));
  auto* ban = held<block_me::chat_block_me>(index::CHAT_BLOCK_ME);
  ASSERT_NE(ban, nullptr);
  const std::string desc = text_of(ban->txt_desc());
  EXPECT_NE(desc.find("1"), std::string::npos) << desc;
  // With days and hours to show, the minutes are left out of the text.
  EXPECT_EQ(desc.find("MIN"), std::string::npos) << desc;
  // The queue was emptied earlier, so this refusal comes from the ban and not from a message still
  // waiting.
  EXPECT_FALSE(connect.add_msg(chat_enum::type::NORMAL, "let me"));
  EXPECT_TRUE(redis(chat_connect_mgr::ADD).empty());
}

TEST_F(chat_test, the_block_store_blocks_once_saves_and_reads_back) {
  chat_block_info_mgr& blocks = chat_block_info_mgr::instance();
  int told = 0;
  struct counter {
    int* n;
    void on() { ++*n; }
  } c{&told};
  chat_mgr::instance().event_block_refresh.add(&c, &counter::on);
  EXPECT_TRUE(blocks.add_item(std::make_shared<chat_block_info>("u1", "one", 5)));
  // Blocking the same uid again changes nothing and tells nobody.
  EXPECT_FALSE(blocks.add_item(std::make_shared<chat_block_info>("u1", "one", 5)));
  EXPECT_TRUE(blocks.add_item(std::make_shared<chat_block_info>("u2", "two", -1)));
  EXPECT_FALSE(blocks.remove_item("nobody"));
  EXPECT_TRUE(blocks.remove_item("u1"));
  EXPECT_TRUE(blocks.add_item(std::make_shared<chat_block_info>("u1", "one", 5)));
  chat_mgr::instance().event_block_refresh.remove(&c, &counter::on);
  // Two adds, one removal and the second add of u1 make four. The repeated add and the unknown uid
  // don't count.
  EXPECT_EQ(told, 4);
  // The order is that of blocking. u1 was taken out and added again, so it now stands behind u2.
  EXPECT_EQ(blocks.index_list(), (std::vector<std::string>{"u2", "u1"}));
  const auto bytes = blocks.save_to_data();
  blocks.init();
  EXPECT_FALSE(blocks.is_exist("u1"));
  {
    // The error logged for the three bad bytes is announced beforehand, and only within this
    // block, so the good load below must pass without one.
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(blocks.load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
  }
  ASSERT_TRUE(blocks.load_from_data(bytes, false));
  // The order survives saving and loading, as do the name and the armour index.
  EXPECT_EQ(blocks.index_list(), (std::vector<std::string>{"u2", "u1"}));
  EXPECT_EQ(blocks.get_item("u1")->name(), "one");
  EXPECT_EQ(blocks.get_item("u1")->armor_index(), 5);
}

TEST_F(chat_test, a_blocked_player_without_an_armour_icon_keeps_the_row_to_unblock) {
  chat_block_info_mgr& blocks = chat_block_info_mgr::instance();
  // -1 stands for no armour, so there is no icon to draw for this player.
  ASSERT_TRUE(blocks.add_item(std::make_shared<chat_block_info>("u1", "one", -1)));
  clear_toast();
  ASSERT_TRUE(chat_mgr::instance().show_block_manage());
  settle();
  auto* p = held<block_manage::chat_block_manage>(index::CHAT_BLOCK_MANAGE);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->get_list()->data_count(), 1);
  auto* row = p->get_list()->items()->front().get();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(shown(row));
  // Only the picture is hidden. The row itself has to stay, because its button is the way to
  // unblock.
  EXPECT_FALSE(shown(row->img_pic()));
  EXPECT_EQ(text_of(row->txt_name()), "one");
  row->onUnBlockClick();
  EXPECT_FALSE(blocks.is_exist("u1"));
  // The open list follows the store within the click, with no frame run in between.
  EXPECT_EQ(p->get_list()->data_count(), 0);
}

TEST_F(chat_test, the_open_popup_reads_the_newest_page_then_what_is_newer_every_three_seconds) {
  auto* ticker = brief::chat_brief::build(engine::game_object::create("hud"), 0.0f, 0.0f);
  // The ticker needs a message on show first, or its hiding behind the popup would prove nothing.
  read(add_type::BRIEF, {row("a", "hello", 1, 1)});
  ASSERT_TRUE(shown(ticker->txt_msg()));
  drop_redis();
  ASSERT_TRUE(chat_mgr::instance().show_manage(chat_enum::type::NORMAL));
  settle();
  ASSERT_TRUE(popups().is_show(index::CHAT_MANAGE));
  EXPECT_FALSE(ticker->strip()->active_self());  // hidden while the popup is open
  EXPECT_EQ(main(chat_connect_mgr::BLOCK_GET).size(), 1u);
  auto gets = redis(chat_connect_mgr::GET);
  // One page of 20 with time -1, meaning no starting point: the ticker's row was never stored, so
  // there is no last message to read on from.
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(held_field(gets[0], "count"), "20");
  EXPECT_EQ(held_field(gets[0], "time"), "-1");
  drop_redis();
  read(add_type::LAST, {row("a", "one", 10, 1), row("b", "two", 11, 2)});
  // The stored rows reach the popup through the delayed refresh event, so its list fills only
  // after a frame or two.
  frames(2);
  auto* p = held<manage::chat_manage>(index::CHAT_MANAGE);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->part()->get_list()->data_count(), 2);
  drop_redis();
  frames(31, 0.1f);
  gets = redis(chat_connect_mgr::GET);
  ASSERT_EQ(gets.size(), 1u);
  // The next read starts from the last stored row, time 11 and id 2, and its count of -1 sets no
  // page size.
  EXPECT_EQ(held_field(gets[0], "time"), "11");
  EXPECT_EQ(held_field(gets[0], "id"), "2");
  EXPECT_EQ(held_field(gets[0], "count"), "-1");
  // Blocking a sender drops their rows from the list.
  ASSERT_TRUE(chat_block_info_mgr::instance().add_item(std::make_shared<chat_block_info>("a", "A", -1)));
  // Of the rows by a and b only b's is left, and the list changes without waiting for a frame.
  EXPECT_EQ(p->part()->get_list()->data_count(), 1);
  // Closing polls the ticker at once and shows it again.
  drop_redis();
  p->onCloseClick();
  settle();
  EXPECT_FALSE(popups().is_show(index::CHAT_MANAGE));
  // at(0) throws if no poll was sent, so a missing request fails the test instead of reading past
  // the end.
  EXPECT_EQ(held_field(redis(chat_connect_mgr::GET).at(0), "add_type"), "2");
  EXPECT_TRUE(ticker->strip()->active_self());
}

TEST_F(chat_test, an_older_page_keeps_the_rows_on_screen_and_new_rows_below_show_the_arrow) {
  std::vector<std::string> rows;
  // Times 100 to 119 leave room below for the older page, 90 to 99, and above for the newest row
  // at 200.
  for (int i = 100; i < 120; ++i) rows.push_back(row("u", "m" + std::to_string(i), i, i));
  read(add_type::LAST, rows);
  ASSERT_TRUE(chat_mgr::instance().show_manage(chat_enum::type::NORMAL));
  settle();
  auto* p = held<manage::chat_manage>(index::CHAT_MANAGE);
  ASSERT_NE(p, nullptr);
  auto* list = p->part()->get_list();
  ASSERT_EQ(list->data_count(), 20);
  EXPECT_TRUE(list->is_at_btm());  // a first showing lands at the bottom
  // Offsets are negative towards the bottom. The list must be more than 300 long, so that moving
  // up by 200 still lands inside it.
  ASSERT_LT(list->min_scroll_offset(), -300.0f);
  // Scrolled up a little: an older page goes in above without moving what is on screen.
  list->scrollOffset = list->min_scroll_offset() + 200.0f;
  list->ViewUpdate(true);
  // This is -200, the distance between the view and the bottom.
  const float from_bottom = list->min_scroll_offset() - list->scrollOffset;
  std::vector<std::string> older;
  for (int i = 90; i < 100; ++i) older.push_back(row("u", "m" + std::to_string(i), i, i));
  read(add_type::FIRST, older);
  frames(2);
  ASSERT_EQ(list->data_count(), 30);
  // Rows added above push the bottom further down, so the offset has to move by the same amount.
  // If the bottom goes from -800 to -1300, an offset of -600 must become -1100; left at -600, the
  // view would jump to other rows.
  EXPECT_FLOAT_EQ(list->min_scroll_offset() - list->scrollOffset, from_bottom);
  // A new message below while scrolled up: the view stays, the arrow shows with its dot.
  read(add_type::LAST, {row("v", "newest", 200, 200)});
  frames(2);
  // At the bottom a new row would simply come into view; scrolled up, the reader keeps their place
  // and the arrow tells them instead.
  EXPECT_FALSE(list->is_at_btm());
  EXPECT_TRUE(p->part()->arrow()->is_shown());
  EXPECT_TRUE(shown(p->part()->arrow()->img_alarm()));
  // The arrow moves the list to the bottom and goes.
  p->part()->onArrowClick();
  // The jump happens within the click, so both checks hold without running a frame.
  EXPECT_TRUE(list->is_at_btm());
  EXPECT_FALSE(p->part()->arrow()->is_shown());
}

}  // namespace
