// ns_chat::manage::normal::part_normal: the public channel's page of the chat popup. Its first
// showing builds the list from the stored messages (or asks for the newest page when none is
// stored) and asks for what is newer; every 3 s of the popup, and after the player's own message
// was taken, it asks for the messages after the newest stored one. Scrolling to within a view
// of the top asks for the page before the oldest. The arrow shows while the bottom is out of view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/features/chat/chat_enum.h"
#include "src/features/chat/ui/manage/arrow_recent.h"
#include "src/features/chat/ui/manage/list.h"

namespace ns_chat::manage::normal {

class part_normal : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.manage.normal.part_normal";

  // The first showing (once per popup).
  bool refresh();

  void onChatSend(const std::string& in_msg);
  void onChatAdd();
  void onChatRefresh(chat_enum::add_type in_add_type);
  void onChatAutoRefresh();
  void onChatRankingRefresh();
  void onChatBlockRefresh();
  void onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first);
  void onArrowClick();

  // Asks for what is newer than the newest stored message (the newest page when none is).
  bool server_get_recent_msg();
  bool check_show_arrow(bool in_is_new);

  void set_widgets(list* in_list, arrow_recent* in_arrow) {
    list_ = in_list;
    arrow_ = in_arrow;
  }
  list* get_list() const { return list_.get(); }
  arrow_recent* arrow() const { return arrow_.get(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  bool is_live() const { return is_active_and_enabled(); }
  void hook(bool in_add);

  engine::ref<list> list_;
  engine::ref<arrow_recent> arrow_;
  bool did_refresh_ = false;
  bool did_hook_ = false;
};

}  // namespace ns_chat::manage::normal
