/*
 * Ties the popup's two tab buttons to their pages through one part_base registry. init registers
 * each pair under its type, and both opening the popup and clicking a tab go through set_part,
 * which selects the type and then refreshes that page. dispose tears the registry down before the
 * base popup.
 */
#include "src/features/awakening_ability/ui/manage/awakening_ability_manage.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_awakening_ability::manage {

void awakening_ability_manage::init() {
  // Created before the lookups, so a missing child leaves a registry without some or all tabs
  // rather than a null one. set_part's null check covers the time before init and after dispose.
  part_base_ = std::make_unique<part_base<type>>();
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!contents || !tab) return;
  static constexpr struct {
    type t;
    const char* tab;
    const char* label;
    const char* page;
  } rows[] = {{type::ABILITY, "item_ability", "AWAKENING_ABILITY", "part_ability"},
              {type::OPTION, "item_option", "AWAKENING_ABILITY_OPTION", "part_option"}};
  for (const auto& row : rows) {
    // Both the tab and its page must exist before either is registered, so no tab is added without
    // its page.
    if (!u.find_game_obj(&tab->transform(), row.tab) || !u.find_game_obj(&contents->transform(), row.page)) return;
    const type t = row.t;
    part_base_->add_owner_tab(this, t, &tab->transform(), row.tab, lang_mgr::instance().get_text(row.label));
    part_base_->add_part(t, &contents->transform(), row.page);
  }
}

bool awakening_ability_manage::set_info(const obj_list& in_obj_list) {
  (void)in_obj_list;
  set_part(type::ABILITY);
  return true;
}

bool awakening_ability_manage::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  // Refreshing follows the type change because it acts on the current part; the other order would
  // refresh the page being left.
  part_base_->refresh_current_part(nullptr);
  return true;
}

void awakening_ability_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

void awakening_ability_manage::dispose() {
  remove_event();
  if (part_base_) {
    part_base_->dispose();
    part_base_.reset();
  }
  popup::dispose();
}

}  // namespace ns_awakening_ability::manage
