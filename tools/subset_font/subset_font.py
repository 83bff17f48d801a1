#!/usr/bin/env python3
"""Cuts a TrueType font down to the characters the game's labels can show, under our family name.

Usage: subset_font.py [--own-metrics] SOURCE.ttf OUTPUT.ttf "NEW FAMILY"

The full font costs the program its size in resident pages once FreeType and HarfBuzz have read
it; the subset holds only what a caption can contain. Hinting stays, and so do the layout
features text shaping applies by itself (Qt has no way to ask for others), so those characters
are drawn exactly as from the full font. Kerning comes from GPOS, which shaping prefers to the
old 'kern' table; that table is left out. Every name record stays (the licence travels with the
font), but a modified font may not keep its reserved family name, so the family is renamed
wherever it appears in the font's names.

The heavy face stands in for "Arial Black", and a label puts its baseline one ascent below its top
edge, so the subset carries that font's ascent and descent instead of its own; the glyphs stay as
they are. With --own-metrics it keeps its own: the face it is cut from is the one it replaces.
"""
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Printable ASCII, Latin-1, dashes, curly quotes and the ellipsis.
CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x100), 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026]
# Never shown, but kept: under light hinting (Qt's default with fontconfig) FreeType's auto-hinter
# aligns ª º ¹ ² ³ to heights it measures on these superscripts. Without them those five
# characters would be hinted differently from the full font.
HINTING_REFERENCES = "⁰³⁵⁷ᵀᴴᴱᴼ¹²ᴸᵁᵇᵈᵏʰʲᶠⁱᵉᵒʳˢˣᶜᶻᵖʸᵍ"

# "Arial Black"'s ascent and descent, in its 2048 units to the em. The line gap is 0 in every
# table: ascent and descent already span 1.41 em, and Qt adds no gap to the win values it reads.
STAND_IN_ASCENT, STAND_IN_DESCENT, STAND_IN_UNITS = 2254, 634, 2048
USE_TYPO_METRICS = 1 << 7

# Typographic family, legacy family, full name, and the PostScript-style unique id and name.
FAMILY_IDS, POSTSCRIPT_IDS = (16, 1, 4), (3, 6)


def take_stand_in_metrics(font):
    """Gives the font the stand-in's vertical metrics, the same in every table a reader may take them from.

    FreeType and macOS read hhea; Qt and Windows read the OS/2 win values while the use-typo-metrics
    bit is clear and the typographic ones once it is set, and some readers take the typographic
    ones whatever the bit says. All three are made alike, so the bit picks between equal numbers.
    It is cleared, so that Qt and Windows read the win values, which are also the box Windows clips
    glyphs to: what is measured and what may be drawn come from one pair.
    """
    units = font["head"].unitsPerEm
    ascent = round(STAND_IN_ASCENT * units / STAND_IN_UNITS)
    descent = round(STAND_IN_DESCENT * units / STAND_IN_UNITS)
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent
    os2.fsSelection &= ~USE_TYPO_METRICS


def main(source, output, family, stand_in=True):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    # The same source gives the same bytes: the modification date stays the source's.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    wanted = CHARACTERS + [ord(c) for c in HINTING_REFERENCES]
    subsetter.populate(unicodes=[c for c in wanted if c in font.getBestCmap()])
    subsetter.subset(font)
    if stand_in:
        take_stand_in_metrics(font)

    names = font["name"]
    old = names.getDebugName(16) or names.getDebugName(1)
    for record in names.names:
        if record.nameID in FAMILY_IDS:
            record.string = record.toUnicode().replace(old, family)
        elif record.nameID in POSTSCRIPT_IDS:
            record.string = record.toUnicode().replace(old.replace(" ", ""), family.replace(" ", ""))
    font.save(output)
    print(f"{os.path.basename(output)}: {os.path.getsize(source)} -> {os.path.getsize(output)} bytes")


if __name__ == "__main__":
    # A creation date stored as Unix time is read right, but with a warning on every build.
    logging.getLogger("fontTools.ttLib.tables._h_e_a_d").setLevel(logging.ERROR)
    arguments = sys.argv[1:]
    own_metrics = arguments[:1] == ["--own-metrics"]
    if own_metrics:
        arguments = arguments[1:]
    if len(arguments) != 3:
        sys.exit(__doc__.splitlines()[2])
    main(*arguments, stand_in=not own_metrics)
