#pragma once

#include "skin/data/skin_data.h"
#include "skin/engine/form_frame_state.h"

#include <QMargins>
#include <QPalette>
#include <QSize>

#include <optional>
#include <string>

class QColor;
class QFont;
class QWidget;

namespace vellumo::skin {

// Whether a skinned window is one of the program's own forms or a foreign window (a message
// box, a file dialog).
enum class WindowOrigin { OwnForm, Foreign };

// A window whose minimum and maximum sizes are the same: the user cannot resize it.
bool IsFixedSize(const QWidget& window);

// How the window is fitted around the frame: around the client size it had when it was taken
// over, or around the client size it has now (a new skin changes the frame's thickness).
enum class FitMode { ClientAtAttach, KeepClient };

// What taking a window over changes on it, and how it is given back: the caption the window
// system draws, the contents margins that make room for the painted frame, the outer size
// fitted around the client, a dialog widened for a long caption, mouse tracking and the form's
// colour. A window that keeps its outer size (platform/outer_size.h) keeps it instead: the
// frame takes room from its client.
class FormAttachment {
public:
    FormAttachment(QWidget& window, FormFrameState& frame, WindowOrigin origin);

    // Notes the window's client size before the frame changes it.
    void NoteClientSize();
    // Turns mouse tracking on for the caption buttons and the sizing cursors, noting what the
    // window had.
    void TrackMouse();
    // Takes the caption the window system draws off, or puts it back.
    void RemoveCaption();
    void RestoreCaption();

    // The window's palette takes the skin's colours (skin_palette.h), so that its texts and
    // buttons stand on the colour the skin paints around them and read on it. The palette
    // the window had is noted the first time.
    void TakeSkinColours(const TSkinColours& colours);
    void GiveSkinColoursBack();

    // Gives the window contents margins for the frame and the outer size around its client,
    // unless it keeps its outer size; a message box or a dialog with a layout is widened for
    // a long caption.
    void FitToSkin(FitMode mode, const TDataSkinTitle& title, const std::string& caption,
                   const QFont& captionFont);
    // Gives back the margins, the layout, the mouse tracking and the size the window had
    // before (or the outer size it keeps), unless the window is going.
    void GiveBack();

    // Makes room for the painted frame inside the window, or gives the room back. An MDI
    // child leaves it while Qt draws its frame (maximised, minimised).
    void AddFrameMargins();
    void RemoveFrameMargins();

    // The window set a cursor of its own, which the sizing cursors leave alone.
    bool OwnCursor() const { return ownCursor_; }

private:
    void SetCaptionRemoved(bool removed);
    // A top-level window that keeps its outer size across changes of its frame.
    bool KeepsOuterSize() const;
    void SetMdiChildFrameless(bool frameless);
    // The margins that hold the frame: the window's contents margins, or an MDI child's
    // layout margins, since a subwindow sets its contents margins for Qt's frame itself.
    QMargins Margins() const;
    void SetMargins(const QMargins& margins);
    // Widens a dialog for a long caption; returns the width it gets.
    int WidenDialogForCaption(int width, const TDataSkinTitle& title, const std::string& caption,
                              const QFont& captionFont);
    void Resize(QSize size);

    QWidget& window_;
    FormFrameState& frame_;
    const WindowOrigin origin_;
    QSize clientAtAttach_;
    // The window's and its layout's own margins while the frame's are added to them.
    std::optional<QMargins> savedMargins_;
    std::optional<QMargins> savedLayoutMargins_;
    bool savedMouseTracking_ = false;
    bool ownCursor_ = false;
    // The window's palette before it took the face colour, and whether it was its own or
    // inherited from the application.
    std::optional<QPalette> savedPalette_;
    bool hadOwnPalette_ = false;
    // An MDI child's flags with its caption, which a frameless subwindow does not keep.
    Qt::WindowFlags mdiChildFlags_;
};

} // namespace vellumo::skin
