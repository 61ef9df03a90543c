#pragma once

#include "skin/rules/frame_geometry.h"

#include <functional>

namespace vellumo::skin {

// A clickable object of the non-client area (a caption button or a menu bar button).
struct TNCObject {
    enum State { Normal = 1, Pressed = 2, Hot = 3 };

    WinRect rect; // in frame coordinates
    bool visible = false;
    int state = Normal;
};

// Tracks which object of one window is hot or pressed (`HotObject`) and moves the objects
// through their states as the mouse moves, presses, releases and leaves. Every change of an
// object's state is repainted through `repaint`. An object changes only while it is visible.
class HotTracker {
public:
    explicit HotTracker(std::function<void(TNCObject&)> repaint) : repaint_(std::move(repaint)) {}

    TNCObject* HotObject() const { return hot_; }

    void MouseMove(TNCObject& object);
    void MouseDown(TNCObject& object);
    void MouseUp(TNCObject& object);
    void MouseLeave(TNCObject& object);

    // The hot object, if any, leaves its hot state.
    void LeaveHot();
    // Forgets the hot object without repainting (after a full frame paint).
    void Clear() { hot_ = nullptr; }

private:
    void SetState(TNCObject& object, int state);

    std::function<void(TNCObject&)> repaint_;
    TNCObject* hot_ = nullptr;
};

} // namespace vellumo::skin
