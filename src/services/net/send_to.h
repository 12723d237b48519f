// lib_network::send_to: sends a request whose answer goes to a member of the manager that asked,
// on the manager's instance() as it is when the answer comes. The client's send takes the rest as
// it is: the fields, whether the request is unique and whether it is resent after the client's
// time-out (never an automatic request).
#pragma once

#include <string>
#include <vector>

#include "src/services/net/data_list.h"

namespace lib_network {

template <class Client, class Mgr>
bool send_to(Client* in_client, const char* in_name, const data_list& in_fields,
             void (Mgr::*in_answer)(const std::vector<std::string>*), bool in_is_unique, bool in_is_resend_enable) {
  if (!in_client) return false;
  return in_client->send(
      in_name, &in_fields,
      [in_answer](const std::vector<std::string>* in_items) { (Mgr::instance().*in_answer)(in_items); }, in_is_unique,
      false, in_is_resend_enable);
}

}  // namespace lib_network
