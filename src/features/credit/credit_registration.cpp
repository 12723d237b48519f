#include "src/features/credit/credit_registration.h"

#include "src/features/credit/ui/scene_credit_builder.h"
#include "src/services/registrar.h"

void credit_registration::add(tenthwave::registrar& io_registrar) {
  // The CREDIT scene shows the credits (over the shell's empty scene).
  io_registrar.scenes(&ns_scene_credit::scene_credit_builder::register_scene);
}
