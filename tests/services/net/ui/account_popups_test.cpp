// The account screen and its dialogs driven by taps and keys as a player drives them, over a
// scripted transport: the nickname rules and the half-second check, the paid change and its
// price, the reset word and its quest gate, the guest's way and the connect codes (length, one
// request per confirm, copy and paste, the server's refusals).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/ui/finger.h"
#include "engine/ui/input_field.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/framework/core/serializer.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/services/net/platform_mgr.h"
#include "src/services/net/type_play_store.h"
#include "src/services/net/ui/account_manage.h"
#include "src/services/net/ui/account_reset_popup.h"
#include "src/services/net/ui/connect_code.h"
#include "src/services/net/ui/connect_code_input.h"
#include "src/services/net/ui/nickname_change_popup.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/net/net_fixture.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

// Plays the account dialogs by tapping and typing, and stands in for the server by answering the
// requests they send. A test usually opens a popup with open_popup(), acts through tap_at() or
// field(), looks at what the main client holds with requests(), and replies with answer(). The
// outcome is read from the toast, the open popups and the shared managers. Those managers outlive
// a test, so SetUp and TearDown both reset them, and tests with tables clear the toast and remove
// the popup between rows.
class AccountPopupsTest : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    engine::application::reset();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    lib_network::http_connect_best_abstract::set_transport(&transport_);
    auto& ips = lib_network::ip_info_mgr::instance();
    // Without an address in the refreshed list the client would have nowhere to send, so this
    // comes before any test acts.
    ips.reset();
    ips.add_main_ip("http://127.0.0.1:9");
    ASSERT_TRUE(ips.refresh());
    game_info_mgr::instance().set_uid("1234567890123456");
    ns_network::session::instance().set_db_index(0);
  }
  void TearDown() override {
    // The clients hold a plain pointer to transport_, a member of this fixture, so it is taken
    // away before the fixture is destroyed.
    lib_network::http_connect_best_abstract::set_transport(nullptr);
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    // Tests change the quest, the nickname and the platform id in shared managers; left alone, a
    // signed-in player would leak into the guest tests.
    ns_quest::quest_info_mgr::instance().init();
    game_info_mgr::instance().init();
    engine::application::reset();
    view_fixture::TearDown();
  }

  bool open_popup(index in_index, obj_list in_list = nullptr) {
    // Callers that have nothing to pass still hand the popup an empty list, not a null one.
    if (!in_list) in_list = std::make_shared<std::vector<std::any>>();
    popups().show(in_index, in_list);
    frames(2);
    settle();
    // A popup may refuse to open, and then this is false. The tests use it for the reset popup
    // before its quest and for the code popup without a code.
    return popups().is_show(in_index);
  }
  void tap_at(index in_index, const char* in_path) {
    auto* obj = part(in_index, in_path);
    // A failed ASSERT here leaves only this helper. The test is marked as failed, but its body
    // runs on, so later failures may only be echoes of this one.
    ASSERT_NE(obj, nullptr) << in_path;
    ASSERT_TRUE(engine::ui::click(obj)) << in_path;
    settle();
  }
  engine::ui::input_field* field(index in_index, const char* in_path) {
    auto* obj = part(in_index, in_path);
    // Null when the path or the component is missing. The callers use the result unchecked, so a
    // renamed path shows as a crash and not as a failed check.
    return obj ? obj->get_component<engine::ui::input_field>() : nullptr;
  }
  // The requests of that name the main client holds (queued or in flight).
  static std::vector<held_request> requests(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : held_requests(lib_network::http_connect_best::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  // Answers the request in flight, which must be of that name.
  void answer(const std::string& in_name, const std::string& in_body) {
    // One frame lets a request that is still queued go out, so that last() is the one meant.
    frames(1);
    ASSERT_FALSE(transport_.posts.empty());
    auto& last = transport_.last();
    // The slash and ".php" around the name make the match exact: a request whose name merely
    // contains this one does not pass.
    ASSERT_NE(last.url.find("/" + in_name + ".php"), std::string::npos) << last.url;
    ASSERT_TRUE(transport_.answer(last.id, 200, in_body));
    frames(2);
    settle();
  }
  static std::string toast() {
    auto* n = dynamic_cast<ns_notice::notice*>(popups().get_item(index::NOTICE));
    // A hidden notice still carries its last text, so it counts only while it is visible;
    // otherwise this is an empty string.
    return n && n->game_obj().active_in_hierarchy() ? n->txt()->get_text() : std::string();
  }
  void clear_toast() {
    // Two rows may expect the same text, so the old toast must be gone or it would satisfy the
    // next check.
    ns_notice::notice_mgr::instance().hide_notice();
    settle();
  }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  static void set_quest(int in_index) {
    ns_quest::quest_info_mgr::saved_data quest;
    quest.current_index = static_cast<ns_quest::quest_enum::index>(in_index);
    quest.did_start = true;
    ASSERT_TRUE(ns_quest::local_data::instance().load_data());  // the quests' goals
    // The quest is put in by way of saved data, serialised and loaded again, so the manager takes
    // it as it would a save.
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(quest)));
  }
  static void star_stones(std::int64_t in_count) {
    ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, in_count, "test");
  }

  bool spinner() { return canvas().indicator() && canvas().indicator()->game_obj().active_in_hierarchy(); }

  scripted_transport transport_;
};

