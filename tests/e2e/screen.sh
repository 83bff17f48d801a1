# Shell functions that read the game's window off a screenshot of the X server: whether a slot
# shows a picture, and the colour of a pixel. Sourced after x_server.sh by the tests that play the
# real program. The caller sets scratch, assets and picture_file, and X, Y, WIDTH and HEIGHT to the
# client area (xdotool getwindowgeometry --shell).

screenshot() { import -window root "$scratch/screen.png"; }

# Keeps the client area of the last screenshot as ARTIFACTS/NAME.png.
keep() { convert "$scratch/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$artifacts/$1.png"; }

# Does slot K of the last screenshot show exactly this picture?
slot_shows() {
    slot_corner "$1"
    convert "$scratch/screen.png" -crop "${slot_width}x$slot_height+$((X + slot_x))+$((Y + slot_y))" +repage "$scratch/slot.png"
    compare -metric AE -fuzz 2% "$scratch/slot.png" "$2" null: 2>/dev/null
}
fresh_slot_shows() { screenshot && slot_shows "$@"; }

# The picture files of a card's face and of the add card, at 1x.
face() { echo "$assets/$("$picture_file" face "$1")"; }
add_card_picture() { echo "$assets/$("$picture_file" addcard)"; }

# The colour of one pixel of the client area, as #RRGGBB.
pixel() {
    convert "$scratch/screen.png" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- |
        sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}
pixel_is() { screenshot && [ "$(pixel "$1" "$2")" = "$3" ]; }
