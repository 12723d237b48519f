// ns_scene_ingame::stage_name: the chapter's title and name, shown when a chapter begins. Hidden
// when made; shown by set_info_game, it hides itself SHOW_TIME seconds of real time later.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ns_scene_ingame {

class stage_name : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.stage_name";
  static constexpr float SHOW_TIME = 3.0f;

  // The current chapter's title and name, then shown. True.
  bool set_info_game();
  bool set_title(const std::string& in_text);
  bool set_name(const std::string& in_text);
  void show();
  void hide();

  void set_txt_title(engine::ui::text* in_txt) { txt_title_ = in_txt; }
  void set_txt_name(engine::ui::text* in_txt) { txt_name_ = in_txt; }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }

 protected:
  void awake() override { hide(); }
  void update() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_name_;
  float remain_ = 0.0f;
};

}  // namespace ns_scene_ingame
