// ns_party::save::party_save: the popup PARTY_SAVE: the party being edited, the saved-party
// slots, each saving that party into itself on a confirmed tap (the popup stays open), and the
// button that buys one more slot for 300 star stones up to 20. Opened by
// party_mgr::show_save_popup with party_params.
#pragma once

#include "engine/core/ref.h"
#include "src/features/party/ui/save/item.h"
#include "src/features/party/ui/slot/slot_popup.h"
#include "src/services/app/ui/btn/btn_buy.h"

namespace ns_party::save {

class party_save : public slot::slot_popup {
 public:
  static constexpr const char* TAG = "ns_party.save.party_save";

  bool set_info(const obj_list& in_obj_list) override;
  bool make_list() override { return list_ && list_->make_items(); }
  bool refresh_list(int in_slot) override { return list_ && list_->refresh_item(in_slot); }
  // Hidden at the most slots; else "PARTY_SLOT_ADD(count/20)" and the price, shown.
  bool set_btn_slot_add();
  // Ignored during a fade or at the most slots; the click sound and the purchase confirmation.
  void onSlotAddClick();
  bool show_slot_add_confirm_popup();
  // The confirmation's answer: buys the slot (util_save_slot), which arrives by event.
  void onSlotAddConfirm();
  void onSave(int in_slot);
  void onPartySlotAdd();

  list* get_list() const { return list_.get(); }
  btn_buy* btn_slot_add() const { return btn_slot_add_.get(); }
  void set_widgets(engine::ui::text* in_txt_help, list* in_list, party_list* in_current, btn_buy* in_btn_slot_add) {
    set_slot_widgets(in_txt_help, in_current);
    list_ = in_list;
    btn_slot_add_ = in_btn_slot_add;
  }

 protected:
  const char* help_key() const override { return "PARTY_SAVE_HELP"; }
  const char* action_key() const override { return "SAVE"; }
  const char* tag() const override { return TAG; }
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<list> list_;
  engine::ref<btn_buy> btn_slot_add_;
};

}  // namespace ns_party::save
