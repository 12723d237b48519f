// ns_op_tool::coupon::part_coupon_type: the coupon type page. It lists the operator endpoint's
// types, adds a new empty row, and on a row's confirmed update or removal sends the add, update or
// delete; after each answer, whatever it says, the list is loaded again so that it shows the
// server's state. A row that was sent stays locked until that reload.
#pragma once

#include <string>
#include <vector>

#include "src/tools/operator/op_page.h"
#include "src/tools/operator/op_records.h"

namespace ns_op_tool::coupon {

class part_coupon_type : public op_page {
 public:
  static constexpr const char* TAG = "ns_op_tool.coupon.coupon_type.part_coupon_type";

  // One row: what it shows and what the operator typed.
  struct item {
    coupon_type_info info;
    std::string input_name;
    std::string input_date;
    int use_position = -1;  // the drop-down's selection, -1 for none
    bool locked = false;

    void set_info(const coupon_type_info& in_info);
    // The use type the drop-down shows; NONE when nothing valid is selected.
    use_type select_use_type() const;
    // Asks, then copies the typed values into the record and raises the update event.
    void on_update_click();
    void on_remove_click();
  };

  part_coupon_type();
  ~part_coupon_type() override;

  bool refresh() override { return send_get(); }
  void on_refresh_click();
  // A new row for a type not stored yet.
  bool add_item();
  bool send_get();
  bool send_add(const coupon_type_info& in_info);
  bool send_update(const coupon_type_info& in_info);
  bool send_delete(int in_no);

  std::vector<item>& items() { return items_; }

 private:
  void on_send_update(const coupon_type_info& in_info);
  void on_send_delete(int in_no);
  void on_get_ans(const std::vector<std::string>* in_items);
  void on_edit_ans(const std::vector<std::string>* in_items);
  void lock(int in_no);

  std::vector<item> items_;
};

}  // namespace ns_op_tool::coupon
