// ns_party::slot::item: a row of the save and load popups: the slot's name, its kept party and
// its name button, with the button that saves into or loads from the slot after a confirmation.
// The save and load rows differ only in their confirmation's texts and the event its confirm
// raises (save::item, load::item).
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/party/ui/party_list.h"
#include "src/features/party/ui/slot/item_data.h"
#include "src/framework/list_view/list_view_item.h"

namespace ns_party::slot {

class item : public ListView::ListViewItem<item_data> {
 public:
  // The texts of one twin's confirmation: the title, the message (with "{0}" the slot's name)
  // and the confirm button, all language keys.
  struct confirm_texts {
    const char* title;
    const char* message;
    const char* confirm;
  };

  bool init() override;
  // Name, kept party and the name button's label ("NAME_SET" without a name, "NAME_CHANGE" with
  // one); false without data.
  bool refresh() override;
  bool set_name(const std::string& in_text);
  bool set_party(const party_info* in_party);
  bool set_btn_name_set(const std::string& in_name);
  // Ignored without data or while a list scrolls; the click sound and the confirmation, or the
  // "ERROR_NONE" toast for a row without a slot.
  void onActionClick();
  // Ignored without data or while a list scrolls; the click sound and the name popup.
  void onNameSetClick();
  bool show_confirm_popup();
  // The confirmation's answer: the twin's event with the slot.
  void onConfirm();
  int slot() const { return data() ? data()->slot() : -1; }

  void set_widgets(engine::ui::text* in_txt_name, party_list* in_party, engine::ui::button* in_btn_name_set) {
    txt_name_ = in_txt_name;
    party_ = in_party;
    btn_name_set_ = in_btn_name_set;
  }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  party_list* party() const { return party_.get(); }
  engine::ui::button* btn_name_set() const { return btn_name_set_.get(); }

 protected:
  virtual const char* tag() const = 0;
  virtual confirm_texts texts() const = 0;
  virtual bool dispatch(int in_slot) const = 0;

 private:
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<party_list> party_;
  engine::ref<engine::ui::button> btn_name_set_;
};

}  // namespace ns_party::slot
