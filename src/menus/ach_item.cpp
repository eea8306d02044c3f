/*
 * Turns one achievement into the texts, colours and picture that its row shows. SetAch does the
 * work: the state chooses the sprite and colours, Tinted then writes the icon colour into the SVG
 * itself, and a single achChanged tells QML to read all the properties again. The sprite lists are
 * built once, at static initialization, and are indexed by achievement type.
 */
#include "ach_item.h"

#include "progress/saga_state.h"

#include <QCoreApplication>
#include <QFile>

namespace {
QString Sprite(const char* folder, const char* name) {
    return QStringLiteral("qrc:/assets/ach/%1/%2.svg").arg(QLatin1String(folder), QLatin1String(name));
}

// File names by type, index 0 unused.
const std::array<const char*, 13> TYPE_FILES = {"level",  "level",    "completes", "time",   "stars",
                                                "jungle", "ocean",    "mountain",  "desert", "arctic",
                                                "volcano", "custom", "solver"};

QStringList Sprites(const char* folder) {
    QStringList list;
    // Index 0 gets a file name as well, so a type's number serves as its list index without an
    // offset.
    for (const char* file : TYPE_FILES) list.append(Sprite(folder, file));
    return list;
}
}  // namespace

const QColor AchItem::DONE_BACK_COLOR = QColor::fromRgbF(0.2f, 0.4f, 0.6f, 1.0f);
const QColor AchItem::UNDONE_BACK_COLOR = QColor::fromRgbF(0.4f, 0.4f, 0.4f, 1.0f);
const QColor AchItem::UNDONE_TEXT_COLOR = QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1.0f);
const QColor AchItem::VOLCANO_COLOR = QColor::fromRgbF(1.0f, 0.2f, 0.0f, 1.0f);
const QStringList AchItem::doneSprites = Sprites("done");
const QStringList AchItem::undoneSprites = Sprites("undone");
const QString AchItem::secretSprite = QStringLiteral("qrc:/assets/ach/secret.svg");

QColor AchItem::DoneIconColor(Achievements::AchType type) {
    const int t = static_cast<int>(type);
    if (type == Achievements::AchType::Volcano) return VOLCANO_COLOR;
    if (t >= static_cast<int>(Achievements::AchType::Jungle) && t <= static_cast<int>(Achievements::AchType::Arctic)) {
        // 5 is the index of "jungle" in TYPE_FILES, so jungle takes tower colour 0 and arctic, at
        // index 9, takes colour 4.
        const Color& c = SagaState::towerColors[t - 5];
        return QColor::fromRgbF(c.r, c.g, c.b, c.a);
    }
    return Qt::white;
}

QString AchItem::Tinted(const QString& sprite, const QColor& color) {
    if (color == QColor(Qt::white)) return sprite;
    // QFile opens resources by their ":/" path, not by the "qrc:/" address QML uses. The
    // replacement works on a copy because it changes the string in place.
    QFile file(QString(sprite).replace(QStringLiteral("qrc:"), QStringLiteral(":")));
    if (!file.open(QIODevice::ReadOnly)) return sprite;
    QByteArray svg = file.readAll();
    // Only the exact lower-case text "#ffffff" is recoloured, so a glyph written as "white" or
    // "#FFF" would stay as it is. HexRgb leaves out the alpha; VOLCANO_COLOR, for one, becomes
    // "#ff3300".
    svg.replace("#ffffff", color.name(QColor::HexRgb).toLatin1());
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64());
}

AchItem::AchItem(QQuickItem* parent) : View(parent) {}

void AchItem::SetAch(const Achievements::Item& ach) {
    title = QCoreApplication::translate("Achievements", ach.name.c_str());
    desc = QCoreApplication::translate("Achievements", ach.desc.c_str());
    state = ach.state;
    // Keeps the sprite index inside the lists for a type outside the table.
    const int type = std::clamp(static_cast<int>(ach.type), 0, static_cast<int>(TYPE_FILES.size()) - 1);
    switch (state) {
    case Achievements::AchState::Hidden:
        iconBack = UNDONE_BACK_COLOR;
        iconSprite = secretSprite;
        iconColor = Qt::white;
        // Replaces the real title and description set above, so a secret achievement does not give
        // itself away.
        title = tr("Secret");
        desc = tr("Keep playing to learn more");
        textColor = UNDONE_TEXT_COLOR;
        break;
    case Achievements::AchState::Visible:
        iconBack = UNDONE_BACK_COLOR;
        iconSprite = undoneSprites[type];
        iconColor = Qt::white;
        textColor = UNDONE_TEXT_COLOR;
        break;
    case Achievements::AchState::Done:
        iconBack = DONE_BACK_COLOR;
        iconSprite = doneSprites[type];
        iconColor = DoneIconColor(ach.type);
        textColor = Qt::black;
        break;
    }
    // Has to follow the switch, which sets both the sprite and its colour.
    icon = Tinted(iconSprite, iconColor);
    emit achChanged();
}
