// common_popup: the message popup (COMMON_POPUP). Without a cancel callback it has one button
// (OK) and reports OK exactly once however it closes (button, background tap, Return, back key);
// with one it has yes / no (and an optional close button) and reports only what was pressed.
// Parameters: 0 title, 1 text, 2 ok callback, 3 ok list, 4 cancel callback, 5 cancel list,
// 6 closable by the back key (bool), 7 close button wanted (bool).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/ui/common_popup_base.h"

class common_popup : public common_popup_base {
 public:
  static constexpr const char* TAG = "common_popup";

  bool set_info(const obj_list& in_obj_list) override;
  bool hide_internal() override;
  void onCloseClick() override;
  void onClickYes() { report_and_close(answer::OK); }
  void onClickNo() { report_and_close(answer::CANCEL); }
  bool is_one_btn() const { return !has_cancel(); }

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::button* btn_no = nullptr;
    engine::ui::button* btn_close = nullptr;
    engine::ui::text* txt_yes = nullptr;
  };
  // Template data.
  void set_widgets(const widgets& in_w);

 protected:
  void init() override {}
  void update() override;

 private:
  engine::ref<engine::ui::button> btn_no_;
  engine::ref<engine::ui::button> btn_close_;
  engine::ref<engine::ui::text> txt_yes_;
};
