/*
 * Works out how many stages a first clear on level 1 advances, and from that whether the HUD
 * button shows and what the overview says. The get_stage_pass with arguments holds the rule, and
 * the one without applies it to the level-1 record. The button and the overview text both use the
 * latter, so they rest on the same number.
 */
#include "src/features/newbie_buff/newbie_buff_mgr.h"

#include "src/features/newbie_buff/newbie_buff_popup_params.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_newbie_buff {

newbie_buff_mgr& newbie_buff_mgr::instance() {
  static newbie_buff_mgr mgr;
  return mgr;
}

int newbie_buff_mgr::get_stage_pass(int in_lv, int in_chapter, int in_stage) const {
  if (in_lv != 1 || in_chapter < 1 || in_stage < 1) return -1;
  switch (in_chapter) {
    case 1:
      // Stage 10 of chapter 1 gives -1 and stage 11 gives 4; in chapters 2 to 5 the stage makes no
      // difference.
      return in_stage >= 11 ? 4 : -1;
    case 2:
    case 3:
      return 3;
    case 4:
    case 5:
      return 2;
    default:
      return -1;
  }
}

int newbie_buff_mgr::get_stage_pass() const {
  const auto lv1 = ns_stage::stage_info_mgr::instance().get_item(1);
  return lv1 ? get_stage_pass(1, lv1->chapter, lv1->stage) : -1;
}

bool newbie_buff_mgr::is_button_visible() const {
  // The -1 for no pass fails this comparison too, so a missing record needs no test of its own.
  return ns_stage::stage_info_mgr::instance().current_lv() == 1 && get_stage_pass() > 1;
}

bool newbie_buff_mgr::show_overview() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::NEWBIE_BUFF_OVERVIEW,
                                              ns_popup::popup::with(overview::overview_params{}));
}

std::string newbie_buff_mgr::str_overview() const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || scenes->current_scene_index() != ns_scene::scene_enum::index::GAME) return "";
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  const auto lv1 = place.get_item(1);
  if (place.current_lv() != 1 || !lv1) return "";
  const int pass = get_stage_pass();
  // The stage the player lands on is not skipped, so the text shows one less than the pass: a pass
  // of 4 from stage 11 leads to 15 and skips 12, 13 and 14. Below 2 nothing is skipped and the
  // text stays empty.
  const std::string skipped =
      pass < 2 ? std::string()
               : lang_mgr::fill_placeholder(lang_mgr::instance().get_text("STAGE_PASS"), 0,
                                            util_mgr::instance().str_num(static_cast<std::int64_t>(pass - 1)));
  return "- " + ns_stage::stage_mgr::instance().str_chapter(lv1->chapter) + " -\n- " + skipped;
}

}  // namespace ns_newbie_buff