// 16 UTF-16 units: a character outside the basic plane counts two.
const std::string NAME_16 = "\xF0\x9F\x98\x80" + std::string(14, 'a');

TEST_F(AccountPopupsTest, TheExistCheckGoesHalfASecondAfterTheLastKeystrokeAndTooLongANameSendsNothing) {
  // The popup for the first nickname and the one for a change must behave alike, so both go
  // through the same steps.
  for (index which : {index::NICKNAME_MAKE, index::NICKNAME_CHANGE}) {
    SCOPED_TRACE(static_cast<int>(which));
    // The requests and posts of the first popup must not be counted for the second.
    ns_network::session::instance().reset();
    transport_.posts.clear();
    ASSERT_TRUE(open_popup(which));
    auto* input = part(which, "window/input_nickname");
    auto* help = part(which, "window/txt_nickname_help")->get_component<engine::ui::text>();
    // Five keystrokes 0.1 s apart.
    for (char c : std::string("Bobby")) {
      // Each key starts the wait anew. At 60 frames a second the 6 frames after it are 0.1 s, far
      // too short for a check to go out between keys.
      ASSERT_TRUE(engine::ui::type_text(input, std::string(1, c)));
      frames(6);
    }
    // The 6 frames after the "y" and these 18 make 24, or 0.4 s. The 9 that follow make 33, or
    // 0.55 s, which is just past the half second.
    frames(18);  // 0.4 s after the last one
    EXPECT_TRUE(requests("nickname_exist_req").empty());
    frames(9);
    const auto sent = requests("nickname_exist_req");
    ASSERT_EQ(sent.size(), 1u);
    // The one request carries the finished name, so the keys before the last have sent nothing of
    // their own.
    EXPECT_EQ(held_field(sent[0], "nickname"), "Bobby");
    EXPECT_EQ(help->get_text(), "");
    // 1 says that the name is taken; 0, further down, says that it is free.
    answer("nickname_exist_req", "|1");
    EXPECT_EQ(help->get_text(), text("EMAIL_EXIST"));

    // Up to 16 units, then the 17th: the help, and no check.
    field(which, "window/input_nickname")->set_text(NAME_16);
    frames(40);
    answer("nickname_exist_req", "|0");
    EXPECT_EQ(help->get_text(), text("EMAIL_NOT_EXIST"));
    // The name now has 2 + 14 = 16 units and its check is answered. One more letter makes 17, and
    // from here the number of posts must not move.
    const std::size_t posts = transport_.posts.size();
    ASSERT_TRUE(engine::ui::type_text(input, "b"));
    EXPECT_EQ(help->get_text(), text("NICKNAME_HELP"));
    // A full second, twice the wait, so that a check that was only delayed would be seen as well.
    frames(60);
    // Looks at what went out, while the next line looks at what is still held, so a queued check
    // is caught too.
    EXPECT_EQ(transport_.posts.size(), posts);
    EXPECT_TRUE(requests("nickname_exist_req").empty());
    popups().remove_item(which);
    settle();
  }
}

