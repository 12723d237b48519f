// stage_select_templates: the row templates of the stage select popup's three lists (level,
// chapter, reward), registered by the stage folder; the popup's own template is
// ns_stage::select::stage_select::build, registered as its popup.
#pragma once

class stage_select_templates {
 public:
  static constexpr const char* TAG = "stage_select_templates";
  static constexpr const char* LEVEL_ITEM = "prefab/popup/stage/stage_select_level_item";
  static constexpr const char* CHAPTER_ITEM = "prefab/popup/stage/stage_select_chapter_item";
  static constexpr const char* REWARD_ITEM = "prefab/popup/stage/stage_select_reward_item";

  static void register_all();
};
