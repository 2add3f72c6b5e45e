"""What the drawing scripts share.

A picture is an array of rows x columns x RGB, a mask one of rows x columns; both run from 0 to 1.
"""

import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFont

SOURCES = Path(__file__).resolve().parent
DATA = SOURCES.parent
FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


def colour(text):
    return np.array(ImageColor.getrgb(text)) / 255


def paint(picture, ink, mask):
    """Lays a colour, or another picture, over the picture as far as the mask covers it."""
    return picture + (ink - picture) * mask[..., None]


def ramp(values, start, end):
    """Rises smoothly from 0 where a value is `start` to 1 where it is `end`."""
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def blur(mask, sigma):
    """A Gaussian blur that wraps round the edges; sigma is one number or (down, across)."""
    down, across = np.broadcast_to(sigma, 2)
    fy = np.fft.fftfreq(mask.shape[0])[:, None] * down
    fx = np.fft.rfftfreq(mask.shape[1])[None, :] * across
    return np.fft.irfft2(np.fft.rfft2(mask) * np.exp(-2 * np.pi**2 * (fx**2 + fy**2)), mask.shape)


def shrink(array, factor):
    """Averages each square of factor x factor samples into one pixel."""
    rows, columns = array.shape[0] // factor, array.shape[1] // factor
    return array.reshape(rows, factor, columns, factor, *array.shape[2:]).mean(axis=(1, 3))


def wood(shape, scale, seed):
    """The figure of a plank whose fibres run downwards: about -1 (pale) to 1 (dark).

    `scale` is the number of samples to a pixel of a small board.
    """
    random = np.random.default_rng(seed)

    def noise(down, across):
        field = blur(random.standard_normal(shape), (down * scale, across * scale))
        return (field - field.mean()) / field.std()

    across = np.arange(shape[1])[None, :] / scale
    years = (across / 9 + 1.3 * noise(210, 38) + 0.035 * noise(22, 5)) % 1
    late_wood = ramp(years, 0.25, 0.88) * ramp(years, 1, 0.88)
    return 0.55 * (late_wood - 0.4) + 0.13 * noise(150, 14) + 0.1 * noise(60, 0.6) + 0.07 * noise(4, 0.45)


def stain(figure, pale, dark):
    return paint(colour(pale), colour(dark), np.clip(0.5 + figure / 2, 0, 1))


def character_mask(character, side, font_size, thickening):
    """A square mask with the character in its middle, its strokes widened on every side."""
    font = ImageFont.truetype(FONT, round(font_size))
    image = Image.new("L", (2 * side, 2 * side))
    ImageDraw.Draw(image).text(
        (side, side), character, fill=255, font=font, anchor="mm", stroke_width=round(thickening))
    left, top, right, bottom = image.getbbox()
    x, y = (left + right - side) // 2, (top + bottom - side) // 2
    return np.asarray(image.crop((x, y, x + side, y + side))) / 255


def render_svg(path, side=None):
    """The drawing as an RGBA image, at its own size unless a side is given."""
    size = ["--width", str(side), "--height", str(side)] if side else []
    png = subprocess.run(["rsvg-convert", *size, path], check=True, stdout=subprocess.PIPE).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def to_image(picture):
    return Image.fromarray(np.round(np.clip(picture, 0, 1) * 255).astype(np.uint8))


def output(name):
    """The path of a finished file, its folder made."""
    path = DATA / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def save_png(image, name):
    path = output(name)
    image.save(path)
    # -nx keeps full colour and alpha, so that every picture loads in the same way.
    subprocess.run(["optipng", "-quiet", "-nx", "-strip", "all", path], check=True)
