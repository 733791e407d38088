#include "platform/view/screen_saver.h"

#include <utility>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace velmo {

void ScreenSaver::KeepAwake(bool awake)
{
    if (std::exchange(awake_, awake) == awake || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The request holds until its connection closes, so it gets one of its own and needs no answer.
    const QString connection = "screen-saver";
    if (!awake) {
        QDBusConnection::disconnectFromBus(connection);
        return;
    }
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage inhibit = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    inhibit << QCoreApplication::applicationName() << QString("相談中");
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(inhibit);
}

} // namespace velmo
