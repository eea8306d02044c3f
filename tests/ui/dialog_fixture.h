#pragma once

#include "harness/app_harness.h"
#include "platform/view.h"

#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// A view that records the answers reaching it, as "<objectName>.<operation>(<argument>)".
class AnswerTarget : public View {
    Q_OBJECT

public:
    explicit AnswerTarget(QQuickItem* parent = nullptr) : View(parent) {}

    std::vector<std::string>* answers = nullptr;

    Q_INVOKABLE void AfterWin() { Record("AfterWin", ""); }
    Q_INVOKABLE void GiveHint() { Record("GiveHint", ""); }
    Q_INVOKABLE void ReadPolicy() { Record("ReadPolicy", ""); }
    Q_INVOKABLE void PuzzleChosen(int number) { Record("PuzzleChosen", std::to_string(number)); }
    Q_INVOKABLE void SlotChosen(int slot) { Record("SlotChosen", std::to_string(slot)); }

private:
    void Record(const char* operation, const std::string& arg);
};

// A dialog test: the game offscreen on a stage scene, with a screen view holding the view that
// asks (the target of the answers), both recording the answers; dialogs are made from the
// game's templates under the top-most canvas, as the game manager makes them.
class DialogTest : public ::testing::Test {
protected:
    explicit DialogTest(QSize windowSize = QSize(390, 844));
    ~DialogTest() override;

    // A new dialog from the template file `file` of the game's module, or nullptr.
    template <class T>
    T* Open(const QString& file) {
        T* dialog = View::InstantiateAs<T>(Template(file), CanvasForDialogs());
        harness.Frame();
        return dialog;
    }
    // Lets a frame pass and tells whether `dialog` is still on screen.
    template <class T>
    bool StillOpen(const QPointer<T>& dialog) {
        harness.Frame();
        return dialog && dialog->parentItem() && dialog->isVisible();
    }
    // The named item's rectangle in window pixels (empty when there is none).
    QRectF WindowRect(const QString& objectName) const;

    AppHarness harness;
    std::vector<std::string> answers;
    AnswerTarget* screen = nullptr;
    AnswerTarget* asker = nullptr;

private:
    QQmlComponent* Template(const QString& file);
    static QQuickItem* CanvasForDialogs();

    std::map<QString, std::unique_ptr<QQmlComponent>> templates;
};
