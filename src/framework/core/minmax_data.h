// A lower and an upper bound of one type; no order between them is enforced.
#pragma once

#include "src/framework/core/empty_value.h"

template <class Type>
class minmax_data {
 public:
  minmax_data() = default;
  minmax_data(Type in_min, Type in_max) : min_(in_min), max_(in_max) {}

  Type min() const { return min_; }
  void set_min(Type v) { min_ = v; }
  Type max() const { return max_; }
  void set_max(Type v) { max_ = v; }

 private:
  Type min_ = empty_value<Type>();
  Type max_ = empty_value<Type>();
};
