"""The piece sets: turned boxwood discs, lit from the upper left, with an inked engraving."""

import itertools
import zlib

import numpy as np

from studio import (SOURCES, blur, character_mask, colour, paint, ramp, render_svg, save_png, shrink,
                    stain, to_image, wood)

CHARACTERS = {
    "king": "帥將",
    "advisor": "仕士",
    "elephant": "相象",
    "chariot": "俥車",
    "horse": "傌馬",
    "cannon": "炮砲",
    "pawn": "兵卒",
}
INKS = {"r": "#b8120e", "b": "#17130f"}
SAMPLES = 8  # to a pixel, each way

# Lengths are in units of which a piece's image has 44 to a side.
SIDE = 44
RADIUS = 20.1
THICKNESS = 1.5
SHOULDER = 2.4
RING_RADIUS = 16.8
RING_WIDTH = 1.0
CHARACTER_SIZE = 25
CHARACTER_THICKENING = 0.25
SYMBOL_SIZE = 30


class Disc:
    """A blank piece of one size in pixels, on which engravings are made."""

    def __init__(self, pixels):
        self.samples = pixels * SAMPLES
        self.unit = self.samples / SIDE
        # A grid line is one pixel wide, so its middle lies half a pixel beyond the image's.
        middle = (self.samples + SAMPLES) / 2
        self.centre = (middle - 0.8 * THICKNESS * self.unit, middle)
        rows, columns = np.indices((self.samples, self.samples)) + 0.5
        self.y = (rows - self.centre[0]) / self.unit
        self.x = (columns - self.centre[1]) / self.unit
        self.distance = np.hypot(self.x, self.y)

    def character(self, side, kind):
        character = CHARACTERS[kind][list(INKS).index(side)]
        return character_mask(
            character, self.samples, CHARACTER_SIZE * self.unit, CHARACTER_THICKENING * self.unit)

    def symbol(self, _side, kind):
        margin = round((SIDE - SYMBOL_SIZE) * self.unit / 2)
        drawing = render_svg(SOURCES / "symbols" / f"{kind}.svg", self.samples - 2 * margin)
        grey, alpha = np.moveaxis(np.asarray(drawing.convert("LA")) / 255, -1, 0)
        return np.pad((1 - grey) * alpha, margin)

    def piece(self, engraving, ink, seed):
        face = self._engrave(self._blank_face(seed), self._place(engraving), colour(ink))
        return self._stand(face)

    def _place(self, engraving):
        """Centres the engraving on the face, give or take the half pixel that makes it sharpest."""
        down, across = (round(centre - self.samples / 2) for centre in self.centre)
        nudges = range(-SAMPLES // 2, SAMPLES // 2)
        placings = (np.roll(engraving, (down + dy, across + dx), (0, 1))
                    for dy, dx in itertools.product(nudges, nudges))
        return max(placings, key=lambda mask: np.square(shrink(mask, SAMPLES)).sum())

    def _blank_face(self, seed):
        figure = wood(self.x.shape, 0.55 * self.unit, seed).T
        face = stain(figure, "#fff0c8", "#e8bf7e")
        towards_light = -(0.45 * self.x + 0.89 * self.y) / RADIUS
        face = paint(face, colour("#dba762"), 0.42 * ramp(towards_light, 0.5, -1.2))
        shoulder = ramp(self.distance, RADIUS - SHOULDER, RADIUS)
        face = paint(face, colour("#b0732f"), 0.85 * shoulder * ramp(towards_light, 1.3, -0.8))
        gleam = 4 * shoulder * (1 - shoulder) * ramp(towards_light, 0.1, 0.9)
        return paint(face, colour("#fffcf0"), 0.8 * gleam)

    def _engrave(self, face, engraving, ink):
        ring = np.abs(self.distance - RING_RADIUS) < RING_WIDTH / 2
        cut = np.maximum(engraving, 0.8 * ring)
        depth = round(0.6 * self.unit)
        lit_lip = np.roll(cut, (depth, depth // 2), (0, 1))
        face = paint(face, colour("#fffaea"), 0.7 * lit_lip)
        shaded_ink = paint(ink, 0.7 * ink, 1 - lit_lip)
        return paint(face, shaded_ink, cut)

    def _stand(self, face):
        """Adds the disc's side and its shadow, and gives the finished RGBA picture."""
        from_axis = np.hypot(self.x, self.y - np.clip(self.y, 0, THICKNESS))
        body = from_axis < RADIUS
        side = paint(colour("#a66c2e"), colour("#6f4118"), ramp(self.x, -RADIUS, RADIUS))
        picture = paint(side, face, self.distance < RADIUS)
        picture = paint(picture, colour("#54300f"), 0.75 * ramp(from_axis, RADIUS - 0.8, RADIUS - 0.3))

        shadow = 0.55 * blur(np.hypot(self.x, self.y - THICKNESS) < RADIUS + 0.3, 0.55 * self.unit)
        alpha = shrink(np.maximum(body, shadow), SAMPLES)
        lit = shrink(picture * body[..., None], SAMPLES)
        return np.dstack([lit / np.maximum(alpha, 1e-6)[..., None], alpha])


SETS = {
    "1": (44, Disc.character),
    "large": (64, Disc.character),
    "symbols": (44, Disc.symbol),
}


def generate():
    for name, (pixels, engraving) in SETS.items():
        disc = Disc(pixels)
        for (side, ink), kind in itertools.product(INKS.items(), CHARACTERS):
            seed = zlib.crc32(f"{side}{kind}".encode())
            picture = disc.piece(engraving(disc, side, kind), ink, seed)
            save_png(to_image(picture), f"pieces/{name}/{side}{kind}.png")
