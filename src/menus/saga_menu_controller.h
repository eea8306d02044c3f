#pragma once

#include "menus/menu_controller.h"

#include <QList>
#include <QPointF>
#include <QQmlComponent>
#include <QStringList>
#include <QVariantList>
#include <QQmlListProperty>

#include <array>

// The pyramid menu: a button per tower with a star for each completed level, the pyramid
// statistics window, settings and help.
class SagaMenuController : public MenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList towerNames READ TowerNames CONSTANT)
    Q_PROPERTY(QVariantList towerColors READ TowerColors CONSTANT)
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerFirst NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* headerPyramids MEMBER headerSecond NOTIFY viewsChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> sagaBtns READ SagaBtns)
    Q_PROPERTY(QQmlComponent* starTemplate MEMBER starTemplate NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* statsTemplate MEMBER statsTemplate NOTIFY viewsChanged)

public:
    // Centres of the level stars from a tower button's right middle: four in a square, the
    // fifth (larger) between them.
    static constexpr std::array<QPointF, 5> starOffsets = {
        QPointF(-12, 9), QPointF(-30, 9), QPointF(-12, -9), QPointF(-30, -9), QPointF(-21, 0)};
    static constexpr double STAR_HALF = 10.0;
    static constexpr double BIG_STAR_HALF = 12.0;

    explicit SagaMenuController(QQuickItem* parent = nullptr);

    // In tower order.
    QList<QQuickItem*> sagaBtns;
    QQmlComponent* starTemplate = nullptr;
    QQmlComponent* statsTemplate = nullptr;

    // Opens the tower screen of tower `saga` (1-6) at its highest opened level.
    Q_INVOKABLE void ShowSaga(int saga);
    Q_INVOKABLE void ShowStatistics();

    QQmlListProperty<QQuickItem> SagaBtns() { return {this, &sagaBtns}; }

    static QStringList TowerNames();
    static QVariantList TowerColors();

signals:
    void viewsChanged();

protected:
    void Start() override;

private:
    void AddStars();
};