TEST_F(AccountPopupsTest, TheNicknameChangeChecksTheLengthAfterItsConfirm) {
  // Enough for the price, so that a row can fail only because of its name.
  star_stones(500);
  // The last two lengths sit on either side of the limit: 17 units are refused and 16 are sent.
  // The name with a bar is short enough and fails on its character alone; the bar is also what
  // parts the fields in an answer such as "|1|Bo".
  const struct {
    std::string name;
    const char* notice;  // nullptr: sent
  } cases[] = {
      {"", "REGISTER_ERROR_NICKNAME_NULL"},
      {NAME_16 + "b", "REGISTER_ERROR_NICKNAME_LENGTH"},
      {"a|b", "REGISTER_ERROR_NICKNAME_CHAR"},
      {NAME_16, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(open_popup(index::NICKNAME_CHANGE));
    // Sets the text without telling the popup, so the delayed exist check does not start and no
    // request of its own gets in the way.
    field(index::NICKNAME_CHANGE, "window/input_nickname")->set_text_without_notify(c.name);
    tap_at(index::NICKNAME_CHANGE, "window/btn_confirm");
    // The question is asked even for a bad name; the rules are applied only after the second
    // confirm.
    ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
    tap_at(index::COMMON_CONFIRM_POPUP, "window/btn_confirm");
    const auto sent = requests("nickname_change_req");
    if (c.notice) {
      EXPECT_EQ(toast(), text(c.notice));
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(held_field(sent[0], "nickname"), NAME_16);
      EXPECT_EQ(held_field(sent[0], "uid"), "1234567890123456");
      EXPECT_EQ(held_field(sent[0], "db_idx"), "0");
    }
    clear_toast();
    popups().remove_item(index::NICKNAME_CHANGE);
    settle();
  }
}

TEST_F(AccountPopupsTest, ThePaidChangeNeedsTheStonesAndTakesThemOnlyWhenTheServerTakesTheName) {
  game_info_mgr::instance().set_nickname("Old");
  ASSERT_TRUE(open_popup(index::ACCOUNT_MANAGE));
  tap_at(index::ACCOUNT_MANAGE, "window/btn_nickname_change");
  ASSERT_TRUE(popups().is_show(index::NICKNAME_CHANGE));
  auto* change = held<ns_account::nickname_change_popup>(index::NICKNAME_CHANGE);
  // The button shows the price, the same 500 on which the amounts below are built.
  EXPECT_EQ(text_of(change->btn_confirm()->txt_cost()), "500");
  field(index::NICKNAME_CHANGE, "window/input_nickname")->set_text_without_notify("Bo");
  // The two taps a player needs: the popup's own button, then the question that follows.
  const auto confirm = [&] {
    tap_at(index::NICKNAME_CHANGE, "window/btn_confirm");
    ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
    tap_at(index::COMMON_CONFIRM_POPUP, "window/btn_confirm");
  };

  // 499: the shortage popup, nothing sent.
  star_stones(499);
  confirm();
  EXPECT_TRUE(popups().is_show(index::COMMON_POPUP));
  EXPECT_TRUE(requests("nickname_change_req").empty());
  popups().remove_item(index::COMMON_POPUP);
  settle();

  // 500: sent once; the price stays until the answer; the taken name costs nothing.
  star_stones(500);
  confirm();
  ASSERT_EQ(requests("nickname_change_req").size(), 1u);
  tap_at(index::NICKNAME_CHANGE, "window/btn_confirm");  // a request is out: nothing
  EXPECT_FALSE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  // The stones are still there while the request is out; only an accepting answer takes them.
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), 500);
  // A refusal because the name is taken: stones and nickname stay as they were, and the popup can
  // be used again.
  answer("nickname_change_req", "|0|-1");
  EXPECT_EQ(toast(), text("EMAIL_EXIST"));
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), 500);
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Old");
  clear_toast();

  // Usable again: this time the server takes it.
  confirm();
  ASSERT_EQ(requests("nickname_change_req").size(), 1u);
  // The server accepts and sends the name back. 500 - 500 leaves 0, the new name is stored, and
  // both the popup and the account screen behind it close.
  answer("nickname_change_req", "|1|Bo");
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), 0);
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Bo");
  EXPECT_EQ(toast(), text("NICKNAME_CHANGE_SUCC"));
  EXPECT_FALSE(popups().is_show(index::NICKNAME_CHANGE));
  EXPECT_FALSE(popups().is_show(index::ACCOUNT_MANAGE));
}

