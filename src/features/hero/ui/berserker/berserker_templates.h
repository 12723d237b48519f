// berserker_templates: the object templates of the hero manage popup's berserker screens: the
// BERSERKER tab and page with its grid of forms, the grid's cell, and the berserker brief. The
// hero folder's registration registers the cell; the popup's builder calls the two makers.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

namespace ns_hero::manage {
class berserker_brief;
}  // namespace ns_hero::manage

class berserker_templates {
 public:
  static constexpr const char* TAG = "berserker_templates";

  static constexpr const char* ITEM = "prefab/popup/hero/hero_manage_berserker_item";

  // The cell the grid instantiates.
  static void register_all();
  // The tab in "contents/overview/tab" and the page "part_berserker" under the popup's contents.
  static void make_page(engine::game_object* in_contents);
  // The brief panel "berserker_brief" under the popup's contents, hidden.
  static ns_hero::manage::berserker_brief* make_brief(engine::game_object* in_contents);
};
