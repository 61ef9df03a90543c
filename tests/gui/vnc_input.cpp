/*
 * Acts as the mouse and keyboard of a program's VNC server. Connect retries a local TCP connection
 * until its deadline and then runs Handshake, which must finish before any event is sent. Click,
 * Press and Type build client messages through SendPointer and SendKey, which encode them
 * big-endian with QDataStream. Every message, handshake included, goes out through Send, which
 * waits for the write and then pauses. Read collects exact byte counts from the one socket all of
 * them share.
 */
#include "vnc_input.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QTest>

namespace vellumo::testing {

namespace {

constexpr int kReplyTimeoutMs = 5000;
constexpr quint8 kKeyEvent = 4;
constexpr quint8 kPointerEvent = 5;
constexpr quint32 kSecurityNone = 1;

} // namespace

bool VncInput::Connect(quint16 port, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        socket_.connectToHost(QHostAddress::LocalHost, port);
        if (socket_.waitForConnected(1000)) {
            return Handshake();
        }
        // Each attempt waits up to 1 s; abort resets the socket so connectToHost can run again
        // while the server is not listening yet.
        socket_.abort();
        QTest::qWait(200);
    }
    return false;
}

// Version 3.3: the server names the one security type, "none"; then the client asks for a
// shared session and reads the server's description of its screen (24 bytes and a name).
bool VncInput::Handshake() {
    QByteArray bytes;
    if (!Read(12, bytes) || !bytes.startsWith("RFB 003.")) {
        return false;
    }
    Send("RFB 003.003\n");
    quint32 security = 0;
    if (!Read(4, bytes)) {
        return false;
    }
    QDataStream(bytes) >> security;
    if (security != kSecurityNone) {
        return false;
    }
    Send(QByteArray(1, '\1'));
    quint32 nameLength = 0;
    if (!Read(24, bytes)) {
        return false;
    }
    // The screen description puts width, height and pixel format in its first 20 bytes, then the
    // name length as a 32-bit value; the name is read and dropped.
    QDataStream(bytes.mid(20)) >> nameLength;
    return Read(nameLength, bytes);
}

bool VncInput::Read(qint64 size, QByteArray& bytes) {
    bytes.clear();
    while (bytes.size() < size) {
        if (socket_.bytesAvailable() == 0 && !socket_.waitForReadyRead(kReplyTimeoutMs)) {
            return false;
        }
        // Asking only for the missing count leaves the bytes of any later message in the socket.
        bytes += socket_.read(size - bytes.size());
    }
    return true;
}

void VncInput::Click(QPoint at) {
    // Bit 0 of the mask is the left button: a move with none pressed, then press and release at
    // the same point.
    SendPointer(0, at);
    SendPointer(1, at);
    SendPointer(0, at);
}

void VncInput::Press(quint32 keysym) {
    SendKey(true, keysym);
    SendKey(false, keysym);
}

void VncInput::Type(const QString& text) {
    for (const QChar c : text) {
        // For printable ASCII the character code is also its X keysym.
        Press(c.unicode());
    }
}

void VncInput::SendPointer(quint8 buttons, QPoint at) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kPointerEvent << buttons << quint16(at.x()) << quint16(at.y());
    Send(bytes);
}

void VncInput::SendKey(bool down, quint32 keysym) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Eight bytes: type, down flag, two padding bytes and the 32-bit keysym; a pointer event above
    // is six.
    out << kKeyEvent << quint8(down ? 1 : 0) << quint16(0) << keysym;
    Send(bytes);
}

void VncInput::Send(const QByteArray& bytes) {
    socket_.write(bytes);
    socket_.waitForBytesWritten(kReplyTimeoutMs);
    // Each event reaches the program's event loop before the next one is sent.
    QTest::qWait(50);
}

} // namespace vellumo::testing