TEST_F(AccountPopupsTest, TheResetOpensAfterQuestThirtyAndTakesTheWordInAnyCaseButNothingAroundIt) {
  // With quest 30 as the current one it is not finished yet, so the popup stays shut and the toast
  // names that quest's goal. At 31 it opens.
  set_quest(30);
  EXPECT_FALSE(open_popup(index::ACCOUNT_RESET));
  EXPECT_EQ(toast(), lang_mgr::fill_placeholder(text("COUPON_ERROR_QUEST"), 0, "Clear stage 1-10"));
  // The check above builds its text the same way the popup does, so it would hold even if the text
  // had no placeholder. This one makes sure that the goal really appears.
  EXPECT_NE(toast().find("Clear stage 1-10"), std::string::npos);
  clear_toast();

  set_quest(31);
  // Case does not matter, but a space before or after the word does, and so does a missing letter.
  // Button and Enter are mixed, since both have to follow the same rule.
  const struct {
    const char* typed;
    bool with_enter;
    bool sent;
  } cases[] = {
      {"reset", false, true},   {"Reset", true, true},   {"RESET", false, true},
      {"reset ", false, false}, {" RESET", true, false}, {"rese", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A row that sends is never answered here, so its request is dropped before the next row
    // counts.
    ns_network::session::instance().reset();
    ASSERT_TRUE(open_popup(index::ACCOUNT_RESET));
    field(index::ACCOUNT_RESET, "window/input")->set_text(c.typed);
    if (c.with_enter) {
      engine::ui::key_up(engine::key::enter);
      frames(2);
    } else {
      tap_at(index::ACCOUNT_RESET, "window/btn_confirm");
    }
    const auto sent = requests("account_reset_req");
    EXPECT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(held_field(sent[0], "db_idx"), "0");
      // The popup stays marked as clicked while its request is out.
      EXPECT_TRUE(held<ns_account::account_reset_popup>(index::ACCOUNT_RESET)->did_click());
    } else {
      EXPECT_EQ(toast(), text("ACCOUNT_RESET_HELP"));
    }
    clear_toast();
    popups().remove_item(index::ACCOUNT_RESET);
    settle();
  }
}

