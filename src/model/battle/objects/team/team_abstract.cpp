/*
 * Runs one side of a battle: it registers announced units, steps them each frame, takes out the
 * dead and makes new ones from a queue. A unit enters through onUnitAdd, is updated from update,
 * and on death either goes straight to disposal or waits in a second list until its death
 * animation ends. Units are held as handles that yield null once the unit is destroyed, because
 * brains, effects and event listeners may remove units or dispose the whole team in mid-step.
 * Hence the loops work on copies and look their units up again after such calls.
 */
#include "src/model/battle/objects/team/team_abstract.h"

#include <algorithm>

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/objects/team/util_make_abstract.h"
#include "src/model/battle/objects/team/util_make_reserved_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/unit/hero/hero_list_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "src/framework/core/util_mgr.h"

namespace ns_team {

namespace {

using state_type = ns_unit::unit_enum::state_type;

bool is_dead_ani_state(const ns_unit::unit* in_unit) { return in_unit->current_state_type() == state_type::DEAD_ANI; }
bool is_dead_state(const ns_unit::unit* in_unit) { return in_unit->current_state_type() == state_type::DEAD; }

// The units still present of a list of handles.
std::vector<ns_unit::unit*> present(const std::vector<engine::ref<ns_unit::unit>>& in_refs) {
  // Keeps the order and leaves out destroyed units, so the result may be shorter or empty. The raw
  // pointers hold just until something destroys a unit; remove_units and remove_dead_ani_units
  // turn them back into handles at once.
  std::vector<ns_unit::unit*> found;
  found.reserve(in_refs.size());
  for (const auto& r : in_refs) {
    if (ns_unit::unit* u = r.get()) found.push_back(u);
  }
  return found;
}

}  // namespace

team_abstract::team_abstract(team_type in_team) : team_(in_team) {}

// The events were given a raw pointer to this team, so it has to be taken out of them before the
// object goes.
team_abstract::~team_abstract() { remove_event(); }

void team_abstract::init() {
  // Each container is replaced by an empty one. Most methods treat a null container as a disposed
  // team and return false, null or zero, so this has to run before lists are set or units
  // announced.
  unit_items_ = std::make_unique<registry>();
  make_reserved_items_ = std::make_unique<std::vector<make_data_ptr>>();
  dead_ani_unit_items_ = std::make_unique<std::vector<unit_ref>>();
  unit_list_items_ = std::make_unique<list_map>();
  cooltime_ = std::make_shared<ns_cooltime::cooltime>();
  util_dead_index_ = std::make_unique<util_dead_index>();
}

void team_abstract::set_util_make(std::unique_ptr<util_make_abstract> in_util_make) {
  util_make_ = std::move(in_util_make);
}

void team_abstract::set_util_make_reserved(std::unique_ptr<util_make_reserved_abstract> in_util_make_reserved) {
  util_make_reserved_ = std::move(in_util_make_reserved);
}

bool team_abstract::add_event() {
  // When the base answers false nothing is subscribed here, which keeps the handlers in step with
  // the base's own state; remove_event mirrors this.
  if (!CustomCallback::add_event()) return false;
  battle_mgr::instance().event_unit_add.add(this, &team_abstract::onUnitAdd);
  ns_berserker::berserker_mode_mgr::instance().event_berserker_mode_state_refresh.add(
      this, &team_abstract::onBerserkerStateRefresh);
  add_cooltime_event();
  return true;
}

bool team_abstract::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  battle_mgr::instance().event_unit_add.remove(this, &team_abstract::onUnitAdd);
  ns_berserker::berserker_mode_mgr::instance().event_berserker_mode_state_refresh.remove(
      this, &team_abstract::onBerserkerStateRefresh);
  remove_cooltime_event();
  return true;
}

bool team_abstract::add_cooltime_event() {
  if (!cooltime_) return false;
  // Drops an earlier subscription first, so that calling this twice does not make onCooltimeEnd
  // run twice for one cooldown.
  remove_cooltime_event();
  cooltime_->event_cooltime_end.add(this, &team_abstract::onCooltimeEnd);
  // Remembers which object was subscribed. If init later puts a new one in cooltime_, the handler
  // is still taken off the old one, and the weak pointer does not keep that one alive.
  subscribed_cooltime_ = cooltime_;
  return true;
}

