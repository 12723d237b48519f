// hero_templates: the object templates of the hero manage popup: the popup with its tabs and red
// dots, the level-up, growth, skill and awakening pages and their rows, the skill brief, the overview
// panel with the stat rows and the skill slots, and the goods bar. The hero folder's registration registers them; the popup root is a full-screen
// dark background with the window inside; "contents" holds the pages and "contents/overview" the
// panel, whose "tab" holds the tab buttons.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

namespace ns_hero::manage {
class skill_brief;
}  // namespace ns_hero::manage

class hero_templates {
 public:
  static constexpr const char* TAG = "hero_templates";

  static constexpr const char* LEVELUP_ITEM = "prefab/popup/hero/hero_manage_levelup_item";
  static constexpr const char* GROWTH_ITEM = "prefab/popup/hero/hero_manage_growth_item";
  static constexpr const char* STAT_ITEM = "prefab/popup/hero/hero_manage_stat_item";
  static constexpr const char* AWAKENING_STAT_ITEM = "prefab/popup/hero/hero_manage_awakening_stat_item";
  static constexpr const char* SKILL_ITEM = "prefab/popup/hero/hero_manage_skill_item";
  static constexpr const char* SKILL_EQUIP_ITEM = "prefab/popup/hero/hero_manage_skill_equip_item";

  // The rows the popup's lists instantiate.
  static void register_all();
  // The popup, registered by index.
  static void build_manage(engine::game_object& root);

  // The skill tab's page "part_skill" and the skill brief "skill_brief" under the popup's
  // contents, and the skill rows' templates (built in a source of their own).
  static void make_skill_page(engine::game_object* in_contents);
  static ns_hero::manage::skill_brief* make_skill_brief(engine::game_object* in_contents);
  static void register_skill();
  // The awakening tab (in the overview's tab strip, which must exist) and its page "part_awakening"
  // under the popup's contents, and its stat row's template (built in a source of their own).
  static void make_awakening_page(engine::game_object* in_contents);
  static void register_awakening();
};
