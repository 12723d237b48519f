// save_ing: the save upload is on its way (SAVE_ING). Neither a tap outside nor the back key
// closes it while it waits; the server's acceptance of the upload turns it into the success text
// with its confirm button, which closes it. Any list is accepted.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

class save_ing : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "save_ing";

  bool set_info(const obj_list& in_obj_list) override;
  void onSaveToServerSucc();

  void set_widgets(engine::ui::text* in_desc, engine::ui::button* in_confirm) {
    txt_desc_ = in_desc;
    btn_confirm_ = in_confirm;
  }

 protected:
  void init() override {
    hide_when_click_dark_layer_ = false;
    is_hide_using_back_btn_ = false;
  }
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::button> btn_confirm_;
};
