// The numerella program: reads the start-up flags, installs the player's preference store and
// opens the game window.
#include "platform/analytics.h"
#include "platform/app.h"
#include "platform/app_options.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/qt_log_bridge.h"
#include "platform/sqlite_preference_store.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(NumerellaPlugin)

namespace {
QStringList ArgumentsAfterProgram(int argc, char** argv) {
    QStringList out;
    for (int i = 1; i < argc; ++i) out << QString::fromLocal8Bit(argv[i]);
    return out;
}

bool HasDisplay() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// A screenshot needs no visible window: without a display (and no platform chosen) it is drawn
// offscreen.
void ChooseOffscreenForScreenshot(const AppOptions& options) {
    if (options.screenshotFile.isEmpty() || HasDisplay() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString DataDir(const AppOptions& options) {
    if (!options.dataDir.isEmpty()) return QDir(options.dataDir).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
}  // namespace

int main(int argc, char** argv) {
    // Flags are read before Qt starts, so that --help works without a display.
    const AppOptions::Result parsed = AppOptions::Parse(ArgumentsAfterProgram(argc, argv));
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "numerella: %s\n%s", qPrintable(parsed.error), qPrintable(AppOptions::Usage()));
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(qPrintable(AppOptions::Usage()), stdout);
        return 0;
    }

    QtLogBridge::Install();
    ChooseOffscreenForScreenshot(options);
    QGuiApplication::setApplicationName(QStringLiteral("Numerella"));
    QGuiApplication::setOrganizationName(QStringLiteral("Numerella"));
    QGuiApplication qtApp(argc, argv);
    if (QGuiApplication::platformName() == u"offscreen" && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    const QString dataDir = DataDir(options);
    PreferenceStore::Install(std::make_shared<SqlitePreferenceStore>(dataDir.toStdString()));
    Analytics::SetDataDir(dataDir.toStdString());
    QObject::connect(&qtApp, &QGuiApplication::aboutToQuit, [] { PreferenceStore::Instance().Flush(); });

    App app(options, FrameLoop::Drive::Automatic);
    if (!app.Start()) {
        Log::Warning("The first scene could not be opened");
        return 1;
    }
    if (!options.screenshotFile.isEmpty()) app.ScheduleScreenshot(options.screenshotFile, options.screenshotAfter);
    return qtApp.exec();
}