bool team_abstract::remove_cooltime_event() {
  if (const auto subscribed = subscribed_cooltime_.lock()) {
    subscribed->event_cooltime_end.remove(this, &team_abstract::onCooltimeEnd);
  }
  subscribed_cooltime_.reset();
  // Tells whether the team has a cooldown object, not whether a handler was removed.
  return cooltime_ != nullptr;
}

void team_abstract::dispose() {
  CustomCallback::dispose();
  // Without pool and without death effects: the units are destroyed and the registry itself is
  // dropped. Dying units have already left the registry, so they need the separate call that
  // follows.
  dispose_units(false, false);
  dispose_dead_ani_units(false);
  dispose_unit_list(true);
  dispose_util_dead_index();
  // A null query object marks the team as finished: update, reset and make_reserved_items return
  // false from here on.
  util_team_ = nullptr;
}

// --- Registry ---

void team_abstract::onUnitAdd(ns_unit::unit* in_unit) {
  if (!unit_items_ || !in_unit || in_unit->team() != team_) return;
  const int id = in_unit->id();
  bool old_replaced = false;
  if (id >= 0 && unit_items_->has_item(id)) {
    // Example: unit A holds id 7 and unit B is announced with id 7. A is taken out of its list and
    // the registry and disposed before B is added; the other way round, removing A would take B's
    // id out of the list.
    ns_unit::unit* old = get_unit(id);
    old_replaced = old && old != in_unit;
    if (old_replaced) {
      remove_unit_internal(old);
    } else {
      // The same unit announced again, or a destroyed one: only its place is renewed.
      remove_unit_from_list(in_unit->unit_type(), id);
      unit_items_->remove(id);
    }
  }
  unit_items_->add(id, unit_ref(in_unit));
  if (in_unit->unit_type() != unit_type::NONE) {
    if (ns_unit::unit_list_abstract* list = get_unit_list(in_unit->unit_type())) list->add_unit_id(id);
  }
  // A replaced unit left the registry: compared once the newcomer holds its place.
  if (old_replaced) check_count_exception_enemy();
}

ns_unit::unit* team_abstract::get_unit(int in_id) const {
  // Null stands for a negative id, an unknown id and a unit that was destroyed while still
  // registered, so callers need one check.
  if (in_id < 0 || !unit_items_) return nullptr;
  const unit_ref* found = unit_items_->find(in_id);
  return found ? found->get() : nullptr;
}

bool team_abstract::is_exist_unit(const ns_unit::unit* in_unit) const {
  // Compares the object and not just the id, since another unit may have taken over the id.
  return in_unit && get_unit(in_unit->id()) == in_unit;
}

std::vector<int> team_abstract::unit_index_list() const {
  // Returns a copy, which stays valid while units join or leave; unit_ids below hands out a
  // reference and suits reading without changes.
  return unit_items_ ? unit_items_->index_list() : std::vector<int>{};
}

const std::vector<int>& team_abstract::unit_ids() const {
  static const std::vector<int> none;
  return unit_items_ ? unit_items_->index_list() : none;
}

bool team_abstract::remove_unit(ns_unit::unit* in_unit) {
  if (!remove_unit_internal(in_unit)) return false;
  // Compared once the unit has gone back to the pool, so that it no longer counts as a live
  // tagged object.
  check_count_exception_enemy();
  return true;
}

bool team_abstract::remove_unit_internal(ns_unit::unit* in_unit) {
  if (!in_unit) return false;
  const int id = in_unit->id();
  // Read and used before dispose_unit, after which the unit may be back in the pool or destroyed.
  if (id >= 0 && in_unit->unit_type() != unit_type::NONE) remove_unit_from_list(in_unit->unit_type(), id);
  // Another unit registered under the id meanwhile keeps its place.
  const ns_unit::unit* registered = get_unit(id);
  if ((!registered || registered == in_unit) && id >= 0 && unit_items_) unit_items_->remove(id);
  // Comes last because nothing may touch the unit afterwards. The result is not passed on: true
  // means that a unit was given, not that the pool took it.
  dispose_unit(in_unit, true);
  return true;
}

bool team_abstract::remove_unit_from_list(unit_type in_unit_type, int in_id) {
  if (in_id < 0 || in_unit_type == unit_type::NONE) return false;
  ns_unit::unit_list_abstract* list = get_unit_list(in_unit_type);
  return list && list->remove_unit_id(in_id);
}

