// The least that a Qt Quick program does before its first frame.

#include <cstdio>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nWindow { width: 1280; height: 720; visible: true; Rectangle { anchors.fill: parent } }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)), &QQuickWindow::frameSwapped, [] {
        std::puts("frame");
        std::fflush(stdout);
    });
    return QGuiApplication::exec();
}
