// lib_network::ip_info: one base address of the game server: the address as the server sent it,
// its URL template (the address, "/handler/", then "{0}" for the request name and ".php") and
// whether it may still be used (false once a request to it was answered with a failure status).
#pragma once

#include <string>
#include <utility>

namespace lib_network {

class ip_info {
 public:
  explicit ip_info(std::string in_ip) : ip_(std::move(in_ip)), full_ip_(ip_ + "/handler/{0}.php") {}

  const std::string& ip() const { return ip_; }
  const std::string& full_ip() const { return full_ip_; }
  bool is_enable() const { return is_enable_; }
  void set_is_enable(bool in_value) { is_enable_ = in_value; }

 private:
  std::string ip_;
  std::string full_ip_;
  bool is_enable_ = true;
};

}  // namespace lib_network
