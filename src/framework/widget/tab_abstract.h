// tab_abstract: the button that selects a page of a tabbed screen. The selected tab is the one
// that cannot be pressed: it shows its check mark and the select colour.
#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"

class tab_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tab_abstract";

  // False when already done.
  virtual bool init();
  bool interactable() const;
  virtual void set_interactable(bool in_value);
  bool add_click_listener(const std::function<void()>& in_action);
  std::string text() const;
  bool set_text(const std::string& in_str);
  bool set_text_color(engine::color in_color);

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  void set_img_check(engine::ui::image* in_img) { img_check_ = in_img; }
  void set_txt_color_normal(engine::color in_color) { txt_color_normal_ = in_color; }
  void set_txt_color_select(engine::color in_color) { txt_color_select_ = in_color; }
  engine::ui::image* img_check() const { return img_check_.get(); }
  engine::ui::text* txt() const { return txt_.get(); }

 protected:
  void awake() override { init(); }

  engine::ref<engine::ui::button> btn_;
  engine::ref<engine::ui::text> txt_;
  engine::ref<engine::ui::image> img_check_;
  engine::color txt_color_normal_{1, 1, 1, 1};
  engine::color txt_color_select_{1, 1, 1, 1};
  bool did_init_ = false;
};
