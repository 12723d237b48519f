// The texts as the player reads them, in both languages: every text with placeholders, filled as
// its callers fill it, leaves no placeholder and no empty slot where a name belongs, and a Korean
// particle follows the word it stands after. The lines that once read wrong are read through the
// callers that show them: the soldiers' and the hero skills' lines, the shortage line of a draw
// ticket, the login's loading line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "src/features/hero/ui/skill_brief.h"
#include "src/features/login/ui/loading_gauge.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/soldier/ui/manage/overview/desc.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/name_sub_type.h"
#include "src/services/game/util_lang.h"
#include "tests/services/app/app_fixture.h"
#include "tests/support/paths.h"

namespace {

using json = nlohmann::json;
using lang_type = lang_enum::lang_type;
using skill = ns_skill::skill_enum::index;
using target = ns_skill::skill_enum::target_type;
using ability = ns_ability::ability_enum::index;

constexpr lang_type LANGS[] = {lang_type::KR, lang_type::ENG};

const char* lang_name(lang_type in_lang) { return in_lang == lang_type::KR ? "kr" : "eng"; }

// What a text is: a whole line the player reads, or a piece that callers put into a line (a
// probability prefix, a range, a count), which may start or end with a space.
enum class shape { line, piece };

struct fault_rule {
  const char* why;
  const char* pattern;
  bool lines_only;
  bool korean_only;
  bool english_only;
};

// The ways a filled text reads wrong.
const fault_rule FAULT_RULES[] = {
    {"a placeholder left", R"(\{\d+\})", false, false, false},
    {"an empty bracket or quote", R"re(\[\]|\(\)|''|"")re", false, false, false},
    {"a negative time", R"(-\d+(\.\d+)?(초|s\b))", false, false, false},
    // 에게, 을, 를 and 의 never stand as words: alone, the word they belong to is missing.
    {"a particle without its word", R"((^|\s)(에게|을|를|의)(?=[\s.,!?)]|$))", false, true, false},
    {"a particle written twice", R"((이|가)이\(가\)|(을|를)을\(를\)|(은|는)은\(는\)|(과|와)과\(와\))", false, true,
     false},
    {"a space at an end or a double space", R"(^\s|\s$| {2})", true, false, false},
    {"a line that starts in lower case", R"(^[a-z])", true, false, true},
    {"a preposition without its object", R"(\b(to|by|with|for|of|on)\s*(\(|$|[.,;:]))", false, false, true},
};

// Each fault of the text, or none; every line of a text of several lines is read as a line.
std::vector<std::string> faults_of(const std::string& in_text, shape in_shape, lang_type in_lang) {
  std::vector<std::string> found;
  std::vector<std::string> parts;
  if (in_shape == shape::line) {
    std::size_t start = 0;
    for (std::size_t end = in_text.find('\n'); end != std::string::npos; end = in_text.find('\n', start)) {
      parts.push_back(in_text.substr(start, end - start));
      start = end + 1;
    }
    parts.push_back(in_text.substr(start));
  } else {
    parts.push_back(in_text);
  }
  for (const fault_rule& rule : FAULT_RULES) {
    if (rule.lines_only && in_shape != shape::line) continue;
    if (rule.korean_only && in_lang != lang_type::KR) continue;
    if (rule.english_only && in_lang != lang_type::ENG) continue;
    const std::regex pattern(rule.pattern);
    for (const std::string& part : parts) {
      if (std::regex_search(part, pattern)) {
        found.push_back(rule.why);
        break;
      }
    }
  }
  return found;
}

std::string joined(const std::vector<std::string>& in_faults) {
  std::string out;
  for (const std::string& f : in_faults) out += (out.empty() ? "" : "; ") + f;
  return out;
}

#define EXPECT_READS_WELL(text, form, lang, where)                                                   \
  do {                                                                                                \
    const std::string read_text_ = (text);                                                            \
    const auto read_faults_ = faults_of(read_text_, form, lang);                                      \
    EXPECT_TRUE(read_faults_.empty()) << (where) << " (" << lang_name(lang) << "): " << joined(read_faults_) \
                                      << "\n  \"" << read_text_ << "\"";                              \
  } while (false)

// Every row of a language file.
std::map<std::string, std::string> texts_of(lang_type in_lang) {
  std::map<std::string, std::string> texts;
  const auto file = engine::resources::load_text(in_lang == lang_type::KR ? "lang/lang_kr" : "lang/lang_eng");
  const json doc = file ? json::parse(*file, nullptr, false) : json();
  if (!doc.is_object()) return texts;
  for (const json& row : doc["infos"]) texts[row.value("i", std::string())] = row.value("s", std::string());
  return texts;
}

bool has_placeholder(const std::string& in_text) { return std::regex_search(in_text, std::regex(R"(\{\d+\})")); }

// A table's rows as its file holds them.
json rows_of(const std::string& in_table) {
  const auto file = engine::resources::load_text("data/" + in_table);
  const json doc = file ? json::parse(*file, nullptr, false) : json();
  return doc.is_object() ? doc["infos"] : json::array();
}

// What the callers of each code-named text with placeholders put in them, in placeholder order;
// "@KEY" stands for the text of KEY in the language read. The texts of the skill and ability rows
// are filled by their description writers and read below, row by row.
struct sample {
  const char* key;
  std::vector<std::string> values;
  shape form = shape::line;
};

const std::vector<sample>& samples() {
  static const std::vector<sample> rows = {
      {"STAT_PROPERTY_TITLE", {"@PROPERTY_FIRE"}},
      {"STAT_PROPERTY_SUB_TITLE", {"@PROPERTY_FIRE"}},
      {"LANG_SELECT_CONFIRM", {"<color=#FF0000>ENGLISH</color>"}},
      {"PROFILE_DISTANCE", {"120m"}},
      {"VORUN_SHOW_DESC", {"100"}},
      {"RECORD_PLAY", {"Dwarf mine"}},
      {"RECORD_SWEEP", {"Dwarf mine"}},
      {"RECORD_WIN", {"PvP"}},
      {"UPDATE_DESC_VERSION", {"0.1.0"}},
      {"AD_PICK_ERROR_COOLTIME", {"4m 30s"}},
      {"RECORD_PICK_NORMAL_SOLDIER", {"12"}},
      {"RECORD_PICK_NORMAL_WEAPON", {"12"}},
      {"RECORD_PICK_NORMAL_ACC", {"12"}},
      {"RECORD_STAGE_CURRENT", {"1-2-3"}},
      {"RECORD_STAGE_MAX", {"1-3-1"}},
      {"ARMOR_REWARD_HELP", {"3"}},
      {"DUNGEON_ENTER_CONFIRM", {"@DUNGEON_DWARF Lv. 3"}},
      {"DUNGEON_ERROR_QUEST", {"Clear stage 1-10"}},
      {"RAID_START_COOLTIME_DESC", {"4m 30s"}},
      {"PVP_SEASON_END_TIME", {"3d 5h"}},
      {"PVP_FAIL", {"2"}},
      {"DUNGEON_ERROR_STAGE_CLEAR", {"1-2-1"}},
      {"DUNGEON_RESULT_DESC", {"@DUNGEON_DWARF"}},
      {"DUNGEON_SWEEP_CONFIRM", {"@DUNGEON_DWARF", "10,000"}},
      {"DUNGEON_VORUN_DESC_CLEAR", {"@DUNGEON_VORUN Lv. 6"}},
      {"DUNGEON_VORUN_DESC_FAIL", {"@DUNGEON_VORUN Lv. 6"}},
      {"DUNGEON_VORUN_INFO_TITLE", {"Lv. 6", "Vorun"}, shape::piece},
      {"RESULT_CLEAR_TITLE", {"Lv. 3"}, shape::piece},
      {"SWEEP_COUNT", {"10"}, shape::piece},
      {"LV", {"12"}, shape::piece},
      {"LV3", {"12"}, shape::piece},
      {"AWAKENING_LV", {"2"}, shape::piece},
      {"NOT_ENOUGH_GOODS", {"@STAR_STONE", "@NAME_SUB_3", "<color=#FF0000>40</color>", "1,500"}},
      {"REWARD_GACHA_DESC", {"@STAR_STONE"}},
      {"GROW_PASS_NAME", {"3"}},
      {"GROW_PASS_LV", {"Lv.5"}, shape::piece},
      {"GROW_PASS_HELP3", {"10,000"}},
      {"PACKAGE_RESET_HELP", {"1d 1h"}},
      {"AD_PICK_LIMIT", {"2/5"}},
      {"AD_PICK_COUNT", {"@SOLDIER", "10"}},
      {"COUNT_UNIT", {"1,000"}, shape::piece},
      {"FREE_USE", {"100", "150"}},
      {"PICK_COUNT", {"11"}},
      {"PICK_COUNT_LVUP_NEED", {"1,000"}},
      {"PICK_COUNT_LVUP_REWARD", {"Joe x1"}},
      {"PICK_LV", {"3", "120", "1,000"}},
      {"PICK_PROB_NAME_SUB", {"Soldiers of every star"}},
      {"PICK_RESULT", {"Soldier draw", "11"}},
      {"ABILITY_PROB", {"50%"}, shape::piece},
      {"ABILITY_RANGE", {"3"}, shape::piece},
      {"ABILITY_RANGE2", {"", "2"}, shape::piece},
      {"ABILITY_RANGE_TYPE2", {"3"}, shape::piece},
      {"ABILITY_SRC_UNIT", {"@HP"}, shape::piece},
      {"ABILITY_SRC_STAT", {"@HP"}},
      {"SUMMON_RATIO", {"150", "", "", "", "200"}},
      {"NAME_WITH_JOB", {"@SOLDIER_JOB_ARCHER", "@SOLDIER_NAME_LENA"}},
      {"SOLDIER_STAR", {"5"}, shape::piece},
      {"QUEST_NAME_HUNT_NORMAL_1", {"10"}},
      {"QUEST_NAME_DEVO_LEVELUP_ATK", {"5"}},
      {"QUEST_NAME_DEVO_GROW_ATK", {"3"}},
      {"QUEST_NAME_PICK_SOLDIER", {"10"}},
      {"QUEST_NAME_PICK_WEAPON", {"10"}},
      {"QUEST_NAME_PICK_TROPHY", {"10"}},
      {"QUEST_NAME_STAGE_CLEAR", {"10"}},
      {"QUEST_COMPLETE_NOTI", {"Clear stage 1-10"}},
      {"MISSION_DAILY_PICK", {"3"}},
      {"MISSION_DAILY_STAGE_CLEAR", {"10"}},
      {"MISSION_DAILY_DUNGEON", {"2", "@DUNGEON_DWARF"}},
      {"MISSION_DAILY_PVP", {"3"}},
      {"MISSION_DAILY_PLAY_TIME", {"30"}},
      {"TAKE_ERROR_MAX", {"5", "5"}},
      {"TAKE_CONFIRM_MAX", {"5", "1", "4"}},
      {"MAX_COUNT_SAVE", {"5"}, shape::piece},
      {"AD_RESET_HELP", {"3h 20m"}},
      {"PERIOD_DAY", {"3"}, shape::piece},
      {"PERIOD_HELP_1", {"05:12:09"}},
      {"CHAT_BLOCK_NOTICE", {"1d 1h"}},
      {"OFFLINE_MODE_TIME_MAX", {"24"}},
      {"STAGE_PASS", {"2"}},
      {"ACC_ACC", {"@EQUIPMENT_NAME_0"}},
      {"WEAPON_AX", {"@EQUIPMENT_NAME_0"}},
      {"WEAPON_SWORD", {"@EQUIPMENT_NAME_0"}},
      {"EQUIPMENT_GRADE", {"S"}, shape::piece},
      {"EQUIPMENT_COUNT", {"1,234"}, shape::piece},
      {"PROPERTY_CHANGE_CONFIRM", {"@PROPERTY_FIRE", "@PROPERTY_WATER"}},
      {"AWAKENING_LV_FAIL", {"50", "49"}},
      {"EQUIP_NOTICE", {"@SKILL_NAME_FIREBALL_TYPE1", ""}},
      {"UNEQUIP_NOTICE", {"@SKILL_NAME_FIREBALL_TYPE1", ""}},
      {"EQUIPMENT_AWAKENING_HELP", {"50"}},
      {"GACHA_BOX_TAKE_DESC", {"@EQUIPMENT_NAME_0"}},
      {"MAX_LV_VALUE2", {"100"}, shape::piece},
      {"HERO_GRADE", {"3"}, shape::piece},
      {"HERO_LV_NEED", {"20"}},
      {"STAGE_LV", {"2"}, shape::piece},
      {"CHAPTER", {"3"}, shape::piece},
      {"CHAPTER_ENG", {"3"}, shape::piece},
      {"STAGE_PHASE", {"4"}, shape::piece},
      {"NEW_LV_OPEN", {"2"}},
      {"VERSION_ERROR", {"0.1.0", "0.2.0"}},
      {"TROPHY_STAR", {"3"}, shape::piece},
      {"MONSTER_PROPERTY", {"@PROPERTY_FIRE"}},
      {"PROPERTY_RESISTEANCE_DESC", {"@PROPERTY_FIRE", "20"}},
      {"SERVER_DATA_GET_CONFIRM", {"Player123", "Player456"}},
      {"PARTY_FULL_NOTICE", {"3"}},
      {"PARTY_SLOT", {"1"}},
      {"PARTY_SAVE_HELP", {"@STORY_DUNGEON", "@SAVE"}},
      {"PARTY_LOAD_HELP", {"@STORY_DUNGEON", "@LOAD"}},
      {"PARTY_SAVE_CONFIRM", {"<color=#FFFFFF>Party 1</color>"}},
      {"PARTY_LOAD_CONFIRM", {"<color=#FFFFFF>Party 1</color>"}},
      {"GROW_TITLE", {"@ATK"}},
      {"LEVELUP_NEED_AWAKENING", {"1"}},
      {"STAGE_MAX", {"3", ""}},
      {"STAGE_SELECT_REWARD_TITLE", {"2", "5"}},
      {"PVP_RESULT", {"@WIN2"}},
      {"PVP_BATTLE_RANKING_TITLE", {"@PVP_BASIC"}},
      {"PVP_BATTLE_RANKING_RECORD", {"#12"}},
      {"RANK", {"4"}, shape::piece},
      {"SCORE", {"1,012"}, shape::piece},
      {"ATTENDANCE_DAY", {"12"}, shape::piece},
      {"COUPON_ERROR_QUEST", {"First Steps"}},
      {"CODE_ERROR_PLATFORM", {"Google"}},
      {"LV_BRIEF", {"12"}, shape::piece},
      {"AWAKENING_BRIEF", {"2"}, shape::piece},
      {"MAX_LV_VALUE", {"100"}, shape::piece},
      {"MAX_AWAKENING", {"20"}, shape::piece},
      {"HERO_LV_NEED_BRIEF", {"20"}},
      {"SKILL_PROFIENCY", {"3"}},
      {"BUY_CONFIRM2", {"@SKILL_NAME_FIREBALL_TYPE1", "500 @STAR_STONE"}},
      {"BERSERKER_RESET_CONFIRM", {"@BERSERKER_NAME_SLIME", "@STAR_STONE", "120"}},
      {"BUFF_BLESS_GOLDY_TIME", {"01:59:59"}},
      {"BUFF_BLESS_GOLDY_BUFF", {"+50%"}},
      {"TROPHY_REFUND_DESC", {"120"}},
      {"AWAKENING_ABILITY_OPEN_HELP", {"3"}},
      {"BUY_CONFIRM", {"@BERSERKER_NAME_SLIME"}},
      {"BUY_FAIL_STAGE", {"10"}},
      {"EVENT_HALLOWEEN_DESC_4", {"1,510,000"}},
      {"BUY_NOTICE", {"", "1,000 @STAR_STONE"}},
      {"SKILL_DESC_BERSERKER_ONLY", {"@BERSERKER_NAME_SLIME"}},
      {"LOADING_GAUGE", {"..", "42"}},
      {"REVIVAL_NOTI", {"@SOLDIER_NAME_LENA", "@NAME_SUB_4"}},
      {"DUNGEON_DWARF_HELP", {"10"}},
      {"PVP_RESULT2", {"Bob", "@WIN2"}},
      {"PVP_BASIC_REWARD_TITLE", {"@PVP_BASIC"}},
      {"PVP_SEASON_REWARD", {"@PVP_BASIC"}},
      {"PVP_DAILY_REWARD", {"@PVP_BASIC"}},
      {"WIN4", {"3"}, shape::piece},
      {"LOSE4", {"2"}, shape::piece},
      {"WIN_LOSE", {"3", "2"}, shape::piece},
      {"PVP_DAILY_END_TIME", {"2h"}},
      {"PVP_ATK_HELP", {"@PVP_BASIC", "500"}},
      {"PVP_BASIC_INFO_HELP_4", {"1"}},
      {"PVP_BASIC_CHAMPION", {"7"}},
      {"PVP_BATTLE_RESULT_TITLE", {"@PVP_BASIC"}},
      {"PVP_BATTLE_RESULT_RECORD", {"4W 1L"}},
      {"PVP_BASIC_SCORE_HELP_1", {"1,000"}},
      {"PVP_BASIC_SCORE_DETAIL_HELP_1", {"+20", "-15"}},
      {"PVP_BASIC_SCORE_DETAIL_HELP_2", {"+15", "-15"}},
      {"PVP_BASIC_SCORE_DETAIL_HELP_3", {"+10", "-20"}},
  };
  return rows;
}

// A sample value in the language in force: "@KEY" words replaced by their texts.
std::string value_of(const std::string& in_value) {
  static const std::regex key(R"(@([A-Z0-9_]+))");
  std::string out;
  auto last = in_value.cbegin();
  for (std::sregex_iterator it(in_value.begin(), in_value.end(), key), end; it != end; ++it) {
    out.append(last, in_value.cbegin() + it->position());
    out += lang_mgr::instance().get_text((*it)[1].str());
    last = in_value.cbegin() + it->position() + it->length();
  }
  out.append(last, in_value.cend());
  return out;
}

class texts_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
  void TearDown() override {
    game_info_mgr::instance().set_lang_type(lang_type::KR);
    app_fixture::TearDown();
  }
  // The language switch of the game: the texts reloaded and every table's texts renewed.
  static void use(lang_type in_lang) {
    game_info_mgr::instance().set_lang_type(in_lang);
    ASSERT_EQ(lang_mgr::instance().get_filename(), in_lang == lang_type::KR ? "lang/lang_kr" : "lang/lang_eng");
    ASSERT_TRUE(lang_mgr::instance().init(true));
    game_mgr::instance().reset_str();
  }
  // The keys of the skill and ability rows' descriptions, which their writers fill.
  static std::set<std::string> description_keys() {
    std::set<std::string> keys;
    for (const char* table : {"skill", "ability"}) {
      for (const json& row : rows_of(table)) {
        if (!row.is_object()) continue;
        for (const char* field : {"d", "d_b"}) {
          if (row.contains(field)) keys.insert(row[field].get<std::string>());
        }
      }
    }
    return keys;
  }
};

