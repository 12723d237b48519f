// text_common: a label that fills itself from a language key, optionally decorated (quotes, a
// leading dash, brackets). Writes that arrive before it is set up are kept and applied then.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/disposable_interface.h"

class text_common : public engine::component, public disposable_interface {
 public:
  static constexpr const char* TAG = "text_common";
  enum class ADD_TYPE : int {
    NONE = 0,
    APOSTROPHE = 1,
    LINE = 2,
    BRACKET_SOFT = 3,
    BRACKET_HARD = 4,
    BRACKET_LINE = 5
  };

  void init();
  // Written unchanged (no decoration) once set up; kept until then.
  std::string text() const;
  void set_text(const std::string& in_str);
  // The label colour's alpha; negative values are ignored.
  float alpha() const;
  void set_alpha(float in_alpha);
  void dispose() override;

  void set_str_lang(std::string in_key) { str_lang_ = std::move(in_key); }
  void set_add_type(ADD_TYPE in_type) { add_type_ = in_type; }
  bool did_init() const { return did_init_; }

 protected:
  void awake() override { init(); }
  void on_destroy() override { dispose(); }

 private:
  std::string decorate(const std::string& in_str) const;
  void apply_alpha(float in_alpha);

  std::string str_lang_;
  ADD_TYPE add_type_ = ADD_TYPE::NONE;
  engine::ref<engine::ui::text> txt_;
  bool did_init_ = false;
  std::string reserved_str_;
  float reserved_alpha_ = -1.0f;
};
