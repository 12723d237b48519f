// ns_unit::unit_level_up_data: one level-up offer: the kind and row, the level and its cap, the
// star and the cost (0 until set). A plain value.
#pragma once

namespace ns_unit {

class unit_level_up_data {
 public:
  unit_level_up_data(int in_type, int in_index, int in_lv, int in_lv_max, int in_star)
      : type_(in_type), index_(in_index), lv_(in_lv), lv_max_(in_lv_max), star_(in_star) {}

  int type() const { return type_; }
  int index() const { return index_; }
  int lv() const { return lv_; }
  void set_lv(int in_value) { lv_ = in_value; }
  int lv_max() const { return lv_max_; }
  int star() const { return star_; }
  float cost() const { return cost_; }
  void set_cost(float in_value) { cost_ = in_value; }
  bool is_lv_max() const { return lv_ >= lv_max_; }

 private:
  int type_ = -1;
  int index_ = -1;
  int lv_ = -1;
  int lv_max_ = -1;
  int star_ = -1;
  float cost_ = 0.0f;
};

}  // namespace ns_unit