// Every text of either file that has a placeholder has callers that fill it: a sample row here,
// or a skill or ability row whose description it is. A new text with a placeholder fails here
// until it gets its row.
TEST_F(texts_test, every_text_with_a_placeholder_is_read_here) {
  std::set<std::string> sampled;
  for (const sample& s : samples()) EXPECT_TRUE(sampled.insert(s.key).second) << "two rows for " << s.key;
  const std::set<std::string> described = description_keys();
  ASSERT_GT(described.size(), 50u);
  std::set<std::string> with_placeholders;
  for (lang_type lang : LANGS) {
    const auto texts = texts_of(lang);
    ASSERT_GT(texts.size(), 800u) << lang_name(lang);
    for (const auto& [key, text] : texts) {
      if (!has_placeholder(text)) continue;
      with_placeholders.insert(key);
      EXPECT_TRUE(sampled.count(key) || described.count(key)) << key << " (" << lang_name(lang) << "): \"" << text
                                                              << "\" has no sample row";
    }
  }
  for (const std::string& key : sampled) EXPECT_TRUE(with_placeholders.count(key)) << key << ": no placeholder left";
}

TEST_F(texts_test, texts_filled_as_their_callers_fill_them_read_well) {
  for (lang_type lang : LANGS) {
    use(lang);
    const auto texts = texts_of(lang);
    for (const sample& s : samples()) {
      const auto it = texts.find(s.key);
      ASSERT_NE(it, texts.end()) << s.key << " (" << lang_name(lang) << ")";
      ASSERT_FALSE(it->second.empty()) << s.key << " (" << lang_name(lang) << ")";
      std::vector<std::string> values;
      for (const std::string& v : s.values) values.push_back(value_of(v));
      std::string filled = it->second;
      for (std::size_t i = 0; i < values.size(); ++i) {
        filled = lang_mgr::fill_placeholder(std::move(filled), static_cast<int>(i), values[i]);
      }
      EXPECT_READS_WELL(filled, s.form, lang, s.key);
    }
  }
}

