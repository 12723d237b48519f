// ns_loader::resource_loader_hook: lets the object factories of the core layer load through the
// live resource loader. install() is called once at start-up (and by tests); each load asks for
// the loader at call time and answers false while none exists.
#pragma once

namespace ns_loader {

class resource_loader_hook {
 public:
  static constexpr const char* TAG = "ns_loader.resource_loader_hook";
  static void install();
};

}  // namespace ns_loader
