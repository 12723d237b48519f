/*
 * Checks the text helpers of util_string: trimming, grouping, joining lines and the compressed
 * text form. That form is base64 over a four-byte length followed by gzip data. One helper here
 * unpacks it to look at the bytes, and another builds it with any chosen length, so that
 * decompress can be fed a prefix that contradicts its data.
 */
#include "src/framework/core/util_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"

namespace {

const util_string& us() { return util_string::instance(); }

TEST(UtilStringTest, CleansAnswerTextsInOrder) {
  // One line break goes from the front, then one from the end, and only then a final bar. So
  // "x\r\n|" loses just its bar and keeps the break before it.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"\r\n1|a|b|\n", "1|a|b"}, {"\r\nx\r\n", "x"}, {"x\r\n|", "x\r\n"},
      {"\n\nx", "\nx"}, {"x\n\r|", "x\n\r"},       {"x\r|", "x\r"},    {"\n\rx", "\rx"},
  };
  for (auto [in, want] : cases) EXPECT_EQ(us().check_exception_string(in), want) << in;
  EXPECT_EQ(us().check_exception_packet_item("a,/|"), "a,/");
  // Comma, slash and bar are each tried once, in that order: "a|/," shrinks to "a|/", "a|" and
  // "a", while "a,/|" above loses only its bar.
  EXPECT_EQ(us().check_exception_packet_item("a|/,"), "a");
  EXPECT_EQ(us().check_exception_string_first("abc", "ab"), "c");
  EXPECT_EQ(us().check_exception_string_first("abc", ""), "abc");
  EXPECT_EQ(us().check_exception_string_first("abc", "x"), "abc");
  EXPECT_EQ(us().check_exception_string_end("abc", "bc"), "a");
  EXPECT_EQ(us().check_exception_string_end("", "bc"), "");
  EXPECT_EQ(us().convert_input_str("a<b>#&$*+=,.c"), "abc");
}

TEST(UtilStringTest, UidGroupsAndLines) {
  EXPECT_EQ(us().str_uid_seperate("ABCDEFGHIJKLMNOP"), "ABCD-EFGH-IJKL-MNOP");
  EXPECT_EQ(us().str_uid_seperate("ABCDEF"), "ABCD-EF");
  EXPECT_EQ(us().str_uid_seperate(""), "");
  std::string out;
  EXPECT_FALSE(us().add_str("", out));
  EXPECT_TRUE(us().add_str("a", out));
  EXPECT_TRUE(us().add_str("b", out));
  EXPECT_EQ(out, "a\nb");
}

// The text must be valid base64, because the decoded optional is dereferenced unchecked.
std::vector<std::uint8_t> raw_of(const std::string& text) { return *engine::codec::base64::decode(text); }

// The compressed form built by hand, to feed decompress lengths that disagree with the data.
std::string packed(std::int32_t length, const std::string& plain) {
  auto z = *engine::codec::gzip::compress(std::vector<std::uint8_t>(plain.begin(), plain.end()));
  std::vector<std::uint8_t> all;
  auto u = static_cast<std::uint32_t>(length);
  // Low byte first: 3 becomes 3, 0, 0, 0 and -1 becomes four 0xFF bytes.
  for (int k = 0; k < 4; ++k) all.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
  all.insert(all.end(), z.begin(), z.end());
  return engine::codec::base64::encode(all);
}

TEST(UtilStringTest, CompressedFormRoundTripsAndStartsWithTheByteLength) {
  EXPECT_EQ(us().compress(""), "");
  EXPECT_EQ(us().decompress(""), "");
  auto abc = raw_of(us().compress("abc"));
  // Must stop the test on failure, as the next check reads six bytes.
  ASSERT_GE(abc.size(), 6u);
  EXPECT_EQ((std::vector<std::uint8_t>(abc.begin(), abc.begin() + 6)),
            (std::vector<std::uint8_t>{3, 0, 0, 0, 0x1F, 0x8B}));
  for (std::string text :
       {std::string("abc"), std::string("\xEC\x9A\xA9\xEC\x82\xAC Hero|1|2"), std::string(300000, 'q')}) {
    EXPECT_EQ(us().decompress(us().compress(text)), text);
  }
  EXPECT_EQ(raw_of(us().compress("\xEC\x9A\xA9"))[0], 3);  // bytes, not characters
}

TEST(UtilStringTest, DecompressRefusesDamagedOrOversizedInput) {
  // Shows that packed builds acceptable input, so the refusals below come from the altered length.
  EXPECT_EQ(us().decompress(packed(3, "abc")), "abc");
  const std::pair<const char*, std::string> refused[] = {
      {"negative length", packed(-1, "abc")},
      {"the most negative length", packed(INT32_MIN, "")},
      {"not base64", "%%%"},
      {"too short", engine::codec::base64::encode(std::vector<std::uint8_t>{1, 0})},
      {"not gzip", engine::codec::base64::encode(std::vector<std::uint8_t>{3, 0, 0, 0, 'a', 'b', 'c'})},
      {"length larger than the data", packed(10, "abc")},
      {"length smaller than the data", packed(2, "abc")},
      {"length over the cap", packed(util_string::MAX_DECOMPRESSED_BYTES + 1, "abc")},
  };
  // Refusal is an empty optional, distinct from the empty string that empty input gives.
  for (const auto& [what, text] : refused) EXPECT_FALSE(us().decompress(text).has_value()) << what;
}

}  // namespace
