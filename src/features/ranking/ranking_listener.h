// ns_ranking::ranking_listener: what the stage ranking hears from the hub: a clear in the furthest
// chapter sends the position, and a stage selection or a refresh of the main stage asks for the
// rankers near the player on that level. Subscribed by the registrar; lives for the process. Main
// thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_ranking {

class ranking_listener final : public ns_custom::callback::ProcessListener<ranking_listener> {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_listener";

  void onFurthestStageClear(int in_lv, int in_chapter, int in_stage);
  void onStageSelect(int in_lv, int in_chapter, int in_stage);
  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<ranking_listener>;
  ranking_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_ranking
