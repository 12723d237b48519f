// common_confirm_popup: the question popup (COMMON_CONFIRM_POPUP) with a confirm button whose
// caption the caller chooses. Confirm reports OK; every other way of closing (close button,
// back key) reports cancel, once. A background tap never closes it.
// Parameters: 0 title, 1 text, 2 ok callback, 3 ok list, 4 cancel callback, 5 cancel list,
// 6 confirm caption (empty keeps the template's), 7 closable by the back key (bool).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/ui/common_popup_base.h"

class common_confirm_popup : public common_popup_base {
 public:
  static constexpr const char* TAG = "common_confirm_popup";

  bool set_info(const obj_list& in_obj_list) override;
  bool hide_internal() override;
  void onCloseClick() override { report_and_close(answer::CANCEL); }
  void onClickConfirm() { report_and_close(answer::OK); }

  // Template data.
  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_desc, engine::ui::text* in_btn_confirm) {
    set_texts(in_title, in_desc);
    txt_btn_confirm_ = in_btn_confirm;
  }

 protected:
  void init() override { hide_when_click_dark_layer_ = false; }
  void update() override;

 private:
  engine::ref<engine::ui::text> txt_btn_confirm_;
};
