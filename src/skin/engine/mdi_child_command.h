#pragma once

#include "skin/rules/caption_buttons.h"

#include <optional>

class QMdiSubWindow;

namespace vellumo::skin {

// What a caption button or a menu bar button of a maximised child does to an MDI child.
enum class MdiChildCommand { Minimize, Restore, Close };

// The MDI child command of a caption command, if it is one.
std::optional<MdiChildCommand> MdiChildCommandOf(CaptionCommand command);

void SendToMdiChild(QMdiSubWindow& child, MdiChildCommand command);

} // namespace vellumo::skin
