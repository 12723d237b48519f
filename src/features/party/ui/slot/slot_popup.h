// ns_party::slot::slot_popup: what the save and load popups share: the party being edited (from
// the opening parameters) shown in a party row, the list of saved-party slots and the help line
// naming the party and the action. Each twin (save::party_save, load::party_load) names its
// help text and action word and handles its own rows' event.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/party/ui/party_list.h"
#include "src/services/app/popup/popup.h"

namespace ns_party::slot {

class slot_popup : public ns_popup::popup {
 public:
  // The party_params' party; false, the popup empty, without one.
  bool set_info(const obj_list& in_obj_list) override;
  virtual bool make_list() = 0;
  virtual bool refresh_list(int in_slot) = 0;
  // The help text with "{0}" the party's label and "{1}" the action word, each quoted and white.
  bool set_help();
  bool set_current_party_list();
  // A slot saved into or renamed: its row again.
  void onSaveRefresh(int in_slot);

  party_info* party() const { return party_info_; }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  party_list* current_party_list() const { return current_party_list_.get(); }

 protected:
  // The language keys of the help text and of the action word.
  virtual const char* help_key() const = 0;
  virtual const char* action_key() const = 0;
  virtual const char* tag() const = 0;
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void set_slot_widgets(engine::ui::text* in_txt_help, party_list* in_current) {
    txt_help_ = in_txt_help;
    current_party_list_ = in_current;
  }

 private:
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<party_list> current_party_list_;
  party_info* party_info_ = nullptr;
};

}  // namespace ns_party::slot
