import QtQuick
import Numerella

// One cell of the review's grid: its digit, or for a locked-candidates step the candidate it
// holds or loses, on a face that tells the cell's part in the step.
Rectangle {
    id: cell

    // SolveReview::CellStyle: 0 empty, 1 given, 2 earlier, 3 placed, 4 guess, 5 locked, 6 removed.
    property int digit: 0
    property int cellStyle: 0
    property bool inGroup: false
    property int mark: 0

    color: cellStyle === 3 ? Theme.reviewPlaced
         : cellStyle === 4 ? Theme.reviewGuess
         : cellStyle === 5 ? Theme.reviewLocked
         : cellStyle === 6 ? Theme.reviewRemoved
         : inGroup ? Theme.reviewGroup : Theme.reviewCell
    radius: width * 0.08

    Text {
        objectName: "Digit"
        anchors.centerIn: parent
        visible: cell.digit > 0 && cell.cellStyle < 5
        text: cell.digit
        font.family: Theme.fontFamily
        font.pixelSize: cell.height * 0.66
        font.bold: cell.cellStyle === 1 || cell.cellStyle >= 3
        color: cell.cellStyle === 2 ? Theme.reviewEarlier : Theme.reviewGiven
    }

    // The candidate a locked-candidates step is about, at its place among the cell's notes.
    Text {
        objectName: "Mark"
        visible: cell.mark > 0
        x: ((cell.mark - 1) % 3 + 0.5) * cell.width / 3 - width / 2
        y: (Math.floor((cell.mark - 1) / 3) + 0.5) * cell.height / 3 - height / 2
        text: cell.mark
        font.family: Theme.fontFamily
        font.pixelSize: cell.height * 0.42
        font.bold: true
        color: cell.cellStyle === 6 ? Theme.reviewRemovedMark : Theme.reviewLockedMark
        font.strikeout: cell.cellStyle === 6
    }
}
