/*
 * Fills the factory layer's load hooks with functions that capture nothing and look the loader up
 * on each call, so they stay valid when a loader is destroyed or replaced.
 */
#include "src/services/app/shell/resource_loader_hook.h"

#include "src/services/app/shell/resource_loader.h"
#include "src/framework/core/factory_loader.h"

namespace ns_loader {

void resource_loader_hook::install() {
  auto& hooks = ns_factory::factory_loader::hooks();
  hooks.load_direct = [](const std::string& in_path, const ns_factory::factory_loader::complete_callback& in_callback,
                         const obj_list& in_obj_list) {
    resource_loader* loader = resource_loader::instance();
    // Without a loader the completion is not called either, so the false is the caller's only
    // sign.
    return loader && loader->load_direct(in_path, in_callback, in_obj_list);
  };
  hooks.load = [](const std::string& in_path, const ns_factory::factory_loader::complete_callback& in_callback,
                  const obj_list& in_obj_list) {
    resource_loader* loader = resource_loader::instance();
    return loader && loader->load(in_path, in_callback, in_obj_list);
  };
}

}  // namespace ns_loader
