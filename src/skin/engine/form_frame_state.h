#pragma once

#include "skin/rules/frame_metrics.h"
#include "skin/rules/window_commands.h"

namespace vellumo::skin {

// How far a form skin has taken its window over.
enum class AttachState { Unattached, Active, Reskinning, Destroying, Fitting, Destroyed };

// A window's part in a multiple-document interface.
enum class MdiRole { None, Frame, Child };

// What a form skin knows of its window's frame. The form skin keeps it up to date; the parts
// that lay out, paint and size the frame read it.
struct FormFrameState {
    AttachState state = AttachState::Unattached;
    bool active = false;
    WindowState windowState = WindowState::Normal;
    FrameKind kind = FrameKind::Fixed;
    MdiRole mdiRole = MdiRole::None;
    bool hasSystemMenu = false;
    bool hasMinimizeBox = false;
    bool hasMaximizeBox = false;
    bool captionRemoved = false;
    bool rightToLeft = false;
    FrameThickness thickness;
    int menuBarHeight = 0;
};

} // namespace vellumo::skin
