// check_box: a labelled check box. Its state is the check image itself, so a check box whose row
// is hidden reads as unchecked; a write before the box is set up is kept and applied then.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/event.h"

class check_box : public engine::component {
 public:
  static constexpr const char* TAG = "check_box";

  using delegate_select = void(bool in_is_select);
  ns_custom::event<delegate_select> event_select;

  void init();
  bool select() const;
  void set_select(bool in_value);
  void onClick();
  bool dispatch_select() { return event_select.raise(select()); }
  // False for an empty label.
  bool set_info(int in_type, int in_sub_type, const std::string& in_str);

  int type() const { return type_; }
  int sub_type() const { return sub_type_; }

  void set_img_check(engine::ui::image* in_img) { img_check_ = in_img; }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 protected:
  void awake() override { init(); }
  void on_destroy() override { event_select.clear(); }

 private:
  engine::ref<engine::ui::image> img_check_;
  engine::ref<engine::ui::text> txt_;
  int type_ = -1;
  int sub_type_ = -1;
  bool is_select_reserved_ = false;
  bool did_init_ = false;
};
