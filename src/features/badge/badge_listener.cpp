/*
 * Turns two hub events into badges of the player's own store: a reached record carries its badge's
 * index, while a first chapter clear has to pass the chapter and level tests. hook passes one flag
 * to both subscriptions, so they switch together.
 */
#include "src/features/badge/badge_listener.h"

#include "src/features/badge/badge_info_mgr_my.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_badge {

void badge_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_record_badge_reach, this, &badge_listener::onRecordBadgeReach);
  ns_custom::subscribe(in_add, hub.event_chapter_first_clear, this, &badge_listener::onChapterFirstClear);
}

void badge_listener::onRecordBadgeReach(int in_badge_index) {
  badge_info_mgr_my::instance().add_item(static_cast<badge_enum::index>(in_badge_index));
}

void badge_listener::onChapterFirstClear(int in_lv, int in_chapter) {
  // Both awards hang on this one chapter; a first clear of level 1 in another chapter gives
  // nothing.
  if (in_chapter != ns_stage::stage_enum::BASE_CHAPTER_COUNT) return;
  if (in_lv == 1) {
    badge_info_mgr_my::instance().add_item(badge_enum::index::CLEAR_LV_1);
  } else if (in_lv == ns_stage::stage_enum::MAX_LV) {
    badge_info_mgr_my::instance().add_item(badge_enum::index::CLEAR_LV_12);
  }
}

}  // namespace ns_badge
