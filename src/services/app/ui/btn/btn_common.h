// btn_common: the plain button of the widget kit. Its label, image alpha, interactable state and
// label colour may be written before the button has initialised (its object not yet active); the
// stored values apply when it initialises, at its first activation. The template binds the
// engine button's click to onClick, which raises event_click.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/event.h"

class btn_common : public engine::component {
 public:
  static constexpr const char* TAG = "btn_common";

  ns_custom::event<void()> event_click;

  void onClick();
  // Once: takes the button and image of its object, finds the label, applies what was reserved.
  void init();
  // True with a label; otherwise looks for the child named "Text".
  bool init_text();
  bool set_text_after_init();

  std::string text() const;
  void set_text(const std::string& in_str);
  // A negative alpha is ignored.
  float alpha() const;
  void set_alpha(float in_alpha);
  bool interactable() const;
  void set_interactable(bool in_value);
  engine::color text_color() const;
  void set_text_color(engine::color in_color);
  bool show();
  bool hide();
  void dispose();

  // Template data: the label widget and the language key of the default label.
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  void set_str_lang(std::string in_key) { str_lang_ = std::move(in_key); }
  bool did_init() const { return did_init_; }
  engine::ui::button* btn() const { return btn_.get(); }

 protected:
  void awake() override { init(); }
  void on_destroy() override { dispose(); }

 private:
  engine::ref<engine::ui::text> txt_;
  std::string str_lang_;
  engine::ref<engine::ui::button> btn_;
  engine::ref<engine::ui::image> img_;
  bool did_init_ = false;
  std::string reserved_str_;
  float reserved_alpha_ = -1.0f;
  bool reserved_interactable_ = true;
  engine::color reserved_text_color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool has_reserved_text_color_ = false;
};
