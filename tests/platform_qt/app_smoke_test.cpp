// Starts the numerella program itself, as a player would, offscreen.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>

#include <vector>

namespace {

struct Outcome {
    // The -1 remains when the program could not start or did not finish within the limit, and -2
    // marks a crash; other values are the program's own exit code.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end and collects both streams. The home folder belongs to the caller, so
// files written there can be examined afterwards and carried into another run.
Outcome Start(const QStringList& arguments, const QTemporaryDir& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    // The runtime, home and data folders all lead into the temporary home, so a run does not pick
    // up the developer's own files.
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(NUMERELLA_APP_PATH), arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) {
        // After the kill, the second wait lets the process end before its QProcess is destroyed;
        // the outcome keeps its -1 and empty texts.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // exitCode() means something only after a normal exit, so a crash gets a value that no test
    // here expects.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(AppSmoke, ShowsItsFirstSceneAndQuitsCleanlyAfterAScreenshot) {
    struct Case {
        QString size;
        QSize expected;
    };
    const std::vector<Case> cases = {{"390x844", {390, 844}}, {"844x390", {844, 390}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        // Each size gets a home of its own, so a picture left by the first cannot stand in for the
        // second's.
        QTemporaryDir home;
        const QString shot = home.filePath("shot.png");
        // A device that rotates: the desktop's absent Android bridge would log that it cannot tell.
        const Outcome run = Start({"--size", c.size, "--data-dir", home.filePath("game"), "--screenshot", shot, "--after",
                               "0.5", "--safe-area", "47,0,34,0", "--region", "DE", "--language", "de",
                               "--android-bridge", "installer=com.android.vending,rotation=1"},
                              home);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, "");  // no warnings, no QML errors
        const QImage image(shot);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.expected);
        // The player's data folder was set up where asked.
        EXPECT_TRUE(QDir(home.filePath("game")).exists());
    }
}

// Starts the game on `folder` in the background, showing its first scene for `seconds`, and
// waits until it holds the folder.
bool StartInBackground(QProcess& process, const QTemporaryDir& home, const QString& folder, const QString& seconds) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HOME", home.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(NUMERELLA_APP_PATH),
                  {"--data-dir", folder, "--screenshot", home.filePath("first.png"), "--after", seconds});
    // The store appears once the game has its quit signals and holds the folder.
    for (int i = 0; i < 600 && !QFile::exists(folder + "/prefs.sqlite"); ++i) {
        // The wait doubles as the pause between looks: 600 rounds of 50 ms give the game about 30
        // seconds. If it returns true, the game has already ended and holds nothing.
        if (process.waitForFinished(50)) return false;
    }
    return QFile::exists(folder + "/prefs.sqlite");
}

TEST(AppSmoke, ASecondGameOnTheSameFolderSaysSoAndLeavesIt) {
    QTemporaryDir home;
    const QString folder = home.filePath("game");
    QProcess first;
    // The 4 seconds must outlast the second game's start, or the folder would be free again and
    // the refusal below would not come.
    ASSERT_TRUE(StartInBackground(first, home, folder, "4"));

    const QString shot = home.filePath("second.png");
    const Outcome second = Start({"--data-dir", folder, "--screenshot", shot, "--after", "0.1"}, home);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.err.contains("already running with the data folder " + folder)) << second.err.toStdString();
    EXPECT_FALSE(QFile::exists(shot)) << "the second game ran";

    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    // Once the first has ended, the folder is free again.
    EXPECT_EQ(Start({"--data-dir", folder, "--screenshot", shot, "--after", "0.1"}, home).exitCode, 0);
}

TEST(AppSmoke, TerminateAndHangUpQuitThroughTheEventLoop) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir home;
        QProcess game;
        // With 60 seconds to go before its own end and a wait of only 30 below, a game that
        // finishes in time has finished because of the signal.
        ASSERT_TRUE(StartInBackground(game, home, home.filePath("game"), "60"));
        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(30000));
        // A signal left to its default action ends the process as a crash in QProcess's terms, so
        // a normal exit shows that the game handled the signal and ended by itself.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "killed by the signal, nothing stored";
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(game.readAllStandardError()).contains("Quitting on a signal"));
    }
}

// The exit codes differ by cause: 0 for help, 2 for a flag value that cannot be read, 1 for a run
// that fails later, as with a picture that cannot be written.
TEST(AppSmoke, AnswersHelpAndRefusesBadFlags) {
    QTemporaryDir home;
    const Outcome help = Start({"--help"}, home);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: numerella")) << help.out.toStdString();

    const Outcome bad = Start({"--size", "big"}, home);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("bad value for --size: big")) << bad.err.toStdString();

    const Outcome badBridge = Start({"--android-bridge", "rotation=sideways"}, home);
    EXPECT_EQ(badBridge.exitCode, 2);
    EXPECT_TRUE(badBridge.err.contains("bad value for --android-bridge: rotation=sideways"))
        << badBridge.err.toStdString();

    const Outcome unwritable = Start({"--screenshot", "/nonexistent-dir/x.png", "--after", "0"}, home);
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains("Screenshot could not be saved")) << unwritable.err.toStdString();
}

}  // namespace
