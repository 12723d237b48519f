/*
 * Puts mail into accounts through the control request, then counts, lists and takes it through the
 * game's own requests and checks the exact items that come back. The number the control answers
 * with ties the steps together: it is what the list shows and what a take names. Takes that are
 * refused are followed by a count or a list, because the answer alone would not show whether the
 * mailbox was touched. Texts are asked for by text type, not by mail number.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

constexpr const char* COUNT = "message_box_count_get_req";
constexpr const char* LIST = "message_box_get_req";
constexpr const char* TEXT = "message_box_text_get_req";
constexpr const char* TAKE = "message_box_take_req";

class MailTest : public server_test {
 protected:
  // Returns the new mail's number, the third item of the control's answer. An answer of another
  // length fails the test but yields "", so the missing item is not read.
  std::string mail(const account& in_to, int in_goods, std::int64_t in_amount, int in_text_type = 0) {
    const reply r = control("mail", {{"uid", in_to.uid},
                                     {"goods", std::to_string(in_goods)},
                                     {"amount", std::to_string(in_amount)},
                                     {"text_type", std::to_string(in_text_type)}});
    EXPECT_EQ(r.items.size(), 3u) << r.body;
    return r.items.size() == 3 ? r.items[2] : "";
  }
  // in_list goes out unchanged, so a test can send a malformed one; the whole reply comes back
  // because some callers check the status and others the items.
  reply take(const account& in_who, const std::string& in_list) {
    return post(TAKE, as(in_who, {{"msg_list", in_list}, {"db_idx", "0"}}));
  }
  items count(const account& in_who) { return post(COUNT, as(in_who, {{"db_idx", "0"}})).items; }
  items list(const account& in_who) { return post(LIST, as(in_who, {{"db_idx", "0"}})).items; }
};

TEST_F(MailTest, ListedMailIsTheAccountsUntakenMailInOrder) {
  const account a = new_account();
  const account b = new_account();
  EXPECT_EQ(count(a), (items{"", "1", "0", "end"}));
  EXPECT_EQ(list(a), (items{"", "1", "end"}));
  const std::string m1 = mail(a, 2, 100, 0);
  const std::string m2 = mail(a, 2, 50, 3);
  mail(b, 1, 7);
  EXPECT_EQ(count(a), (items{"", "1", "2", "end"}));
  // Five items a mail: number, text type, reward type, index, amount. The control's goods value
  // comes back as the index, so m2 reads 3, 0, 2, 50.
  EXPECT_EQ(list(a), (items{"", "1", m1, "0", "0", "2", "100", m2, "3", "0", "2", "50", "end"}));
  // A huge amount travels whole.
  const std::string big = mail(b, 1, 9'000'000'000'000LL);
  // The second row starts at 2 + 5 = 7 with the mail's number and ends at 11 with its amount.
  EXPECT_EQ(list(b).at(11), "9000000000000");
  EXPECT_EQ(list(b).at(7), big);
}

TEST_F(MailTest, ATakeMarksEveryListedMailOrNone) {
  const account a = new_account();
  const account b = new_account();
  const std::string m1 = mail(a, 2, 100);
  const std::string m2 = mail(a, 2, 50);
  const std::string theirs = mail(b, 2, 10);
  // One of the list is another account's: nothing is marked.
  EXPECT_EQ(take(a, m1 + "," + theirs).items, (items{"", "0"}));
  // One is no mail at all.
  EXPECT_EQ(take(a, m1 + ",999999").items, (items{"", "0"}));
  EXPECT_EQ(count(a), (items{"", "1", "2", "end"}));
  EXPECT_EQ(count(b), (items{"", "1", "1", "end"}));
  EXPECT_EQ(take(a, m1).items, (items{"", "1"}));
  // Taken already: the repeat grants nothing, and takes the rest of its list with it.
  EXPECT_EQ(take(a, m2 + "," + m1).items, (items{"", "0"}));
  EXPECT_EQ(list(a), (items{"", "1", m2, "0", "0", "2", "50", "end"}));
  EXPECT_EQ(take(a, m2).items, (items{"", "1"}));
  EXPECT_EQ(count(a), (items{"", "1", "0", "end"}));
}

TEST_F(MailTest, TextsComeInTheLanguageAskedOrTheFallback) {
  const account a = new_account();
  const auto text = [&](const std::string& in_lang, const std::string& in_list) {
    return post(TEXT, {{"token", a.token}, {"lang_type", in_lang}, {"msg_list", in_list}}).items;
  };
  EXPECT_EQ(text("1", "0,3"), (items{"", "1", "0", "A gift from the game team.", "3", "Your event reward.", "end"}));
  const items korean = text("0", "2");
  ASSERT_EQ(korean.size(), 5u);
  // Only a difference from the English text is checked, so the Korean wording can change without
  // breaking this.
  EXPECT_NE(korean[3], "Your coupon reward.");
  // Japanese has no texts here: English stands in; a type without any text has no row.
  EXPECT_EQ(text("4", "1,777"), (items{"", "1", "1", "Your purchase.", "end"}));
}

TEST_F(MailTest, TheTokenRuleAndBadListsChangeNothing) {
  const account a = new_account();
  const std::string m1 = mail(a, 2, 100);
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(post(COUNT, as(wrong, {{"db_idx", "0"}})).items, (items{"", "-1"}));
  EXPECT_EQ(post(LIST, as(wrong, {{"db_idx", "0"}})).items, (items{"", "-1"}));
  EXPECT_EQ(take(wrong, m1).items, (items{"", "-1"}));
  EXPECT_EQ(post(TEXT, {{"token", wrong.token}, {"lang_type", "1"}, {"msg_list", "0"}}).items, (items{"", "-1"}));
  EXPECT_EQ(post(TEXT, {{"lang_type", "1"}, {"msg_list", "0"}}).items, (items{"", "-1"}));

  std::string over;
  // The loop includes 500, which makes 501 distinct numbers, one more than the longest list
  // accepted below.
  for (int i = 0; i <= 500; ++i) over += (i ? "," : "") + std::to_string(i);
  for (const std::string& bad : std::vector<std::string>{"", ",", "1,", ",1", "1,,2", "-1", "x", "1.5", "1,1", over}) {
    SCOPED_TRACE(bad.substr(0, 20));
    EXPECT_EQ(take(a, bad).status, 400);
    EXPECT_EQ(post(TEXT, {{"token", a.token}, {"lang_type", "1"}, {"msg_list", bad}}).status, 400);
  }
  EXPECT_EQ(post(COUNT, as(a, {})).status, 400);  // no db_idx
  EXPECT_EQ(count(a), (items{"", "1", "1", "end"}));
  // 500 distinct numbers is a list the server reads.
  std::string most;
  // Numbers 1000 to 1499 belong to no mail here, so the answer is a refused take ("0"), not the
  // 400 of a list that cannot be read.
  for (int i = 0; i < 500; ++i) most += (i ? "," : "") + std::to_string(1000 + i);
  EXPECT_EQ(take(a, most).items, (items{"", "0"}));
}

TEST_F(MailTest, TheControlRefusesABadMail) {
  const account a = new_account();
  // An account that does not exist is 404; a known account with a bad amount or goods is 400.
  EXPECT_EQ(control("mail", {{"uid", "nobody"}, {"goods", "1"}, {"amount", "1"}, {"text_type", "0"}}).status, 404);
  EXPECT_EQ(control("mail", {{"uid", a.uid}, {"goods", "1"}, {"amount", "0"}, {"text_type", "0"}}).status, 400);
  EXPECT_EQ(control("mail", {{"uid", a.uid}, {"goods", "-1"}, {"amount", "5"}, {"text_type", "0"}}).status, 400);
  EXPECT_EQ(count(a), (items{"", "1", "0", "end"}));
}

}  // namespace
