// ns_quest::quest_listener: what the quests count from the hub: a single level bought of the hero's
// attack (DEVO_LEVELUP_ATK), attack growth points (DEVO_GROW_ATK), each skill a hero starts
// (SKILL_USE) and the stage clear its quest names; on entering the main stage, the check of a
// quest whose goal already holds. Subscribed by the registrar; lives for the
// process. Main thread only.
#pragma once

#include <cstdint>

#include "src/framework/core/subscription.h"
#include "src/services/game/team_enum.h"

namespace ns_quest {

class quest_listener final : public ns_custom::callback::ProcessListener<quest_listener> {
 public:
  static constexpr const char* TAG = "ns_quest.quest_listener";

  void onHeroLevelup(int in_levelup_index, std::int64_t in_levels, bool in_is_max);
  void onHeroGrowth(int in_growth_index, std::int64_t in_points);
  void onHeroSkillUse(ns_team::team_enum::team_type in_team);
  void onStageClear(int in_lv, int in_chapter, int in_stage);
  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<quest_listener>;
  quest_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_quest
