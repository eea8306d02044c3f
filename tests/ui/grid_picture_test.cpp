#include "menus/grid_picture.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

QImage Blank(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Paint(GridPicture& grid, int side) {
    grid.setSize(QSizeF(side, side));
    QImage image = Blank(side);
    QPainter painter(&image);
    grid.paint(&painter);
    return image;
}

// The digits of a grid land where drawText would centre each of them in its cell, in the
// grid's font at its size, also when grids of other sizes are painted between two of them (the
// digits' layouts are kept from one grid to the next).
TEST(GridPicture, DrawsEachDigitCentredInItsCell) {
    const QString family = QGuiApplication::font().family();
    QString sprite;
    for (int i = 0; i < 81; ++i) sprite += (i * 7) % 10 == 0 ? QChar(u'.') : QChar(u'0' + (i * 7) % 10);

    GridPicture frameOnly;
    frameOnly.SetFontFamily(family);
    GridPicture grid;
    grid.SetSprite(sprite);
    grid.SetFontFamily(family);
    for (const int side : std::vector<int>{170, 90, 255, 170}) {
        QImage expected = Paint(frameOnly, side);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            const double margin = side * 4.0 / 170.0;
            const double cell = (side - 2.0 * margin) / 9.0;
            QFont font(family);
            font.setPixelSize(std::max(1, static_cast<int>(cell * 0.72)));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            for (int i = 0; i < 81; ++i) {
                if (sprite.at(i) == u'.') continue;
                const QRectF box(margin + (i % 9) * cell, margin + (i / 9) * cell, cell, cell);
                painter.drawText(box, Qt::AlignCenter, QString(sprite.at(i)));
            }
        }
        const QImage drawn = Paint(grid, side);
        EXPECT_NE(drawn, Paint(frameOnly, side)) << "no digits at " << side;
        EXPECT_EQ(drawn, expected) << "side " << side;
    }
}

}  // namespace
