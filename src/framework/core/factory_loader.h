// ns_factory::factory_loader: how the object factories reach the resource loader, which lives in
// the app layer above this one. The app layer installs the two loads when its loader exists
// (ns_loader::resource_loader_hook::install); until then every load answers false, so a factory
// made before the loader reports that nothing was started instead of waiting forever.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/object_template.h"
#include "src/framework/core/enums.h"

namespace ns_factory {

class factory_loader {
 public:
  static constexpr const char* TAG = "ns_factory.factory_loader";

  // in_item is null when an asynchronous load found nothing at the path.
  using complete_callback =
      std::function<void(const std::string& in_path, const std::shared_ptr<const engine::object_template>& in_item,
                         const obj_list& in_obj_list)>;
  // A load: true when done (direct) or started (asynchronous).
  using load_fn = std::function<bool(const std::string& in_path, const complete_callback& in_callback,
                                     const obj_list& in_obj_list)>;

  struct hooks_type {
    load_fn load_direct;
    load_fn load;
  };
  static hooks_type& hooks() {
    static hooks_type h;
    return h;
  }

  static bool load_direct(const std::string& in_path, const complete_callback& in_callback,
                          const obj_list& in_obj_list) {
    return hooks().load_direct && hooks().load_direct(in_path, in_callback, in_obj_list);
  }
  static bool load(const std::string& in_path, const complete_callback& in_callback, const obj_list& in_obj_list) {
    return hooks().load && hooks().load(in_path, in_callback, in_obj_list);
  }
};

}  // namespace ns_factory
