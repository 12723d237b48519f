// common_popup_base: what the message and question popups share: a title, a text, an OK and a
// cancel callback with their lists (parameters 0 to 5 of both), and the rule that at most one
// of the two callbacks runs per showing.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

class common_popup_base : public ns_popup::popup {
 public:
  void dispose() override;

 protected:
  enum class answer { OK, CANCEL };

  void set_texts(engine::ui::text* in_title, engine::ui::text* in_desc) {
    txt_title_ = in_title;
    txt_desc_ = in_desc;
  }
  // Writes the title and text and keeps the callbacks for a new showing; false (nothing read)
  // for a list shorter than both popups' eight parameters.
  bool read_common_info(const obj_list& in_obj_list);
  bool has_cancel() const { return static_cast<bool>(callback_cancel_); }
  // Runs that answer's callback unless one already ran this showing.
  void report(answer in_answer);
  // A button press: reports the answer, clicks and closes; nothing once a click is handled.
  void report_and_close(answer in_answer);

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  logic::enums::callback_with_obj callback_ok_;
  obj_list obj_ok_;
  logic::enums::callback_with_obj callback_cancel_;
  obj_list obj_cancel_;
  bool do_callback_ = false;
};