bool team_abstract::remove_unit_from_items(int in_id) {
  // Takes the id out of the registry alone; the unit and its place in its unit list remain. This
  // is how a unit moves on to its death animation. True is returned even if the id was not
  // registered.
  if (in_id < 0 || !unit_items_) return false;
  unit_items_->remove(in_id);
  check_count_exception_enemy();
  return true;
}

void team_abstract::check_count_exception_enemy() const {
  // Other sides skip the check. Callers run it after their removal is complete, so that the check
  // sees the state without the removed units.
  if (team_ == team_type::ENEMY_TEAM) team_mgr::instance().check_count_exception_enemy_empty();
}

bool team_abstract::dispose_unit(ns_unit::unit* in_unit, bool in_use_pool) {
  if (!in_unit) return false;
  // Heroes are destroyed even when the pool is asked for; the other kinds are pushed back for
  // reuse.
  if (in_use_pool && in_unit->unit_type() != unit_type::HERO) return ns_unit::unit_pool::instance().push(in_unit);
  return util_mgr::instance().dispose(&in_unit->game_obj(), 0.0f);
}

// --- Unit lists ---

ns_unit::hero::hero_list_abstract* team_abstract::hero_list() const {
  return dynamic_cast<ns_unit::hero::hero_list_abstract*>(get_unit_list(unit_type::HERO));
}

ns_unit::unit_list_abstract* team_abstract::get_unit_list(unit_type in_unit_type) const {
  if (in_unit_type == unit_type::NONE || !unit_list_items_) return nullptr;
  return unit_list_items_->get_item(in_unit_type).get();
}

bool team_abstract::add_unit_list(unit_type in_unit_type, list_ptr in_list) {
  if (!in_list || in_unit_type == unit_type::NONE || !unit_list_items_) return false;
  // A different list of the same kind is disposed before it is replaced; setting the same list
  // again leaves it intact.
  if (const list_ptr old = unit_list_items_->get_item(in_unit_type); old && old != in_list) old->dispose();
  return unit_list_items_->add(in_unit_type, std::move(in_list));
}

bool team_abstract::set_unit_list(std::unique_ptr<ns_unit::unit_list_abstract> in_list) {
  if (!in_list || in_list->team() != team_) return false;
  // Read before the list is moved away. A list refused above is destroyed with the argument, since
  // ownership was already handed over.
  const unit_type kind = in_list->unit_type();
  return add_unit_list(kind, list_ptr(std::move(in_list)));
}

std::vector<team_abstract::unit_type> team_abstract::unit_list_index_list() const {
  return unit_list_items_ ? unit_list_items_->index_list() : std::vector<unit_type>{};
}

int team_abstract::get_alive_unit_count(bool in_is_include_dead_ani, bool in_is_include_game_obj) const {
  if (!unit_items_) return 0;
  int n = 0;
  // Walks the registry, so units already moved to the dying list are not counted even with
  // in_is_include_dead_ani. Example with visible units: a living hero, a living soldier, a game
  // object and a soldier just gone into DEAD_ANI give 2 with both flags false, 3 with either one
  // true and 4 with both.
  for (int id : unit_items_->index_list()) {
    const ns_unit::unit* u = get_unit(id);
    if (!u || !u->is_visible()) continue;
    if (!in_is_include_game_obj && u->unit_type() == unit_type::GAME_OBJ) continue;
    if (!in_is_include_dead_ani && (u->is_dead() || is_dead_ani_state(u))) continue;
    ++n;
  }
  return n;
}

bool team_abstract::reset_target() {
  if (unit_count() == 0) return false;
  // A copy of the ids, with each unit looked up again, so a unit that disappears on the way is
  // skipped.
  for (int id : unit_index_list()) {
    if (ns_unit::unit* u = get_unit(id)) u->reset_target();
  }
  return true;
}

// --- Per-frame step ---

bool team_abstract::update(float in_elapsed, bool in_need_update_cooltime) {
  if (!util_team_) return false;
  // Holds a shared owner for the length of the call: a brain may end the battle and release the
  // team while this method is still running on it.
  const std::shared_ptr<team_abstract> keep = weak_from_this().lock();
  // Living units go first. One that enters the dying list in this pass is therefore already
  // stepped by update_dead_ani_units in the same frame.
  update_units(in_elapsed, in_need_update_cooltime);
  if (is_disposed()) return true;
  update_dead_ani_units(in_elapsed, in_need_update_cooltime);
  if (is_disposed()) return true;
  if (in_need_update_cooltime && cooltime_) update_cooltime(in_elapsed);
  return true;
}

