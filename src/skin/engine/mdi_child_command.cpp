/*
 * Maps the three caption commands aimed at an MDI child onto child commands, and carries them out
 * through QMdiSubWindow's own show and close calls.
 */
#include "skin/engine/mdi_child_command.h"

#include <QMdiSubWindow>

namespace vellumo::skin {

std::optional<MdiChildCommand> MdiChildCommandOf(CaptionCommand command) {
    switch (command) {
    case CaptionCommand::MdiChildMinimize:
        return MdiChildCommand::Minimize;
    case CaptionCommand::MdiChildRestore:
        return MdiChildCommand::Restore;
    case CaptionCommand::MdiChildClose:
        return MdiChildCommand::Close;
    // Any other caption command gives no child command.
    default:
        return std::nullopt;
    }
}

void SendToMdiChild(QMdiSubWindow& child, MdiChildCommand command) {
    switch (command) {
    case MdiChildCommand::Minimize:
        child.showMinimized();
        break;
    case MdiChildCommand::Restore:
        child.showNormal();
        break;
    case MdiChildCommand::Close:
        child.close();
        break;
    }
}

} // namespace vellumo::skin
