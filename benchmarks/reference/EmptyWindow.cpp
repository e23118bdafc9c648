// The least that a Qt Quick program of the edition windows' size can do.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1600; height: 900; visible: true }");
    return QGuiApplication::exec();
}