TEST_F(AccountPopupsTest, AGuestIsWarnedAndShownHowToSignInInsteadOfTheCodes) {
  // No platform id has been set, and that is what makes this player a guest.
  ASSERT_TRUE(open_popup(index::ACCOUNT_MANAGE));
  auto* screen = held<ns_account::account_manage>(index::ACCOUNT_MANAGE);
  EXPECT_TRUE(shown(screen->txt_help()));
  EXPECT_EQ(text_of(screen->txt_help()), text("GUEST_WARNING"));
  EXPECT_FALSE(part(index::ACCOUNT_MANAGE, "window/obj_uid_viewer")->active_self());
  // For a guest both code buttons lead to the same explaining popup, which is removed each time so
  // that the second check cannot pass on the first one's popup.
  for (const char* button : {"window/obj_code_make/btn_code_make", "window/obj_code_input/btn_code_input"}) {
    tap_at(index::ACCOUNT_MANAGE, button);
    EXPECT_TRUE(popups().is_show(index::COMMON_POPUP)) << button;
    popups().remove_item(index::COMMON_POPUP);
    settle();
  }
  EXPECT_TRUE(transport_.posts.empty());
  EXPECT_FALSE(popups().is_show(index::CONNECT_CODE_INPUT));
  // The screen is closed and opened again, so that the second half sees it as a signed-in player
  // would.
  popups().remove_item(index::ACCOUNT_MANAGE);
  settle();

  // Signed in: no warning; the code buttons do their work.
  game_info_mgr::instance().set_platform_id("platform-1");
  ASSERT_TRUE(open_popup(index::ACCOUNT_MANAGE));
  EXPECT_FALSE(shown(held<ns_account::account_manage>(index::ACCOUNT_MANAGE)->txt_help()));
  tap_at(index::ACCOUNT_MANAGE, "window/obj_code_input/btn_code_input");
  EXPECT_TRUE(popups().is_show(index::CONNECT_CODE_INPUT));
}

TEST_F(AccountPopupsTest, AMadeCodeIsShownAndCopiedExactly) {
  game_info_mgr::instance().set_platform_id("platform-1");
  ns_platform::platform_mgr::instance().check_init();  // as the login's sign-in makes it
  // Opened without a code: nothing shows.
  EXPECT_FALSE(open_popup(index::CONNECT_CODE));
  // An empty string counts as no code, just like a list with nothing in it.
  EXPECT_FALSE(open_popup(index::CONNECT_CODE, util_mgr::instance().make_obj_list(std::string())));

  ASSERT_TRUE(open_popup(index::ACCOUNT_MANAGE));
  tap_at(index::ACCOUNT_MANAGE, "window/obj_code_make/btn_code_make");
  const auto sent = requests("connect_code_make_req");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(held_field(sent[0], "uid"), "1234567890123456");
  // The refusal's toast has the platform's name filled in, and no code popup opens. The button
  // must work again afterwards, which the next tap shows.
  answer("connect_code_make_req", "|-97");
  EXPECT_EQ(toast(), lang_mgr::fill_placeholder(text("CODE_ERROR_PLATFORM"), 0, text("GOOGLE_PLAY")));
  clear_toast();
  EXPECT_FALSE(popups().is_show(index::CONNECT_CODE));

  tap_at(index::ACCOUNT_MANAGE, "window/obj_code_make/btn_code_make");
  // The code is the field after the result and is shown exactly as it came.
  answer("connect_code_make_req", "|1|ABCDEFGH23");
  ASSERT_TRUE(popups().is_show(index::CONNECT_CODE));
  EXPECT_EQ(part(index::CONNECT_CODE, "window/txt_code")->get_component<engine::ui::text>()->get_text(), "ABCDEFGH23");
  // A different text goes in first, so finding the code there afterwards proves that the button
  // copied it.
  engine::application::set_clipboard_text("something else");
  tap_at(index::CONNECT_CODE, "window/btn_copy");
  EXPECT_EQ(engine::application::clipboard_text(), "ABCDEFGH23");
  EXPECT_EQ(toast(), text("COPY_NOTICE"));
  // A tap outside leaves it open.
  engine::ui::click_at({20.0f, 20.0f});
  settle();
  EXPECT_TRUE(popups().is_show(index::CONNECT_CODE));
}

