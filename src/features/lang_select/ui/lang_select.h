// ns_lang_select::lang_select: the language select popup (LANG_SELECT): one button per language,
// the current one marked; a confirmed choice stores the language, writes GAME at once, reloads
// the texts and restarts at the login scene. The game keeps no registry row for it, so the options
// popup's language button opens nothing; its template builder stands ready for the row.
#pragma once

#include "src/services/app/popup/popup.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_lang_select {

class lang_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_lang_select.lang_select";

  lang_select() {
    set_hide_when_click_dark_layer(true);
    set_is_hide_using_back_btn(true);
  }

  // Whatever it is opened with: true.
  bool set_info(const obj_list&) override { return true; }

  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/lang_select/lang_select_item";

  // The language button's template, which the menu copies.
  static void register_templates();
  // The popup's template: a window with the menu of language buttons.
  static void build(engine::game_object& in_root);

 protected:
  void init() override {}
};

}  // namespace ns_lang_select
