// The floor of a Qt Quick program's cold start, for bench/startup.sh: a window with one Text
// item from a compiled QML module, started the way the game starts (QGuiApplication, the same
// choice of software drawing offscreen, a QQuickWindow the scene is put in) and timed the same
// way, from the process's start to the first frame swapped. It prints the game's line.
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {
// Milliseconds since the system started this process, from its start time in /proc.
double MillisSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    const size_t close = text.rfind(')');
    timespec boot{};
    if (close == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return -1;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    for (int i = 0; i < 20 && fields >> field; ++i) {}
    const double ticks = std::stod(field);
    return static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6 -
           ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The game's choice: software drawing offscreen or without a GPU device.
    const bool gpu = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") == 0 &&
                     !QDir(QStringLiteral("/dev/dri"))
                          .entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System | QDir::Files)
                          .isEmpty();
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND") &&
        (QGuiApplication::platformName() == u"offscreen" || !gpu))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.setColor(QColor(0x1b, 0x1f, 0x3b));
    window.resize(390, 844);
    QQmlEngine engine;
    window.show();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/StartupFloor/FloorWindow.qml")));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (item == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    const double sceneMs = MillisSinceProcessStart();
    bool reported = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (reported) return;
        reported = true;
        std::printf("startup: first frame drawn %.1f ms after process start (first scene made at %.1f ms)\n",
                    MillisSinceProcessStart(), sceneMs);
        std::fflush(stdout);
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    return app.exec();
}
