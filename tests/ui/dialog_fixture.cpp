/*
 * Sets up the stage on which dialogs are tested and logs the answers they send back. The
 * constructor clears process-wide state, opens the stage scene, and puts a screen view on its
 * canvas with an asker view inside. Both write to one answer list, so the order of answers is kept
 * across the two views. The destructor clears the state again for the next test.
 */
#include "dialog_fixture.h"

#include "model/game_manager.h"
#include "platform/scene_manager.h"
#include "dialogs/ui_utils.h"

#include <QUrl>

void AnswerTarget::Record(const char* operation, const std::string& arg) {
    if (answers) answers->push_back(objectName().toStdString() + "." + operation + "(" + arg + ")");
}

DialogTest::DialogTest(QSize windowSize) : harness(windowSize) {
    ProcessState::ResetAll();
    harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_UI_TEST_SCENES));
    EXPECT_TRUE(harness.OpenScene("DialogStage"));
    QQuickItem* canvas = UIUtils::FindCanvas();
    EXPECT_NE(canvas, nullptr);
    screen = new AnswerTarget(canvas);
    screen->setObjectName("screen");
    asker = new AnswerTarget(screen);
    asker->setObjectName("asker");
    screen->answers = &answers;
    asker->answers = &answers;
    harness.Frame();
}

DialogTest::~DialogTest() { ProcessState::ResetAll(); }

QQuickItem* DialogTest::CanvasForDialogs() { return UIUtils::FindCanvas(); }

QQmlComponent* DialogTest::Template(const QString& file) {
    // The first request for a file inserts an empty pointer that is filled through this reference;
    // later requests return the same component.
    std::unique_ptr<QQmlComponent>& component = templates[file];
    if (!component) {
        component = std::make_unique<QQmlComponent>(&harness.GetApp().Engine(),
                                                    QUrl(QStringLiteral("qrc:/qt/qml/Numerella/") + file));
        EXPECT_FALSE(component->isError()) << component->errorString().toStdString();
    }
    return component.get();
}

QRectF DialogTest::WindowRect(const QString& objectName) const {
    QQuickItem* item = harness.Find(objectName);
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}
