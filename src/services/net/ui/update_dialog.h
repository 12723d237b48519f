// update_dialog: what the three update dialogs share: the description and help texts, the store
// button (labelled with UPDATE_GOOGLE), the alternative store's button and the community page.
// None has a close button of its own; neither a tap outside closes them.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

class update_dialog : public ns_popup::popup {
 public:
  void onUpdateClick();
  void onUpdateOsClick();
  void onCafeClick();

  void set_widgets(engine::ui::text* in_desc, engine::ui::text* in_help, engine::ui::button* in_update,
                   engine::ui::button* in_update_os) {
    txt_desc_ = in_desc;
    txt_help_ = in_help;
    btn_update_ = in_update;
    btn_update_os_ = in_update_os;
  }

 protected:
  void init() override { hide_when_click_dark_layer_ = false; }
  // Sets both texts and the buttons; true.
  bool show_texts(const std::string& in_desc, const std::string& in_help);
  // "{0}\n{1}" of UPDATE_DESC and the version text in the rich-text colour #CC0000.
  static std::string update_desc();

 private:
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::ui::button> btn_update_;
  engine::ref<engine::ui::button> btn_update_os_;
};
