// lib_network::ip_info_mgr: the game server's base addresses, handed out one per main-client
// request in turn. Main addresses are used while any of them works, sub addresses after; an
// address whose request was answered with a failure status is disabled. It also keeps the
// ranking and chat server's URL template and one further address of the address answer. Only
// usable bases are taken: https, or http on this machine's loopback, and no "{", "?" or "#" (a
// base is text from the server and goes into URLs by concatenation). Plain process-wide manager,
// main thread only; rebuilt from every address answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/services/net/ip_info.h"

namespace lib_network {

class ip_info_mgr {
 public:
  static constexpr const char* TAG = "lib_network.ip_info_mgr";
  enum class type : int { MAIN = 0, SUB = 1, FAIL = 2 };
  // Positions probed per pop.
  static constexpr int MAX_PROBE = 50;
  using list = std::vector<ip_info>;

  static ip_info_mgr& instance();

  // New empty lists, MAIN, position 0, no previous address, no further address; the ranking
  // template stays. True.
  bool reset();
  // Appends an enabled address; false before the first reset, for an empty, unusable or
  // repeated address.
  bool add_main_ip(const std::string& in_ip);
  bool add_sub_ip(const std::string& in_ip);
  // Chooses the list in use and a random start in it; false when no address is enabled.
  bool refresh();
  // The template of the next enabled address; "" when none is left (the list is then FAIL).
  std::string pop_full_ip();
  // Disables the address handed out last; false in FAIL or without one.
  bool set_disable_prev_item();
  // Disables the address of that template (the first enabled entry, main list first: the one it
  // was handed out from); false when no enabled address has it.
  bool set_disable_item(const std::string& in_full_ip);

  static bool is_ip_enable(const list* in_items);
  static bool is_exist_ip(const list* in_items, const std::string& in_ip);
  static const ip_info* get_item(const list* in_items, int in_index);
  // Whether a base address may be used (see above).
  static bool is_usable_ip(const std::string& in_ip);

  const std::string& pay_ip() const { return pay_ip_; }
  // An empty or unusable value leaves it unchanged.
  void set_pay_ip(const std::string& in_value);
  const std::string& redis_ip() const { return redis_ip_; }
  // Stores the template of a usable base; anything else leaves it unchanged.
  void set_redis_ip(const std::string& in_value);

  type current_type() const { return current_type_; }
  int ip_index() const { return ip_index_; }
  int prev_ip_index() const { return prev_ip_index_; }
  const list* main_ip_items() const { return main_ip_items_.get(); }
  const list* sub_ip_items() const { return sub_ip_items_.get(); }

  // Test fixtures: a new instance's state.
  void reset_for_test() { *this = ip_info_mgr(); }

 private:
  ip_info_mgr() = default;
  list* current_list();
  bool add(std::unique_ptr<list>& in_items, const std::string& in_ip);
  // The next enabled address of a list from ip_index; null when none within the probe limit.
  const ip_info* next_enable(list* in_items);

  std::unique_ptr<list> main_ip_items_;
  std::unique_ptr<list> sub_ip_items_;
  std::string pay_ip_;
  std::string redis_ip_;
  type current_type_ = type::MAIN;
  int ip_index_ = -1;
  int prev_ip_index_ = -1;
};

}  // namespace lib_network