// A Korean particle that varies with the word before it never stands fixed after a placeholder:
// the caller puts in the particle of the word (NAME_SUB_*), or the text carries both forms.
TEST_F(texts_test, no_korean_text_fixes_the_particle_of_a_placeholder) {
  const std::regex fixed(R"(\{\d+\}(이|가|을|를|은|는|과|와|으로|로)(?=[\s.,!?]|$))");
  for (const auto& [key, text] : texts_of(lang_type::KR)) {
    EXPECT_FALSE(std::regex_search(text, fixed)) << key << ": \"" << text << "\"";
  }
}

// Every skill and ability row's description, in the forms its callers ask for: on one target and
// on all, on the user alone and over an area (both without a target text), certain and by chance,
// full and brief.
TEST_F(texts_test, skill_and_ability_descriptions_read_well_with_and_without_a_target) {
  struct form {
    target target_type;
    float range_circle;
    float probability;
  };
  const form forms[] = {{target::ALL, 0.0f, 1.0f},
                        {target::ONE, 0.0f, 0.5f},
                        {target::MYSELF, 0.0f, 1.0f},
                        {target::ALL, 2.0f, 0.5f}};
  const auto& skills = ns_skill::skill_mgr::instance();
  const auto& abilities = ns_ability::ability_mgr::instance();
  for (lang_type lang : LANGS) {
    use(lang);
    int read = 0;
    for (int i : *ns_skill::local_data::instance().index_list()) {
      const auto index = static_cast<skill>(i);
      for (const form& f : forms) {
        const std::string text = skills.str_desc(index, 0.3f, f.probability, 12.0f, 5.0f, -1.0f, f.range_circle,
                                                 f.target_type, 100, "", false, true);
        EXPECT_FALSE(text.empty()) << "skill " << i << " (" << lang_name(lang) << ")";
        EXPECT_READS_WELL(text, shape::line, lang, "skill " + std::to_string(i));
        ++read;
      }
    }
    for (int i : *ns_ability::local_data::instance().index_list()) {
      const auto index = static_cast<ability>(i);
      for (const form& f : forms) {
        for (const bool brief : {false, true}) {
          const ns_ability::ability_stat_data record(index, 0.05f, f.probability, 10.0f, 3.0f, f.target_type,
                                                     ns_unit::stat_enum::index::NONE);
          const std::string text = abilities.str_ability_using_data(&record, -1, skill::NONE, "", brief, true);
          EXPECT_READS_WELL(text, shape::line, lang,
                            "ability " + std::to_string(i) + (brief ? " brief" : ""));
          ++read;
        }
      }
    }
    EXPECT_GT(read, 600) << lang_name(lang);
  }
}

