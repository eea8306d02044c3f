import QtQuick
import Numerella

// The privacy controller of a scene: it draws nothing itself and shows the policy in message
// boxes made from its template.
PrivacyController {
    objectName: "Privacy"
    msgBoxTemplate: Component { MessageBox {} }
}
