// ns_party::load::party_load: the popup PARTY_LOAD: the party being edited and the saved-party
// slots, each loading itself into that party on a confirmed tap; a load that succeeds closes the
// popup. Opened by party_mgr::show_load_popup with party_params.
#pragma once

#include "engine/core/ref.h"
#include "src/features/party/ui/load/item.h"
#include "src/features/party/ui/slot/slot_popup.h"

namespace ns_party::load {

class party_load : public slot::slot_popup {
 public:
  static constexpr const char* TAG = "ns_party.load.party_load";

  bool make_list() override { return list_ && list_->make_items(); }
  bool refresh_list(int in_slot) override { return list_ && list_->refresh_item(in_slot); }
  void onLoad(int in_slot);

  list* get_list() const { return list_.get(); }
  void set_widgets(engine::ui::text* in_txt_help, list* in_list, party_list* in_current) {
    set_slot_widgets(in_txt_help, in_current);
    list_ = in_list;
  }

 protected:
  const char* help_key() const override { return "PARTY_LOAD_HELP"; }
  const char* action_key() const override { return "LOAD"; }
  const char* tag() const override { return TAG; }
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<list> list_;
};

}  // namespace ns_party::load
