/*
 * Keeps the server's base addresses in a main and a sub list and hands out one URL template per
 * pop. The cycle is reset, the adds, refresh, then pop_full_ip for each request, with a disable
 * call when one fails. The pops and disables share current_type_, ip_index_ (where the next search
 * starts) and prev_ip_index_ (the entry handed out last), so an index has meaning only for the
 * list that current_type_ names. The type moves from MAIN to SUB to FAIL as lists run out.
 */
#include "src/services/net/ip_info_mgr.h"

#include <algorithm>

#include "engine/net/url_policy.h"
#include "src/framework/core/util_mgr.h"

namespace lib_network {

ip_info_mgr& ip_info_mgr::instance() {
  static ip_info_mgr mgr;
  return mgr;
}

// Braces are refused because the base becomes part of a template whose "{0}" is filled in later; a
// brace in the base would be read as part of a placeholder.
bool ip_info_mgr::is_usable_ip(const std::string& in_ip) {
  if (in_ip.empty() || in_ip.find('{') != std::string::npos || in_ip.find('}') != std::string::npos) return false;
  return engine::net::is_allowed_url(in_ip);
}

bool ip_info_mgr::reset() {
  main_ip_items_ = std::make_unique<list>();
  // Replacing the lists ends the life of every ip_info in them, so pointers from get_item or
  // next_enable must not be kept across a reset.
  sub_ip_items_ = std::make_unique<list>();
  current_type_ = type::MAIN;
  ip_index_ = 0;
  prev_ip_index_ = -1;
  pay_ip_.clear();
  return true;
}

bool ip_info_mgr::add(std::unique_ptr<list>& in_items, const std::string& in_ip) {
  // The repeat check covers this list alone and compares the exact text; one address may stand in
  // both lists, which set_disable_item allows for.
  if (!in_items || !is_usable_ip(in_ip) || is_exist_ip(in_items.get(), in_ip)) return false;
  in_items->emplace_back(in_ip);
  return true;
}

bool ip_info_mgr::add_main_ip(const std::string& in_ip) { return add(main_ip_items_, in_ip); }
bool ip_info_mgr::add_sub_ip(const std::string& in_ip) { return add(sub_ip_items_, in_ip); }

void ip_info_mgr::set_pay_ip(const std::string& in_value) {
  if (is_usable_ip(in_value)) pay_ip_ = in_value;
}

void ip_info_mgr::set_redis_ip(const std::string& in_value) {
  // A temporary ip_info builds the template, so redis_ip_ holds the base with "/handler/{0}.php"
  // added, while pay_ip_ keeps the bare base.
  if (is_usable_ip(in_value)) redis_ip_ = ip_info(in_value).full_ip();
}

bool ip_info_mgr::is_ip_enable(const list* in_items) {
  return in_items && std::any_of(in_items->begin(), in_items->end(), [](const ip_info& i) { return i.is_enable(); });
}

bool ip_info_mgr::is_exist_ip(const list* in_items, const std::string& in_ip) {
  return in_items && std::any_of(in_items->begin(), in_items->end(), [&](const ip_info& i) { return i.ip() == in_ip; });
}

const ip_info* ip_info_mgr::get_item(const list* in_items, int in_index) {
  if (!in_items || in_index < 0 || in_index >= static_cast<int>(in_items->size())) return nullptr;
  return &(*in_items)[static_cast<std::size_t>(in_index)];
}

bool ip_info_mgr::refresh() {
  const util_mgr& u = util_mgr::instance();
  if (is_ip_enable(main_ip_items_.get())) {
    current_type_ = type::MAIN;
    // The start may fall on a disabled entry; next_enable steps on from there to an enabled one.
    ip_index_ = u.random_value(0, static_cast<int>(main_ip_items_->size()), false);
    return true;
  }
  if (is_ip_enable(sub_ip_items_.get())) {
    current_type_ = type::SUB;
    ip_index_ = u.random_value(0, static_cast<int>(sub_ip_items_->size()), false);
    return true;
  }
  current_type_ = type::FAIL;
  ip_index_ = -1;
  return false;
}

ip_info_mgr::list* ip_info_mgr::current_list() {
  switch (current_type_) {
    case type::MAIN:
      return main_ip_items_.get();
    case type::SUB:
      return sub_ip_items_.get();
    default:
      return nullptr;
  }
}

// Searches in a ring from ip_index_. With three entries, ip_index_ 2 and entry 2 disabled, the
// second probe wraps to entry 0; if that is enabled, prev_ip_index_ becomes 0 and ip_index_ 1.
const ip_info* ip_info_mgr::next_enable(list* in_items) {
  if (!in_items || in_items->empty()) return nullptr;
  const int size = static_cast<int>(in_items->size());
  if (ip_index_ < 0 || ip_index_ >= size) ip_index_ = 0;
  const int start = ip_index_;
  for (int probe = 0; probe < MAX_PROBE; ++probe) {
    if (ip_index_ >= size) ip_index_ = 0;
    // Back at the start after a full round: every entry is disabled. Probe 0 is exempt because it
    // always stands on the start.
    if (probe > 0 && ip_index_ == start) break;
    const ip_info& item = (*in_items)[static_cast<std::size_t>(ip_index_)];
    if (item.is_enable()) {
      prev_ip_index_ = ip_index_;
      ++ip_index_;
      return &item;
    }
    ++ip_index_;
  }
  return nullptr;
}

std::string ip_info_mgr::pop_full_ip() {
  if (current_type_ == type::MAIN) {
    if (const ip_info* item = next_enable(main_ip_items_.get())) return item->full_ip();
    current_type_ = type::SUB;
    ip_index_ = 0;
    // The old position belongs to the main list; left in place, set_disable_prev_item would apply
    // it to the sub list.
    prev_ip_index_ = -1;
  }
  if (current_type_ == type::SUB) {
    if (const ip_info* item = next_enable(sub_ip_items_.get())) return item->full_ip();
    current_type_ = type::FAIL;
    ip_index_ = -1;
    prev_ip_index_ = -1;
  }
  return std::string();
}

bool ip_info_mgr::set_disable_prev_item() {
  list* items = current_list();
  if (!items || prev_ip_index_ < 0 || prev_ip_index_ >= static_cast<int>(items->size())) return false;
  (*items)[static_cast<std::size_t>(prev_ip_index_)].set_is_enable(false);
  return true;
}

bool ip_info_mgr::set_disable_item(const std::string& in_full_ip) {
  // Handed out from the main list while it had one enabled, else from the sub list: the first
  // enabled entry of that template is the one handed out.
  for (list* items : {main_ip_items_.get(), sub_ip_items_.get()}) {
    if (!items) continue;
    for (ip_info& item : *items) {
      // Skipping disabled entries lets a second failure of an address held in both lists reach the
      // sub entry.
      if (item.full_ip() != in_full_ip || !item.is_enable()) continue;
      item.set_is_enable(false);
      return true;
    }
  }
  return false;
}

}  // namespace lib_network
