/*
 * Fills the menu with one button per language by copying the template set beforehand.
 */
#include "src/features/lang_select/ui/menu.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/framework/core/util_mgr.h"

namespace ns_lang_select {

void menu::start() {
  if (item_template_.empty() || !engine::templates::contains(item_template_)) {
    // Passing nullptr on purpose makes the check report the missing template; init_items then
    // returns false.
    util_mgr::instance().check_null(TAG, nullptr, "item_template");
  }
  init_items();
}

bool menu::init_items() {
  items_.clear();
  if (item_template_.empty() || !engine::templates::contains(item_template_)) return false;
  // END itself is excluded, so a language placed between KR and END gets a button without a change
  // here.
  for (int t = static_cast<int>(lang_enum::lang_type::KR); t < static_cast<int>(lang_enum::lang_type::END); ++t) {
    engine::game_object* made = engine::templates::instantiate(item_template_, &game_obj());
    item* button = made ? made->get_component<item>() : nullptr;
    if (!button) continue;
    // The language comes first because set_name and set_img read it.
    button->set_lang_type(static_cast<lang_enum::lang_type>(t));
    button->set_name();
    button->set_img();
    items_.push_back(button);
  }
  return true;
}

std::vector<item*> menu::items() const {
  std::vector<item*> out;
  for (const engine::ref<item>& r : items_) {
    // Buttons destroyed since creation are left out.
    if (item* i = r.get()) out.push_back(i);
  }
  return out;
}

}  // namespace ns_lang_select
