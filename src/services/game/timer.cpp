#include "src/services/game/timer.h"

#include <string>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_timer {

using kind = timer_enum::type;

void timer::awake() {
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
  new_table();
}

void timer::on_destroy() {
  if (instance_.get() != this && instance_) return;
  stop_all_routines();
  if (items_) {
    for (int id : items_->index_list()) {
      if (const item_ptr* item = items_->find(id)) (*item)->stop();
    }
  }
  items_.reset();
  free_ids_.clear();
  high_id_ = 0;
}

void timer::new_table() {
  items_ = std::make_unique<table>();
  free_ids_.clear();
  high_id_ = 0;
}

void timer::init() { new_table(); }

bool timer::reset() {
  stop_all_routines();
  if (items_) {
    for (int id : items_->index_list()) {
      if (const item_ptr* item = items_->find(id)) (*item)->stop();
    }
    items_->reset();
  }
  free_ids_.clear();
  high_id_ = 0;
  return true;
}

bool timer::reset_items() {
  if (!items_) return false;
  items_->reset();
  free_ids_.clear();
  high_id_ = 0;
  return true;
}

int timer::new_id() const { return free_ids_.empty() ? high_id_ : *free_ids_.begin(); }

bool timer::erase_id(int in_id) {
  if (!items_ || !items_->remove(in_id)) return false;
  if (in_id == high_id_ - 1) {
    --high_id_;
    while (high_id_ > 0 && free_ids_.erase(high_id_ - 1) != 0) --high_id_;
  } else {
    free_ids_.insert(in_id);
  }
  return true;
}

bool timer::add_item(int in_id, const item_ptr& in_item) {
  if (!items_ || !in_item || in_id < 0) return false;
  const bool added = items_->add(in_id, in_item);
  if (!added) return false;
  if (in_id >= high_id_) {
    for (int i = high_id_; i < in_id; ++i) free_ids_.insert(i);
    high_id_ = in_id + 1;
  } else {
    free_ids_.erase(in_id);
  }
  return true;
}

bool timer::can_start(kind in_type, bool in_has_callback) {
  return TW_CHECK(in_type != kind::NONE, std::string(TAG) + ": start : no kind") &&
         TW_CHECK(in_has_callback, std::string(TAG) + ": start : no callback");
}

bool timer::start(kind in_type, int in_delay_frame, const logic::enums::callback_with_obj& in_callback,
                  const obj_list& in_obj_list, bool in_is_unique) {
  if (!can_start(in_type, static_cast<bool>(in_callback))) return false;
  if (!items_) return false;
  if (in_delay_frame < 1) {
    in_callback(in_obj_list);
    return true;
  }
  const int id = new_id();
  auto tok = std::make_shared<timer_data::token>();
  return begin(in_type, update(id, tok, in_delay_frame, in_callback, in_obj_list), tok, in_callback, in_obj_list,
               in_is_unique, id);
}

bool timer::start_using_sec(kind in_type, float in_sec, bool in_use_origin_time,
                            const logic::enums::callback_with_obj& in_complete_callback, const obj_list& in_obj_list,
                            bool in_is_unique) {
  return start_using_sec(in_type, in_sec, in_use_origin_time, in_complete_callback, nullptr, nullptr, in_obj_list,
                         in_is_unique);
}

bool timer::start_using_sec(kind in_type, float in_sec, bool in_use_origin_time,
                            const logic::enums::callback_with_obj& in_complete_callback,
                            const timer_enum::callback_with_obj& in_update_callback,
                            const logic::enums::callback_with_obj& in_update_sec_callback,
                            const obj_list& in_obj_list, bool in_is_unique) {
  if (!can_start(in_type, static_cast<bool>(in_complete_callback))) return false;
  if (!items_) return false;
  if (in_sec <= 0.0f) {
    in_complete_callback(in_obj_list);
    return true;
  }
  const int id = new_id();
  auto tok = std::make_shared<timer_data::token>();
  return begin(in_type,
               update_using_sec(id, tok, in_sec, in_use_origin_time, in_complete_callback, in_update_callback,
                                in_update_sec_callback, in_obj_list),
               tok, in_complete_callback, in_obj_list, in_is_unique, id);
}

bool timer::begin(kind in_type, engine::routine r, const token_ptr& tok,
                  const logic::enums::callback_with_obj& in_callback, const obj_list& in_obj_list, bool in_is_unique,
                  int id) {
  if (id < 0) return false;
  if (in_is_unique) remove_items(in_type);
  engine::routine_handle h = start_routine(std::move(r));
  // A timer that cannot run routines (disabled or inactive) would hold the item forever.
  if (!h.running()) return false;
  auto item = std::make_shared<timer_data>(id, in_type, h, in_callback, in_obj_list, tok);
  if (add_item(id, item)) return true;
  item->stop();
  return false;
}

