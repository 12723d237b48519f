// ns_dungeon::dungeon_scene_listener: what the dungeons hear from the hub while their battle scenes
// are not built: when a dungeon scene starts (the empty scene), the player is told the dungeon is
// "coming soon" and, once that message closes, taken back to the campaign. Nothing is spent: a
// run's key is taken when its battle starts. Subscribed by the registrar; lives for the process.
// Main thread only.
// least form: the dungeon battle scenes (the run, its kills, clear and fail) come with their own scenes.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_dungeon {

class dungeon_scene_listener final : public ns_custom::callback::ProcessListener<dungeon_scene_listener> {
 public:
  static constexpr const char* TAG = "ns_dungeon.dungeon_scene_listener";

  void onSceneStart();

 private:
  friend class ProcessListener<dungeon_scene_listener>;
  dungeon_scene_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_dungeon
