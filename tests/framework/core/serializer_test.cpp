/*
 * Checks the binary object codec, and the serializer on top of it, against vector files kept in
 * the source tree. The vector tests read files into local record types and compare values, then
 * write equal objects and compare bytes, so the generator functions have to build exactly what the
 * files hold. Each record type gives its class name and a list of field names with member
 * pointers, which is all the codec gets to know about it. The later tests use the serializer's own
 * entry points for round trips, logged refusals and quiet empty answers.
 */
#include "src/framework/core/serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug_log.h"
#include "src/framework/core/serializer_codec.h"
#include "tests/support/expect_error.h"
#include "tests/support/paths.h"

namespace {

namespace nrbf = engine::nrbf;

// Passed to the write_stream calls of the layout test. The name becomes part of the written
// stream, so it has to equal the one in the vector files byte for byte.
const std::string gen_library = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A file that cannot be opened gives an empty vector and no error, because the two iterators are
// equal at once. The callers notice it by a failed read or by the emptiness check in
// expect_same_bytes.
std::vector<std::uint8_t> vector_file(const std::string& name) {
  std::ifstream in(tw_test::source_dir() + "/tests/engine/nrbf/vectors/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reports the first differing offset instead of printing both buffers. If one buffer is a prefix
// of the other, the index stops at the shorter length: 10 bytes written against 12 wanted fails as
// byte 10 of 12.
void expect_same_bytes(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
  // Without this an unreadable vector file would match an empty output.
  ASSERT_FALSE(want.empty());
  std::size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  EXPECT_TRUE(i == got.size() && i == want.size())
      << "first difference at byte " << i << " of " << want.size() << " (written " << got.size() << ")";
}

// The text has to be a valid decimal, since the parse result is dereferenced unchecked.
decimal dec(const char* text) { return *decimal::parse(text); }

// The saved shapes the vectors were written from (the game's records carry more members).
struct big_number {
  data_struct<int, decimal> items_;
  std::int32_t digit_ = 10;
  // The trailing .0 counts: the decimal keeps its scale, and the reading test expects the text
  // with it.
  decimal digit_offset_value_ = dec("10000000000.0");
  static constexpr const char* nrbf_name = "lib_infinity_number.infinity_number";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("items_", &big_number::items_), nrbf::field("digit_", &big_number::digit_),
                           nrbf::field("digit_offset_value_", &big_number::digit_offset_value_));
  }
};

enum class goods_type : std::int32_t { NONE = -1, GOLD = 0, STAR_STONE = 1, CASH = 2 };
// The unnamed parameter only selects the overload by enum type; its value is not used.
constexpr const char* nrbf_enum_name(goods_type) { return "ns_goods.goods_enum+goods_type"; }

// Has a name but no member list, because it carries no state to store.
struct goods_type_comparer {
  static constexpr const char* nrbf_name = "ns_goods.goods_type_comparer";
  bool operator()(goods_type a, goods_type b) const { return a == b; }
};

struct goods_item {
  goods_type goods_type_ = goods_type::NONE;
  std::int64_t value_ = 0;
  static constexpr const char* nrbf_name = "ns_user.goods_item";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("goods_type_", &goods_item::goods_type_),
                           nrbf::field("value_", &goods_item::value_));
  }
};
struct goods_infinity_item {
  goods_type goods_type_ = goods_type::NONE;
  // Starts as an empty number and not as null, so generator_user can add to its table straight
  // away.
  std::shared_ptr<big_number> value_ = std::make_shared<big_number>();
  static constexpr const char* nrbf_name = "ns_user.goods_infinity_item";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("goods_type_", &goods_infinity_item::goods_type_),
                           nrbf::field("value_", &goods_infinity_item::value_));
  }
};
template <class V>
using goods_table = data_struct<goods_type, std::shared_ptr<V>, std::hash<goods_type>, goods_type_comparer>;
struct goods_list {
  goods_table<goods_item> items_;
  static constexpr const char* nrbf_name = "ns_user.goods_list";
  static constexpr auto nrbf_members() { return std::make_tuple(nrbf::field("items_", &goods_list::items_)); }
};
struct goods_infinity_list {
  goods_table<goods_infinity_item> items_;
  static constexpr const char* nrbf_name = "ns_user.goods_infinity_list";
  static constexpr auto nrbf_members() { return std::make_tuple(nrbf::field("items_", &goods_infinity_list::items_)); }
};
struct user_saved {
  // Both lists exist from construction, which lets the generator fill them without creating them
  // first.
  std::shared_ptr<goods_list> goods = std::make_shared<goods_list>();
  std::shared_ptr<goods_infinity_list> goods_infinity = std::make_shared<goods_infinity_list>();
  static constexpr const char* nrbf_name = "ns_user.user_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("goods", &user_saved::goods),
                           nrbf::field("goods_infinity", &user_saved::goods_infinity));
  }
};

