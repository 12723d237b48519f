// ns_buff::buff_pool: the shared pool of hidden buff icons of every unit, matched by buff index.
// A pooled icon stays a child of the unit it last served until it is reused (an icon destroyed
// with its unit is never handed out). The battle scene's end drops the list (dispose); the
// objects go with the scene. Made on first use.
#pragma once

#include "src/framework/core/pool_abstract.h"

namespace ns_buff {

class buff_pool : public ns_pool::pool_abstract {
 public:
  static constexpr const char* TAG = "ns_buff.buff_pool";

  static buff_pool& instance() {
    static buff_pool pool;
    return pool;
  }

 private:
  buff_pool() = default;
};

}  // namespace ns_buff
