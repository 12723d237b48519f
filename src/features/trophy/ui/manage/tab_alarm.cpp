/*
 * Keeps the two tab dots in step with the player's trophies and collections. Each alarm subscribes
 * to its manager's event_refresh once the base alarm agrees, and each event calls the base
 * refresh. The dot's state comes from alarm_count, which asks the store directly, so nothing is
 * cached here.
 */
#include "src/features/trophy/ui/manage/tab_alarm.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy::manage {

bool tab_alarm_trophy::add_event() {
  if (!alarm::add_event()) return false;
  trophy_mgr::instance().event_refresh.add(this, &tab_alarm_trophy::onTrophyRefresh);
  return true;
}

bool tab_alarm_trophy::remove_event() {
  if (!alarm::remove_event()) return false;
  trophy_mgr::instance().event_refresh.remove(this, &tab_alarm_trophy::onTrophyRefresh);
  return true;
}

// A yes or no given as a count: three trophies ready to level up still give 1, none gives 0.
int tab_alarm_trophy::alarm_count() const { return trophy_info_mgr_my::instance().is_levelup_enable() ? 1 : 0; }

void tab_alarm_trophy::onTrophyRefresh(int in_trophy_index) {
  (void)in_trophy_index;
  // The index is ignored because is_levelup_enable is asked of the whole store, not of one trophy.
  refresh();
}

bool tab_alarm_collection::add_event() {
  if (!alarm::add_event()) return false;
  ns_collection::collection_mgr::instance().event_refresh.add(this, &tab_alarm_collection::onCollectionRefresh);
  return true;
}

bool tab_alarm_collection::remove_event() {
  // If the base refuses, the subscription is left as it is.
  if (!alarm::remove_event()) return false;
  ns_collection::collection_mgr::instance().event_refresh.remove(this, &tab_alarm_collection::onCollectionRefresh);
  return true;
}

int tab_alarm_collection::alarm_count() const {
  return ns_collection::collection_info_mgr_my::instance().is_levelup_enable() ? 1 : 0;
}

void tab_alarm_collection::onCollectionRefresh(ns_collection::collection_enum::index in_index) {
  (void)in_index;
  refresh();
}

}  // namespace ns_trophy::manage
