#include "src/services/game/cooltime_abstract.h"

#include "src/framework/core/util_mgr.h"

namespace ns_cooltime {

cooltime_abstract::cooltime_abstract(kind in_timer_type, bool in_use_origin_time) {
  init_item(in_timer_type, in_use_origin_time);
}

void cooltime_abstract::init_item(kind in_timer_type, bool in_use_origin_time) {
  if (in_timer_type == kind::NONE) return;
  item_ = std::make_shared<cooltime_item>(in_timer_type, in_use_origin_time);
  // The operations are virtual and are only called once the owner is fully made.
  item_->event_complete.add(this, &cooltime_abstract::onComplete);
  item_->event_update.add(this, &cooltime_abstract::onUpdate);
  item_->event_update_sec.add(this, &cooltime_abstract::onUpdateSec);
}

void cooltime_abstract::dispose() { item_ = util_mgr::instance().dispose(item_); }

}  // namespace ns_cooltime
