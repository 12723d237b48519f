// ns_chat::block_me::chat_block_me: the popup CHAT_BLOCK_ME: how long the server still bars the
// player from chatting ("CHAT_BLOCK_NOTICE" with the time's two largest units), with buttons to
// the community page and to the support mail. Opened with chat_block_me_params.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace ns_chat::block_me {

class chat_block_me : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.block_me.chat_block_me";

  // False without the struct or for a ban below 1 s.
  bool set_info(const obj_list& in_obj_list) override;
  // False below 1 s or without the label.
  bool set_desc(int in_sec);
  void onCafeClick();
  void onMailClick();

  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_chat::block_me
