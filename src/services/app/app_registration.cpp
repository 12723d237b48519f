/*
 * Hands the registrar the shell's popup templates, its scene builders and one reset function
 * covering its managers.
 */
#include "src/services/app/app_registration.h"

#include "src/framework/loader/atlas_info_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_templates.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/framework/widget/safe_area_mgr.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "src/services/registrar.h"

void app_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&popup_templates::register_all);
  io_registrar.scenes(&ns_scene::scene_builders::register_all);
  // The lambda captures nothing and looks each manager up when it runs. The resets follow the
  // order written here, with the atlas info before the atlas manager.
  io_registrar.reset([] {
    ns_atlas::atlas_info_mgr::instance().init();
    ns_atlas::atlas_mgr::instance().init();
    ns_popup::popup_mgr::instance().init();
    ns_camera::camera_mgr::instance().reset();
    lib_safe_area::safe_area_mgr::instance().reset();
    ns_raycast::ui_raycast_mgr::instance().init();
  });
}