bool team_abstract::is_leaving(const ns_unit::unit* in_unit) {
  // Both parts are needed: a unit marked dead whose state has not yet reached DEAD_ANI or DEAD
  // still gets its brain updated, which gives it the chance to get there.
  return in_unit->is_dead() && (is_dead_ani_state(in_unit) || is_dead_state(in_unit));
}

bool team_abstract::update_units(float in_elapsed, bool in_need_update_cooltime) {
  if (unit_count() == 0) return false;
  // The ids as they stood when the pass began: units joining meanwhile wait for the next frame.
  const std::vector<int> ids = unit_items_->index_list();
  std::unique_ptr<std::vector<unit_ref>> leaving;
  for (int id : ids) {
    if (id < 0) continue;
    // Looked up at its turn, because the brain of an earlier unit may have removed or replaced
    // this one.
    ns_unit::unit* u = get_unit(id);
    if (!u || !u->did_init()) continue;
    if (!is_leaving(u)) {
      u->update_brain(in_elapsed, in_need_update_cooltime);
      // The brain may have disposed the team, and the registry with it; nothing of the team may be
      // used after that.
      if (is_disposed()) return true;
      continue;
    }
    if (!leaving) leaving = std::make_unique<std::vector<unit_ref>>();
    // Collected and removed after the loop, so that deaths are announced once the living units
    // have all had their step.
    leaving->push_back(unit_ref(u));
  }
  if (leaving) {
    const std::vector<ns_unit::unit*> units = present(*leaving);
    remove_units(&units);
  }
  return true;
}

bool team_abstract::remove_units(const std::vector<ns_unit::unit*>* in_units) {
  if (!in_units || !unit_items_ || in_units->empty()) return false;
  // Limits the removals of one call. With two units more than the limit, those two stay
  // registered, still count as leaving and are collected again in the next frame.
  const std::size_t n = std::min<std::size_t>(in_units->size(), REMOVE_COUNT_MAX);
  // Handles: an announcement below may destroy a unit still to come.
  std::vector<unit_ref> batch(in_units->begin(), in_units->begin() + static_cast<std::ptrdiff_t>(n));
  for (const unit_ref& handle : batch) {
    ns_unit::unit* u = handle.get();
    if (!u || u->id() < 0 || !u->data()) continue;
    const int id = u->id();
    ns_particle::particle_mgr::instance().dispatch_reset(id);
    // Taken now, while the unit's data can still be read; after the removal it decides whether the
    // death is announced.
    const bool is_normal = u->data()->dead_reason() == ns_unit::unit_enum::dead_reason::NORMAL;
    if (is_normal) {
      // The revival record is built from the unit itself, so it must be made before the unit goes
      // to the pool.
      add_dead_index(u);
      ns_global_buff::global_buff_mgr::instance().remove_after_unit_dead(u);
      // Abilities are withdrawn through the query objects of both playing sides, whichever side
      // the dead unit stood on.
      util_team_my::instance().remove_ability(u);
      util_team_enemy::instance().remove_ability(u);
    }
    // Copied for the announcement at the end, when the unit may be pooled or gone.
    const unit_type kind = u->unit_type();
    const int index = u->index();
    const team_type side = u->team();
    engine::vec2 pos{u->x(), u->y()};
    engine::vec2 center{u->center_x(), u->center_y()};
    // With a death animation to play, the unit changes from the registry to the dying list and is
    // disposed later by remove_dead_ani_units; otherwise it is disposed here. Either way its death
    // is announced in this pass, not when the animation ends.
    if (is_dead_ani_state(u)) {
      add_dead_ani_unit_list(u);
      remove_unit_from_items(id);
    } else {
      remove_unit(u);
    }
    if (!is_normal) continue;
    // The place as it is after the removal (a destroyed hero keeps the place it had).
    if (ns_unit::unit* after = handle.get()) {
      pos = {after->x(), after->y()};
      center = {after->center_x(), after->center_y()};
    }
    battle_mgr::instance().dispatch_unit_dead(kind, index, side, pos, center, id);
    // A listener may have disposed the team in answer to the death; the rest of the batch is then
    // left alone.
    if (is_disposed()) break;
  }
  return true;
}

