#pragma once

#include "platform/view.h"
#include "progress/achievements.h"

#include <QColor>
#include <QString>
#include <QStringList>

// In QML it is AchItemController, the root of AchItem.qml (a file type and a C++ type of one
// module cannot share a name). One row of the achievements panel: the icon on its coloured disc, the title and the
// description, coloured by whether the achievement is earned, visible or secret.
class AchItem : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(AchItemController)
    Q_PROPERTY(QColor iconBack READ IconBack NOTIFY achChanged)
    Q_PROPERTY(QString icon READ Icon NOTIFY achChanged)
    Q_PROPERTY(QColor iconColor READ IconColor NOTIFY achChanged)
    Q_PROPERTY(QString title READ Title NOTIFY achChanged)
    Q_PROPERTY(QString desc READ Desc NOTIFY achChanged)
    Q_PROPERTY(QColor textColor READ TextColor NOTIFY achChanged)
    Q_PROPERTY(bool done READ IsDone NOTIFY achChanged)

public:
    static const QColor DONE_BACK_COLOR;
    static const QColor UNDONE_BACK_COLOR;
    static const QColor UNDONE_TEXT_COLOR;
    static const QColor VOLCANO_COLOR;

    // Pictures by achievement type (index 0, None, is unused); white glyphs that take the icon
    // colour.
    static const QStringList doneSprites;
    static const QStringList undoneSprites;
    static const QString secretSprite;

    // The icon colour of an earned achievement of `type`.
    static QColor DoneIconColor(Achievements::AchType type);
    // `sprite` (a white SVG among the assets) drawn in `color`, as a picture address.
    static QString Tinted(const QString& sprite, const QColor& color);

    explicit AchItem(QQuickItem* parent = nullptr);

    Achievements::AchState state = Achievements::AchState::Hidden;

    void SetAch(const Achievements::Item& ach);

    QColor IconBack() const { return iconBack; }
    // The picture, already in the icon colour.
    QString Icon() const { return icon; }
    QColor IconColor() const { return iconColor; }
    QString Title() const { return title; }
    QString Desc() const { return desc; }
    QColor TextColor() const { return textColor; }
    bool IsDone() const { return state == Achievements::AchState::Done; }

signals:
    void achChanged();

private:
    QColor iconBack;
    QString iconSprite;
    QString icon;
    QColor iconColor;
    QString title;
    QString desc;
    QColor textColor;
};
