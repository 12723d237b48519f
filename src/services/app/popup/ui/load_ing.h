// load_ing: the box asking the player to wait while something loads (LOAD_ING). Only its opener
// closes it (popup_mgr.hide(LOAD_ING, true)): neither the back key nor a tap. Any list is accepted.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

class load_ing : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "load_ing";

  bool set_info(const obj_list& in_obj_list) override;
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }

 protected:
  void init() override {
    hide_when_click_dark_layer_ = false;
    is_hide_using_back_btn_ = false;
  }

 private:
  engine::ref<engine::ui::text> txt_desc_;
};
