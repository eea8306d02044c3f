import QtQuick
import Numerella

// A filled rounded rectangle with an optional border, crisp and seamless on every renderer and
// at every scale: color, radius, borderColor, borderWidth.
PaintedBox {
}