TEST_F(AccountPopupsTest, ACodeOfTenUnitsIsSentOnceAsTypedAndARefusalLeavesThePopupForAnotherTry) {
  ASSERT_TRUE(open_popup(index::CONNECT_CODE_INPUT));
  auto* input = field(index::CONNECT_CODE_INPUT, "window/input_code");
  // 9 and 11 units, one to each side of the required 10. Neither may send anything.
  for (const char* wrong : {"ABCDEFGH2", "ABCDEFGH234"}) {
    input->set_text(wrong);
    tap_at(index::CONNECT_CODE_INPUT, "window/btn_confirm");
    EXPECT_EQ(toast(), text("CODE_ERROR_LENGTH")) << wrong;
    clear_toast();
  }
  EXPECT_TRUE(requests("connect_code_input_req").empty());

  // Pasted, sent as it stands (no trimming, no case change); a second tap sends nothing.
  engine::application::set_clipboard_text("abcdefgh2 ");
  tap_at(index::CONNECT_CODE_INPUT, "window/btn_paste");
  EXPECT_EQ(input->get_text(), "abcdefgh2 ");
  tap_at(index::CONNECT_CODE_INPUT, "window/btn_confirm");
  EXPECT_TRUE(spinner());
  // The first request is still out, so this tap must change nothing.
  tap_at(index::CONNECT_CODE_INPUT, "window/btn_confirm");
  const auto sent = requests("connect_code_input_req");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(held_field(sent[0], "code"), "abcdefgh2 ");
  EXPECT_EQ(held_field(sent[0], "type"), "1");
  EXPECT_EQ(held_field(sent[0], "uid"), "1234567890123456");

  // Three of the refusals have a text of their own; -95 falls back to the general error text.
  const struct {
    const char* body;
    std::string notice;
  } refusals[] = {
      {"|-93", text("CODE_ERROR_NOT_EXIST")},
      {"|-94", text("CODE_ERROR_TIME")},
      {"|-96", text("CODE_ERROR_CONNECTED")},
      {"|-95", text("ERROR_NONE")},
  };
  // Each round answers the request left by the tap before it: the first answers the one sent
  // above, and the tap at the end of a round makes the request for the next.
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.body);
    answer("connect_code_input_req", r.body);
    EXPECT_FALSE(spinner());
    EXPECT_EQ(toast(), r.notice);
    clear_toast();
    ASSERT_TRUE(popups().is_show(index::CONNECT_CODE_INPUT));
    // Usable again.
    tap_at(index::CONNECT_CODE_INPUT, "window/btn_confirm");
    // Exactly one again: the refused request is gone and the new tap was let through.
    EXPECT_EQ(requests("connect_code_input_req").size(), 1u);
  }
}

// A request the client refuses (its error state after a lost connection) leaves no spinner up
// and the buttons usable.
TEST_F(AccountPopupsTest, ARefusedRequestLeavesNoSpinner) {
  game_info_mgr::instance().set_platform_id("platform-1");
  // From here the client takes no requests, as after a lost connection. The popup still opens, so
  // a player can get as far as the button.
  ns_network::session::instance().set_error();
  ASSERT_TRUE(open_popup(index::CONNECT_CODE_INPUT));
  field(index::CONNECT_CODE_INPUT, "window/input_code")->set_text("ABCDEFGH23");
  tap_at(index::CONNECT_CODE_INPUT, "window/btn_confirm");
  EXPECT_TRUE(requests("connect_code_input_req").empty());
  EXPECT_FALSE(spinner());
  // The click mark has to be taken back when sending fails, or the button would stay dead with no
  // answer ever coming to free it.
  EXPECT_FALSE(held<ns_user_account::connect_code_input>(index::CONNECT_CODE_INPUT)->did_click());
  // The other two account requests report the refusal to their caller and must not leave the
  // spinner on either.
  EXPECT_FALSE(ns_network::session::instance().connect_code_make());
  EXPECT_FALSE(ns_network::session::instance().account_reset());
  EXPECT_FALSE(spinner());
}

