// converter_abstract: a fixed two-way table between two kinds of identifiers (enums, integers or
// strings). Each concrete converter_..._mgr fills its pairs once, in init, when its instance is
// first used; the table never changes afterwards, so every lookup only reads. When two pairs share
// a key, the pair added last wins in that direction.
#pragma once

#include <unordered_map>

#include "src/framework/core/empty_value.h"

template <class Type1, class Type2>
class converter_abstract {
 public:
  converter_abstract(const converter_abstract&) = delete;
  converter_abstract& operator=(const converter_abstract&) = delete;
  virtual ~converter_abstract() = default;

  bool is_exist_type1(const Type2& in_type2) const { return items_type1_.contains(in_type2); }
  // The partner, or the type's empty value (0, "") when absent: test is_exist_type1 first where
  // a real 0 must be told from an absent key.
  Type1 get_type1(const Type2& in_type2) const {
    auto it = items_type1_.find(in_type2);
    return it == items_type1_.end() ? empty_value<Type1>() : it->second;
  }

  bool is_exist_type2(const Type1& in_type1) const { return items_type2_.contains(in_type1); }
  Type2 get_type2(const Type1& in_type1) const {
    auto it = items_type2_.find(in_type1);
    return it == items_type2_.end() ? empty_value<Type2>() : it->second;
  }

 protected:
  converter_abstract() = default;

  // Empties both directions; a derived init runs this first, then adds its pairs in order.
  virtual void init() {
    items_type1_.clear();
    items_type2_.clear();
  }

  void init_internal(const Type1& in_type1, const Type2& in_type2) {
    items_type1_.insert_or_assign(in_type2, in_type1);
    items_type2_.insert_or_assign(in_type1, in_type2);
  }

 private:
  std::unordered_map<Type2, Type1> items_type1_;  // backward: Type2 -> Type1
  std::unordered_map<Type1, Type2> items_type2_;  // forward: Type1 -> Type2
};
