// data_struct: a hash map that remembers the order in which its keys first arrived, so tables
// can be walked in a stable order and read by position. Replacing a value keeps its key's place;
// a removed key that comes back goes to the end. Null reference values are refused.
// Main thread only; nothing here locks.
#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/framework/core/empty_value.h"

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class data_struct {
 public:
  using key_type = Key;
  using value_type = Value;

  data_struct() { init(); }
  explicit data_struct(KeyEqual in_comparer) { init(std::move(in_comparer)); }

  // A new empty table (with the given key comparer), replacing whatever was there.
  void init(KeyEqual in_comparer = KeyEqual{}) {
    items_ = map_type(0, Hash{}, std::move(in_comparer));
    index_list_.clear();
  }

  // Room for n keys, so a table about to be filled grows once.
  void reserve(std::size_t n) {
    items_.reserve(n);
    index_list_.reserve(n);
  }

  bool reset() {
    items_.clear();
    index_list_.clear();
    return true;
  }

  // Adds or replaces; false for a null reference value (nothing changes).
  bool add(const Key& in_key, Value in_item) {
    if (is_null_value(in_item)) return false;
    auto [it, inserted] = items_.insert_or_assign(in_key, std::move(in_item));
    if (inserted) index_list_.push_back(in_key);
    return true;
  }

  bool remove(const Key& in_key) {
    auto it = items_.find(in_key);
    if (it == items_.end()) return false;
    items_.erase(it);
    const KeyEqual& eq = items_.key_eq();
    auto pos = std::find_if(index_list_.begin(), index_list_.end(), [&](const Key& k) { return eq(k, in_key); });
    if (pos != index_list_.end()) index_list_.erase(pos);
    return true;
  }

  // The stored value, or the value type's empty value when the key is absent.
  Value get_item(const Key& in_key) const {
    auto it = items_.find(in_key);
    return it == items_.end() ? empty_value<Value>() : it->second;
  }

  // The value at a position of the key list, or the empty value outside it.
  Value get_item_using_list_index(int in_index) const {
    if (in_index < 0 || in_index >= count()) return empty_value<Value>();
    return get_item(index_list_[static_cast<std::size_t>(in_index)]);
  }

  // The stored value in place, or null; for callers that update values without a copy.
  Value* find(const Key& in_key) {
    auto it = items_.find(in_key);
    return it == items_.end() ? nullptr : &it->second;
  }
  const Value* find(const Key& in_key) const {
    auto it = items_.find(in_key);
    return it == items_.end() ? nullptr : &it->second;
  }

  bool has_item(const Key& in_key) const { return items_.find(in_key) != items_.end(); }
  int count() const { return static_cast<int>(index_list_.size()); }

  // The key list itself: its owner may reorder it in place; keys come and go only through
  // add, remove, reset and init.
  std::vector<Key>& index_list() { return index_list_; }
  const std::vector<Key>& index_list() const { return index_list_; }

  bool is_valid() const { return index_list_.size() == items_.size(); }

 private:
  using map_type = std::unordered_map<Key, Value, Hash, KeyEqual>;
  map_type items_;
  std::vector<Key> index_list_;
};
