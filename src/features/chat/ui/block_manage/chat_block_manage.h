// ns_chat::block_manage::chat_block_manage: the popup CHAT_BLOCK_MANAGE: the players whose chat
// messages this player hides, each with an unblock button; it rebuilds on every change of the
// block list while open, refuses to open without internet and closes when the game server client
// changes state without it. Opened with chat_block_manage_params.
#pragma once

#include "engine/core/ref.h"
#include "src/features/chat/ui/block_manage/list.h"
#include "src/services/app/popup/popup.h"

namespace ns_chat::block_manage {

class chat_block_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.block_manage.chat_block_manage";

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  bool make_list();
  void onBlockRefresh() { make_list(); }
  void onNetworkStateChange(bool in_is_error);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<list> list_;
};

}  // namespace ns_chat::block_manage
