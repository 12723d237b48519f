// The operator console's requests against a server of their own: nothing is served without the
// server's credential (403) or with a wrong one (|-1, nothing changed, the refusal logged without
// what was sent); with it, player lookup and save reading, coupon types, rewards and codes, and
// the chat viewer; bad fields answer 400.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"
#include "server/access_tokens.h"
#include "server/operator_requests.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

// The plain credential, as an operator sends it; the server's options get only its hash.
constexpr const char* CREDENTIAL = "operator-secret-credential";

// The fixture's own server has no operator credential, which the 403 test relies on; the other
// tests call start_with_credential before their first operator request.
class OperatorRequestsTest : public server_test {
 protected:
  // Replaces the running server by one that knows the credential's hash. The old one is destroyed
  // first, so the two never run side by side.
  void start_with_credential() {
    server_.reset();
    tw_server::game_server::options o = default_options();
    o.operator_credential_hash = tw_server::access_tokens::hash(CREDENTIAL);
    start_server(o);
  }
  // Puts op_token ahead of the given fields and posts under the operator path. Leaving out
  // in_token sends the right credential; a test of a wrong one passes its own.
  reply op(const std::string& in_name, fields in_fields = {}, const std::string& in_token = CREDENTIAL) {
    fields f{{"op_token", in_token}};
    f.insert(f.end(), in_fields.begin(), in_fields.end());
    return post(in_name, f, "/op_tool/");
  }
  // Sends the fields as they are, without op_token, for the case of a missing credential.
  reply post_op(const std::string& in_name, const fields& in_fields) { return post(in_name, in_fields, "/op_tool/"); }
};

TEST_F(OperatorRequestsTest, WithoutTheServersCredentialEveryOperatorRequestIs403) {
  for (const char* prefix : {"/op_tool/", "/op_tool_redis/", "/handler/"}) {
    // The credential sent is the right one, so the 403 comes from the server having none set and
    // not from a mismatch.
    EXPECT_EQ(post("coupon_type_get_req", {{"op_token", CREDENTIAL}}, prefix).status, 403) << prefix;
  }
}

TEST_F(OperatorRequestsTest, AWrongOrMissingCredentialChangesNothingAndIsNotLogged) {
  start_with_credential();
  EXPECT_EQ(op("coupon_type_add_req", {{"name", "x"}, {"use_type", "1"}, {"date", "2030-01-01"}}, "guess").items,
            (items{"", "-1"}));
  EXPECT_EQ(post_op("coupon_type_add_req", {{"name", "x"}, {"use_type", "1"}, {"date", "2030-01-01"}}).items,
            (items{"", "-1"}));
  EXPECT_EQ(op("coupon_type_get_req").items, (items{"", "1", "end"}));  // nothing was added
  // The log is read with the server gone, so no request can still be adding to it. It must name
  // the refused request but hold neither the guess nor the real credential.
  server_.reset();
  EXPECT_NE(log_.str().find("operator coupon_type_add_req refused"), std::string::npos);
  EXPECT_EQ(log_.str().find("guess"), std::string::npos);
  EXPECT_EQ(log_.str().find(CREDENTIAL), std::string::npos);
  // The game's own path never serves them.
  start_with_credential();
  EXPECT_EQ(post("coupon_type_get_req", {{"op_token", CREDENTIAL}}).status, 403);
}

