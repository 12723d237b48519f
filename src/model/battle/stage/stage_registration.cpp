/*
 * Hands the registrar everything the main stage provides, in one pass: data, save handling, scene,
 * templates, popups and a reset step. The managers and the table are singletons passed by
 * reference or address, while scenes, templates and popups go in as functions. add itself builds
 * no scene or popup.
 */
#include "src/model/battle/stage/stage_registration.h"

#include "src/model/battle/scene_game/ui/background_templates.h"
#include "src/model/battle/scene_game/ui/scene_game_builder.h"
#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/stage/stage_record_part.h"
#include "src/model/battle/stage/ui/select/stage_select.h"
#include "src/model/battle/stage/ui/select/stage_select_templates.h"
#include "src/model/battle/stage/ui/stage_guide_fail.h"
#include "src/services/registrar.h"

void stage_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_stage::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::STAGE, &ns_stage::stage_info_mgr::instance());
  // Static, so a reference held by the registrar stays valid after add returns.
  static ns_stage::stage_record_part brief_part;
  io_registrar.record_part(brief_part);
  // The GAME scene is the main stage (over the shell's empty scene).
  io_registrar.scenes(&ns_scene_game::scene_game_builder::register_scene);
  io_registrar.templates(&ns_scene_game::background_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup(
      {.index = index::STAGE_GUIDE_FAIL, .path = "stage", .file = "stage_guide_fail", .layer = layer::POPUP},
      &ns_stage::guide::stage_guide_fail::build);
  io_registrar.templates(&stage_select_templates::register_all);
  io_registrar.popup(
      {.index = index::STAGE_SELECT, .path = "stage", .file = "stage_select", .layer = layer::POPUP_FULL},
      &ns_stage::select::stage_select::build);
  // Captures nothing and looks up both singletons when it runs, not at registration. The stage
  // record is initialised before the stage rules.
  io_registrar.reset([] {
    ns_stage::stage_info_mgr::instance().init();
    ns_stage::stage_mgr::instance().init();
  });
}
