import QtQuick
import QtQuick.Shapes
import Numerella

// A five-pointed star in a level's colour, with a darker rim and a soft highlight. `color`
// is set by the view that shows it.
View {
    id: star

    property color color: Theme.starGold
    // A star slot not yet earned: only a faint outline.
    property bool hollow: false

    // The outline as fractions of the star's box: five points, five inner corners.
    readonly property var points: {
        const pts = [];
        for (let i = 0; i < 10; ++i) {
            const r = i % 2 === 0 ? 0.5 : 0.21;
            const a = -Math.PI / 2 + i * Math.PI / 5;
            pts.push(Qt.point(0.5 + r * Math.cos(a), 0.54 + r * Math.sin(a)));
        }
        pts.push(pts[0]);
        return pts;
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            fillColor: star.hollow ? Theme.starHollowFill : star.color
            strokeColor: star.hollow ? Theme.starHollowEdge : Qt.darker(star.color, 1.7)
            strokeWidth: Math.max(1, star.width * 0.07)
            joinStyle: ShapePath.RoundJoin
            PathPolyline {
                path: star.points.map(p => Qt.point(p.x * star.width, p.y * star.height))
            }
        }
        ShapePath {
            // The lit upper-left facet.
            fillColor: star.hollow ? Theme.noFill : Theme.starFacet
            strokeWidth: -1
            PathPolyline {
                path: [star.points[0], star.points[9], star.points[8], Qt.point(0.5, 0.54), star.points[0]]
                    .map(p => Qt.point(p.x * star.width, p.y * star.height))
            }
        }
    }
}
