#pragma once

class QObject;

namespace vellumo {

// Every control and window carries an integer tag (a category number, a page number, a sort
// order, a toggle state or a node id). It is the Qt property "tag"; 0 when never set.
int Tag(const QObject& object);
void SetTag(QObject& object, int tag);

} // namespace vellumo