// Logging out asks first (a guest is warned the account is lost), then signs out of the platform
// account for good: the next sign-in does not come back with it.
TEST_F(AccountPopupsTest, LoggingOutAsksFirstAndForgetsThePlatformSignIn) {
  // Still a guest here, as no platform id is set.
  ASSERT_TRUE(open_popup(index::ACCOUNT_MANAGE));
  tap_at(index::ACCOUNT_MANAGE, "window/btn_logout");
  ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  // Only a part of the text is compared, since the guest's question holds the warning among other
  // words; the signed-in player's question further down must match as a whole.
  EXPECT_NE(text_of(part(index::COMMON_CONFIRM_POPUP, "window/txt_desc")->get_component<engine::ui::text>())
                .find(text("LOGOUT_WARNING")),
            std::string::npos);
  // The question is removed without an answer, so nobody is logged out before the second half.
  popups().remove_item(index::COMMON_CONFIRM_POPUP);
  popups().remove_item(index::ACCOUNT_MANAGE);
  settle();

  auto& platform = ns_platform::platform_mgr::instance();
  platform.check_init();
  // The sign-in is kept by the concrete platform type, so the test needs that type to look at it.
  auto* kind = dynamic_cast<ns_platform::type_play_store*>(platform.type());
  ASSERT_NE(kind, nullptr);
  game_info_mgr::instance().set_platform_id("platform-1");
  // Signs in first, so that there is an id to forget; without it the last check would hold even if
  // logging out did nothing.
  kind->login();
  EXPECT_EQ(kind->signed_in_id(), "platform-1");
  ASSERT_TRUE(open_popup(index::ACCOUNT_MANAGE));
  tap_at(index::ACCOUNT_MANAGE, "window/btn_logout");
  const std::string desc =
      text_of(part(index::COMMON_CONFIRM_POPUP, "window/txt_desc")->get_component<engine::ui::text>());
  EXPECT_EQ(desc, text("LOGOUT_CONFIRM"));
  tap_at(index::COMMON_CONFIRM_POPUP, "window/btn_confirm");
  // Logging out may close the screen or leave it up with its click mark set; either is accepted,
  // and the null test comes first so that a closed screen is not used.
  EXPECT_TRUE(held<ns_account::account_manage>(index::ACCOUNT_MANAGE) == nullptr ||
              held<ns_account::account_manage>(index::ACCOUNT_MANAGE)->did_click());
  EXPECT_EQ(kind->signed_in_id(), "");
}

// A signed-in player may take over an account from the first-nickname popup; while the code
// popup is up, Enter belongs to it and sends no nickname.
TEST_F(AccountPopupsTest, TheFirstNicknamePopupLeadsToTheCodeAndItsEnterWaitsMeanwhile) {
  game_info_mgr::instance().set_platform_id("platform-1");
  ASSERT_TRUE(open_popup(index::NICKNAME_MAKE));
  // A valid name is ready before the code popup opens, so an Enter that got through to this popup
  // would send it.
  field(index::NICKNAME_MAKE, "window/input_nickname")->set_text_without_notify("Bo");
  tap_at(index::NICKNAME_MAKE, "window/btn_connect");
  ASSERT_TRUE(popups().is_show(index::CONNECT_CODE_INPUT));
  engine::ui::key_up(engine::key::enter);
  frames(2);
  EXPECT_TRUE(requests("nickname_set_req").empty());
  popups().remove_item(index::CONNECT_CODE_INPUT);
  settle();
  // The same key with the code popup gone now sends the name, which shows that the popup on top
  // was what held it back.
  engine::ui::key_up(engine::key::enter);
  frames(2);
  EXPECT_EQ(requests("nickname_set_req").size(), 1u);
}

}  // namespace
