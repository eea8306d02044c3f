#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The game's text markup and its conversion to Qt rich text (for Text.RichText). The markup
// knows <b>…</b>, <i>…</i>, <size=N>…</size> (N in layout units, as a pixel size) and
// <color=#rrggbb>…</color> (also #rgb, #rrggbbaa with the alpha dropped, and colour names).
// Anything else that looks like a tag is shown as written; closing tags that close nothing are
// dropped; tags left open are closed at the end. Line feeds break lines and runs of spaces are
// kept.
class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RichText(QObject* parent = nullptr) : QObject(parent) {}

    static QString ToQtRichText(const QString& markup);
    // The text without its markup.
    static QString ToPlainText(const QString& markup);

    // For templates: RichText.Styled(markup).
    Q_INVOKABLE QString Styled(const QString& markup) const { return ToQtRichText(markup); }
    // For what a screen reader says: RichText.Plain(markup).
    Q_INVOKABLE QString Plain(const QString& markup) const { return ToPlainText(markup); }
};
