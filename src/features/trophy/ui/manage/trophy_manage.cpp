/*
 * Runs the two-tab manage popup by mapping each manage_type to a tab and a page held in
 * part_base_. init builds that holder, then the tabs, then the pages; set_info and tab clicks both
 * end in set_part, which switches and refreshes.
 */
#include "src/features/trophy/ui/manage/trophy_manage.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_trophy::manage {

void trophy_manage::init() {
  // Must be made first: init_tab_internal and init_part return false without it.
  part_base_ = std::make_unique<part_base<type>>();
  init_tab();
  init_part();
}

bool trophy_manage::init_tab() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  // The search for "tab" starts at "contents", so a missing "contents" also ends in false with no
  // tab added.
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!tab) return false;
  init_tab_internal(&tab->transform(), type::TROPHY, "item_trophy", "TROPHY");
  init_tab_internal(&tab->transform(), type::COLLECTION, "item_collection", "COLLECTION");
  return true;
}

bool trophy_manage::init_tab_internal(engine::transform* in_tab, type in_type, const char* in_obj_name,
                                      const char* in_lang) {
  if (!part_base_) return false;
  return part_base_->add_owner_tab(this, in_type, in_tab, in_obj_name, lang_mgr::instance().get_text(in_lang));
}

bool trophy_manage::init_part() {
  engine::game_object* contents = util_mgr::instance().find_game_obj(&transform(), "contents");
  if (!contents || !part_base_) return false;
  part_base_->add_part(type::TROPHY, &contents->transform(), "part_trophy");
  part_base_->add_part(type::COLLECTION, &contents->transform(), "part_collection");
  return true;
}

bool trophy_manage::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  // NONE is no page, so it opens on TROPHY.
  set_part(p->tab == type::NONE ? type::TROPHY : p->tab);
  // Reached only with valid params: a refused opening adds nothing to the TROPHY_VIEW quest count.
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::TROPHY_VIEW, 1);
  return true;
}

void trophy_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool trophy_manage::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  // The type is set first so that the refresh meets the new page. A null list is enough, as both
  // pages ignore their argument.
  part_base_->refresh_current_part(nullptr);
  return true;
}

void trophy_manage::dispose() {
  // Events go first, then the pages, and the base popup last.
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_trophy::manage
