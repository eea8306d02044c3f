#pragma once

#include "platform/view.h"

class QQmlComponent;

// The common part of the statistics windows: their blocks laid out three to a row when the
// window is wide and two when it is tall, and closing by the button or the back key, which
// brings the menu below back.
class StatsWindow : public View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int columns READ Columns NOTIFY columnsChanged)
    // The review of the last puzzle solved in `reviewMode` (a GameManager::GameMode), made from
    // `reviewTemplate`; canReview when there is one.
    Q_PROPERTY(QQmlComponent* reviewTemplate MEMBER reviewTemplate NOTIFY reviewChanged)
    Q_PROPERTY(int reviewMode MEMBER reviewMode NOTIFY reviewChanged)
    Q_PROPERTY(bool canReview READ CanReview NOTIFY reviewChanged)

public:
    explicit StatsWindow(QQuickItem* parent = nullptr);

    int Columns() const { return columns; }

    // Destroys the window and sends "WindowClosed" up to the menu.
    Q_INVOKABLE void CloseStats();
    Q_INVOKABLE void ShowReview();
    bool CanReview() const;

signals:
    void columnsChanged();
    void reviewChanged();

protected:
    void Update() override;
    void OnRectSizeChanged() override;
    void LayoutGrid();

private:
    int columns = 2;
    QQmlComponent* reviewTemplate = nullptr;
    int reviewMode = 0;
};
