#pragma once

#include "skin/data/skin_data.h"
#include "skin/engine/form_frame_state.h"
#include "skin/rules/caption_buttons.h"
#include "skin/rules/frame_geometry.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

class QIcon;
class QPainter;
class QWidget;

namespace vellumo::skin {

class CaptionButtonRow;

// Paints a skinned window's frame over what the window painted: the side and bottom borders,
// and the title band, composed off screen from the top border, the caption text and the
// caption buttons. It also cuts the window region from the borders' transparent pixels.
class FramePainter {
public:
    FramePainter(const FormFrameState& frame, CaptionButtonRow& buttons);

    // The caption as code page 936 bytes; the title band shows it from the next paint.
    void SetCaption(std::string cp936);
    const std::string& Caption() const { return captionText_; }
    const QFont& CaptionFont() const { return captionFont_; }

    void Paint(QPainter& painter, const QWidget& window, const SkinData& data,
               const CaptionWindowFacts& facts, const QIcon& icon, int iconSize);
    // Gives the window the region its borders cut, when its size or the skin changed.
    void UpdateRegion(QWidget& window, const SkinData& data);
    // Gives the window its whole rectangle back and forgets the last title band.
    void Release(QWidget& window);

    const QRect& TextRect() const { return textRect_; }

private:
    QImage RenderBorder(const TDataSkinBorder& border, const SkinData& data, QSize size) const;
    void PaintTitle(QPainter& title, const QWidget& window, const SkinData& data,
                    const FrameParts& parts, const CaptionWindowFacts& facts);
    void DrawCaptionText(QPainter& painter, const QWidget& window, const SkinData& data,
                         const QRect& band);
    QRegion BorderRegion(const SkinData& data, QSize size) const;

    const FormFrameState& frame_;
    CaptionButtonRow& buttons_;
    std::string captionText_; // code page 936
    QString captionShown_;    // the same text as Qt draws it
    QFont captionFont_;
    QImage titleBitmap_;
    QRect textRect_;
    std::optional<QSize> regionSize_; // the size the window region was cut for
};

} // namespace vellumo::skin
