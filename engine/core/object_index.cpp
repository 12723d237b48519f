#include "engine/core/object_index.h"

#include <cassert>

#include "engine/core/game_object.h"

namespace engine {

const std::string& object_index::key_of(const game_object& obj) const {
  return kind_ == key_kind::name ? obj.name_ : obj.tag_;
}

game_object*& object_index::prev(game_object& obj) const {
  return kind_ == key_kind::name ? obj.name_prev_ : obj.tag_prev_;
}

game_object*& object_index::next(game_object& obj) const {
  return kind_ == key_kind::name ? obj.name_next_ : obj.tag_next_;
}

object_index::chain*& object_index::chain_of(game_object& obj) const {
  return kind_ == key_kind::name ? obj.name_chain_ : obj.tag_chain_;
}

std::uint32_t& object_index::waiting_at(game_object& obj) const {
  return kind_ == key_kind::name ? obj.name_waiting_ : obj.tag_waiting_;
}

void object_index::add(game_object& obj) {
  if (key_of(obj) == unindexed_) return;
  // Objects that died since the last look-up leave empty slots; this list is walked only by
  // the next look-up, so it closes up once half of it is empty.
  waiting_.compact([this](game_object* o, std::uint32_t slot) { waiting_at(*o) = slot; }, 2);
  waiting_at(obj) = waiting_.add(&obj);
}

void object_index::catch_up() const {
  auto* self = const_cast<object_index*>(this);
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    game_object* o = waiting_[i];
    if (!o) continue;
    waiting_at(*o) = not_waiting;
    self->link(*o);
  }
  self->waiting_.clear();
}

void object_index::link(game_object& obj) {
  const std::string& key = key_of(obj);
  auto it = heads_.find(std::string_view(key));
  if (it == heads_.end()) it = heads_.emplace(key, chain{}).first;
  chain& c = it->second;
  if (!c.head) --empty_;
  chain_of(obj) = &c;
  // Creation order: the new object goes after the last older one (the newest object, the
  // usual case, goes straight to the end).
  game_object* after = c.tail;
  while (after && after->instance_id() > obj.instance_id()) after = prev(*after);
  game_object* before = after ? next(*after) : c.head;
  prev(obj) = after;
  next(obj) = before;
  (after ? next(*after) : c.head) = &obj;
  (before ? prev(*before) : c.tail) = &obj;
}

void object_index::remove(game_object& obj) {
  std::uint32_t& at = waiting_at(obj);
  if (at != not_waiting) {
    waiting_.take(at);
    at = not_waiting;
    return;
  }
  unlink(obj);
}

void object_index::unlink(game_object& obj) {
  chain* c = chain_of(obj);
  if (!c) return;  // not indexed
  game_object* p = prev(obj);
  game_object* n = next(obj);
  (p ? next(*p) : c->head) = n;
  (n ? prev(*n) : c->tail) = p;
  prev(obj) = nullptr;
  next(obj) = nullptr;
  chain_of(obj) = nullptr;
  // An emptied key stays for the next object of that name (names come back as objects are
  // made again); the empty ones go together once they are half the table.
  if (!c->head && ++empty_ > 64 && empty_ * 2 > heads_.size()) {
    std::erase_if(heads_, [](const auto& entry) { return !entry.second.head; });
    empty_ = 0;
  }
}

game_object* object_index::first_active(std::string_view key) const {
  assert(key != unindexed_);
  if (waiting_.size() != 0) catch_up();
  auto it = heads_.find(key);
  if (it == heads_.end()) return nullptr;
  for (game_object* o = it->second.head; o; o = kind_ == key_kind::name ? o->name_next_ : o->tag_next_) {
    if (o->alive() && o->active_in_hierarchy()) return o;
  }
  return nullptr;
}

}  // namespace engine
