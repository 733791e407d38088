/*
 * Lets a scene add its message dialog, which starts inactive.
 */
#pragma once

#include "ui/dialog/velmo_dialog_ui_manager.h"

namespace velmo {

VelmoDialogUIManager& AddDialog(SceneObject& root);

} // namespace velmo
