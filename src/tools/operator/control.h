// ns_op_tool::control: the console's top row of tabs, USER, COUPON and CHAT, over their pages. It
// starts on USER.
#pragma once

#include "src/tools/operator/chat/part_chat.h"
#include "src/tools/operator/coupon/part_coupon.h"
#include "src/tools/operator/op_tabs.h"
#include "src/tools/operator/user/part_user.h"

namespace ns_op_tool {

class control {
 public:
  static constexpr const char* TAG = "ns_op_tool.control";
  enum class type : int { USER = 0, COUPON = 1, CHAT = 2 };
  struct type_row {
    type value;
    const char* name;
    const char* tab_object;
    const char* label;
  };
  // The constructor uses each value as an index into its array of three pages, in the order user,
  // coupon, chat, so a new row needs a page at that position: COUPON is 1 and takes &coupon_.
  static constexpr type_row TYPES[] = {{type::USER, "USER", "item_user", "유저"},
                                       {type::COUPON, "COUPON", "item_coupon", "쿠폰"},
                                       {type::CHAT, "CHAT", "item_chat", "채팅"}};

  control();
  bool on_click_tab(type in_type) { return tabs_.select(static_cast<int>(in_type)); }
  bool reset() { return on_click_tab(type::USER); }

  op_tabs& tabs() { return tabs_; }
  user::part_user& user() { return user_; }
  coupon::part_coupon& coupon() { return coupon_; }
  chat::part_chat& chat() { return chat_; }

 private:
  user::part_user user_;
  coupon::part_coupon coupon_;
  chat::part_chat chat_;
  // Declared after the pages, whose addresses it is given: members are destroyed in reverse order,
  // so the tabs go before the pages do.
  op_tabs tabs_;
};

}  // namespace ns_op_tool
