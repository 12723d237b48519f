#include "src/services/net/http_connect_best_redis.h"

#include "src/services/net/ip_info_mgr.h"

namespace lib_network {

// The same template serves every request; no rotation is involved.
std::string http_connect_best_redis::get_ip() { return ip_info_mgr::instance().redis_ip(); }

}  // namespace lib_network
