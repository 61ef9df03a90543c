/*
 * Implements HotTracker's state machine. Each mouse event moves a non-client object between
 * Normal, Hot and Pressed through SetState, which always repaints, while hot_ remembers the one
 * object currently hot or pressed.
 */
#include "skin/rules/nc_object.h"

namespace vellumo::skin {

void HotTracker::SetState(TNCObject& object, int state) {
    object.state = state;
    repaint_(object);
}

void HotTracker::MouseMove(TNCObject& object) {
    if (!object.visible || hot_ == &object) {
        return;
    }
    LeaveHot();
    hot_ = &object;
    SetState(object, TNCObject::Hot);
}

void HotTracker::MouseDown(TNCObject& object) {
    if (!object.visible) {
        return;
    }
    // Pressing a different object first returns the previously hot one to Normal.
    if (hot_ != &object) {
        LeaveHot();
    }
    hot_ = &object;
    SetState(object, TNCObject::Pressed);
}

void HotTracker::MouseUp(TNCObject& object) {
    if (object.visible) {
        SetState(object, TNCObject::Hot);
    }
}

void HotTracker::MouseLeave(TNCObject& object) {
    if (hot_ == &object) {
        hot_ = nullptr;
    }
    if (object.visible) {
        SetState(object, TNCObject::Normal);
    }
}

void HotTracker::LeaveHot() {
    if (hot_ != nullptr) {
        MouseLeave(*hot_);
    }
}

} // namespace vellumo::skin
