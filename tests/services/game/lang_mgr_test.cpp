// The string table: which file, when it loads, what a lookup answers; the language helpers.
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/resources/resources.h"
#include "src/framework/core/enums.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/name_sub_type.h"
#include "src/services/game/util_lang.h"
#include "tests/support/expect_error.h"
#include "tests/support/paths.h"

namespace {

using lang_type = lang_enum::lang_type;

class lang_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resources::reset();
    engine::resources::set_root(tw_test::source_dir() + "/res");
    lang_mgr::instance().reset_for_test();
    game_info_mgr::instance().set_lang_type(lang_type::KR);
  }
  void TearDown() override {
    game_info_mgr::instance().set_lang_type(lang_type::KR);
    lang_mgr::instance().reset_for_test();
    engine::resources::reset();
    logic::enums::is_mobile_hook = nullptr;
  }

};

struct loaded_counter {
  int count = 0;
  void on_lang_loaded() { ++count; }
};

TEST_F(lang_fixture, file_follows_the_language_setting) {
  const std::pair<lang_type, const char*> rows[] = {
      {lang_type::ENG, "lang/lang_eng"},   {lang_type::JP, "lang/lang_eng"}, {lang_type::ZH_CN, "lang/lang_eng"},
      {lang_type::ZH_TW, "lang/lang_eng"}, {lang_type::KR, "lang/lang_kr"},
  };
  for (const auto& [type, file] : rows) {
    game_info_mgr::instance().set_lang_type(type);
    EXPECT_EQ(lang_mgr::instance().get_filename(), file) << static_cast<int>(type);
  }
  game_info_mgr::instance().init();
  EXPECT_EQ(lang_mgr::instance().get_filename(), "lang/lang_kr");  // the settings start in Korean
}

TEST_F(lang_fixture, lookups_before_and_after_a_load) {
  auto& lang = lang_mgr::instance();
  EXPECT_EQ(lang.get_text("SORT_PARTY"), "");

  loaded_counter counter;
  game_event_mgr::instance().event_lang_loaded.add(&counter, &loaded_counter::on_lang_loaded);
  ASSERT_TRUE(lang.init(false));
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(lang.get_text("SORT_PARTY"), "\xED\x8C\x8C\xED\x8B\xB0");  // 파티
  EXPECT_EQ(lang.get_text("NO_SUCH_KEY"), "");
  EXPECT_EQ(lang.get_text(""), "");
  EXPECT_FALSE(lang.init(false));  // already initialised

  game_info_mgr::instance().set_lang_type(lang_type::ENG);  // a language switch reloads
  EXPECT_EQ(lang.get_text("SORT_PARTY"), "Party");
  EXPECT_EQ(counter.count, 2);
  game_event_mgr::instance().event_lang_loaded.remove(&counter, &loaded_counter::on_lang_loaded);
}

TEST_F(lang_fixture, a_failed_load_keeps_the_texts_and_is_retried_only_when_forced) {
  auto& lang = lang_mgr::instance();
  engine::resources::add_text("lang/lang_kr", R"({"infos": []})");
  EXPECT_FALSE(lang.init(false));
  engine::resources::remove_text("lang/lang_kr");
  EXPECT_FALSE(lang.init(false));  // no second try without force, although the file is back now
  EXPECT_EQ(lang.get_text("SORT_PARTY"), "");
  ASSERT_TRUE(lang.init(true));

  // A row that does not fit the row shape refuses the whole file; a broken one is reported.
  tw_test::expect_error broken("json_helper: lang/lang_kr: ");
  for (const char* bad :
       {"", "not json", R"({"rows": []})", R"({"infos": {}})", "[1, 2]", R"({"infos": [{"i": "A", "s": 7}]})"}) {
    engine::resources::add_text("lang/lang_kr", bad);
    EXPECT_FALSE(lang.init(true)) << bad;
    EXPECT_EQ(lang.get_text("SORT_PARTY"), "\xED\x8C\x8C\xED\x8B\xB0") << bad;
  }
}

TEST_F(lang_fixture, rows_in_file_order_last_key_wins_null_rows_skipped) {
  engine::resources::add_text("lang/lang_kr", R"({"infos": [
      {"i": "A", "s": "first"}, null, {"i": "B"}, {"i": "A", "s": "second"}, {"s": "no key"}]})");
  auto& lang = lang_mgr::instance();
  ASSERT_TRUE(lang.init(false));
  EXPECT_EQ(lang.get_text("A"), "second");
  EXPECT_EQ(lang.get_text("B"), "");
  EXPECT_EQ(lang.get_text(""), "");  // the keyless row is stored under "", which nobody can ask for
}

