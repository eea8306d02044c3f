import QtQuick
import Numerella

// A text view for the game's markup (<b>, <size=N>, <color=#rrggbb>); `markup` holds the text
// as written, `text` is its Qt rich text.
Text {
    property string markup

    text: RichText.Styled(markup)
    Accessible.role: Accessible.StaticText
    Accessible.name: RichText.Plain(markup)
    textFormat: Text.RichText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    color: Theme.textOnBackground
    wrapMode: Text.Wrap
}
