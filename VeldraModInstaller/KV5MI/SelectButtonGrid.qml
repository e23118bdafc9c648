import UILibrary

// Marks in columns of one width, under an option's value.
Panel {
    Place.width: 120
    Place.horizontal: Place.Center
    Place.vertical: Place.Bottom
    Place.margin: [0, 0, 0, 7]
}
