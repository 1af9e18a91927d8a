import QtQuick
import Matsukaze

// The pictures of the rule pages, in their order.
Item {
    id: root

    readonly property list<SceneObject> pages: [
        moving, capturing, dropping, checking, mating,
        twoPawns, pawnDropMate, ignoredCheck, unreachable, twiceInARow, deadPieces
    ]

    readonly property int pawn: 1
    readonly property int lance: 2
    readonly property int knight: 3
    readonly property int silver: 4
    readonly property int gold: 5
    readonly property int bishop: 6
    readonly property int rook: 7
    readonly property int king: 8

    RuleDiagram {
        id: moving
        RuleDiagram.Zone { column: 2; row: 2; good: true }
        RuleDiagram.Piece { kind: root.pawn; column: 1; row: 3 }
        RuleDiagram.Piece { kind: root.pawn; column: 2; row: 3 }
        RuleDiagram.Piece { kind: root.pawn; column: 3; row: 3 }
        RuleDiagram.Piece { kind: root.pawn; column: 1; row: 0; white: true }
        RuleDiagram.Piece { kind: root.pawn; column: 2; row: 0; white: true }
        RuleDiagram.Piece { kind: root.pawn; column: 3; row: 0; white: true }
        RuleDiagram.Piece { kind: root.rook; column: 2; row: 4 }
        RuleDiagram.Arrow { column: 2; row: 3; toColumn: 2; toRow: 2 }
    }
    RuleDiagram {
        id: capturing
        RuleDiagram.Zone { column: 2; row: 1; good: true }
        RuleDiagram.Piece { kind: root.rook; column: 2; row: 4 }
        RuleDiagram.Piece { kind: root.silver; column: 2; row: 1; white: true }
        RuleDiagram.Piece { kind: root.silver; column: 5.55; row: 3.9; opacity: 0.6 }
        RuleDiagram.Arrow { column: 2; row: 4; toColumn: 2; toRow: 1 }
        RuleDiagram.Arrow { column: 2; row: 1; toColumn: 5.3; toRow: 3.7; tint: Theme.vermilion }
    }
    RuleDiagram {
        id: dropping
        RuleDiagram.Zone { column: 2; row: 1; good: true }
        RuleDiagram.Piece { kind: root.gold; column: 1; row: 0; white: true }
        RuleDiagram.Piece { kind: root.silver; column: 3; row: 0; white: true }
        RuleDiagram.Piece { kind: root.pawn; column: 0; row: 3 }
        RuleDiagram.Piece { kind: root.silver; column: 5.55; row: 3.9 }
        RuleDiagram.Piece { kind: root.silver; column: 2; row: 1; opacity: 0.6 }
        RuleDiagram.Arrow { column: 5.55; row: 3.9; toColumn: 2.2; toRow: 1.15 }
    }
    RuleDiagram {
        id: checking
        RuleDiagram.Zone { column: 2; row: 0 }
        RuleDiagram.Piece { kind: root.king; column: 2; row: 0; white: true }
        RuleDiagram.Piece { kind: root.gold; column: 0; row: 1; white: true }
        RuleDiagram.Piece { kind: root.rook; column: 2; row: 4 }
        RuleDiagram.Arrow { column: 2; row: 4; toColumn: 2; toRow: 0.3; tint: Theme.vermilion }
    }
    RuleDiagram {
        id: mating
        RuleDiagram.Zone { column: 1; row: 0; rows: 2 }
        RuleDiagram.Zone { column: 2; row: 0; rows: 2 }
        RuleDiagram.Zone { column: 3; row: 0; rows: 2 }
        RuleDiagram.Piece { kind: root.king; column: 2; row: 0; white: true }
        RuleDiagram.Piece { kind: root.gold; column: 2; row: 1 }
        RuleDiagram.Piece { kind: root.pawn; column: 2; row: 2 }
    }
    RuleDiagram {
        id: twoPawns
        RuleDiagram.Zone { column: 2; row: 0; rows: 5 }
        RuleDiagram.Piece { kind: root.pawn; column: 2; row: 3 }
        RuleDiagram.Piece { kind: root.pawn; column: 5.55; row: 3.9 }
        RuleDiagram.Piece { kind: root.pawn; column: 2; row: 1; opacity: 0.6 }
        RuleDiagram.Arrow { column: 5.55; row: 3.9; toColumn: 2.3; toRow: 1.25; tint: Theme.vermilion }
        RuleDiagram.Foul { column: 2; row: 1 }
    }
    RuleDiagram {
        id: pawnDropMate
        RuleDiagram.Piece { kind: root.king; column: 4; row: 0; white: true }
        RuleDiagram.Piece { kind: root.knight; column: 3; row: 0; white: true }
        RuleDiagram.Piece { kind: root.gold; column: 3; row: 2 }
        RuleDiagram.Piece { kind: root.pawn; column: 5.55; row: 3.9 }
        RuleDiagram.Piece { kind: root.pawn; column: 4; row: 1; opacity: 0.6 }
        RuleDiagram.Arrow { column: 5.55; row: 3.9; toColumn: 4.2; toRow: 1.35; tint: Theme.vermilion }
        RuleDiagram.Foul { column: 4; row: 1 }
    }
    RuleDiagram {
        id: ignoredCheck
        RuleDiagram.Zone { column: 3; row: 4 }
        RuleDiagram.Piece { kind: root.rook; column: 3; row: 0; white: true }
        RuleDiagram.Piece { kind: root.king; column: 3; row: 4 }
        RuleDiagram.Piece { kind: root.pawn; column: 0; row: 3 }
        RuleDiagram.Arrow { column: 3; row: 0; toColumn: 3; toRow: 3.7; tint: Theme.vermilion }
        RuleDiagram.Arrow { column: 0; row: 3; toColumn: 0; toRow: 2.2 }
        RuleDiagram.Foul { column: 0; row: 2 }
    }
    RuleDiagram {
        id: unreachable
        RuleDiagram.Piece { kind: root.silver; column: 3; row: 3 }
        RuleDiagram.Arrow { column: 3; row: 3; toColumn: 3.9; toRow: 3; tint: Theme.vermilion }
        RuleDiagram.Foul { column: 4; row: 3 }
        RuleDiagram.Piece { kind: root.bishop; column: 0; row: 4 }
        RuleDiagram.Piece { kind: root.pawn; column: 1; row: 3 }
        RuleDiagram.Arrow { column: 0; row: 4; toColumn: 2.8; toRow: 1.2; tint: Theme.vermilion }
        RuleDiagram.Foul { column: 3; row: 1 }
    }
    RuleDiagram {
        id: twiceInARow
        RuleDiagram.Piece { kind: root.pawn; column: 1; row: 3; opacity: 0.6 }
        RuleDiagram.Piece { kind: root.pawn; column: 1; row: 2 }
        RuleDiagram.Arrow { column: 1; row: 3; toColumn: 1; toRow: 2.2 }
        RuleDiagram.Piece { kind: root.pawn; column: 3; row: 3 }
        RuleDiagram.Arrow { column: 3; row: 3; toColumn: 3; toRow: 2.2; tint: Theme.vermilion }
        RuleDiagram.Foul { column: 3; row: 2 }
        RuleDiagram.Piece { kind: root.pawn; column: 1; row: 0; white: true }
        RuleDiagram.Piece { kind: root.pawn; column: 3; row: 0; white: true }
    }
    RuleDiagram {
        id: deadPieces
        RuleDiagram.Zone { column: 0; row: 0 }
        RuleDiagram.Zone { column: 2; row: 0 }
        RuleDiagram.Zone { column: 4; row: 0; rows: 2 }
        RuleDiagram.Piece { kind: root.pawn; column: 0; row: 0 }
        RuleDiagram.Piece { kind: root.lance; column: 2; row: 0 }
        RuleDiagram.Piece { kind: root.knight; column: 4; row: 1 }
        RuleDiagram.Foul { column: 0; row: 0 }
        RuleDiagram.Foul { column: 2; row: 0 }
        RuleDiagram.Foul { column: 4; row: 1 }
    }
}
