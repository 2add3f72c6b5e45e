"""The wooden boards and their .ini files.

The reversed view turns the image by half a turn. So a side has an odd number of pixels, the grid
lies in the very middle, no light comes from one side, and each player has one of the river's two
names the right way up.
"""

from dataclasses import dataclass

import numpy as np

from studio import (blur, character_mask, colour, output, paint, ramp, save_png, shrink, stain,
                    to_image, wood)

LAST_FILE = 8
LAST_RANK = 9
RIVER_BANK = 4
SMALL_CELL = 44
SAMPLES = 4  # to a pixel, each way
INK = "#43230d"

# The cannons' and pawns' points of the upper half, as (file, rank).
MARKED_POINTS = [(1, 2), (7, 2), (0, 3), (2, 3), (4, 3), (6, 3), (8, 3)]
RIVER_NAMES = ("楚河", "漢界")
# In cells from the edge, which leaves the middle of the river to the "Game Over" text.
RIVER_NAME_PLACES = (1.0, 1.95)


@dataclass(frozen=True)
class Board:
    """A board's measures, in pixels."""

    name: str
    cell: int
    border: int
    frame: int  # the width of the dark wood round the board
    outline_gap: int  # between the grid and the heavy line round it
    outline_width: int

    @property
    def shape(self):
        return tuple(2 * self.border + cells * self.cell + 1 for cells in (LAST_RANK, LAST_FILE))

    @property
    def scale(self):
        return self.cell / SMALL_CELL

    def at(self, cells):
        return self.border + round(cells * self.cell)


BOARDS = [
    Board("wood", cell=44, border=39, frame=12, outline_gap=3, outline_width=2),
    Board("wood-large", cell=64, border=56, frame=17, outline_gap=4, outline_width=3),
]


def turned(mask):
    return mask[::-1, ::-1]


def edge_distances(board):
    """Each pixel's distance from the top or bottom edge, and from the left or right one."""
    rows, columns = np.indices(board.shape)
    return np.minimum(rows, turned(rows)), np.minimum(columns, turned(columns))


def upper_lines(board):
    mask = np.zeros(board.shape)
    for rank in range(RIVER_BANK + 1):
        mask[board.at(rank), board.at(0):board.at(LAST_FILE) + 1] = 1
    for file in range(LAST_FILE + 1):
        end = RIVER_BANK + 1 if file in (0, LAST_FILE) else RIVER_BANK
        mask[board.at(0):board.at(end), board.at(file)] = 1
    return mask


def upper_palace(board):
    rows, columns = np.indices(board.shape)
    down, across = np.abs(rows - board.at(1)), np.abs(columns - board.at(LAST_FILE / 2))
    off_diagonal = np.abs(down - across)
    return (np.maximum(down, across) <= board.cell) * ((off_diagonal == 0) + 0.22 * (off_diagonal == 1))


def upper_marks(board):
    rows, columns = np.indices(board.shape)
    gap, length = round(3 * board.scale), board.cell // 8
    mask = np.zeros(board.shape, bool)
    for file, rank in MARKED_POINTS:
        down, across = np.abs(rows - board.at(rank)), np.abs(columns - board.at(file))
        mask |= (np.minimum(down, across) == gap) & (np.maximum(down, across) <= gap + length)
    return mask & (columns > board.at(0)) & (columns < board.at(LAST_FILE))


def grid(board):
    half = np.maximum.reduce([upper_lines(board), upper_palace(board), upper_marks(board)])
    outside = board.border - np.minimum(*edge_distances(board)) - board.outline_gap
    outline = (outside > 0) & (outside <= board.outline_width)
    return np.maximum.reduce([half, turned(half), outline])


def river_name(board, name):
    mask = np.zeros(board.shape)
    side, top = board.cell * SAMPLES, board.at(RIVER_BANK)
    for character, place in zip(name, RIVER_NAME_PLACES):
        left = board.at(place - 0.5)
        letter = shrink(character_mask(character, side, 0.64 * side, thickening=0), SAMPLES)
        mask[top:top + board.cell, left:left + board.cell] += letter
    return mask


def playing_surface(board):
    picture = stain(wood(board.shape, board.scale, seed=11), "#e2b572", "#bd8543")
    inside = (np.minimum(*edge_distances(board)) >= board.frame).astype(float)
    picture = paint(picture, colour("#96591f"), 0.45 * (1 - blur(inside, 30 * board.scale)))
    picture = paint(picture, colour("#3a1d08"), 0.7 * (1 - blur(inside, 2 * board.scale)))
    names = river_name(board, RIVER_NAMES[0]) + turned(river_name(board, RIVER_NAMES[1]))
    return paint(picture, colour(INK), np.maximum(0.88 * grid(board), 0.72 * names))


def framed(board, surface):
    """Sets the surface in four mitred, rounded rails with a pale inlay."""
    down, across = edge_distances(board)
    depth = np.minimum(down, across)
    uprights = wood(board.shape, 0.6 * board.scale, seed=2)
    crosspieces = wood(board.shape[::-1], 0.6 * board.scale, seed=3).T
    rails = stain(1.2 * np.where(down < across, crosspieces, uprights), "#83492a", "#48220f")
    roundness = np.abs((depth + 0.5) / board.frame - 0.4)
    rails = paint(rails, colour("#a8683c"), 0.3 * ramp(roundness, 0.4, 0))
    seams = np.maximum.reduce([0.35 * (down == across), 0.8 * (depth == 0), 0.6 * (depth == board.frame - 1)])
    rails = paint(rails, colour("#271105"), seams)
    rails = paint(rails, colour("#e3bd7c"), 0.7 * (depth == board.frame - 3))
    return paint(surface, rails, depth < board.frame)


def generate():
    for board in BOARDS:
        save_png(to_image(framed(board, playing_surface(board))), f"boards/{board.name}.png")
        output(f"boards/{board.name}.ini").write_text(
            f"# Where the grid lies in {board.name}.png, in pixels.\n"
            f"borderX={board.border}\nborderY={board.border}\ncellS={board.cell}\n")
