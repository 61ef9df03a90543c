#pragma once

#include <QString>
#include <QWidget>

namespace vellumo {

// A panel with an outer bevel, a border and an inner bevel, painted from the outside in,
// and a centred caption. Panels serve as push buttons: such a button looks pressed when its
// inner bevel is lowered and normal when it is raised. Children laid out in a panel sit
// inside its bevels.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int tag READ Tag WRITE SetTag)

public:
    enum class Bevel { None, Lowered, Raised, Space };

    explicit Panel(const QString& name, QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    Bevel BevelInner() const { return bevelInner_; }
    Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelInner(Bevel bevel);
    void SetBevelOuter(Bevel bevel);
    // Plain space between the two bevels, in pixels.
    void SetBorderWidth(int width);
    // A single dark line around the whole panel, outside the outer bevel.
    void SetSingleBorder(bool on);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

signals:
    // A press and release of the left button inside the panel; the second press of a
    // double-click gives DoubleClicked instead.
    void Clicked();
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateMargins();

    QString caption_;
    Bevel bevelInner_ = Bevel::None;
    Bevel bevelOuter_ = Bevel::Raised;
    int borderWidth_ = 0;
    bool singleBorder_ = false;
    int tag_ = 0;
    bool pressed_ = false;
};

} // namespace vellumo
