// ns_scene_ingame::win and ns_scene_ingame::lose: the result captions of the battle HUDs: when
// created they write "PVP_RESULT" with the win or the loss word into their text. Plain scene
// components of a HUD template.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ns_scene_ingame {

class win : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.win";
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_desc_;
};

class lose : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.lose";
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_scene_ingame
