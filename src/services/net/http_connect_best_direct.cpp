/*
 * Refuses every send, which leaves send_with_url to queue requests.
 */
#include "src/services/net/http_connect_best_direct.h"

namespace lib_network {

bool http_connect_best_direct::send(const std::string&, const data_list*, callback, bool, bool, bool) { return false; }

}  // namespace lib_network
