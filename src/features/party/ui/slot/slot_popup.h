// ns_party::slot::slot_popup: what the save and load popups share: the party being edited (from
// the opening parameters) shown in a party row, the list of saved-party slots and the help line
// naming the party and the action. Each twin (save::party_save, load::party_load) names its
// help text and action word and handles its own rows' event; list_popup holds the twin's list.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/party/ui/party_list.h"
#include "src/framework/core/util_mgr.h"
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

// The twins' own slot list (save::list or load::list).
template <class List>
class list_popup : public slot_popup {
 public:
  bool make_list() override { return list_ && list_->make_items(); }
  bool refresh_list(int in_slot) override { return list_ && list_->refresh_item(in_slot); }
  List* get_list() const { return list_.get(); }

 protected:
  void init() override {
    slot_popup::init();
    util_mgr::instance().check_null(tag(), list_.get(), "list");
  }
  void set_list_widgets(engine::ui::text* in_txt_help, List* in_list, party_list* in_current) {
    set_slot_widgets(in_txt_help, in_current);
    list_ = in_list;
  }

 private:
  engine::ref<List> list_;
};

}  // namespace ns_party::slot