// The steps build on each other: the reward and the codes refer to type 1, added first, and the
// deletions come last, the reward before its type.
TEST_F(OperatorRequestsTest, CouponTypesRewardsAndCodesAreEditedAndGenerated) {
  start_with_credential();
  // The third item is the new type's number, which later requests send as "no" or "type".
  EXPECT_EQ(op("coupon_type_add_req", {{"name", "launch"}, {"use_type", "2"}, {"date", "2030-01-31"}}).items,
            (items{"", "1", "1"}));
  EXPECT_EQ(op("coupon_type_update_req", {{"no", "1"}, {"name", "launch2"}, {"use_type", "3"}, {"date", "never"}}).items,
            (items{"", "1"}));
  EXPECT_EQ(op("coupon_type_get_req").items, (items{"", "1", "1", "launch2", "3", "never", "end"}));
  // A well-formed request for a number that does not exist answers "0" with no error status; 400
  // is kept for fields that cannot be accepted.
  EXPECT_EQ(op("coupon_type_update_req", {{"no", "9"}, {"name", "n"}, {"use_type", "0"}, {"date", "never"}}).items,
            (items{"", "0"}));

  EXPECT_EQ(op("coupon_reward_add_req", {{"type", "1"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "50"}})
                .items,
            (items{"", "1", "1"}));
  EXPECT_EQ(op("coupon_reward_update_req", {{"no", "1"}, {"reward_type", "0"}, {"reward_index", "3"}, {"reward_value", "7"}})
                .items,
            (items{"", "1"}));
  // A row is number, coupon type, reward type, index, value. The update did not send the coupon
  // type, so it still reads 1 while index and value became 3 and 7.
  EXPECT_EQ(op("coupon_reward_get_req").items, (items{"", "1", "1", "1", "0", "3", "7", "end"}));
  // Amounts below 1, unknown types and bad numbers: 400 or refused, nothing stored.
  for (const fields& bad : std::vector<fields>{
           {{"type", "1"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "-1"}},
           {{"type", "1"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "x"}},
           {{"type", "1"}, {"reward_type", "-1"}, {"reward_index", "1"}, {"reward_value", "1"}}}) {
    EXPECT_EQ(op("coupon_reward_add_req", bad).status, 400);
  }
  EXPECT_EQ(op("coupon_reward_add_req", {{"type", "5"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "1"}})
                .items,
            (items{"", "0"}));

  const reply codes = op("coupon_generate_req", {{"type", "1"}, {"count", "300"}});
  // 303 is the empty first item, the "1", 300 codes and the closing "end".
  ASSERT_EQ(codes.items.size(), 303u);
  // Cutting two items in front and one behind leaves the codes alone; the set drops duplicates, so
  // a size of 300 proves that all differ.
  std::set<std::string> unique(codes.items.begin() + 2, codes.items.end() - 1);
  EXPECT_EQ(unique.size(), 300u);
  EXPECT_EQ(codes.items[2].size(), tw_server::operator_requests::CODE_LENGTH);
  for (const char* count : {"0", "10001", "-1"}) {
    EXPECT_EQ(op("coupon_generate_req", {{"type", "1"}, {"count", count}}).status, 400) << count;
  }
  EXPECT_EQ(op("coupon_generate_req", {{"type", "7"}, {"count", "1"}}).items, (items{"", "0"}));

  EXPECT_EQ(op("coupon_reward_delete_req", {{"no", "1"}}).items, (items{"", "1"}));
  EXPECT_EQ(op("coupon_type_delete_req", {{"no", "1"}}).items, (items{"", "1"}));
  EXPECT_EQ(op("coupon_type_get_req").items, (items{"", "1", "end"}));
  // The bar separates the items of an answer, so a name holding one would break the type list.
  EXPECT_EQ(op("coupon_type_add_req", {{"name", "a|b"}, {"use_type", "1"}, {"date", "2030-01-01"}}).status, 400);
  // The form is right but February has no 30th, so the date is checked against the calendar and
  // not just by its pattern.
  EXPECT_EQ(op("coupon_type_add_req", {{"name", "a"}, {"use_type", "1"}, {"date", "2030-02-30"}}).status, 400);
}

TEST_F(OperatorRequestsTest, APlayerIsFoundByNicknameAndTheirSaveReadUnpacked) {
  start_with_credential();
  const account a = new_account();
  ASSERT_EQ(post("nickname_set_req", as(a, {{"nickname", "Ari"}})).items, (items{"", "1", "Ari"}));
  EXPECT_EQ(op("op_tool_uid_get_using_nickname_req", {{"nickname", "Ari"}}).items, (items{"", "1", a.uid, "0"}));
  EXPECT_EQ(op("op_tool_uid_get_using_nickname_req", {{"nickname", "Nobody"}}).items, (items{"", "0"}));
  // No save yet is still a success, with "-1" in place of the text; "0" as the second item is the
  // answer for a save that cannot be unpacked.
  EXPECT_EQ(op("op_tool_load_req", {{"uid", a.uid}, {"db_idx", "0"}}).items, (items{"", "1", "-1"}));
  // A plain save text stored as it came is handed back as it is.
  const std::string text = base64("the kinds' records");
  ASSERT_EQ(post("save2_req", as(a, {{"need_log", "0"}, {"data", text}, {"db_idx", "0"}})).items, (items{"", "1"}));
  const reply loaded = op("op_tool_load_req", {{"uid", a.uid}, {"db_idx", "0"}});
  ASSERT_EQ(loaded.items.size(), 3u);
  EXPECT_EQ(loaded.items[2], text);
  // A copy in the travelling form (its length, then gzip, in base64) is unpacked to the save text.
  const std::vector<std::uint8_t> plain(text.begin(), text.end());
  const auto packed = engine::codec::gzip::compress(plain, 5);
  // The lambda below dereferences packed, so the test must stop here if compressing failed.
  ASSERT_TRUE(packed);
  // Builds the travelling form with any length claimed in front, lowest byte first. The 24
  // characters of text give the bytes 24, 0, 0, 0; a false length leaves the gzip part intact, so
  // only the length check can refuse it.
  auto travelling = [&](std::uint32_t in_length) {
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(in_length >> (8 * k)));
    bytes.insert(bytes.end(), packed->begin(), packed->end());
    return engine::codec::base64::encode(bytes);
  };
  ASSERT_EQ(post("save2_req", as(a, {{"need_log", "0"}, {"data", travelling(plain.size())}, {"db_idx", "0"}})).items,
            (items{"", "1"}));
  EXPECT_EQ(op("op_tool_load_req", {{"uid", a.uid}, {"db_idx", "0"}}).items, (items{"", "1", text}));
  // A length that does not match, or one past the cap, is damage: refused.
  for (std::uint32_t bad : {static_cast<std::uint32_t>(plain.size() + 1), 0x7fffffffu}) {
    // The upload succeeds even with a bad length: the damage shows only when the operator's
    // request unpacks the save. Each upload replaces the one before.
    ASSERT_EQ(post("save2_req", as(a, {{"need_log", "0"}, {"data", travelling(bad)}, {"db_idx", "0"}})).items,
              (items{"", "1"}));
    EXPECT_EQ(op("op_tool_load_req", {{"uid", a.uid}, {"db_idx", "0"}}).items, (items{"", "0"})) << bad;
  }
}

