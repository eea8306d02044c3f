// Starts the numerella program itself, as a player would, offscreen.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome Start(const QStringList& arguments, const QTemporaryDir& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(NUMERELLA_APP_PATH), arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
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
