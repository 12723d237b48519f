// ns_party::name_set::party_name_set: the popup PARTY_NAME_SET: names a saved-party slot. The
// input shows the slot's name; confirm refuses a name longer than NAME_LENGTH UTF-16 units with
// a red toast and otherwise names the slot (an empty name clears it) and closes. Opened by
// party_mgr::show_party_name_set with slot_params.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/services/app/popup/popup.h"

namespace ns_party::name_set {

class party_name_set : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_party.name_set.party_name_set";
  static constexpr int NAME_LENGTH = 16;

  // The slot_params' slot; false, the popup empty, for a negative or missing slot.
  bool set_info(const obj_list& in_obj_list) override;
  // Ignored during a fade; the click sound, then the length check and the naming.
  void onConfirmClick();
  // At most NAME_LENGTH UTF-16 units; else the "SLOT_NAME_ERROR_LENGTH" toast and false.
  bool check_enable() const;
  bool set_input_name(const std::string& in_text);
  // The input's text; "" without an input.
  std::string str_name() const;
  int slot() const { return slot_; }

  engine::ui::input_field* input_name() const { return input_name_.get(); }
  void set_widgets(engine::ui::input_field* in_input) { input_name_ = in_input; }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::input_field> input_name_;
  int slot_ = -1;
};

}  // namespace ns_party::name_set