enum class save_kind : std::int32_t { GAME = 0, USER = 1, TUTORIAL = 2 };
constexpr const char* nrbf_enum_name(save_kind) { return "ns_save_data.save_data_enum+type"; }
using blob = data_struct<save_kind, std::vector<std::uint8_t>>;

// Leaves key 2 out on purpose of the comparison: the file holds keys 0, 1 and 3, so a reader or
// writer that assumed consecutive keys would be caught.
big_number generator_number() {
  big_number n;
  n.items_.add(0, dec("5000000007.5"));
  n.items_.add(1, dec("1"));
  n.items_.add(3, dec("123"));
  return n;
}

// Star is added before cash because index_list gives the keys back in that order after reading the
// file. Cash keeps the default value 0, which the reading test also expects.
user_saved generator_user() {
  user_saved u;
  auto star = std::make_shared<goods_item>();
  star->goods_type_ = goods_type::STAR_STONE;
  star->value_ = 250;
  u.goods->items_.add(star->goods_type_, star);
  auto cash = std::make_shared<goods_item>();
  cash->goods_type_ = goods_type::CASH;
  u.goods->items_.add(cash->goods_type_, cash);
  auto gold = std::make_shared<goods_infinity_item>();
  gold->goods_type_ = goods_type::GOLD;
  gold->value_->items_.add(0, dec("100"));
  u.goods_infinity->items_.add(gold->goods_type_, gold);
  return u;
}

