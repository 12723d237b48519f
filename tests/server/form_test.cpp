/*
 * Request bodies are parsed into a form, and its strict field readers and the base64 and length
 * helpers are checked with accepted and refused input. Malformed input surfaces as bad_request,
 * from the parser or from the reader of a field.
 */
#include "server/form.h"

#include <gtest/gtest.h>

#include "server/bad_request.h"

namespace {

using tw_server::bad_request;
using tw_server::form;

TEST(FormTest, DecodesTheClientsEncoding) {
  const form f = form::parse_urlencoded("uid=1234&nickname=%ED%95%9C+b%7C&data=ab%2B%2F%3D");
  EXPECT_EQ(*f.find("uid"), "1234");
  EXPECT_EQ(*f.find("nickname"), "\xED\x95\x9C b|");
  EXPECT_EQ(*f.find("data"), "ab+/=");
  EXPECT_EQ(f.find("token"), nullptr);
  EXPECT_EQ(form::parse_urlencoded("").size(), 0u);
}

TEST(FormTest, RefusesMalformedForms) {
  // Besides broken escapes, empty pairs and repeated names, this covers bytes that are not UTF-8:
  // a stray FF, an overlong form, a surrogate and a value past U+10FFFF.
  for (const char* body :
       {"uid=%", "uid=%4", "uid=%G1", "uid", "=1", "uid=1&", "&uid=1", "uid=1&&db_idx=2", "uid=1&uid=2", "uid=%FF",
        "uid=%C0%AF", "uid=%ED%A0%80", "uid=%F4%90%80%80", "u%0Aid=1", "u+id=1", "u%7Cid=1"}) {
    EXPECT_THROW(form::parse_urlencoded(body), bad_request) << body;
  }
  // A handful of fields is a form; thousands are refused before they are searched.
  std::string many;
  // The names are all different, so the refusal cannot come from the repeated name rule.
  for (int i = 0; i < 100000; ++i) many += (i ? "&f" : "f") + std::to_string(i) + "=1";
  EXPECT_THROW(form::parse_urlencoded(many), bad_request);
}

TEST(FormTest, ReadsFieldsStrictly) {
  const form f = form::parse_urlencoded("n=-42&big=9223372036854775807&x=4a&e=&sp=a+b&bar=a%7Cb");
  EXPECT_EQ(f.number("n"), -42);
  EXPECT_EQ(f.number("big"), 9223372036854775807LL);
  EXPECT_THROW(f.number("x"), bad_request);
  EXPECT_THROW(f.number("e"), bad_request);  // empty reads as missing
  EXPECT_THROW(f.number("none"), bad_request);
  EXPECT_THROW(f.number_in("n", 0, 5), bad_request);
  // A space or bar is legal in a parsed value; only token_text refuses it.
  EXPECT_THROW(f.token_text("sp"), bad_request);
  EXPECT_THROW(f.token_text("bar"), bad_request);
  EXPECT_THROW(f.text("big", 4), bad_request);
  try {
    f.number("x");
  } catch (const bad_request& e) {
    EXPECT_STREQ(e.what(), "field x is not a number");
  }
}

TEST(FormTest, Base64AndLengths) {
  for (const char* good : {"QQ==", "QUI=", "QUJD", "AAAA+/+/"}) EXPECT_TRUE(tw_server::is_base64(good)) << good;
  // "QR==" and "QUJ=" have the right shape but leave nonzero unused bits: R is 010001, and its
  // last four bits must be zero, as in Q, 010000.
  for (const char* bad : {"", "QQ", "QQ=", "Q===", "QR==", "QUJ=", "QU I=", "QU-_", "=AAA", "AA=A"})
    EXPECT_FALSE(tw_server::is_base64(bad)) << bad;
  EXPECT_EQ(tw_server::utf16_length("abc"), 3u);
  EXPECT_EQ(tw_server::utf16_length("\xED\x95\x9C\xEA\xB8\x80"), 2u);  // two Hangul syllables
  EXPECT_EQ(tw_server::utf16_length("\xF0\x9F\x98\x80"), 2u);          // one emoji, a surrogate pair
}

}  // namespace
