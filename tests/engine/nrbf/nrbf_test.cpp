/*
 * Checks the reader, the writers and the member binding of engine::nrbf against stored vector
 * files, hand-built streams and round trips. The record types name their class in nrbf_name and
 * list their members in nrbf_members; write_stream turns such a value into bytes, and read_stream
 * fills one or returns false with an error text. The generator functions build the values the
 * vector files hold, so the same data is compared both as bytes written and as members read.
 * Names, member order and defaults here must therefore keep matching those files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/binding.h"
#include "tests/support/paths.h"

namespace {

namespace nrbf = engine::nrbf;

// Written into the stream as the library of the classes, so it must be the very string the vector
// files carry; tests that only round-trip pass a short name instead.
const std::string gen_library = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A file that cannot be opened gives an empty vector, not an error here; expect_same_bytes refuses
// an empty expectation for that reason.
std::vector<std::uint8_t> vector_file(const std::string& name) {
  std::ifstream in(tw_test::source_dir() + "/tests/engine/nrbf/vectors/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record shapes of the vectors' generator.
struct shapes_leaf {
  // These defaults are data: generator_shapes uses leaves just as constructed, so changing one
  // changes the bytes compared with shapes.bin.
  std::int32_t n = 42;
  std::string t = "leaf";
  static constexpr const char* nrbf_name = "shapes_leaf";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("n", &shapes_leaf::n), nrbf::field("t", &shapes_leaf::t));
  }
};

struct shapes_record {
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  float f = 0;
  bool b = false;
  // An optional keeps a null string apart from an empty one, which a plain std::string could not.
  std::optional<std::string> s;
  std::optional<std::string> null_s;
  std::vector<std::int32_t> ints;
  std::vector<std::uint8_t> bytes;
  std::vector<std::optional<std::string>> strs;
  // The same C++ type as ints, but a list on the wire: the form::array given to ints in
  // nrbf_members is what tells the two apart.
  std::vector<std::int32_t> list_i;
  std::vector<std::string> list_s;
  std::vector<std::shared_ptr<shapes_leaf>> list_leaf;
  // Shared pointers because identity counts: two members may hold one object, and reading must
  // give one object back.
  std::shared_ptr<shapes_leaf> leaf1;
  std::shared_ptr<shapes_leaf> leaf2;
  std::shared_ptr<shapes_leaf> leaf_null;
  nrbf::decimal_text dec;
  static constexpr const char* nrbf_name = "shapes_record";
  static constexpr auto nrbf_members() {
    using r = shapes_record;
    return std::make_tuple(nrbf::field("i32", &r::i32), nrbf::field("i64", &r::i64), nrbf::field("f", &r::f),
                           nrbf::field("b", &r::b), nrbf::field("s", &r::s), nrbf::field("null_s", &r::null_s),
                           nrbf::field("ints", &r::ints, nrbf::form::array), nrbf::field("bytes", &r::bytes),
                           nrbf::field("strs", &r::strs, nrbf::form::array), nrbf::field("list_i", &r::list_i),
                           nrbf::field("list_s", &r::list_s), nrbf::field("list_leaf", &r::list_leaf),
                           nrbf::field("leaf1", &r::leaf1), nrbf::field("leaf2", &r::leaf2),
                           nrbf::field("leaf_null", &r::leaf_null), nrbf::field("dec", &r::dec));
  }
};

shapes_record generator_shapes() {
  shapes_record r;
  r.i32 = -7;
  // 2^53 + 1, the first whole number a double cannot hold, so a detour through floating point
  // would show.
  r.i64 = 9007199254740993LL;
  r.f = 0.1f;
  r.b = true;
  r.s = "h\xC3\xA9llo \xED\x95\x9C\xEA\xB5\xAD";
  r.ints = {3, 1, 2};
  r.bytes = {0, 255, 16};
  r.strs = {"a", std::nullopt, "a"};
  r.list_i = {5, 6};
  r.list_s = {"x", "x"};
  r.leaf1 = std::make_shared<shapes_leaf>();
  // One object in three places, counting the first list entry below; the second entry is equal in
  // value but an object of its own. null_s and leaf_null stay unset to give the nulls.
  r.leaf2 = r.leaf1;
  r.list_leaf = {r.leaf1, std::make_shared<shapes_leaf>()};
  r.dec.text = "-12345.678900";
  return r;
}

// Each enum has an nrbf_enum_name overload that is chosen by the argument's type alone; the value
// is ignored. In the names it returns, a plus sign joins a nested .NET type to its outer one.
enum class lang_type : std::int32_t { NONE = -1, KR = 0, ENG = 1 };
constexpr const char* nrbf_enum_name(lang_type) { return "lang_enum+lang_type"; }
enum class boss_battle_type : std::int32_t { AUTO = 0, SEMI_AUTO = 1, MANUAL = 2 };
constexpr const char* nrbf_enum_name(boss_battle_type) { return "game_enum+boss_battle_type"; }
enum class battle_result : std::int32_t { LOSE = 0, WIN = 1 };
constexpr const char* nrbf_enum_name(battle_result) { return "ns_pvp.pvp_enum+battle_result"; }

// A default-constructed value is compared byte for byte with game_info_default.bin, so the
// initializers below are part of the expected data, including the -1 of login_count and of lang.
struct game_saved {
  std::string uid;
  std::string platform_id;
  std::int32_t login_count = -1;
  std::string nickname;
  float sound_volume_bgm = 1;
  float sound_volume_effect = 1;
  bool use_effect = true;
  bool use_damage = true;
  bool use_low_spec = true;
  lang_type lang = lang_type::NONE;
  std::int64_t ad_offline_mode_end_sec = 0;
  bool did_show_review_popup = false;
  bool is_skill_control_auto = false;
  bool is_berserker_mode_auto = false;
  boss_battle_type boss = boss_battle_type::AUTO;
  battle_result pvp_basic_result_reserved = battle_result::LOSE;
  static constexpr const char* nrbf_name = "game_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    using r = game_saved;
    // The string is the name on the wire and need not be the C++ one: the members lang and boss
    // are written as lang_type and boss_battle_type, names that are already taken by their enum
    // types.
    return std::make_tuple(
        nrbf::field("uid", &r::uid), nrbf::field("platform_id", &r::platform_id),
        nrbf::field("login_count", &r::login_count), nrbf::field("nickname", &r::nickname),
        nrbf::field("sound_volume_bgm", &r::sound_volume_bgm),
        nrbf::field("sound_volume_effect", &r::sound_volume_effect), nrbf::field("use_effect", &r::use_effect),
        nrbf::field("use_damage", &r::use_damage), nrbf::field("use_low_spec", &r::use_low_spec),
        nrbf::field("lang_type", &r::lang), nrbf::field("ad_offline_mode_end_sec", &r::ad_offline_mode_end_sec),
        nrbf::field("did_show_review_popup", &r::did_show_review_popup),
        nrbf::field("is_skill_control_auto", &r::is_skill_control_auto),
        nrbf::field("is_berserker_mode_auto", &r::is_berserker_mode_auto), nrbf::field("boss_battle_type", &r::boss),
        nrbf::field("pvp_basic_result_reserved", &r::pvp_basic_result_reserved));
  }
};

// What is not set here keeps its default, such as use_damage, so the vector mixes changed and
// unchanged members.
game_saved generator_game_set() {
  game_saved g;
  g.uid = "u-1001";
  g.platform_id = "p:abc";
  g.login_count = 17;
  g.nickname =
      "\xEC\x9A\xA9\xEC\x82\xAC"
      "Hero";
  g.sound_volume_bgm = 0.25f;
  g.sound_volume_effect = 0.8f;
  g.use_effect = false;
  g.lang = lang_type::ENG;
  g.ad_offline_mode_end_sec = 1766700000LL;
  g.did_show_review_popup = true;
  g.boss = boss_battle_type::MANUAL;
  g.pvp_basic_result_reserved = battle_result::WIN;
  return g;
}

// A mismatch shown as the first differing offset, which is what one needs to see.
void expect_same_bytes(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
  ASSERT_FALSE(want.empty());
  // Stops at the first difference or at the end of the shorter vector, and only reaching both ends
  // counts as equal. With 10 bytes written that match the first 10 of 12, it reports byte 10 of
  // 12.
  std::size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  EXPECT_TRUE(i == got.size() && i == want.size())
      << "first difference at byte " << i << " of " << want.size() << " (written " << got.size() << ")";
}

TEST(NrbfVectorTest, ShapesReadToEveryValue) {
  shapes_record r;
  std::string error;
  ASSERT_TRUE(nrbf::read_stream(vector_file("shapes.bin"), r, error)) << error;
  EXPECT_EQ(r.i32, -7);
  EXPECT_EQ(r.i64, 9007199254740993LL);
  EXPECT_EQ(r.f, 0.1f);
  EXPECT_TRUE(r.b);
  EXPECT_EQ(r.s, generator_shapes().s);
  EXPECT_FALSE(r.null_s.has_value());
  EXPECT_EQ(r.ints, (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_EQ(r.bytes, (std::vector<std::uint8_t>{0, 255, 16}));
  EXPECT_EQ(r.strs, (std::vector<std::optional<std::string>>{"a", std::nullopt, "a"}));
  EXPECT_EQ(r.list_i, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(r.list_s, (std::vector<std::string>{"x", "x"}));
  ASSERT_EQ(r.list_leaf.size(), 2u);
  ASSERT_TRUE(r.leaf1);
  EXPECT_EQ(r.leaf1, r.leaf2);  // one object, as written
  EXPECT_EQ(r.list_leaf[0], r.leaf1);
  EXPECT_NE(r.list_leaf[1], r.leaf1);
  EXPECT_EQ(r.list_leaf[1]->n, 42);
  EXPECT_EQ(r.list_leaf[1]->t, "leaf");
  EXPECT_EQ(r.leaf_null, nullptr);
  EXPECT_EQ(r.dec.text, "-12345.678900");
}

TEST(NrbfVectorTest, WriterLaysOutTheSameRecordsAsTheReferenceWriter) {
  expect_same_bytes(nrbf::write_stream(generator_shapes(), gen_library), vector_file("shapes.bin"));
  expect_same_bytes(nrbf::write_stream(game_saved{}, gen_library), vector_file("game_info_default.bin"));
  expect_same_bytes(nrbf::write_stream(generator_game_set(), gen_library), vector_file("game_info_set.bin"));
  // A stream inside a stream: the finished bytes become the root of a second one, a bare byte
  // array with no class around it. GameInfoVectorsReadBack undoes the two layers in turn.
  auto inner = nrbf::write_stream(generator_game_set(), gen_library);
  expect_same_bytes(nrbf::write_stream(inner, gen_library), vector_file("file_game_info.bin"));
}

// The byte writer and the graph writer lay out every shape the same, byte for byte (the
// vectors above pin the first; this pins the second to it on the same records).
TEST(NrbfVectorTest, ByteWriterAndGraphWriterAgree) {
  expect_same_bytes(nrbf::write_stream(generator_shapes(), gen_library),
                    nrbf::write_stream_through_graph(generator_shapes(), gen_library));
  expect_same_bytes(nrbf::write_stream(generator_game_set(), gen_library),
                    nrbf::write_stream_through_graph(generator_game_set(), gen_library));
  auto inner = nrbf::write_stream(generator_game_set(), gen_library);
  expect_same_bytes(nrbf::write_stream(inner, gen_library), nrbf::write_stream_through_graph(inner, gen_library));
}

TEST(NrbfVectorTest, GameInfoVectorsReadBack) {
  game_saved d;
  std::string error;
  ASSERT_TRUE(nrbf::read_stream(vector_file("game_info_default.bin"), d, error)) << error;
  EXPECT_EQ(d.uid, "");
  EXPECT_EQ(d.login_count, -1);
  EXPECT_EQ(d.sound_volume_bgm, 1.0f);
  EXPECT_TRUE(d.use_low_spec);
  EXPECT_EQ(d.lang, lang_type::NONE);

  std::vector<std::uint8_t> payload;
  ASSERT_TRUE(nrbf::read_stream(vector_file("file_game_info.bin"), payload, error)) << error;
  EXPECT_EQ(payload, vector_file("game_info_set.bin"));
  game_saved s;
  ASSERT_TRUE(nrbf::read_stream(payload, s, error)) << error;
  game_saved want = generator_game_set();
  EXPECT_EQ(s.uid, want.uid);
  EXPECT_EQ(s.platform_id, want.platform_id);
  EXPECT_EQ(s.login_count, 17);
  EXPECT_EQ(s.nickname, want.nickname);
  EXPECT_EQ(s.sound_volume_bgm, 0.25f);
  EXPECT_EQ(s.sound_volume_effect, 0.8f);
  EXPECT_FALSE(s.use_effect);
  EXPECT_TRUE(s.use_damage);
  EXPECT_EQ(s.lang, lang_type::ENG);
  EXPECT_EQ(s.ad_offline_mode_end_sec, 1766700000LL);
  EXPECT_TRUE(s.did_show_review_popup);
  EXPECT_FALSE(s.is_skill_control_auto);
  EXPECT_EQ(s.boss, boss_battle_type::MANUAL);
  EXPECT_EQ(s.pvp_basic_result_reserved, battle_result::WIN);
}

}  // namespace

namespace {

// A record that links to its own type, so a test can build both a finite chain and a cycle.
struct chain {
  std::int32_t n = 0;
  std::shared_ptr<chain> next;
  static constexpr const char* nrbf_name = "chain";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("n", &chain::n), nrbf::field("next", &chain::next));
  }
};

// Takes ints so that values above 127 and character literals can stand in one list; each is cut to
// its low byte.
std::vector<std::uint8_t> bytes_of(std::initializer_list<int> in) {
  std::vector<std::uint8_t> out;
  for (int b : in) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// Header with root id 1, then the given records.
std::vector<std::uint8_t> stream(std::vector<std::uint8_t> in_body) {
  auto out = bytes_of({0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0});
  out.insert(out.end(), in_body.begin(), in_body.end());
  return out;
}

TEST(NrbfReaderTest, RefusesMalformedStreams) {
  // All but the first case come after a valid header, so the refusal has to come from the records.
  // Several claim far more elements than their few bytes could hold, and must be refused for that
  // claim.
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"no message end", stream(bytes_of({0x0f, 1, 0, 0, 0, 1, 0, 0, 0, 2, 7}))},
      {"huge primitive array on few bytes", stream(bytes_of({0x0f, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 8, 0x0b}))},
      {"huge object array filled by one null run",
       stream(bytes_of({0x10, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0x0e, 0xff, 0xff, 0xff, 0x7f, 0x0b}))},
      {"null run longer than its array", stream(bytes_of({0x11, 1, 0, 0, 0, 2, 0, 0, 0, 0x0d, 3, 0x0b}))},
      {"more null slots than a stream of this size can hold",
       stream(bytes_of({0x10, 1, 0, 0, 0, 0x00, 0x20, 0, 0, 0x0e, 0x00, 0x20, 0, 0, 0x0b}))},
      {"reference to a missing object", stream(bytes_of({0x11, 1, 0, 0, 0, 1, 0, 0, 0, 9, 7, 0, 0, 0, 0x0b}))},
      {"one id for two records", stream(bytes_of({0x06, 1, 0, 0, 0, 1, 'a', 0x06, 1, 0, 0, 0, 1, 'b', 0x0b}))},
      {"class of an unknown library", stream(bytes_of({0x05, 1, 0, 0, 0, 1, 'c', 0, 0, 0, 0, 9, 0, 0, 0, 0x0b}))},
      {"missing root", stream(bytes_of({0x06, 2, 0, 0, 0, 1, 'a', 0x0b}))},
      {"string longer than the stream", stream(bytes_of({0x06, 1, 0, 0, 0, 0x7f, 'a', 0x0b}))},
      {"bytes after the end", stream(bytes_of({0x06, 1, 0, 0, 0, 1, 'a', 0x0b, 0}))},
  };
  // A refusal has two halves: no value, and an error text that is not empty.
  for (const auto& [what, bytes] : cases) {
    auto r = nrbf::reader::read(bytes);
    EXPECT_FALSE(r.value.has_value()) << what;
    EXPECT_FALSE(r.error.empty()) << what;
  }
  // Every cut of a real stream is refused cleanly.
  auto whole = vector_file("shapes.bin");
  // Lengths 0 to size - 1, so the whole stream, which is valid, is left out. The assertion ends
  // the test at the first length that is accepted.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(n));
    ASSERT_FALSE(nrbf::reader::read(cut).value.has_value()) << n;
  }
}

TEST(NrbfReaderTest, DeepNestingIsReadWithoutRecursion) {
  // 50000 inline records, each the only member of the one before.
  const int depth = 50000;
  std::vector<std::uint8_t> body = bytes_of({0x0c, 1, 0, 0, 0, 1, 'L'});
  for (int i = 0; i < depth; ++i) {
    // The outermost record takes id 1, the root the header names. The others get -3, -4 and so on:
    // all different, and negative so that none meets the root's.
    std::int32_t id = -(i + 2);
    if (i == 0) id = 1;
    // Unsigned before the shifts, which then give the bytes lowest first: -3 is 0xFFFFFFFD and
    // goes out as FD FF FF FF.
    auto u = static_cast<std::uint32_t>(id);
    std::vector<std::uint8_t> rec = {0x05,
                                     static_cast<std::uint8_t>(u),
                                     static_cast<std::uint8_t>(u >> 8),
                                     static_cast<std::uint8_t>(u >> 16),
                                     static_cast<std::uint8_t>(u >> 24),
                                     1,
                                     'c',
                                     1,
                                     0,
                                     0,
                                     0,
                                     1,
                                     'm',
                                     2,
                                     1,
                                     0,
                                     0,
                                     0};
    body.insert(body.end(), rec.begin(), rec.end());
  }
  // The innermost record has no record to hold, so its member gets a null; the byte after it ends
  // the stream.
  body.push_back(0x0a);
  body.push_back(0x0b);
  auto r = nrbf::reader::read(stream(body));
  ASSERT_TRUE(r.value.has_value()) << r.error;
  // One node for each nested record: neither the library record in front nor the closing null adds
  // one.
  EXPECT_EQ(r.value->nodes.size(), static_cast<std::size_t>(depth));
}

TEST(NrbfBindingTest, RefusesARootOfAnotherClass) {
  shapes_record r;
  std::string error;
  EXPECT_FALSE(nrbf::read_stream(vector_file("game_info_set.bin"), r, error));
  // The error names both classes, the one the binding asked for and the one found in the stream.
  EXPECT_NE(error.find("expected shapes_record but found game_info_mgr+saved_data"), std::string::npos) << error;
  // A member of the wrong wire type is refused too, not read as something else.
  game_saved g;
  auto bytes = nrbf::write_stream(generator_shapes(), gen_library);
  EXPECT_FALSE(nrbf::read_stream(bytes, g, error));
}

struct mixed {
  // std::vector<bool> has no bool objects to point at, only proxies, so element access differs
  // from the other vectors here.
  std::vector<bool> flags;
  std::vector<std::vector<std::int32_t>> nested;
  std::vector<lang_type> langs;
  // Held by value, unlike list_leaf in shapes_record: the copies read back have no identity to
  // share.
  std::vector<shapes_leaf> leaves;
  double d = 0;
  std::uint64_t big = 0;
  static constexpr const char* nrbf_name = "mixed";
  static constexpr auto nrbf_members() {
    return std::make_tuple(nrbf::field("flags", &mixed::flags), nrbf::field("nested", &mixed::nested),
                           nrbf::field("langs", &mixed::langs, nrbf::form::array),
                           nrbf::field("leaves", &mixed::leaves), nrbf::field("d", &mixed::d),
                           nrbf::field("big", &mixed::big));
  }
};

TEST(NrbfBindingTest, OtherShapesRoundTrip) {
  mixed m;
  m.flags = {true, false, true};
  m.nested = {{1, 2}, {}, {3}};
  m.langs = {lang_type::KR, lang_type::NONE};
  m.leaves.resize(2);
  m.leaves[1].t = "second";
  // Far outside the range of a float, as the next value is outside that of a signed 64-bit
  // integer; narrowing either would not pass unseen.
  m.d = -2.5e300;
  m.big = 0xFFFFFFFFFFFFFFFFull;
  mixed back;
  std::string error;
  ASSERT_TRUE(nrbf::read_stream(nrbf::write_stream(m, "lib"), back, error)) << error;
  EXPECT_EQ(back.flags, m.flags);
  EXPECT_EQ(back.nested, m.nested);
  EXPECT_EQ(back.langs, m.langs);
  ASSERT_EQ(back.leaves.size(), 2u);
  EXPECT_EQ(back.leaves[1].t, "second");
  EXPECT_EQ(back.d, m.d);
  EXPECT_EQ(back.big, m.big);
}

TEST(NrbfBindingTest, SharedObjectsAndCyclesRoundTripSafely) {
  auto a = std::make_shared<chain>();
  a->n = 1;
  a->next = std::make_shared<chain>();
  a->next->n = 2;
  std::string error;
  // The root may be a shared pointer itself, not only a record. Its last link is null, and has to
  // come back null.
  std::shared_ptr<chain> back;
  ASSERT_TRUE(nrbf::read_stream(nrbf::write_stream(a, "lib"), back, error)) << error;
  ASSERT_TRUE(back && back->next);
  EXPECT_EQ(back->next->n, 2);
  EXPECT_EQ(back->next->next, nullptr);

  // A cycle is written once and refused on reading (it would never be freed).
  a->next->next = a;
  auto bytes = nrbf::write_stream(a, "lib");
  // The bytes are complete by now, so the cycle can be opened. Left closed, the two nodes would
  // hold each other's reference count above zero and never be freed.
  a->next->next = nullptr;
  EXPECT_FALSE(nrbf::read_stream(bytes, back, error));
  EXPECT_NE(error.find("nest"), std::string::npos) << error;
}

}  // namespace
