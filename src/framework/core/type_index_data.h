// A kind with an index (both -1 when made empty).
#pragma once

class type_index_data {
 public:
  type_index_data() = default;
  type_index_data(int in_type, int in_index) : type_(in_type), index_(in_index) {}

  int type() const { return type_; }
  void set_type(int v) { type_ = v; }
  int index() const { return index_; }
  void set_index(int v) { index_ = v; }
  bool operator==(const type_index_data&) const = default;

 private:
  int type_ = -1;
  int index_ = -1;
};