TEST_F(OperatorRequestsTest, TheChatViewerReadsAndClearsAChannel) {
  start_with_credential();
  EXPECT_EQ(op("chat_get_all_redis_req", {{"type", "0"}}).items, (items{"", "1", "end"}));
  // The third item is the number of messages cleared, 0 for an empty channel.
  EXPECT_EQ(op("chat_reset_redis_req", {{"type", "0"}}).items, (items{"", "1", "0"}));
  EXPECT_EQ(op("chat_get_all_redis_req", {{"type", "x"}}).status, 400);
  EXPECT_EQ(op("chat_get_all_redis_req", {{"type", "0"}, {"lang", "x"}}).status, 400);
  // The viewer names a language: only that language's messages are listed and cleared.
  const account a = new_account();
  ASSERT_EQ(post("nickname_set_req", as(a, {{"nickname", "talker"}})).items, (items{"", "1", "talker"}));
  // Each message carries its language number in its text, so the checks below can tell which one
  // is left.
  for (const char* lang : {"0", "1"}) {
    ASSERT_EQ(post("chat_add_redis_req", fields{{"redis_type", "r"}, {"type", "0"}, {"lang", lang}, {"uid", a.uid},
                                                {"token", a.token}, {"name", "talker"}, {"msg", std::string("in ") + lang},
                                                {"lv", "1"}, {"armor_index", "0"}, {"badge_index", "-1"}})
                  .items.at(1),
              "1");
  }
  const items korean = op("chat_get_all_redis_req", {{"type", "0"}, {"lang", "0"}}).items;
  ASSERT_EQ(korean.size(), 4u);
  // The commas on both sides make the match cover the whole message field of the row, not a part
  // of a longer text.
  EXPECT_NE(korean[2].find(",in 0,"), std::string::npos) << korean[2];
  // Without a language both messages are listed: two items in front, two messages and "end" make
  // 5.
  EXPECT_EQ(op("chat_get_all_redis_req", {{"type", "0"}}).items.size(), 5u);
  EXPECT_EQ(op("chat_reset_redis_req", {{"type", "0"}, {"lang", "0"}}).items, (items{"", "1", "1"}));
  const items left = op("chat_get_all_redis_req", {{"type", "0"}}).items;
  ASSERT_EQ(left.size(), 4u);
  EXPECT_NE(left[2].find(",in 1,"), std::string::npos) << left[2];
}

// Needs no server: it calls the comparison and the file reader directly.
TEST(OperatorCredentialTest, TheFileHoldsAHashAndTheComparisonNeedsTheCredential) {
  const std::string hash = tw_server::access_tokens::hash(CREDENTIAL);
  EXPECT_TRUE(tw_server::operator_requests::credential_matches(hash, CREDENTIAL));
  // Differs from the credential only in the case of its last letter.
  EXPECT_FALSE(tw_server::operator_requests::credential_matches(hash, "operator-secret-credentiaL"));
  EXPECT_FALSE(tw_server::operator_requests::credential_matches(hash, ""));
  // An empty hash matches nothing. The file reader returns "" when it fails, so a failed read
  // cannot let a credential through.
  EXPECT_FALSE(tw_server::operator_requests::credential_matches("", CREDENTIAL));
  const std::filesystem::path dir = scratch_folder("operator_credential");
  const std::string good = (dir / "good").string();
  std::ofstream(good) << hash << "\n";
  std::string error;
  // The hash was written with a line end, which the reader must drop for the two to be equal.
  EXPECT_EQ(tw_server::operator_requests::read_credential_file(good, error), hash);
  const std::string plain = (dir / "plain").string();
  // A file holding the credential itself is refused, and the error names the kind of hash
  // expected.
  std::ofstream(plain) << CREDENTIAL << "\n";
  EXPECT_EQ(tw_server::operator_requests::read_credential_file(plain, error), "");
  EXPECT_NE(error.find("SHA-256"), std::string::npos);
  EXPECT_EQ(tw_server::operator_requests::read_credential_file((dir / "none").string(), error), "");
}

}  // namespace