bool team_abstract::update_dead_ani_units(float in_elapsed, bool in_need_update_cooltime) {
  if (!dead_ani_unit_items_ || dead_ani_unit_items_->empty()) return false;
  // A copy, since a brain may change the dying list or dispose the team during the walk.
  const std::vector<unit_ref> dying = *dead_ani_unit_items_;
  std::vector<unit_ref> finished;
  for (const unit_ref& handle : dying) {
    ns_unit::unit* u = handle.get();
    if (!u || !u->did_init()) continue;
    if (is_dead_ani_state(u)) {
      u->update_brain(in_elapsed, in_need_update_cooltime);
      // A missing list means that the team was disposed from within the brain.
      if (!dead_ani_unit_items_) return true;
    } else {
      // Leaving DEAD_ANI for another state is the sign that the animation is over. Units beyond
      // the limit of one call stay in the list and are found finished again next frame.
      finished.push_back(handle);
    }
  }
  // Destroyed units leave the list as well.
  std::erase_if(*dead_ani_unit_items_, [](const unit_ref& r) { return !r; });
  if (finished.empty()) return true;
  const std::vector<ns_unit::unit*> units = present(finished);
  remove_dead_ani_units(&units);
  return true;
}

bool team_abstract::add_dead_ani_unit_list(ns_unit::unit* in_unit) {
  // The check for an existing entry keeps a unit from being stepped twice a frame.
  if (!dead_ani_unit_items_ || !in_unit || is_exist_dead_ani_unit(in_unit)) return false;
  dead_ani_unit_items_->push_back(unit_ref(in_unit));
  return true;
}

bool team_abstract::remove_dead_ani_units(const std::vector<ns_unit::unit*>* in_units) {
  if (!in_units || in_units->empty() || !dead_ani_unit_items_) return false;
  const std::size_t n = std::min<std::size_t>(in_units->size(), REMOVE_COUNT_MAX);
  std::vector<unit_ref> batch(in_units->begin(), in_units->begin() + static_cast<std::ptrdiff_t>(n));
  for (const unit_ref& handle : batch) {
    ns_unit::unit* u = handle.get();
    if (!u || u->id() < 0) continue;
    // Erased before the unit is given back: a pooled unit still exists, so its handle would go on
    // pointing to it and the list would step it in its next use.
    std::erase_if(*dead_ani_unit_items_, [u](const unit_ref& r) { return r.get() == u; });
    // Its id may belong to a newcomer by now, which keeps its registry place through the check in
    // remove_unit_internal.
    remove_unit(u);
  }
  return true;
}

bool team_abstract::is_exist_dead_ani_unit(const ns_unit::unit* in_unit) const {
  if (!dead_ani_unit_items_ || !in_unit) return false;
  return std::any_of(dead_ani_unit_items_->begin(), dead_ani_unit_items_->end(),
                     [in_unit](const unit_ref& r) { return r.get() == in_unit; });
}

// --- Make queue ---

bool team_abstract::add_make_reserved_item(make_data_ptr in_data) {
  if (!in_data || !make_reserved_items_) return false;
  make_reserved_items_->push_back(std::move(in_data));
  return true;
}

ns_unit::unit* team_abstract::make_reserved_item(bool in_need_reset_detail, bool in_is_first, float in_x) {
  if (!make_reserved_items_ || make_reserved_items_->empty()) return nullptr;
  const make_data_ptr data = make_reserved_items_->front();
  // The entry leaves the queue, oldest first, before the unit is made. A failed make therefore
  // uses it up as well, and null can mean either an empty queue or a failure.
  make_reserved_items_->erase(make_reserved_items_->begin());
  return make_unit(data, in_need_reset_detail, in_is_first, in_x, ns_unit::unit_enum::make_type::NORMAL);
}

ns_unit::unit* team_abstract::make_unit(const make_data_ptr& in_data, bool in_need_reset_detail, bool in_is_first,
                                        float in_x, ns_unit::unit_enum::make_type in_make_type) {
  if (!in_data || in_data->unit_type() == unit_type::NONE || !unit_list_items_) return nullptr;
  // Held: the announcement of the new unit may end the battle and drop the lists.
  const list_ptr list = unit_list_items_->get_item(in_data->unit_type());
  if (!list || !util_make_) return nullptr;
  return util_make_->make_unit(this, list.get(), in_data, in_need_reset_detail, in_is_first, in_x, in_make_type);
}

