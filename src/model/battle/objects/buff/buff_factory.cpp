/*
 * Groups icon requests by template path in waiting_: make() files a request and starts the load
 * only for a path not yet listed, onLoadComplete() takes the group out and builds one icon per
 * request, and onLoadFailed() discards it. A listed path stands for a load under way, even when
 * cancelling has left it without requests. Entries therefore leave only through take_requests(),
 * while the lookups and cancels by buff index just read or edit the requests inside them.
 */
#include "src/model/battle/objects/buff/buff_factory.h"

#include <algorithm>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/buff/buff_mgr.h"
#include "src/model/battle/objects/buff/buff_pool.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_transform.h"

namespace ns_buff {

std::string buff_factory::get_path(const std::string& in_filename) { return "prefab/buff/" + in_filename; }

bool buff_factory::make(buff_enum::index in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (in_buff_index == buff_enum::index::NONE || !in_unit) return false;
  const auto row = buff_mgr::instance().get_data(in_buff_index);
  if (!row || row->filename().empty()) return false;
  const std::string path = get_path(row->filename());
  request r{row, in_unit, in_ratio};
  // Joining the listed path avoids a second load. The pointer leads into waiting_, so it is used
  // at once, before anything can grow the vector.
  if (waiting_path* w = find_path(path)) {
    w->requests.push_back(std::move(r));
    return true;
  }
  // The entry must be listed before the load starts: a load that completes inside make_internal()
  // looks for its requests here, and one added afterwards would wait with nothing left to serve
  // it.
  waiting_.push_back(waiting_path{path, {std::move(r)}});
  // The load may complete inside this call (a template loaded before) and serve the request.
  if (make_internal(path, nullptr, false, true)) return true;
  // With no load under way no callback will clear the path, and if it stayed listed, later
  // requests would join it and never be served.
  take_requests(path);
  return false;
}

bool buff_factory::set_pos(buff_abstract* in_icon, ns_unit::unit* in_unit, ANCHOR_PRESET in_pos) {
  if (!in_icon || !in_unit) return false;
  if (in_pos == ANCHOR_PRESET::NONE) in_pos = in_icon->show_pos();
  const auto box = in_unit->rect_using_collider();
  if (!box) return false;
  // The box stands on the unit's feet: its middle is its bottom plus its centre height.
  const engine::vec2 p = util_transform::instance().calc_pos(in_pos, 0.0f, box->bottom() + box->center_y(),
                                                            box->width_half(), box->height_half());
  // The position is local to the parent, so the icon must already hang on the unit when this is
  // called.
  in_icon->transform().set_local_position({p.x, p.y, 0.0f});
  return true;
}

void buff_factory::onLoadComplete(const std::string& in_path, const template_ptr& in_item,
                                  const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  // The whole group is moved out of waiting_ before the first icon is made, so a callback that
  // asks for or cancels icons cannot disturb this loop.
  for (const request& r : take_requests(in_path)) make_icon(in_item, r);
}

void buff_factory::onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) {
  factory_abstract::onLoadFailed(in_path, in_obj_list);
  // The requests are dropped and the path unlisted, so the next make() for it starts a new load.
  take_requests(in_path);
}

void buff_factory::make_icon(const template_ptr& in_item, const request& in_request) {
  ns_unit::unit* owner = in_request.unit.get();
  if (!in_item || !owner || !in_request.row) return;
  engine::game_object* obj = engine::templates::instantiate(in_item, &owner->game_obj());
  if (!obj) return;
  auto* icon = obj->get_component<buff_abstract>();
  if (!icon) {
    // The template carries no buff icon component, so the fresh object is destroyed rather than
    // left hanging under the unit.
    obj->destroy();
    return;
  }
  // Row, ratio, name and position are all set before dispatch_complete(), because the receiver
  // shows and lists the icon straight away.
  icon->set_info(in_request.row);
  icon->set_ratio(in_request.ratio);
  obj->set_name("buff_" + buff_enum::index_name(in_request.row->index()));
  set_pos(icon, owner, in_request.row->show_pos());
  if (dispatch_complete(icon)) return;
  // Nobody takes it any more: keep it for the next unit instead of leaving it about.
  icon->hide_internal(false);
  buff_pool::instance().push(icon);
}

bool buff_factory::is_waiting(buff_enum::index in_buff_index) const {
  for (const waiting_path& w : waiting_) {
    for (const request& r : w.requests) {
      if (r.row->index() == in_buff_index) return true;
    }
  }
  return false;
}

// buff_list::show_buff() tries this before asking for an icon, so showing a buff again while it
// loads changes the ratio instead of adding a second request.
bool buff_factory::set_waiting_ratio(buff_enum::index in_buff_index, float in_ratio) {
  request* r = find_request(in_buff_index);
  if (!r) return false;
  r->ratio = in_ratio;
  return true;
}

// Removes all requests of that buff, whereas find_request() stops at the first.
bool buff_factory::cancel(buff_enum::index in_buff_index) {
  bool found = false;
  for (waiting_path& w : waiting_) {
    // The path stays listed: its load is still under way and may serve later requests.
    found |= std::erase_if(w.requests, [&](const request& r) { return r.row->index() == in_buff_index; }) > 0;
  }
  return found;
}

void buff_factory::cancel_all() {
  for (waiting_path& w : waiting_) w.requests.clear();
}

// Paths come in the order they were first asked for, with their requests together: buffs A and C
// on one path and B on another, asked for as A, B, C, come out as A, C, B.
std::vector<buff_enum::index> buff_factory::waiting_indices() const {
  std::vector<buff_enum::index> out;
  for (const waiting_path& w : waiting_) {
    for (const request& r : w.requests) out.push_back(r.row->index());
  }
  return out;
}

// The pointer holds only until waiting_ or the request vector around it changes.
buff_factory::request* buff_factory::find_request(buff_enum::index in_buff_index) {
  for (waiting_path& w : waiting_) {
    for (request& r : w.requests) {
      if (r.row->index() == in_buff_index) return &r;
    }
  }
  return nullptr;
}

buff_factory::waiting_path* buff_factory::find_path(const std::string& in_path) {
  for (waiting_path& w : waiting_) {
    if (w.path == in_path) return &w;
  }
  return nullptr;
}

std::vector<buff_factory::request> buff_factory::take_requests(const std::string& in_path) {
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    if (it->path != in_path) continue;
    // The requests are moved out first because erase() destroys the entry and invalidates the
    // iterator. Returning at once is enough, as make() lists a path only once.
    std::vector<request> out = std::move(it->requests);
    waiting_.erase(it);
    return out;
  }
  return {};
}

}  // namespace ns_buff
