"""The images of buttons, menus and the toolbar, and the program icon."""

from string import Template

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from studio import FONT, SOURCES, output, render_svg, save_png

PROGRAM_CHARACTER = "帥"
PROGRAM_CHARACTER_SIZE = 70
PROGRAM_ICONS = {
    "builtin/vynmarch.png": 64,
    "icons/vynmarch-48.png": 48,
    "icons/vynmarch-128.png": 128,
}


def outline(character, size):
    """The character as SVG path data, centred on the origin."""
    font = TTFont(FONT)
    glyphs = font.getGlyphSet()
    glyph = glyphs[font.getBestCmap()[ord(character)]]
    bounds = BoundsPen(glyphs)
    glyph.draw(bounds)
    left, bottom, right, top = bounds.bounds
    scale = size / font["head"].unitsPerEm
    path = SVGPathPen(glyphs, ntos="{:.2f}".format)
    glyph.draw(TransformPen(path, (scale, 0, 0, -scale, -scale * (left + right) / 2, scale * (bottom + top) / 2)))
    return path.getCommands()


def generate():
    for folder in ("images", "builtin"):
        for drawing in (SOURCES / folder).glob("*.svg"):
            save_png(render_svg(drawing), f"{folder}/{drawing.stem}.png")

    template = Template((SOURCES / "vynmarch.svg.in").read_text())
    program_icon = output("icons/vynmarch.svg")
    program_icon.write_text(template.substitute(character=outline(PROGRAM_CHARACTER, PROGRAM_CHARACTER_SIZE)))
    for name, side in PROGRAM_ICONS.items():
        save_png(render_svg(program_icon, side), name)