// The ability lines of the shipped records, as the equipment, trophy, collection, berserker,
// awakening, hero and soldier screens show them.
TEST_F(texts_test, the_shipped_ability_records_read_well) {
  struct source {
    const char* table;
    const char* index, *ratio, *probability, *cooltime, *duration, *target_type;
  };
  const source sources[] = {
      {"soldier_ability_have", "a_i", "r", "p", "c", "d", "t_t"},
      {"equipment_ability_equip", "a_i", "r", "p", "c", "d", "t_t"},
      {"equipment_ability_have", "a_i", "r", "p", "c", "d", "t_t"},
      {"awakening_ability", "a_i", "r_g_s_mx", "p", "c", "d", "t_t"},
      {"trophy", "ab_i", "ab_r", "ab_p", "ab_c", "ab_d", "ab_t_t"},
      {"collection", "ab_i", "ab_r", "ab_p", "ab_c", "ab_d", "ab_t_t"},
      {"berserker", "ab_i", "ab_r", "ab_p", "ab_c", "ab_d", "ab_t_t"},
      {"hero_levelup", "ab_i", "ab_r", "ab_p", "ab_c", "ab_d", "ab_t_t"},
      {"hero_growth", "ab_i", "ab_r", "ab_p", "ab_c", "ab_d", "ab_t_t"},
  };
  const auto& abilities = ns_ability::ability_mgr::instance();
  for (lang_type lang : LANGS) {
    use(lang);
    int read = 0;
    for (const source& s : sources) {
      for (const json& row : rows_of(s.table)) {
        if (!row.is_object() || row.value(s.index, -1) < 0) continue;
        const ns_ability::ability_stat_data record(
            static_cast<ability>(row.value(s.index, -1)), row.value(s.ratio, 0.0f), row.value(s.probability, -1.0f),
            row.value(s.cooltime, -1.0f), row.value(s.duration, -1.0f),
            static_cast<target>(row.value(s.target_type, -1)), ns_unit::stat_enum::index::NONE);
        for (const bool brief : {false, true}) {
          const std::string text = abilities.str_ability_using_data(&record, -1, skill::NONE, "", brief, true);
          EXPECT_FALSE(text.empty()) << s.table << " (" << lang_name(lang) << ")";
          EXPECT_READS_WELL(text, shape::line, lang, std::string(s.table) + " ability " + std::to_string(read));
        }
        ++read;
      }
    }
    EXPECT_GT(read, 80) << lang_name(lang);
  }
}

