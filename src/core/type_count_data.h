// A kind with a signed 64-bit amount: a goods kind and its amount, a stat and its total.
// Made empty it counts 1, not 0.
#pragma once

#include <cstdint>

#include "src/core/empty_value.h"

template <class Type>
class type_count_data {
 public:
  type_count_data() = default;
  type_count_data(Type in_type, std::int32_t in_count) : type_(in_type), count_(in_count) {}

  Type type() const { return type_; }
  void set_type(Type v) { type_ = v; }
  std::int64_t count() const { return count_; }
  void set_count(std::int64_t v) { count_ = v; }

 private:
  Type type_ = empty_value<Type>();
  std::int64_t count_ = 1;
};
