// ns_rect::rect_row_col: one cell of a grid; -1 on either axis means "no cell".
#pragma once

namespace ns_rect {

class rect_row_col {
 public:
  static constexpr const char* TAG = "ns_rect.rect_row_col";

  rect_row_col() = default;
  rect_row_col(int in_row, int in_col) : row_(in_row), col_(in_col) {}

  int row() const { return row_; }
  void set_row(int in_value) { row_ = in_value; }
  int col() const { return col_; }
  void set_col(int in_value) { col_ = in_value; }

 private:
  int row_ = -1;
  int col_ = -1;
};

}  // namespace ns_rect