// The soldier screen's name and skill lines: every soldier's job stands in its bracket (or the
// name alone), and its skill line keeps its target and its times. Lena buffs herself: her line
// has no target, and reads whole without one.
TEST_F(texts_test, every_soldiers_name_and_skill_lines_read_well) {
  const auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  for (lang_type lang : LANGS) {
    use(lang);
    int read = 0;
    for (int i : *ns_unit::soldier::local_data::instance().index_list()) {
      const auto row = ns_unit::soldier::local_data::instance().get_data_using_index(i);
      ASSERT_NE(row, nullptr);
      const std::string where = "soldier " + std::to_string(i);
      const std::string name = soldiers.str_name_with_job(row.get());
      EXPECT_NE(name.find(row->name()), std::string::npos) << where;
      EXPECT_READS_WELL(name, shape::line, lang, where + " name");
      for (int awakening : {0, 1}) {
        const std::string line = ns_soldier::manage::overview::str_skill_desc(row.get(), awakening);
        if (row->name().empty()) continue;  // a placeholder row without a soldier
        EXPECT_FALSE(line.empty()) << where;
        EXPECT_READS_WELL(line, shape::line, lang, where + " skill");
      }
      ++read;
    }
    EXPECT_GE(read, 13) << lang_name(lang);
    const auto lena = ns_unit::soldier::local_data::instance().get_data_using_index(0);
    ASSERT_NE(lena, nullptr);
    EXPECT_EQ(ns_soldier::manage::overview::str_skill_desc(lena.get(), 0),
              lang == lang_type::KR ? "5초 동안 30% 강화 (재사용 12초)" : "Grants +30% for 5s (every 12s)");
    const auto momo = ns_unit::soldier::local_data::instance().get_data_using_index(1);
    ASSERT_NE(momo, nullptr);
    EXPECT_EQ(soldiers.str_name_with_job(momo.get()), lang == lang_type::KR ? "[전사] 모모" : "[Warrior] Momo");
  }
}

