#pragma once

#include "harness/app_harness.h"
#include "platform/view.h"

#include <QQmlComponent>
#include <QSize>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// A view that records the puzzle screen's notifications that reach it, as "Name(arg)".
class Recorder : public View {
    Q_OBJECT

public:
    using View::View;

    Q_INVOKABLE void CellSelected(int cell) { calls.push_back("CellSelected(" + std::to_string(cell) + ")"); }
    Q_INVOKABLE void KeyPressed(int keyNum) { calls.push_back("KeyPressed(" + std::to_string(keyNum) + ")"); }
    Q_INVOKABLE void ToolClicked(int tool) { calls.push_back("ToolClicked(" + std::to_string(tool) + ")"); }
    Q_INVOKABLE void PauseChanged() { calls.push_back("PauseChanged()"); }

    std::vector<std::string> calls;
};

// The game offscreen on the test scene "Stage", with the process-wide state reset, a Recorder
// covering the canvas and the game's templates made under it by name ("Cell", "KeypadRightPort").
class ScreenStage {
public:
    explicit ScreenStage(QSize windowSize = QSize(390, 844));
    ~ScreenStage();

    AppHarness harness;
    Recorder* recorder = nullptr;

    // Makes the template `name` of the game's QML module under `parent` (the recorder when null).
    QQuickItem* Make(const QString& name, QQuickItem* parent = nullptr);
    template <class T>
    T* MakeAs(const QString& name, QQuickItem* parent = nullptr) {
        return qobject_cast<T*>(Make(name, parent));
    }
    // Shows table `tableNum` behind everything: its colour and, for 9-20, its tiled picture.
    void SetTable(int tableNum);
    // Lays effect `swirlNum` (2-8) over a plain table: tiled for 2-5, stretched for 6-8.
    void SetEffect(int swirlNum);
    // The item's rectangle in window pixels.
    static QRectF WindowRect(const QQuickItem* item);

private:
    std::vector<std::unique_ptr<QQmlComponent>> templates;
};
