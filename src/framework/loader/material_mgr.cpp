/*
 * Keeps one component alive across scenes and swaps the material of the UI images it is given.
 * awake settles which component is the instance, and start passes both materials to check_null. A
 * material that is still missing makes its setter return false and leaves the image as it was.
 */
#include "src/framework/loader/material_mgr.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace lib_material {

void material_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    // Returning here keeps the duplicate from replacing instance_ while its object is being
    // destroyed.
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
}

void material_mgr::start() {
  util_mgr::instance().check_null(TAG, material_gray_.get(), "material_gray");
  util_mgr::instance().check_null(TAG, material_intensity_.get(), "material_intensity");
}

bool material_mgr::set_gray(engine::ui::image* in_img) {
  if (!in_img || !material_gray_) return false;
  in_img->set_material(material_gray_);
  return true;
}

bool material_mgr::set_intensity(engine::ui::image* in_img) {
  if (!in_img || !material_intensity_) return false;
  in_img->set_material(material_intensity_);
  return true;
}

bool material_mgr::set_default(engine::ui::image* in_img) {
  if (!in_img) return false;
  in_img->set_material(nullptr);
  return true;
}

}  // namespace lib_material
