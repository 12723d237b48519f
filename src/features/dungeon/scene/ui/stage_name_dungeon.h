// ns_scene_dungeon::stage_name_dungeon: the banner with the dungeon's name and level, shown when a
// run's battle begins. Hidden when made; hidden outside a dungeon scene or without a chosen level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/dungeon_enum.h"

namespace ns_scene_dungeon {

class stage_name_dungeon : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.stage_name_dungeon";

  // The current scene's dungeon and its chosen level: named and shown, or hidden. True.
  bool set_info();
  // "{name} {level}"; false without the text.
  bool set_name(ns_dungeon::dungeon_enum::index in_dungeon_index, int in_lv);
  bool show();
  bool hide();

  void set_txt_name(engine::ui::text* in_txt) { txt_name_ = in_txt; }
  engine::ui::text* txt_name() const { return txt_name_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_name_;
};

}  // namespace ns_scene_dungeon
