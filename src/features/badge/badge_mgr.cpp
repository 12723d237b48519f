/*
 * Answers badge questions by combining other managers: rows come from the badge table, pictures
 * from the atlas, fallback text from the language manager. It stores no badge itself; its only
 * state is the refresh event, which is raised a frame late through a timer. The index overloads of
 * get_data and str_name all end in the same table lookup.
 */
#include "src/features/badge/badge_mgr.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/badge/local_data.h"

namespace ns_badge {

badge_mgr& badge_mgr::instance() {
  static badge_mgr mgr;
  return mgr;
}

engine::sprites::sprite_ptr badge_mgr::get_pic(badge_enum::index in_index) const {
  // NONE is -1 and would otherwise ask the atlas for "badge--1"; badge 3 asks for "badge-3".
  if (in_index == badge_enum::index::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME,
                                                    "badge-" + std::to_string(static_cast<int>(in_index)));
}

std::shared_ptr<badge_data> badge_mgr::get_data(badge_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<badge_data> badge_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

// The temporary shared_ptr lives until the whole expression ends, so the raw pointer is valid
// while the name is copied.
std::string badge_mgr::str_name(badge_enum::index in_index) const { return str_name(get_data(in_index).get()); }

std::string badge_mgr::str_name(const badge_data* in_data) const {
  return in_data ? in_data->name : lang_mgr::instance().get_text("BADGE_NONE");
}

bool badge_mgr::dispatch_refresh(badge_enum::index in_index) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  return t->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_BADGE, 1,
      [](const obj_list& in_list) {
        // any_cast needs the exact stored type: the list must hold a badge_enum::index, since a
        // plain int would give null and raise nothing.
        const auto* badge =
            in_list && !in_list->empty() ? std::any_cast<badge_enum::index>(&in_list->front()) : nullptr;
        if (badge) badge_mgr::instance().event_refresh.raise(*badge);
      },
      std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index}), true);
}

bool badge_mgr::show_take_popup(badge_enum::index in_index) {
  if (static_cast<int>(in_index) < 0) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::BADGE_TAKE,
                                              std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index}));
}

}  // namespace ns_badge