void timer::remove_own(int in_id, const token_ptr& in_token) {
  if (!items_) return;
  const item_ptr* item = items_->find(in_id);
  if (item && (*item)->item_token() == in_token) erase_id(in_id);
}

engine::routine timer::update(int in_id, token_ptr in_token, int in_delay, logic::enums::callback_with_obj in_callback,
                              obj_list in_obj_list) {
  int count = 0;
  while (true) {
    co_await engine::next_frame{};
    if (!game_info_mgr::instance().is_pause()) ++count;
    if (count >= in_delay) break;
  }
  remove_own(in_id, in_token);
  in_callback(in_obj_list);
}

engine::routine timer::update_using_sec(int in_id, token_ptr in_token, float in_sec, bool in_use_origin_time,
                                        logic::enums::callback_with_obj in_complete_callback,
                                        timer_enum::callback_with_obj in_update_callback,
                                        logic::enums::callback_with_obj in_update_sec_callback,
                                        obj_list in_obj_list) {
  float a_sec = 0.0f;
  float a_update_sec = 0.0f;
  while (true) {
    co_await engine::next_frame{};
    if (!game_info_mgr::instance().is_pause()) {
      const game_mgr& gm = game_mgr::instance();
      const float dt = in_use_origin_time ? gm.time_elapsed_origin() : gm.time_elapsed();
      a_sec += dt;
      a_update_sec += dt;
      if (in_update_callback) {
        in_update_callback(in_sec - a_sec, in_obj_list);
        // The progress callback may have cancelled this very item.
        if (in_token->cancelled) co_return;
      }
      if (a_update_sec > 1.0f) {
        if (in_update_sec_callback) {
          in_update_sec_callback(in_obj_list);
          if (in_token->cancelled) co_return;
        }
        a_update_sec = 0.0f;
      }
    }
    if (a_sec >= in_sec) break;
  }
  remove_own(in_id, in_token);
  in_complete_callback(in_obj_list);
}

bool timer::remove_items(kind in_type) {
  if (in_type == kind::NONE || !items_ || items_->count() == 0) return false;
  std::vector<int> ids;
  for (int id : items_->index_list()) {
    const item_ptr* item = items_->find(id);
    if (item && (*item)->type() == in_type) ids.push_back(id);
  }
  if (ids.empty()) return false;
  for (int id : ids) remove_item(id);
  return true;
}

bool timer::remove_items(const std::vector<int>& in_list) {
  if (in_list.empty()) return false;
  for (int id : in_list) {
    if (id >= 0) remove_item(id);
  }
  return true;
}

bool timer::remove_items(const std::shared_ptr<std::vector<int>>& in_list) {
  return in_list ? remove_items(*in_list) : false;
}

bool timer::remove_item(int in_id) {
  if (in_id < 0 || !items_) return false;
  const item_ptr* item = items_->find(in_id);
  if (!item) return false;
  (*item)->stop();
  return erase_id(in_id);
}

bool timer::remove_item(const item_ptr& in_item) {
  if (!in_item || !items_) return false;
  in_item->stop();
  // Only the table's own item under that id: a stale record must not take a newer item with it.
  const item_ptr* held = items_->find(in_item->id());
  if (!held || *held != in_item) return false;
  return erase_id(in_item->id());
}

bool timer::is_exist(kind in_type) const {
  if (in_type == kind::NONE || !items_) return false;
  for (int id : items_->index_list()) {
    const item_ptr* item = items_->find(id);
    if (item && (*item)->type() == in_type) return true;
  }
  return false;
}

bool timer::complete_force(kind in_type) {
  if (in_type == kind::NONE || !items_) return false;
  item_ptr found;
  for (int id : items_->index_list()) {
    const item_ptr* item = items_->find(id);
    if (item && (*item)->type() == in_type) {
      found = *item;
      break;
    }
  }
  if (!found) return false;
  const logic::enums::callback_with_obj cb = found->callback();
  const obj_list list = found->obj_list();
  found->stop();
  erase_id(found->id());
  if (cb) cb(list);
  return true;
}

timer::item_ptr timer::get_item(int in_id) const {
  if (in_id < 0 || !items_) return nullptr;
  return items_->get_item(in_id);
}

}  // namespace ns_timer
