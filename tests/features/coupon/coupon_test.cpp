// The coupon entry: the length check before any request, the code sent exactly as typed, each
// answer's notice, the success's mail count and mailbox offer, the dead buttons while a use is
// out, paste, and the contents gate. Requests wait in the main client's queue (no transport); the
// tests answer them through the answer handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "src/features/coupon/coupon_connect_mgr.h"
#include "src/features/coupon/ui/coupon_use.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using namespace ns_coupon;
using items = std::vector<std::string>;

class coupon_test : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
  }
  // These singletons and the clipboard outlive a test, so quest progress, session state or a
  // copied code would otherwise carry over into the next one. The base fixture goes last.
  void TearDown() override {
    ns_quest::quest_info_mgr::instance().init();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    engine::application::set_clipboard_text("");
    view_fixture::TearDown();
  }
  // Sets quest progress by the route a save takes: a saved-data object with only its current index
  // filled in is serialized and loaded. A failed assertion in here returns from this helper only,
  // so the caller runs on with the failure recorded.
  static void past_quest(int in_current) {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(in_current);
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }
  // Picks the waiting requests of one name out of the client's queue, as copies in queue order.
  // The list is empty when none was sent, and the queue itself is left as it was.
  static std::vector<held_request> sent(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : held_requests(lib_network::http_connect_best::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  // Empties the queue, so that the next count starts from zero.
  static void drop_sent() { lib_network::http_connect_best::instance()->reset(false); }
  // The coupon popup, opened past the gate.
  coupon_use* open_coupon() {
    past_quest(31);
    EXPECT_TRUE(popups().show(index::COUPON_USE, nullptr));
    // show() returns true even when the gate keeps the popup away, so only the state after
    // settling tells whether it opened. Callers check the returned pointer for null.
    settle();
    return held<coupon_use>(index::COUPON_USE);
  }
  // Calls the confirm handler directly, so what holds back a second use here is the handler's own
  // check and not a disabled button.
  void confirm(coupon_use* in_popup, const std::string& in_code) {
    in_popup->input_coupon()->set_text(in_code);
    in_popup->onConfirmClick();
  }
  // Plays the server's part. The list is handed over by address and lives only until the call
  // returns.
  void answer(const items& in_answer) { coupon_connect_mgr::instance().onCouponUseAns(&in_answer); }

  engine::game_object* net_ = nullptr;
};

TEST_F(coupon_test, only_a_code_of_sixteen_characters_is_sent_and_it_goes_as_typed) {
  coupon_use* p = open_coupon();
  ASSERT_NE(p, nullptr);
  // Lengths 15, 17 and 0: one short, one over and empty. The toast is cleared after each, so every
  // round has to raise its own notice.
  for (const std::string code : {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQ", ""}) {
    SCOPED_TRACE(code);
    confirm(p, code);
    EXPECT_EQ(toast(), text("COUPON_ERROR_LENGTH"));
    EXPECT_TRUE(sent(coupon_connect_mgr::COUPON_USE).empty());
    clear_toast();
  }
  // Sixteen UTF-16 units, blanks and small letters included: sent unchanged.
  confirm(p, " ab cd EF gh 12 ");
  const auto uses = sent(coupon_connect_mgr::COUPON_USE);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(held_field(uses[0], "coupon"), " ab cd EF gh 12 ");
  EXPECT_EQ(held_field(uses[0], "db_idx"), "0");
  // A second tap before the answer does nothing.
  confirm(p, "SECONDSECONDSECO");
  // The second code has sixteen characters as well, so its length is not what stops it; the use
  // still waiting for its answer is.
  EXPECT_EQ(sent(coupon_connect_mgr::COUPON_USE).size(), 1u);
}

TEST_F(coupon_test, each_refusal_names_its_reason_and_the_popup_stays_with_its_code) {
  struct row {
    items answer;
    const char* key;
  };
  // The second item of the answer is the result. Results 2 and 3 share a notice, while an unlisted
  // number, text that is no number and an empty answer all fall back to ERROR_NONE.
  const row rows[] = {
      {{"", "2"}, "COUPON_ERROR_NOT_EXIST_COUPON"}, {{"", "3"}, "COUPON_ERROR_NOT_EXIST_COUPON"},
      {{"", "4"}, "COUPON_ERROR_DATE_OVER"},        {{"", "5"}, "COUPON_ERROR_ALREADY_USED"},
      {{"", "6"}, "COUPON_ERROR_ALREADY_USED_TYPE"}, {{"", "7"}, "ERROR_NONE"},
      {{"", "x"}, "ERROR_NONE"},                     {{}, "ERROR_NONE"},
  };
  coupon_use* p = open_coupon();
  ASSERT_NE(p, nullptr);
  for (const row& r : rows) {
    SCOPED_TRACE(r.key);
    confirm(p, "CODECODECODECODE");
    // Exactly one request in each round also shows that the refusal before it ended the wait: had
    // the popup still been waiting, this confirm would have sent nothing.
    ASSERT_EQ(sent(coupon_connect_mgr::COUPON_USE).size(), 1u);
    drop_sent();
    answer(r.answer);
    EXPECT_EQ(toast(), text(r.key));
    clear_toast();
    EXPECT_TRUE(popups().is_show(index::COUPON_USE));
    EXPECT_EQ(p->str_coupon(), "CODECODECODECODE");
    // The mail count is asked for after a success only.
    EXPECT_TRUE(sent(ns_message_box::message_box_connect_mgr::COUNT_GET).empty());
  }
}

TEST_F(coupon_test, a_used_coupon_asks_the_mail_count_and_offers_the_mailbox) {
  coupon_use* p = open_coupon();
  ASSERT_NE(p, nullptr);
  confirm(p, "CODECODECODECODE");
  drop_sent();
  // Result 1 is the success. The count request is queued during this call, while the offer popup
  // is checked only after settling.
  answer({"", "1"});
  EXPECT_EQ(sent(ns_message_box::message_box_connect_mgr::COUNT_GET).size(), 1u);
  settle();
  ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  // Stands in for accepting the offer: it closes the coupon popup and opens the mailbox in its
  // place.
  coupon_connect_mgr::instance().onMessageBoxMove(nullptr);
  settle();
  EXPECT_FALSE(popups().is_show(index::COUPON_USE));
  EXPECT_TRUE(popups().is_show(index::MESSAGE_BOX_MANAGE));
}

TEST_F(coupon_test, paste_replaces_the_code_with_the_clipboard) {
  coupon_use* p = open_coupon();
  ASSERT_NE(p, nullptr);
  p->input_coupon()->set_text("typed");
  engine::application::set_clipboard_text("PASTEDPASTEDPAST");
  p->onPasteClick();
  EXPECT_EQ(p->str_coupon(), "PASTEDPASTEDPAST");
  // An empty clipboard is pasted like any other text, so it clears the field instead of leaving
  // the old code.
  engine::application::set_clipboard_text("");
  p->onPasteClick();
  EXPECT_EQ(p->str_coupon(), "");
}

TEST_F(coupon_test, the_popup_waits_for_the_contents_gate) {
  // One below the 31 that open_coupon() uses, so the two values mark both sides of the gate.
  past_quest(30);
  EXPECT_TRUE(popups().show(index::COUPON_USE, nullptr));
  settle();
  EXPECT_FALSE(popups().is_show(index::COUPON_USE));
  EXPECT_TRUE(sent(coupon_connect_mgr::COUPON_USE).empty());
}

}  // namespace