TEST(SerializerVectorTest, KeyedTablesReadToTheirValues) {
  std::string error;
  big_number n;
  ASSERT_TRUE(nrbf::read_stream(vector_file("infinity_number.bin"), n, error)) << error;
  EXPECT_EQ(n.items_.index_list(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(n.items_.get_item(0).to_string(), "5000000007.5");
  EXPECT_EQ(n.items_.get_item(3).to_string(), "123");
  EXPECT_EQ(n.digit_, 10);
  EXPECT_EQ(n.digit_offset_value_.to_string(), "10000000000.0");

  big_number zero;
  // The stray entry shows that reading replaces the table and does not merge into it: the count
  // has to go from 1 to 0.
  zero.items_.add(7, dec("1"));
  ASSERT_TRUE(nrbf::read_stream(vector_file("infinity_number_zero.bin"), zero, error)) << error;
  EXPECT_EQ(zero.items_.count(), 0);

  user_saved u;
  ASSERT_TRUE(nrbf::read_stream(vector_file("user_saved.bin"), u, error)) << error;
  EXPECT_EQ(u.goods->items_.index_list(), (std::vector<goods_type>{goods_type::STAR_STONE, goods_type::CASH}));
  EXPECT_EQ(u.goods->items_.get_item(goods_type::STAR_STONE)->value_, 250);
  EXPECT_EQ(u.goods->items_.get_item(goods_type::CASH)->value_, 0);
  auto gold = u.goods_infinity->items_.get_item(goods_type::GOLD);
  // Stops the test here on a null record, as the next line dereferences it.
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->value_->items_.get_item(0).to_string(), "100");

  blob b;
  ASSERT_TRUE(nrbf::read_stream(vector_file("blob_two_kinds.bin"), b, error)) << error;
  EXPECT_EQ(b.index_list(), (std::vector<save_kind>{save_kind::GAME, save_kind::USER}));
  // The stored values are complete streams themselves, so each must equal the separate vector file
  // byte for byte.
  EXPECT_EQ(b.get_item(save_kind::GAME), vector_file("game_info_set.bin"));
  EXPECT_EQ(b.get_item(save_kind::USER), vector_file("user_saved.bin"));
}

TEST(SerializerVectorTest, WriterMatchesTheReferenceLayout) {
  expect_same_bytes(nrbf::write_stream(generator_number(), gen_library), vector_file("infinity_number.bin"));
  // A default number is not all zero: its table is empty, but digit_ is 10 and the offset value is
  // set.
  expect_same_bytes(nrbf::write_stream(big_number{}, gen_library), vector_file("infinity_number_zero.bin"));
  expect_same_bytes(nrbf::write_stream(generator_user(), gen_library), vector_file("user_saved.bin"));
  blob b;
  b.add(save_kind::GAME, vector_file("game_info_set.bin"));
  // Written here and not read from its file, so the outer comparison also covers a stream nested
  // in another.
  b.add(save_kind::USER, nrbf::write_stream(generator_user(), gen_library));
  expect_same_bytes(nrbf::write_stream(b, gen_library), vector_file("blob_two_kinds.bin"));
}

TEST(SerializerTest, RoundTripsUnderTheGameLibraryName) {
  auto bytes = serializer::ObjectToByteArraySerialize(generator_user());
  ASSERT_FALSE(bytes.empty());
  std::string text(bytes.begin(), bytes.end());
  // The library name stands in the stream as plain text, so a substring search finds it.
  EXPECT_NE(text.find(serializer::LIBRARY), std::string::npos);
  auto back = serializer::Deserialize<user_saved>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->goods->items_.get_item(goods_type::STAR_STONE)->value_, 250);

  auto from_text = serializer::Deserialize<user_saved>(serializer::ObjectToStringSerialize(generator_user()));
  ASSERT_TRUE(from_text);
  EXPECT_EQ(from_text->goods_infinity->items_.count(), 1);
}

TEST(SerializerTest, RefusalsAreLoggedOnceAndNullsAreQuiet) {
  {
    tw_test::expect_error refused("Deserialize error : ");
    // The file is a well-formed stream, but of the other record class, so the refusal comes from
    // the type mismatch.
    EXPECT_EQ(serializer::Deserialize<user_saved>(vector_file("infinity_number.bin")), nullptr);
    ASSERT_EQ(refused.count(), 1);
    ASSERT_FALSE(engine::debug_log::entries().empty());
    // With start position 0, rfind matches only at the beginning, so this is a prefix test.
    EXPECT_EQ(engine::debug_log::entries().back().text.rfind("Deserialize error : ", 0), 0u);

    EXPECT_EQ(serializer::Deserialize<user_saved>(std::string_view("not base64!")), nullptr);
    EXPECT_EQ(serializer::Deserialize<user_saved>(std::vector<std::uint8_t>{1, 2, 3}), nullptr);
    // The watch counts over its whole scope: one refusal above plus the bad text and the three
    // stray bytes make 3.
    EXPECT_EQ(refused.count(), 3);
  }

  // Null records and empty inputs answer empty without an error line (the watch fails on one).
  EXPECT_TRUE(serializer::ObjectToByteArraySerialize(std::shared_ptr<user_saved>()).empty());
  EXPECT_EQ(serializer::ObjectToStringSerialize(std::shared_ptr<user_saved>()), "");
  EXPECT_EQ(serializer::Deserialize<user_saved>(std::vector<std::uint8_t>{}), nullptr);
  EXPECT_EQ(serializer::Deserialize<user_saved>(std::string_view()), nullptr);
}

}  // namespace