TEST_F(lang_fixture, placeholders_are_plain_text) {
  EXPECT_EQ(lang_mgr::fill_placeholder("{0} and {0}", 0, "x"), "x and x");
  // The value is never read as a pattern, and other braces are ordinary characters.
  EXPECT_EQ(lang_mgr::fill_placeholder("{0}/{1}", 0, "{1}$&"), "{1}$&/{1}");
  EXPECT_EQ(lang_mgr::fill_placeholder("{00} { 0} {0", 0, "x"), "{00} { 0} {0");
  EXPECT_EQ(lang_mgr::fill_placeholder("{10}", 1, "x"), "{10}");
  EXPECT_EQ(lang_mgr::fill_placeholder("", 0, "x"), "");
}

TEST_F(lang_fixture, both_language_files_load_and_hold_the_same_keys) {
  auto keys_of = [](const char* in_path) {
    const auto text = engine::resources::load_text(in_path);
    std::set<std::string> keys;
    if (!text) return keys;
    const auto doc = nlohmann::json::parse(*text);
    for (const auto& row : doc.at("infos")) keys.insert(row.at("i").get<std::string>());
    return keys;
  };
  const auto kr = keys_of("lang/lang_kr");
  EXPECT_FALSE(kr.empty());
  EXPECT_EQ(kr, keys_of("lang/lang_eng"));
  game_info_mgr::instance().set_lang_type(lang_type::ENG);
  EXPECT_TRUE(lang_mgr::instance().init(true));
}

TEST_F(lang_fixture, korean_particles_and_tap_word) {
  ASSERT_TRUE(lang_mgr::instance().init(false));
  auto& util = util_lang::instance();
  const struct {
    int num;
    int type;
  } nums[] = {{12, 1}, {10, 0}, {109, 1}, {-2, 0}, {-5, 0}, {4, 1}, {5, 1}, {3, 0}, {0, 0}, {2147483647, 0}};
  for (const auto& n : nums) EXPECT_EQ(util.get_name_sub_type_using_num(n.num), n.type) << n.num;

  EXPECT_EQ(util.str_name_sub_type1(0), "\xEC\x9D\x80");                                    // 은 after a consonant
  EXPECT_EQ(util.str_name_sub_type1(1), "\xEB\x8A\x94");                                    // 는 after a vowel
  EXPECT_EQ(util.str_name_sub_type2(util.get_name_sub_type_using_num(2)), "\xEA\xB0\x80");  // 2가
  EXPECT_EQ(util.str_name_sub_type4(7), "\xEA\xB3\xBC");                                    // any other type: 과

  EXPECT_EQ(util.str_click(), "\xED\x84\xB0\xEC\xB9\x98");  // 터치 on a phone
  logic::enums::is_mobile_hook = [] { return false; };
  EXPECT_EQ(util.str_click(), "\xED\x81\xB4\xEB\xA6\xAD");  // 클릭
}

// A name without a row that gives its particle type takes the one its last sound asks for.
TEST_F(lang_fixture, a_words_particle_type_follows_its_last_sound) {
  const struct {
    const char* word;
    int type;
  } words[] = {
      {"골드", 1},           {"스타스톤", 0},     {"가", 1},     {"힣", 0},  // the first and the last syllable
      {"무료 용병 뽑기", 1}, {"산타 슬라임 ", 0}, {"레벨 12", 1}, {"레벨 10", 0},
      {"Gold", 0},           {"", 0},             {"ê", 0},  // a broken character
  };
  for (const auto& w : words) EXPECT_EQ(name_sub_type_of(w.word), w.type) << w.word;
}

TEST_F(lang_fixture, brief_names_count_utf16_units) {
  auto& util = util_lang::instance();
  // Ten Korean syllables: thirty bytes, ten characters.
  const std::string name =
      "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88\xEB\xB0\x94\xEC\x82\xAC\xEC\x95\x84\xEC\x9E\x90"
      "\xEC\xB0\xA8";
  EXPECT_EQ(util.str_name_brief(name, 10), name);
  EXPECT_EQ(util.str_name_brief(name, 8), name.substr(0, 24) + "..");
  EXPECT_EQ(util.str_name_brief("abcdefghij", 8), "abcdefgh..");
  EXPECT_EQ(util.str_name_brief("", 3), "");
  EXPECT_EQ(util.str_name_brief("abc", -1), "..");  // a negative limit cuts everything, never throws
}

}  // namespace