// A soldier row without a job shows the name alone, never an empty bracket.
TEST_F(texts_test, a_soldier_without_a_job_shows_its_name) {
  const auto row = ns_unit::soldier::local_data::instance().get_data_using_index(1);
  ASSERT_NE(row, nullptr);
  ns_unit::soldier::soldier_data jobless(*row);
  jobless.job.clear();
  EXPECT_EQ(ns_unit::soldier::soldier_mgr::instance().str_name_with_job(&jobless), row->name());
}

// The hero skill screen's panel of every hero skill: its effect, kind and cost lines.
TEST_F(texts_test, every_hero_skills_panel_reads_well) {
  for (lang_type lang : LANGS) {
    use(lang);
    int read = 0;
    for (int i : *ns_skill_hero::local_data::instance().index_list()) {
      const auto row = ns_skill_hero::local_data::instance().get_data_using_index(i);
      ASSERT_NE(row, nullptr);
      const std::string text = ns_hero::manage::skill_brief::str_desc(row->skill_stat_data.get(), *row);
      EXPECT_FALSE(text.empty()) << "hero skill " << i;
      EXPECT_READS_WELL(text, shape::line, lang, "hero skill " + std::to_string(i));
      ++read;
    }
    EXPECT_GE(read, 20) << lang_name(lang);
  }
}

