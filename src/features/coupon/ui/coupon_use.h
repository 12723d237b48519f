// ns_coupon::coupon_use: the coupon entry popup (COUPON_USE), opened from the options popup once
// the quest chain has opened the game's contents. The player types or pastes a code; only its
// length is checked here (COUPON_LENGTH UTF-16 units, no trimming, no case change) and the server
// decides the rest. While a use is out its buttons are dead, until the answer's click reset.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/services/app/popup/popup.h"

namespace ns_coupon {

class coupon_use : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_coupon.coupon_use";
  static constexpr int COUPON_LENGTH = 16;

  // The parameters are not read: the contents gate (with its notice) decides whether it opens.
  bool set_info(const obj_list& in_obj_list) override;
  bool check_quest_complete() const;
  // The code has exactly COUPON_LENGTH characters.
  bool check_enable() const;
  // The typed code; "" without an input field.
  std::string str_coupon() const;

  void onConfirmClick();
  void onPasteClick();
  void onClickReset() { did_click_ = false; }

  // Template data.
  void set_input_coupon(engine::ui::input_field* in_input) { input_coupon_ = in_input; }
  engine::ui::input_field* input_coupon() const { return input_coupon_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<engine::ui::input_field> input_coupon_;
};

}  // namespace ns_coupon
