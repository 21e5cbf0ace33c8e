# Converts Comic Neue (OpenType, cubic outlines) to the TrueType file the game
# opens. Run by tools/make-assets.sh through fontforge's Python:
#   fontforge -quiet -script convert-font.py SOURCE.otf TARGET.ttf
# SOURCE_DATE_EPOCH must be set so that the font's dates, and so the file,
# are the same on every run.
import sys

import fontforge

source, target = sys.argv[1], sys.argv[2]
font = fontforge.open(source)
# TrueType outlines are quadratic; converting the layer makes fontforge
# write glyf outlines instead of CFF.
font.layers[font.activeLayer].is_quadratic = True
# No FFTM table: it would carry the conversion time. No hinting
# instructions: the game renders unhinted solid text at two sizes.
font.generate(target, flags=("opentype", "no-FFTM-table", "omit-instructions"))
