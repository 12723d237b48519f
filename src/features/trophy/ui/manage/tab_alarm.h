// ns_trophy::manage::tab_alarm_trophy and tab_alarm_collection: the red dots of the manage popup's
// tabs: shown while some owned trophy (held collection) below its cap holds the cost of its next
// level; redrawn on every trophy (collection) refresh.
#pragma once

#include "src/framework/widget/alarm.h"
#include "src/features/collection/collection_enum.h"

namespace ns_trophy::manage {

class tab_alarm_trophy : public alarm {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.tab_alarm_trophy";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onTrophyRefresh(int in_trophy_index);
};

class tab_alarm_collection : public alarm {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.tab_alarm_collection";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onCollectionRefresh(ns_collection::collection_enum::index in_index);
};

}  // namespace ns_trophy::manage
