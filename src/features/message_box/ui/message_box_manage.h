// ns_message_box::message_box_manage: the popup MESSAGE_BOX_MANAGE, the mailbox: one row per held
// mail with its take button, and a take-all button shown while mail is held. It opens only past
// the contents gate of the quest chain (below it the gate's notice shows and nothing opens); each
// opening asks the server for the list once. Takes no parameters.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/features/message_box/ui/list.h"
#include "src/services/app/popup/popup.h"

namespace ns_message_box {

class message_box_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_manage";

  // False below the contents gate; else the list is asked for (the first time) and true.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // The held list changed: the rows again, and the take-all button.
  void onRefresh();
  // Texts arrived: the visible rows again.
  void onTextRefresh();
  // Ignored while the popup fades or a list is being scrolled.
  void onTakeAllClick();
  // Shown exactly while mail is held; false without the button.
  bool refresh_take_all_btn();

  void set_widgets(inven::list* in_list, engine::ui::button* in_take_all) {
    list_ = in_list;
    btn_take_all_ = in_take_all;
  }
  inven::list* get_list() const { return list_.get(); }
  engine::ui::button* btn_take_all() const { return btn_take_all_.get(); }

  // The popup's template (the registry row's path) and the row's.
  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<inven::list> list_;
  engine::ref<engine::ui::button> btn_take_all_;
  bool did_request_ = false;
};

}  // namespace ns_message_box
