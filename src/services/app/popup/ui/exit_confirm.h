// exit_confirm: the question whether to leave the battle (EXIT_CONFIRM), opened over a paused
// game, with a store-review button. Closing it ends the pause. The back key runs neither
// callback. Parameters: 0 title, 1 text, 2 yes caption, 3 yes callback (required), 4 no callback.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/services/app/popup/popup.h"

class exit_confirm : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "exit_confirm";

  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;
  void onYesClick();
  void onNoClick();
  void onReviewClick();

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_desc, btn_common* in_btn_yes) {
    txt_title_ = in_title;
    txt_desc_ = in_desc;
    btn_yes_ = in_btn_yes;
  }

 protected:
  void init() override { hide_when_click_dark_layer_ = false; }
  void update() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_common> btn_yes_;
  logic::enums::callback callback_yes_;
  logic::enums::callback callback_no_;
};
