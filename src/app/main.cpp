// The numerella program: reads the start-up flags, installs the player's preference store and
// opens the game window.
#include "app/app_flags.h"
#include "model/game_manager.h"
#include "platform/analytics.h"
#include "platform/android_bridge.h"
#include "platform/app.h"
#include "platform/app_fonts.h"
#include "numerella_version.h"
#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/qt_log_bridge.h"
#include "platform/sqlite_preference_store.h"
#include "progress/saga_state.h"
#include "services/house_ad_network.h"
#include "services/local_game_services.h"
#include "services/social_api.h"
#include "services/views/ad_manager_controller.h"
#include "services/views/game_services_window.h"
#include "dialogs/game_manager_controller.h"

#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

// With --android-bridge, the game's Android behaviour runs on the simulated answers; the flag was
// checked when it was read.
void InstallAndroidBridge(const AppOptions& options) {
    if (!options.androidBridge) return;
    std::string error;
    AndroidBridge::Install(SimulatedAndroidBridge::FromSetting(options.androidBridge->toStdString(), error));
}

// With --start-puzzle, the puzzle screen replaces the main menu at once, opened as a menu opens it.
void StartPuzzleScreen(const AppOptions& options) {
    if (!options.startPuzzle) return;
    GameManager::mode = static_cast<GameManager::GameMode>(options.startPuzzle->mode);
    GameManager::puzzleSlot = 1;
    if (GameManager::mode == GameManager::GameMode::Sagas) {
        // The pyramid's slots are its bricks': the first brick of the Jungle pyramid.
        GameManager::sagaTower = 1;
        GameManager::sagaLevel = 1;
        GameManager::puzzleSlot = SagaState::PuzzleNumber(1, 1, SagaState::NUM_BRICKS - 1);
    }
    GameManagerController::StartPuzzle(options.startPuzzle->level);
}

// The game services: sign-ins end as --sign-in says, their screens and messages are drawn in the
// game's window, and they start (with a silent sign-in on Google) before the first scene.
void StartGameServices(const AppOptions& options) {
    LocalGameServices::Instance().signInOutcome =
        options.signInFails ? LocalGameServices::SignInOutcome::Fail : LocalGameServices::SignInOutcome::Succeed;
    GameServicesWindow::Install();
    SocialAPI::Start();
}

// The house adverts' settings of --ads (their defaults without it); nothing, with the reason,
// when they are malformed.
std::optional<HouseAdNetwork::Settings> AdSettings(const AppOptions& options, std::string& error) {
    if (!options.ads) return HouseAdNetwork::Settings{};
    return HouseAdNetwork::Settings::FromSetting(options.ads->toStdString(), error);
}

// SIGTERM and SIGHUP end the game as closing its window does: through the event loop, so that
// what is pending is stored first. The handler only writes a byte that the loop reads.
int quitSignalFds[2] = {-1, -1};

void OnQuitSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(quitSignalFds[0], &byte, 1);
}

void QuitOnSignals(QGuiApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitSignalFds) != 0) return;
    auto* notifier = new QSocketNotifier(quitSignalFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(quitSignalFds[1], &byte, 1);
        Log::Info("Quitting on a signal");
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

// Quitting, and the window going to the background or being suspended, store what is pending.
void SaveWhenLeaving(QGuiApplication& app) {
    QObject::connect(&app, &QGuiApplication::aboutToQuit, [] { GameManager::SavePending(); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) GameManager::SavePending();
    });
}

QString DataDir(const AppOptions& options) {
    if (!options.dataDir.isEmpty()) return QDir(options.dataDir).absolutePath();
    const std::filesystem::path chosen = DataFolder::FromEnvironment({});
    // Without HOME or XDG_DATA_HOME, Qt's own app-data folder.
    if (!chosen.is_absolute()) return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QString::fromStdString(chosen.string());
}
}  // namespace

int main(int argc, char** argv) {
    // Flags are read before Qt starts, so that --help works without a display.
    const AppFlags::Result parsed = AppFlags::Parse(ArgumentsAfterProgram(argc, argv));
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "numerella: %s\n%s", qPrintable(parsed.error), qPrintable(AppFlags::Usage()));
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(qPrintable(AppFlags::Usage()), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("numerella %s\n", NUMERELLA_VERSION);
        return 0;
    }
    std::string adsError;
    const std::optional<HouseAdNetwork::Settings> adSettings = AdSettings(options, adsError);
    if (!adSettings) {
        std::fprintf(stderr, "numerella: bad value for --ads: %s (%s)\n%s", qPrintable(*options.ads), adsError.c_str(),
                     qPrintable(AppFlags::Usage()));
        return 2;
    }

    QtLogBridge::Install();
    InstallAndroidBridge(options);
    ChooseOffscreenForScreenshot(options);
    QGuiApplication::setApplicationName(QStringLiteral("Numerella"));
    QGuiApplication::setOrganizationName(QStringLiteral("Numerella"));
    QGuiApplication qtApp(argc, argv);
    App::ChooseGraphicsApi();

    QuitOnSignals(qtApp);
    const QString dataDir = DataDir(options);
    // One game at a time on a data folder, for the whole run.
    const DataFolderLock folderLock(dataDir.toStdString());
    if (folderLock.State() == DataFolderLock::Result::HeldElsewhere) {
        std::fprintf(stderr, "numerella: the game is already running with the data folder %s\n", qPrintable(dataDir));
        return 1;
    }
    if (folderLock.State() == DataFolderLock::Result::Failed) Log::Warning(folderLock.Error());
    // The system's font list is read while the store opens; the window waits for it.
    AppFonts::StartReadingSystemFonts();
    PreferenceStore::Install(std::make_shared<SqlitePreferenceStore>(dataDir.toStdString()));
    Analytics::SetDataDir(dataDir.toStdString());
    SaveWhenLeaving(qtApp);
    StartGameServices(options);

    App app(options, FrameLoop::Drive::Automatic);
    // The advert manager lives beside the scenes for the whole run.
    AdManagerController::Configure(*adSettings);
    AdManagerController::Create(app);
    if (!app.Start()) {
        Log::Warning("The first scene could not be opened");
        return 1;
    }
    StartPuzzleScreen(options);
    if (!options.screenshotFile.isEmpty()) app.ScheduleScreenshot(options.screenshotFile, options.screenshotAfter);
    return qtApp.exec();
}
