#pragma once

#include <QPoint>
#include <QString>
#include <QTcpSocket>

namespace vellumo::testing {

// Mouse and keyboard of a program running on Qt's VNC platform (QT_QPA_PLATFORM=vnc:...), for
// tests that drive the real program binary in a process of its own. Speaks just enough of
// the remote framebuffer protocol (version 3.3, no security) to send pointer and key events.
class VncInput {
public:
    // Connects to the program's VNC server on 127.0.0.1:port and completes the handshake;
    // false when nothing answers there as a VNC server within `timeoutMs`.
    bool Connect(quint16 port, int timeoutMs);

    // A left click at a point of the screen.
    void Click(QPoint at);
    // Presses and releases the key of an X keysym (0xFF0D is Return).
    void Press(quint32 keysym);
    // Types printable ASCII text, one key per character.
    void Type(const QString& text);

private:
    bool Handshake();
    bool Read(qint64 size, QByteArray& bytes);
    void SendPointer(quint8 buttons, QPoint at);
    void SendKey(bool down, quint32 keysym);
    void Send(const QByteArray& bytes);

    QTcpSocket socket_;
};

} // namespace vellumo::testing