ns_unit::unit* team_abstract::make_unit(ns_unit::unit_list_abstract* in_list, const make_data_ptr& in_data,
                                        bool in_need_reset_detail, bool in_is_first, float in_x,
                                        ns_unit::unit_enum::make_type in_make_type) {
  if (!util_make_) return nullptr;
  return util_make_->make_unit(this, in_list, in_data, in_need_reset_detail, in_is_first, in_x, in_make_type);
}

bool team_abstract::reset_make_reserved_item() {
  if (!make_reserved_items_) return false;
  make_reserved_items_->clear();
  return true;
}

bool team_abstract::make_reserved_items(bool in_need_reset) {
  if (!util_team_ || !util_make_reserved_) return false;
  // The reset also empties the queue, so it has to come before the filler; afterwards it would
  // throw away the new entries.
  if (in_need_reset) reset();
  return util_make_reserved_->make(this);
}

// --- Side cooldowns ---

int team_abstract::add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                                bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force,
                                obj_list in_additional_info_list) {
  if (!cooltime_) return -1;
  return cooltime_->add_item(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                             in_use_dispatch_passed, in_is_reset_force, std::move(in_additional_info_list));
}

bool team_abstract::is_exist_cooltime(cooltime_type in_type) const { return cooltime_ && cooltime_->is_exist(in_type); }

std::optional<std::vector<int>> team_abstract::remove_cooltime(cooltime_type in_type) {
  // An empty optional says that the team has no cooldown object, as distinct from any list of ids
  // that the removal returns.
  if (!cooltime_) return std::nullopt;
  return cooltime_->remove_item(in_type);
}

bool team_abstract::reset_cooltime() { return cooltime_ && cooltime_->reset(); }

bool team_abstract::update_cooltime(float in_elapsed) {
  return cooltime_ && cooltime_->update(in_elapsed, cooltime_type::NONE, false);
}

void team_abstract::onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list) {
  (void)in_type, (void)in_cooltime_id, (void)in_additional_info_list;
}

// --- Berserker mode ---

void team_abstract::onBerserkerStateRefresh(team_type in_team, game_enum::berserker_state in_state) {
  if (!util_team_ || in_team != team_) return;
  // Only the two playing sides have a berserker mode.
  if (team_ != team_type::MY_TEAM && team_ != team_type::ENEMY_TEAM) return;
  const ns_berserker::berserker_cooltime_mgr& mode = ns_berserker::berserker_cooltime_mgr::get_instance(team_);
  ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team_);
  if (!hero || hero->is_dead()) return;
  const ns_unit::util_ability_use& rules = ns_unit::util_ability_use::instance();
  // The hero's state lasts until the side's mode ends it.
  constexpr float berserker_duration = 999.0f;
  if (in_state == game_enum::berserker_state::END) {
    // The event is checked against the side's mode: an END is ignored while the mode is still
    // running, and a START is ignored if the mode is no longer running, so a late event cannot put
    // the hero in the wrong state.
    if (!mode.is_berserker_ing()) rules.berserker_end(hero, -1, false);
  } else if (in_state == game_enum::berserker_state::START) {
    if (mode.is_berserker_ing()) rules.berserker_start(hero, hero, 1.0f, berserker_duration, true);
  }
}

// --- Revival records ---

bool team_abstract::is_enable_add_dead_index(const ns_unit::unit* in_unit) {
  // Heroes and soldiers are recorded, provided that their data allows it; monsters and game
  // objects leave no revival record.
  if (!in_unit || !in_unit->data() || !in_unit->data()->is_enable_dead_list()) return false;
  return in_unit->unit_type() == unit_type::HERO || in_unit->unit_type() == unit_type::SOLDIER;
}

bool team_abstract::add_dead_index(const ns_unit::unit* in_unit) {
  if (!in_unit || !util_dead_index_ || !is_enable_add_dead_index(in_unit)) return false;
  return util_dead_index_->add(std::make_shared<ns_unit::unit_revival_data>(in_unit, 1.0f));
}

bool team_abstract::reset_dead_index() { return util_dead_index_ && util_dead_index_->reset(); }

