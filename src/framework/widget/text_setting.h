// text_setting: gives the label on its object the game's common look: best fit up to its font
// size, no raycast, and a dark outline and soft shadow.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"

class text_setting : public engine::component {
 public:
  static constexpr const char* TAG = "text_setting";

  void init();
  // False without a text.
  bool reset_setting();

  int font_size() const { return font_size_; }
  void set_font_size(int in_value) { font_size_ = in_value; }
  void set_font_style(engine::ui::font_style in_value) { font_style_ = in_value; }
  void set_use_outline(bool in_value) { use_outline_ = in_value; }
  void set_use_shadow(bool in_value) { use_shadow_ = in_value; }

 protected:
  void awake() override { init(); }

 private:
  int font_size_ = 26;
  engine::ui::font_style font_style_ = engine::ui::font_style::normal;
  bool use_outline_ = true;
  bool use_shadow_ = true;
};
