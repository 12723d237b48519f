/*
 * Tells the registrar how to open the three profile popups, pairing each popup index with its file
 * under profile and the function that builds it. Nothing is built here: only function addresses
 * are handed over.
 */
#include "src/features/profile/profile_registration.h"

#include "src/features/profile/ui/manage/profile_manage.h"
#include "src/features/profile/ui/profile_brief.h"
#include "src/features/profile/ui/profile_monster.h"
#include "src/services/registrar.h"

void profile_registration::add(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  // The one popup here that sets goods; the other two leave that field at its default.
  io_registrar.popup({.index = index::PROFILE_MANAGE,
                      .path = "profile",
                      .file = "profile_manage",
                      .layer = layer::POPUP,
                      .goods = true},
                     &ns_profile::manage::profile_manage::build);
  io_registrar.templates(&ns_profile::manage::profile_manage::register_templates);
  io_registrar.popup({.index = index::PROFILE_BRIEF, .path = "profile", .file = "profile_brief", .layer = layer::POPUP},
                     &ns_profile::profile_brief::build);
  io_registrar.popup(
      {.index = index::PROFILE_MONSTER, .path = "profile", .file = "profile_monster", .layer = layer::POPUP},
      &ns_profile::profile_monster::build);
}
