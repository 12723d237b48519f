// ns_chat::manage::input_msg: the message field of the chat popup and its send button. An empty
// field shows "CHAT_INPUT_HELP"; otherwise the text goes to the chat page as typed and the field
// is cleared. On a platform with a keyboard the Return key sends too and the field keeps the focus.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"

namespace ns_chat::manage {

class input_msg : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.manage.input_msg";
  // The field's character limit.
  static constexpr int CHARACTER_LIMIT = 100;

  // The field's text ("" without field).
  std::string msg() const { return input_text_ ? input_text_->get_text() : std::string(); }
  // Clears the field, whatever is given.
  void set_msg(const std::string&);
  void onSendClick();
  // Focuses the field for typing; false on a phone or without field.
  bool select_input();

  void set_input_text(engine::ui::input_field* in_field) { input_text_ = in_field; }
  engine::ui::input_field* input_text() const { return input_text_.get(); }

 protected:
  void update() override;

 private:
  engine::ref<engine::ui::input_field> input_text_;
};

}  // namespace ns_chat::manage
