/*
 * Hands the registrar the events' listener, their popup templates and a reset step. No popup is
 * built here: each entry ties an index to a path, a file, a layer and a pointer to the function
 * that fills the root object. Those indices are what btn_event and event_connect_mgr later pass to
 * popup_mgr to open an overview.
 */
#include "src/features/event/event_registration.h"

#include "src/features/event/event_connect_mgr.h"
#include "src/features/event/event_listener.h"
#include "src/features/event/ui/event_overview.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/services/registrar.h"

void event_registration::add(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  using ns_event::overview::event_overview;
  io_registrar.listener(ns_event::event_listener::instance());
  // The base's build takes the event as a second argument, so this entry and the next three use
  // one-argument wrappers that fix the event.
  io_registrar.popup({.index = index::EVENT_OVERVIEW_HALLOWEEN, .path = "event", .file = "event_overview_halloween",
                      .layer = layer::POPUP},
                     &event_overview::build_halloween);
  io_registrar.popup({.index = index::EVENT_OVERVIEW_BLACKBALL, .path = "event", .file = "event_overview_blackball",
                      .layer = layer::POPUP},
                     &event_overview::build_blackball);
  io_registrar.popup({.index = index::EVENT_OVERVIEW_SANTA_SLIME, .path = "event",
                      .file = "event_overview_santa_slime", .layer = layer::POPUP},
                     &event_overview::build_santa_slime);
  io_registrar.popup({.index = index::EVENT_OVERVIEW_LUCKY_BAG, .path = "event", .file = "event_overview_lucky_bag",
                      .layer = layer::POPUP},
                     &event_overview::build_lucky_bag);
  // This popup and the next have classes of their own, whose constructors set the event, so their
  // build functions need only the root.
  io_registrar.popup({.index = index::EVENT_OVERVIEW_DARK_SLIME, .path = "event",
                      .file = "event_overview_dark_slime", .layer = layer::POPUP},
                     &ns_event::overview::event_overview_dark_slime::build);
  io_registrar.popup({.index = index::EVENT_OVERVIEW_SANTA_SLIME2, .path = "event",
                      .file = "event_overview_santa_slime2", .layer = layer::POPUP},
                     &ns_event::overview::event_overview_santa_slime2::build);
  // After a reset the first unforced santa_slime2 refresh goes out whatever time is left, and its
  // overview may open by itself once more.
  io_registrar.reset([] {
    ns_event::event_mgr::instance().init();
    ns_event::event_connect_mgr::instance().init();
  });
}
