/*
 * Links the base class's countdown to the blessing: each second's update becomes a time event for
 * the button and the popup, and the end becomes a server query.
 */
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"

#include "src/services/game/timer.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"

namespace ns_buff_bless {

buff_bless_time_goldy_mgr& buff_bless_time_goldy_mgr::instance() {
  static buff_bless_time_goldy_mgr mgr;
  return mgr;
}

buff_bless_time_goldy_mgr::buff_bless_time_goldy_mgr() : cooltime_abstract(kind::BUFF_BLESS_COOLTIME_GOLDY, true) {}

void buff_bless_time_goldy_mgr::init() {
  // The timer may not exist yet, and its entries go first so that none is left for the item
  // replaced below.
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(kind::BUFF_BLESS_COOLTIME_GOLDY);
  if (item_) {
    item_->set_cooltime_sec(-1.0f);
    // Quietly: the listeners of a previous run are gone or about to go.
    dispose();
    // Kind and flag must match those in the constructor, or a reset would leave a different
    // countdown.
    init_item(kind::BUFF_BLESS_COOLTIME_GOLDY, true);
  }
}

void buff_bless_time_goldy_mgr::onComplete(kind) { buff_bless_connect_mgr::instance().buff_goldy_refresh(true, -1, false); }

void buff_bless_time_goldy_mgr::onUpdateSec(kind) {
  buff_bless_mgr::instance().dispatch_buff_goldy_time_refresh(cooltime_remain_sec());
}

}  // namespace ns_buff_bless
