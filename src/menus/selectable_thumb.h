#pragma once

#include "platform/view.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantList>

// In QML it is SelectableThumbController, the root of SelectableThumb.qml (a file type and a C++
// type of one module cannot share a name). One thumbnail of the settings lists: a background colour, a picture or nine small cells, a
// label, and a toggle in its list's group that tells the panel when it is chosen.
class SelectableThumb : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectableThumbController)
    Q_PROPERTY(QQuickItem* toggle MEMBER toggle NOTIFY viewsChanged)
    Q_PROPERTY(QColor backColor READ BackColor NOTIFY looksChanged)
    Q_PROPERTY(bool backShown READ BackShown NOTIFY looksChanged)
    Q_PROPERTY(QString image READ Image NOTIFY looksChanged)
    Q_PROPERTY(bool cellsShown READ CellsShown NOTIFY looksChanged)
    Q_PROPERTY(QVariantList cellBacks READ CellBacks NOTIFY looksChanged)
    Q_PROPERTY(QColor cellText READ CellText NOTIFY looksChanged)
    Q_PROPERTY(QString label READ Label NOTIFY looksChanged)

public:
    explicit SelectableThumb(QQuickItem* parent = nullptr);

    QQuickItem* toggle = nullptr;

    void SetClickMsg(QObject* msgObj, const char* msg, int msgNum);
    // Bound to the toggle: a switch to on tells the target.
    Q_INVOKABLE void ToggleChanged();
    void SetColor(const QColor& color);
    void SetImage(const QString& sprite);
    // Nine small cells in cells style `num` (1-12).
    void SetCells(int num);
    void SetText(const QString& text);
    // Puts the toggle in a QML ButtonGroup, which keeps one toggle of the list on.
    void SetGroup(QObject* group);
    // Switches the toggle on or off.
    void SetOn(bool on);
    bool IsOn() const;
    int Number() const { return clickMsgNum; }

    QColor BackColor() const { return backColor; }
    bool BackShown() const { return backShown; }
    QString Image() const { return image; }
    bool CellsShown() const { return cellsShown; }
    QVariantList CellBacks() const { return cellBacks; }
    QColor CellText() const { return cellText; }
    QString Label() const { return label; }

signals:
    void viewsChanged();
    void looksChanged();

private:
    QColor backColor;
    bool backShown = false;
    QString image;
    bool cellsShown = false;
    QVariantList cellBacks;
    QColor cellText;
    QString label;
    QPointer<QObject> clickMsgObj;
    QByteArray clickMsg;
    int clickMsgNum = 0;
};
