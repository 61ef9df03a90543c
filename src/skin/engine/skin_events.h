#pragma once

#include <QEvent>

namespace vellumo::skin {

// The skin engine's private window messages, as Qt event types at QEvent::User plus the
// message's fixed value. They are posted with QCoreApplication::postEvent or sent with
// sendEvent to the skinned window.
enum SkinMessage : int {
    SKIN_MSG_CHANGED = 0x3401,        // a new skin was loaded; handled by forms only
    SKIN_MSG_REPAINT_FRAME = 0x3502,  // repaint the whole frame now
    SKIN_MSG_ACTIVATE = 0x3503,       // posted after attaching; finishes the take-over
    SKIN_MSG_QUERY = 0x3504,          // answered by a skinned window
    SKIN_MSG_CAPTION_ACTION = 0x3514, // a caption button with an Action of the window's own
};

constexpr QEvent::Type SkinEventType(SkinMessage message) {
    return static_cast<QEvent::Type>(static_cast<int>(QEvent::User) + static_cast<int>(message));
}

// SKIN_MSG_QUERY: a skinned window sets `skinned`, so the manager never skins it twice.
class SkinQueryEvent : public QEvent {
public:
    SkinQueryEvent() : QEvent(SkinEventType(SKIN_MSG_QUERY)) {}
    bool skinned = false;
};

// SKIN_MSG_CAPTION_ACTION, carrying the button's Action.
class CaptionActionEvent : public QEvent {
public:
    explicit CaptionActionEvent(int action)
        : QEvent(SkinEventType(SKIN_MSG_CAPTION_ACTION)), action_(action) {}
    int Action() const { return action_; }

private:
    int action_;
};

} // namespace vellumo::skin
