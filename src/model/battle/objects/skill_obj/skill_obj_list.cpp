/*
 * Turns each announced skill use into a playing object or a directly applied effect. A use enters
 * through event_make, is split per target where its row asks for it, and then takes a pooled
 * object or one from the factory. The factory answers through callbacks, possibly frames later,
 * and a failure there ends in the same fallback as an immediate one. A finished object returns
 * through event_skill_obj_complete, is stripped of its use and goes back to the pool, so replay
 * must bind it again.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill_obj {

void skill_obj_list::awake() {
  // Factory, pool and table must exist before subscribing, because an announced use needs them at
  // once.
  init();
  add_event();
}

void skill_obj_list::init() {
  // Both callbacks hold a plain pointer to this list, which owns the factory and disposes of it in
  // dispose().
  factory_ = std::make_unique<skill_obj_factory>(
      [this](skill_obj_interface* in_item) { onMakeComplete(in_item); },
      [this](const row_ptr& in_row, const data_ptr& in_data, int in_target_index) {
        onMakeFailed(in_row, in_data, in_target_index);
      });
  pool_ = std::make_unique<ns_pool::pool_abstract>();
  util_skill_obj_info_ = std::make_unique<util_skill_obj_info>();
}

bool skill_obj_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  skill_obj_mgr& mgr = skill_obj_mgr::instance();
  mgr.event_make.add(this, &skill_obj_list::onMake);
  mgr.event_skill_obj_complete.add(this, &skill_obj_list::onItemComplete);
  return true;
}

bool skill_obj_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  skill_obj_mgr& mgr = skill_obj_mgr::instance();
  mgr.event_make.remove(this, &skill_obj_list::onMake);
  mgr.event_skill_obj_complete.remove(this, &skill_obj_list::onItemComplete);
  return true;
}

bool skill_obj_list::make_item(const data_ptr& in_data) {
  if (!in_data || !factory_ || in_data->skill_index() == ns_skill::skill_enum::index::NONE) return false;
  const row_ptr row = ns_skill::skill_mgr::instance().get_data(in_data->skill_index());
  if (!row) return false;
  if (row->object_type() == ns_skill::skill_enum::object_type::NONE) {
    return skill_obj_mgr::instance().do_effect(in_data, true);
  }
  // Only MONO skills are split by target; any other kind goes on as one object with index -1, even
  // when its show type is EACH.
  if (row->object_type() == ns_skill::skill_enum::object_type::MONO &&
      row->show_type() == ns_skill::skill_enum::show_type::EACH) {
    return make_item_each(row, in_data);
  }
  return make_item_internal(row, in_data, -1);
}

bool skill_obj_list::make_item_each(const row_ptr& in_skill_data, const data_ptr& in_data) {
  if (!in_skill_data || !in_data || in_data->target_list().empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  // The timer can fire after the list is gone, so the callback keeps a ref and does nothing once
  // that yields null.
  const engine::ref<skill_obj_list> self(this);
  const logic::enums::callback_with_obj callback = [self](const obj_list& in_list) {
    if (skill_obj_list* list = self.get()) list->onMakeItemEach(in_list);
  };
  int delay = 0;
  const int count = static_cast<int>(in_data->target_list().size());
  for (int i = 0; i < count; ++i) {
    const obj_list values = util_mgr::instance().make_obj_list(in_skill_data, in_data, i);
    if (!t || !t->start(ns_timer::timer_enum::type::SKILL_OBJ_EACH_MAKE, delay, callback, values, false)) {
      // Without the timer the object comes at once.
      onMakeItemEach(values);
    }
    // The delay rises after targets 0, 5, 10 and so on: with five per frame, target 0 gets delay
    // 0, targets 1 to 5 get 1, and 6 to 10 get 2.
    if (i % skill_obj_mgr::TARGETS_PER_FRAME == 0) ++delay;
  }
  return true;
}

void skill_obj_list::onMakeItemEach(const obj_list& in_obj_list) {
  // The three values are the row, the use and the target index, in the order make_item_each packed
  // them.
  if (!in_obj_list || in_obj_list->size() < 3) return;
  const util_mgr& u = util_mgr::instance();
  make_item_internal(u.unpack<row_ptr>(in_obj_list, 0, nullptr),
                     u.unpack<data_ptr>(in_obj_list, 1, nullptr), u.unpack<int>(in_obj_list, 2, -1));
}

bool skill_obj_list::make_item_internal(const row_ptr& in_skill_data, const data_ptr& in_data, int in_target_index) {
  if (!in_data || !in_skill_data || !factory_) return false;
  if (skill_obj_interface* pooled = pop_item(in_skill_data->index())) {
    return replay(pooled, in_data, in_target_index);
  }
  const auto info = get_skill_obj_info(in_skill_data->index());
  // True may mean only that a load has started; if it fails later, the factory's failure callback
  // leads to onMakeFailed instead of the call below.
  if (info && factory_->make(in_skill_data, in_data, info, in_target_index)) return true;
  onMakeFailed(in_skill_data, in_data, in_target_index);
  return false;
}

bool skill_obj_list::onMakeFailed(const row_ptr& in_skill_data, const data_ptr& in_data, int in_target_index) {
  if (!in_skill_data || !in_data) return false;
  skill_obj_mgr& mgr = skill_obj_mgr::instance();
  // A negative index stands for the whole use, so the effect goes to all its targets at once.
  if (in_target_index < 0) return mgr.do_effect(in_data, true);
  const auto& targets = in_data->target_list();
  if (in_target_index >= static_cast<int>(targets.size())) return false;
  return mgr.do_effect_each(in_data, targets[static_cast<std::size_t>(in_target_index)].get(), true);
}

bool skill_obj_list::replay(skill_obj_interface* in_item, const data_ptr& in_data, int in_target_index) {
  if (!in_item || !in_data) return false;
  // The use and index come first because onItemComplete cleared them, and play() works from the
  // bound use.
  in_item->set_skill_obj_data(in_data);
  in_item->set_target_index(in_target_index);
  in_item->reset();
  in_item->show();
  in_item->play();
  return true;
}

void skill_obj_list::onMakeComplete(skill_obj_interface* in_item) {
  if (!in_item) return;
  in_item->reset();
  in_item->play();
}

void skill_obj_list::onItemComplete(skill_obj_interface* in_item) {
  if (!in_item) return;
  // The object lets go of its use before it is pooled, and is pushed last so that the pool
  // receives it already cleared and hidden.
  in_item->set_skill_obj_data(nullptr);
  in_item->set_target_index(-1);
  in_item->hide();
  push_item(in_item);
}

bool skill_obj_list::push_item(skill_obj_interface* in_item) { return pool_ && pool_->push(in_item); }

skill_obj_interface* skill_obj_list::pop_item(ns_skill::skill_enum::index in_skill_index) {
  if (!pool_ || in_skill_index == ns_skill::skill_enum::index::NONE) return nullptr;
  return dynamic_cast<skill_obj_interface*>(pool_->pop(static_cast<int>(in_skill_index)));
}

std::shared_ptr<const skill_obj_info> skill_obj_list::get_skill_obj_info(
    ns_skill::skill_enum::index in_skill_index) const {
  if (!util_skill_obj_info_ || in_skill_index == ns_skill::skill_enum::index::NONE) return nullptr;
  return util_skill_obj_info_->get_item(in_skill_index);
}

void skill_obj_list::dispose() {
  ComponentCustomCallback::dispose();
  // The pool goes before the factory, which owns the timed objects whose plain pointers the pool
  // was given. Resetting each member makes later pushes, pops and makes return false or null.
  if (pool_) {
    pool_->dispose();
    pool_.reset();
  }
  if (factory_) {
    factory_->dispose();
    factory_.reset();
  }
  if (util_skill_obj_info_) {
    util_skill_obj_info_->dispose();
    util_skill_obj_info_.reset();
  }
}

}  // namespace ns_skill_obj
