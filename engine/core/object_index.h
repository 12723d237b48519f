// The app's index of its live objects by name or by tag, so app::find and find_with_tag look
// only at objects of that name. Each key holds its objects in creation order, threaded through
// the objects themselves (two neighbour pointers per index), so the look-up answers the same
// object a walk over every object in creation order would. Objects join it when it is next
// asked: until then a new (or renamed) object only waits in a list, so objects made and
// destroyed between look-ups cost the index nothing. Owned by the app; objects leave it when
// they are destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/slot_list.h"

namespace engine {

class game_object;

// The objects of one key, oldest first.
struct index_chain {
  game_object* head = nullptr;
  game_object* tail = nullptr;
};

class object_index {
 public:
  enum class key_kind { name, tag };
  static constexpr std::uint32_t not_waiting = detail::no_slot;

  // Objects whose key is in_unindexed (the default tag every object starts with) are left out.
  explicit object_index(key_kind in_kind, std::string in_unindexed = {})
      : kind_(in_kind), unindexed_(std::move(in_unindexed)) {}
  object_index(const object_index&) = delete;
  object_index& operator=(const object_index&) = delete;

  void add(game_object& obj);
  void remove(game_object& obj);
  bool indexes(std::string_view key) const { return key != unindexed_; }
  // The first object of that key (in creation order) that is active in the hierarchy; only
  // for an indexed key.
  game_object* first_active(std::string_view key) const;
  void clear() {
    heads_.clear();
    waiting_.clear();
    empty_ = 0;
  }

 private:
  using chain = index_chain;
  struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  const std::string& key_of(const game_object& obj) const;
  game_object*& prev(game_object& obj) const;
  game_object*& next(game_object& obj) const;
  chain*& chain_of(game_object& obj) const;
  std::uint32_t& waiting_at(game_object& obj) const;
  // Threads an object into its key's chain, in creation order.
  void link(game_object& obj);
  void unlink(game_object& obj);
  // Links every object still waiting, in the order they came.
  void catch_up() const;

  key_kind kind_;
  std::string unindexed_;
  std::size_t empty_ = 0;  // keys without objects, kept for reuse
  std::unordered_map<std::string, chain, text_hash, std::equal_to<>> heads_;
  // Objects not linked yet, in the order they came (each knows its slot).
  detail::slot_list<game_object*> waiting_;
};

}  // namespace engine
