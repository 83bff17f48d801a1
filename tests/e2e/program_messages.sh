# What the program wrote, less what Qt's accessibility bridge says of the screen reader's own
# doings. Sourced by the tests that play through the accessibility bus.
#
# Qt's bridge hands each key to the screen reader first and waits 100 ms for its answer; a busy
# reader answers later, and Qt says so and hands the key on. Qt 6.8's bridge also says so of each
# kind of event Orca 48 asks for that it does not know, and of each question a reader asks of an
# object it kept from before the control showed again (which then is another). Those are Qt's, not
# the game's.
# Usage: own_messages PROGRAM-LOG
own_messages() {
    grep -v -e '^QSpiApplication::' \
        -e '^qt.accessibility.atspi: Subscription string not handled:' \
        -e '^qt.accessibility.atspi: Could not find accessible on path:' "$1" || true
}
