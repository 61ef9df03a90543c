/*
 * Reads and writes the Qt property "tag"; toInt gives 0 when it is unset.
 */
#include "platform/tag.h"

#include <QObject>
#include <QVariant>

namespace vellumo {

int Tag(const QObject& object) {
    return object.property("tag").toInt();
}

void SetTag(QObject& object, int tag) {
    object.setProperty("tag", tag);
}

} // namespace vellumo
