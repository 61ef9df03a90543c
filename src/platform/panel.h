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
    Q_PROPERTY(int tag READ tag WRITE setTag)

public:
    enum class Bevel { None, Lowered, Raised, Space };

    explicit Panel(const QString& name, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    Bevel bevelInner() const { return bevelInner_; }
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelInner(Bevel bevel);
    void setBevelOuter(Bevel bevel);
    // Plain space between the two bevels, in pixels.
    void setBorderWidth(int width);
    // A single dark line around the whole panel, outside the outer bevel.
    void setSingleBorder(bool on);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

signals:
    // A press and release of the left button inside the panel; the second press of a
    // double-click gives doubleClicked instead.
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void updateMargins();

    QString caption_;
    Bevel bevelInner_ = Bevel::None;
    Bevel bevelOuter_ = Bevel::Raised;
    int borderWidth_ = 0;
    bool singleBorder_ = false;
    int tag_ = 0;
    bool pressed_ = false;
};

} // namespace vellumo
