// ns_chat::manage::chat_manage: the popup CHAT_MANAGE: the public channel's page (its message
// list, the arrow to the newest, the message field), the tab of the channel and the button to the
// block list. Opening it pauses the ticker's polling and hides the ticker, counts the quest
// CHAT_VIEW and asks for the player's chat ban; while it is open the page asks for new messages
// every 3 s of real time; closing it polls the ticker at once and shows it again. It closes by
// itself when the game server client changes state without internet.
#pragma once

#include "engine/core/ref.h"
#include "src/features/chat/chat_enum.h"
#include "src/features/chat/ui/manage/input_msg.h"
#include "src/features/chat/ui/manage/part_normal.h"
#include "src/services/app/popup/popup.h"

namespace ns_chat::manage {

class chat_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.manage.chat_manage";
  // Real seconds between the page's reads of new messages.
  static constexpr float AUTO_REFRESH_SEC = 3.0f;

  // False without internet or without its parameter struct (chat_manage_params).
  bool set_info(const obj_list& in_obj_list) override;
  bool hide_internal() override;
  void dispose() override;

  void onClickTab(chat_enum::type in_type);
  void onClickTabNormal() { onClickTab(chat_enum::type::NORMAL); }
  bool set_part(chat_enum::type in_type);
  void onBlockListClick();
  void onNetworkStateChange(bool in_is_error);

  void set_widgets(normal::part_normal* in_part, input_msg* in_input) {
    part_normal_ = in_part;
    input_ = in_input;
  }
  normal::part_normal* part() const { return part_normal_.get(); }
  input_msg* input() const { return input_.get(); }

  // The popup's template and its row's.
  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  engine::ref<normal::part_normal> part_normal_;
  engine::ref<input_msg> input_;
  chat_enum::type type_ = chat_enum::type::NORMAL;
  float since_refresh_ = 0.0f;
};

}  // namespace ns_chat::manage
