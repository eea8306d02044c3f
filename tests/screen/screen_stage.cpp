/*
 * Brings the game up offscreen on one scene and builds QML templates in it, so that a test can
 * drive real controls and read back what they report. The constructor resets process-wide state,
 * opens the scene and hangs a recorder on its canvas; Make then puts templates under that recorder
 * unless given another parent. SetTable and SetEffect both repaint the same backdrop image, so the
 * later call decides its picture.
 */
#include "screen_stage.h"

#include "model/game_manager.h"
#include "model/game_options.h"
#include "platform/scene_manager.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <array>

namespace {
// Starts at table 9: table 9 takes index 0, "pine", and table 20 takes index 11, "candy".
constexpr std::array<const char*, 12> TABLE_PICTURES = {
    "pine", "oak", "walnut", "metal", "nebula", "cosmic", "night", "hot", "lava", "algae", "cells", "candy"};
// Starts at effect 2, so effect 6 reads index 4, "down.svg".
constexpr std::array<const char*, 7> EFFECT_PICTURES = {
    "silver.png", "gold.png", "green.png", "purple.png", "down.svg", "up.svg", "radial.svg"};
}  // namespace

ScreenStage::ScreenStage(QSize windowSize) : harness(windowSize) {
    ProcessState::ResetAll();
    harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_SCREEN_TEST_SCENES));
    EXPECT_TRUE(harness.OpenScene("Stage"));
    QQuickItem* canvas = harness.Find("Canvas");
    recorder = new Recorder(canvas);
    recorder->setParent(canvas);
    recorder->setObjectName("Recorder");
    harness.Settle();
}

ScreenStage::~ScreenStage() { ProcessState::ResetAll(); }

QQuickItem* ScreenStage::Make(const QString& name, QQuickItem* parent) {
    auto component = std::make_unique<QQmlComponent>(
        &harness.GetApp().Engine(), QUrl(QStringLiteral("qrc:/qt/qml/Numerella/") + name + QStringLiteral(".qml")));
    EXPECT_FALSE(component->isError()) << component->errorString().toStdString();
    QQuickItem* item = View::Instantiate(component.get(), parent ? parent : recorder);
    // The component stays alive as long as the stage. `templates` is declared after `harness`, so
    // the components are destroyed before the harness they were made with.
    templates.push_back(std::move(component));
    harness.Settle();
    harness.Frame();
    return item;
}

void ScreenStage::SetTable(int tableNum) {
    GameOptions::tableNum = tableNum;
    const Color& c = GameOptions::TABLE_COLORS[static_cast<size_t>(tableNum)];
    harness.Find("TableColor")->setProperty("color", QColor::fromRgbF(c.r, c.g, c.b, c.a));
    const QString picture =
        tableNum > 8 ? QStringLiteral("qrc:/assets/tables/%1.png").arg(TABLE_PICTURES[static_cast<size_t>(tableNum - 9)])
                     : QString();
    harness.Find("TableImage")->setProperty("source", QUrl(picture));
    harness.Settle();
}

void ScreenStage::SetEffect(int swirlNum) {
    QQuickItem* image = harness.Find("TableImage");
    image->setProperty("fillMode", swirlNum <= 5 ? 3 /* Image.Tile */ : 0 /* Image.Stretch */);
    image->setProperty("source",
                       QUrl(QStringLiteral("qrc:/assets/effects/") + EFFECT_PICTURES[static_cast<size_t>(swirlNum - 2)]));
    harness.Settle();
}

QRectF ScreenStage::WindowRect(const QQuickItem* item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}
