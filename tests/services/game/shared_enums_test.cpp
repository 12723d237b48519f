// Anchor presets, links, sorting layers and sort labels.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"
#include "engine/resources/resources.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/framework/core/enums.h"
#include "src/services/game/conf.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/sort_mgr.h"
#include "src/framework/core/layer_mgr.h"

namespace {

using preset = logic::enums::ANCHOR_PRESET;

TEST(shared_enums, anchor_preset_matches_within_the_tolerance_only) {
  struct row {
    engine::vec2 at;
    preset want;
  };
  // The rows bracket the tolerance: 0.000001 and 0.000005 off still match, 0.0001 off does not. A
  // point such as 0.25, between two anchors, is not rounded to the nearest one but gives NONE.
  const row rows[] = {
      {{0.5f, 0.5f}, preset::CENTER_MIDDLE},  {{0.5f, 0.500001f}, preset::CENTER_MIDDLE},
      {{0.5f, 0.51f}, preset::NONE},          {{0.25f, 0.5f}, preset::NONE},
      {{0.0f, 0.0f}, preset::LEFT_BOTTOM},    {{0.0f, 1.0f}, preset::LEFT_TOP},
      {{1.0f, 0.5f}, preset::RIGHT_MIDDLE},   {{0.5f, 0.0f}, preset::CENTER_BOTTOM},
      {{1.0f, 1.000005f}, preset::RIGHT_TOP}, {{-0.0001f, 0.0f}, preset::NONE},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(logic::enums::get_anchor_preset(r.at), r.want) << r.at.x << ", " << r.at.y;
  }
  // Every preset's own point comes back to it.
  for (int i = 0; i < static_cast<int>(preset::END); ++i) {
    const auto p = static_cast<preset>(i);
    EXPECT_EQ(logic::enums::get_anchor_preset(logic::enums::get_anchor_min(p)), p);
    // Minimum and maximum are equal, so each preset is a single point and never a stretched area.
    EXPECT_EQ(logic::enums::get_anchor_max(p), logic::enums::get_anchor_min(p));
  }
  // A value outside the presets answers (0, 0), which is also the point of LEFT_BOTTOM, so the
  // point alone does not tell an invalid preset from that corner.
  for (auto p : {preset::NONE, preset::END, static_cast<preset>(42)}) {
    EXPECT_EQ(logic::enums::get_anchor_min(p), engine::vec2(0.0f, 0.0f));
  }
}

TEST(shared_enums, links_take_their_mobile_form_unless_the_platform_says_otherwise) {
  EXPECT_EQ(logic::enums::URL_VORUN(), logic::enums::URL_VORUN_GOOGLE_PLAY());
  // Turned into std::string so that the characters are compared and not the addresses.
  EXPECT_EQ(logic::enums::URL_VORUN(), std::string(logic::enums::URL_VORUN_GOOGLE_PLAY_MOBILE));
  EXPECT_STREQ(logic::enums::URL_RESERVE, logic::enums::URL_VORUN_GOOGLE_PLAY_MOBILE);
  EXPECT_STREQ(logic::enums::URL_VORUN_STEAM, "");

  // With no hook set the platform counts as mobile; a hook that answers false selects the PC
  // links.
  logic::enums::is_mobile_hook = [] { return false; };
  EXPECT_EQ(logic::enums::URL_FACEBOOK(), std::string(logic::enums::URL_FACEBOOK_PC));
  EXPECT_EQ(logic::enums::URL_VORUN(), std::string(logic::enums::URL_VORUN_GOOGLE_PLAY_PC));
  // The hook is global, so leaving it set would give later tests the PC links.
  logic::enums::is_mobile_hook = nullptr;
  EXPECT_TRUE(logic::enums::is_mobile());
}

TEST(shared_enums, conf_names_the_build) {
  // Only checked for being non-empty, so a new version or name needs no change here.
  EXPECT_FALSE(conf::CLIENT_VERSION().empty());
  EXPECT_FALSE(conf::APP_NAME().empty());
  EXPECT_FALSE(conf::OP_TOOL);
}

TEST(layer_mgr, names_and_indices_of_the_32_layers) {
  auto& layers = layer_mgr::instance();
  EXPECT_EQ(layers.get_layer_name(0), "bg");
  EXPECT_EQ(layers.get_layer_name(layer_enum::index::DEFAULT), "Default");
  EXPECT_EQ(layers.get_layer_name(31), "sleep");
  // Valid indices run from 0 to 31. One past either end answers an empty name and does not read
  // outside the list.
  EXPECT_EQ(layers.get_layer_name(32), "");
  EXPECT_EQ(layers.get_layer_name(-1), "");
  EXPECT_EQ(layers.get_sorting_layer_index("Default"), 16);
  // Names are matched by exact case. An unknown or empty name gives -1, so the empty name of an
  // invalid index never leads back to a layer.
  EXPECT_EQ(layers.get_sorting_layer_index("default"), -1);
  EXPECT_EQ(layers.get_sorting_layer_index(""), -1);
  EXPECT_EQ(layers.get_sorting_layer_index("popup_common"), 29);
  // Each name answers its own index: no name repeats.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(layers.get_sorting_layer_index(layers.get_layer_name(i)), i);

  // The engine accepts the list as its sorting layers, in index order.
  ASSERT_TRUE(layers.apply_to_engine());
  EXPECT_EQ(engine::sorting_layers::index_of(layer_enum::NOTICE), static_cast<int>(layer_enum::index::NOTICE));
  // The engine's layer list is global and would otherwise stay in place for later tests.
  engine::sorting_layers::reset();
}

TEST(sort_mgr, labels_come_from_stat_scene_or_text_lookups) {
  using sort_type = ns_sort::sort_enum::type;
  using stat = ns_unit::stat_enum::index;
  auto& sorts = ns_sort::sort_mgr::instance();

  // Only some sort types stand for a stat. The others, even one named like a stat such as
  // STAT_CRITICAL_PROB, answer NONE.
  EXPECT_EQ(sorts.get_stat_index(sort_type::STAT_ATK), stat::ATTACK);
  EXPECT_EQ(sorts.get_stat_index(sort_type::STAT_RESISTANCE_POISON), stat::RESISTANCE_POISON);
  EXPECT_EQ(sorts.get_stat_index(sort_type::STAT_CRITICAL_PROB), stat::NONE);
  EXPECT_EQ(sorts.get_stat_index(sort_type::SCENE_GAME), stat::NONE);
  lang_mgr::instance().reset_for_test();
  // A label whose source is not there yet is empty, not an error.
  EXPECT_EQ(sorts.str_type(sort_type::PARTY), "");       // no language loaded
  EXPECT_EQ(sorts.str_type(sort_type::SCENE_GAME), "");  // no scene manager

  // The stat manager names the stats, the scene manager the scenes.
  engine::app app;
  engine::game_object::create("scene_mgr")->add_component<ns_scene::scene_mgr>();
  // Each text is its own key in brackets, so the expected label shows which key was looked up;
  // DEFENSE, for example, reads PROPERTY_DEF2.
  engine::resources::add_text("lang/lang_kr", R"({"infos": [{"i": "SORT_PARTY", "s": "[SORT_PARTY]"},
      {"i": "OVERVIEW", "s": "[OVERVIEW]"}, {"i": "PROPERTY_DEF2", "s": "[PROPERTY_DEF2]"},
      {"i": "ATK", "s": "[ATK]"}, {"i": "MOVE_SPEED", "s": "[MOVE_SPEED]"},
      {"i": "STORY_DUNGEON", "s": "[STORY_DUNGEON]"}]})");
  // Without the reset, init(false) would refuse to load again if the table was already
  // initialised.
  lang_mgr::instance().reset_for_test();
  ASSERT_TRUE(lang_mgr::instance().init(false));

  struct row {
    sort_type type;
    const char* want;
  };
  // The first rows cover the three sources: stats, scenes and plain text keys. The last ones have
  // no label and must come back empty, including 77, which is cast from a bare number.
  const row rows[] = {
      {sort_type::STAT_ATK, "[ATK]"},
      {sort_type::STAT_MOVE_SPEED, "[MOVE_SPEED]"},
      {sort_type::SCENE_GAME, "[STORY_DUNGEON]"},
      {sort_type::PARTY, "[SORT_PARTY]"},
      {sort_type::STAT_OVERVIEW, "[OVERVIEW]"},
      {sort_type::DEFENSE, "[PROPERTY_DEF2]"},
      {sort_type::STAT_CRITICAL_RATIO, ""},
      {sort_type::NONE, ""},
      {sort_type::END, ""},
      {static_cast<sort_type>(77), ""},
  };
  for (const auto& r : rows) EXPECT_EQ(sorts.str_type(r.type), r.want) << static_cast<int>(r.type);

  // Both the loaded table and the added text are global; removing them keeps the bracketed labels
  // out of other tests.
  lang_mgr::instance().reset_for_test();
  engine::resources::remove_text("lang/lang_kr");
}

}  // namespace