bool team_abstract::remove_dead_index(unit_type in_unit_type, int in_unit_index) {
  return util_dead_index_ && util_dead_index_->remove(in_unit_type, in_unit_index);
}

std::shared_ptr<ns_unit::unit_revival_data> team_abstract::pop_dead_unit_revival_data(int in_unit_id) {
  return util_dead_index_ ? util_dead_index_->pop(in_unit_id) : nullptr;
}

std::shared_ptr<ns_unit::unit_revival_data> team_abstract::get_last_dead_unit_revival_data(unit_type in_unit_type,
                                                                                           int in_unit_index) const {
  return util_dead_index_ ? util_dead_index_->get_last_dead_item(in_unit_type, in_unit_index) : nullptr;
}

bool team_abstract::dispose_util_dead_index() {
  // A second call finds nothing and returns false; the record methods above then answer false or
  // null.
  if (!util_dead_index_) return false;
  util_dead_index_->dispose();
  util_dead_index_.reset();
  return true;
}

// --- Reset and disposal ---

bool team_abstract::reset() {
  if (!util_team_) return false;
  // Units go back to the pool with their death effect while the registry stays usable. Unlike
  // reset_init, this also clears the make queue and the game-object count, but leaves the side's
  // cooldowns running.
  dispose_units(true, true);
  dispose_unit_list(false);
  reset_dead_index();
  reset_make_reserved_item();
  util_team_->reset_game_obj_make_count();
  check_count_exception_enemy();
  return true;
}

bool team_abstract::reset_init() {
  if (!util_dead_index_) return false;
  util_dead_index_->reset();
  // Cooldowns are cleared here and not in reset; units already queued for making stay queued.
  reset_cooltime();
  reset_init_unit_list();
  dispose_units(true, true);
  check_count_exception_enemy();
  return true;
}

bool team_abstract::reset_init_unit_list() {
  if (!unit_list_items_ || unit_list_items_->count() == 0) return false;
  for (unit_type kind : unit_list_items_->index_list()) {
    if (kind == unit_type::NONE) continue;
    if (const list_ptr list = unit_list_items_->get_item(kind)) list->reset_init();
  }
  return true;
}

bool team_abstract::dispose_units(bool in_use_pool, bool in_is_show_dead_effect) {
  if (!unit_items_) return false;
  // Handles are gathered first, because showing effects and disposing units may change the
  // registry during the walk.
  std::vector<unit_ref> units;
  for (int id : unit_items_->index_list()) {
    if (const unit_ref* found = unit_items_->find(id)) units.push_back(*found);
  }
  for (const unit_ref& handle : units) {
    ns_unit::unit* u = handle.get();
    if (!u) continue;
    if (in_is_show_dead_effect) ns_effect::effect_mgr::instance().show_dead_using_unit(u);
    // Asked again, since showing the effect may have destroyed the unit.
    if (ns_unit::unit* still = handle.get()) dispose_unit(still, in_use_pool);
  }
  if (in_use_pool) {
    // With the pool the team goes on and gets an empty registry; without it the registry is
    // dropped, and onUnitAdd ignores later announcements.
    unit_items_->reset();
  } else {
    unit_items_.reset();
  }
  return true;
}

bool team_abstract::dispose_dead_ani_units(bool in_use_pool) {
  if (!dead_ani_unit_items_) return false;
  const std::vector<unit_ref> dying = *dead_ani_unit_items_;
  for (const unit_ref& handle : dying) {
    // No death effect is shown here, unlike the choice dispose_units offers.
    if (ns_unit::unit* u = handle.get()) dispose_unit(u, in_use_pool);
  }
  if (in_use_pool) {
    dead_ani_unit_items_->clear();
  } else {
    dead_ani_unit_items_.reset();
  }
  return true;
}

bool team_abstract::dispose_unit_list(bool in_is_null) {
  if (!unit_list_items_) return false;
  for (unit_type kind : unit_list_items_->index_list()) {
    const list_ptr list = unit_list_items_->get_item(kind);
    if (!list) continue;
    // True ends the lists for good and drops the map below; false returns each list to its initial
    // state and keeps it for the next units.
    if (in_is_null) {
      list->dispose();
    } else {
      list->reset_init();
    }
  }
  if (in_is_null) unit_list_items_.reset();
  return true;
}

}  // namespace ns_team