// The shortage line of every draw ticket names the ticket, with the particle its name takes.
TEST_F(texts_test, a_short_draw_ticket_is_named_with_its_particle) {
  const auto& goods = ns_goods::goods_mgr::instance();
  for (lang_type lang : LANGS) {
    use(lang);
    for (int ticket = 0; ticket < 7; ++ticket) {
      const std::string name = ns_reward::reward_mgr::instance().str_reward(ns_reward::reward_enum::type::PICK_KEY,
                                                                            ticket);
      ASSERT_FALSE(name.empty()) << "ticket " << ticket << " (" << lang_name(lang) << ")";
      const std::string line = goods.str_shortage(ns_reward::reward_enum::type::PICK_KEY, ticket, 5);
      if (lang == lang_type::KR) {
        EXPECT_EQ(line.rfind(name + util_lang::instance().str_name_sub_type2(name_sub_type_of(name)) + " ", 0), 0u)
            << line;
      } else {
        EXPECT_NE(line.find(name), std::string::npos) << line;
      }
      EXPECT_READS_WELL(line, shape::line, lang, "ticket " + std::to_string(ticket));
    }
  }
}

// The loading line of the login in the player's language; the English form before any language
// is loaded.
TEST_F(texts_test, the_loading_line_follows_the_language) {
  lang_mgr::instance().reset_for_test();
  EXPECT_EQ(ns_scene_login::loading_gauge::str_text(2, 65), "Loading..65%");
  use(lang_type::KR);
  EXPECT_EQ(ns_scene_login::loading_gauge::str_text(2, 65), "로딩 중..65%");
  EXPECT_EQ(ns_scene_login::loading_gauge::str_text(-1, 0), "로딩 중0%");
  use(lang_type::ENG);
  EXPECT_EQ(ns_scene_login::loading_gauge::str_text(2, 65), "Loading..65%");
}

