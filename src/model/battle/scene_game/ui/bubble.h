// ns_scene_game::bubble: the speech bubble that confirms a toggle of the main stage HUD. show
// sets the text, fades in over 0.15 s and, after one second of real time (it runs on in pause
// and slow motion), fades out over 0.15 s and hides. A new show restarts both.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/core/component.h"

namespace ns_scene_game {

class bubble : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_game.bubble";
  static constexpr float TWEEN_DURATION = 0.15f;
  static constexpr float HIDE_DELAY = 1.0f;

  void show(const std::string& in_text);
  void hide_tween();
  bool set_text(const std::string& in_text);
  bool is_showing() const { return phase_ != phase::HIDDEN; }
  const std::string& text() const;

  // Template data.
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  void set_group(engine::ui::canvas_group* in_group) { group_ = in_group; }

 protected:
  void awake() override;
  void update() override;

 private:
  enum class phase { HIDDEN, FADE_IN, WAIT, FADE_OUT };
  void set_alpha(float in_alpha);

  engine::ref<engine::ui::text> txt_;
  engine::ref<engine::ui::canvas_group> group_;
  phase phase_ = phase::HIDDEN;
  float elapsed_ = 0.0f;
};

}  // namespace ns_scene_game