// A unit's particle type (its row's n_s_t), which the revival notice puts after its name, is the
// one its Korean name takes.
TEST_F(texts_test, every_units_particle_type_fits_its_korean_name) {
  using kind = ns_unit::unit_enum::unit_type;
  use(lang_type::KR);
  const auto& units = ns_unit::unit_mgr::instance();
  int read = 0;
  for (const auto& [table, unit_kind] :
       {std::pair{"hero", kind::HERO}, std::pair{"soldier", kind::SOLDIER}, std::pair{"monster", kind::MONSTER}}) {
    for (const json& row : rows_of(table)) {
      if (!row.is_object() || !row.contains("n")) continue;
      const auto data = units.get_unit_local_data(unit_kind, row.value("i", -1));
      ASSERT_NE(data, nullptr) << table << " " << row.value("i", -1);
      ASSERT_FALSE(data->name().empty()) << table << " " << row.value("i", -1);
      EXPECT_EQ(data->name_sub_type(), name_sub_type_of(data->name())) << table << " " << data->name();
      ++read;
    }
  }
  EXPECT_GT(read, 30);
}

// Every text key the code names, as the argument of a lookup or a notice or as a key it keeps,
// has a text in both languages.
TEST_F(texts_test, every_key_the_code_names_has_both_texts) {
  // The calls and names that take a key in the game's sources: name("KEY" and name = "KEY".
  const std::set<std::string> takers = {"get_text", "show_error_notice", "text", "text_with", "str_key_num",
                                        "set_help", "key",      "wrap",              "name_key"};
  auto is_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tw_test::source_dir() + "/src")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t at = source.find('"'); at != std::string::npos; at = source.find('"', at + 1)) {
      // The word before the literal: "name(" or "name = ".
      std::size_t before = at;
      if (before >= 1 && source[before - 1] == '(') {
        before -= 1;
      } else if (before >= 3 && source.compare(before - 3, 3, " = ") == 0) {
        before -= 3;
      } else {
        continue;
      }
      std::size_t word = before;
      while (word > 0 && is_word(source[word - 1])) --word;
      if (!takers.count(source.substr(word, before - word))) continue;
      const std::size_t close = source.find('"', at + 1);
      if (close == std::string::npos) break;
      const std::string literal = source.substr(at + 1, close - at - 1);
      const bool is_key = !literal.empty() && std::isupper(static_cast<unsigned char>(literal[0])) &&
                          literal.back() != '_' &&  // a prefix that the code completes
                          std::all_of(literal.begin(), literal.end(), [](char c) {
                            return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
                          });
      if (is_key) keys.insert(literal);
      at = close;
    }
  }
  ASSERT_GT(keys.size(), 200u);
  for (lang_type lang : LANGS) {
    const auto texts = texts_of(lang);
    for (const std::string& key : keys) {
      const auto it = texts.find(key);
      EXPECT_TRUE(it != texts.end() && !it->second.empty()) << key << " (" << lang_name(lang) << ")";
    }
  }
}

}  // namespace
