"""The move sound: a wooden piece put down on a wooden board."""

import wave

import numpy as np

from studio import output

RATE = 44100
SECONDS = 0.18
PEAK = 0.6
ATTACK_SECONDS = 0.0003
FADE_SECONDS = 0.03

# How the two bodies ring, as (hertz, strength, seconds in which it falls to 1/e).
BOARD_MODES = [(196, 0.25, 0.026), (342, 0.40, 0.022), (527, 0.50, 0.018), (789, 0.55, 0.014)]
PIECE_MODES = [(1180, 0.90, 0.011), (1730, 0.70, 0.008), (2610, 0.50, 0.005), (3940, 0.28, 0.003)]
# The piece lands on its edge and then settles flat, as (seconds, strength).
CONTACTS = [(0.004, 1.0), (0.017, 0.16)]


def knock(time):
    """One contact, silent before time 0."""
    time = np.maximum(time, 0)
    ringing = sum(strength * np.sin(2 * np.pi * hertz * time) * np.exp(-time / decay)
                  for hertz, strength, decay in BOARD_MODES + PIECE_MODES)
    soft_noise = np.convolve(np.random.default_rng(1).standard_normal(time.size), np.hanning(9), "same")
    scrape = 0.3 * soft_noise * np.exp(-time / 0.0025)
    return (ringing + scrape) * np.minimum(time / ATTACK_SECONDS, 1)


def generate():
    time = np.arange(round(RATE * SECONDS)) / RATE
    sound = sum(strength * knock(time - start) for start, strength in CONTACTS)
    sound *= np.minimum((time[-1] - time) / FADE_SECONDS, 1)
    sound *= PEAK / np.abs(sound).max()
    with wave.open(str(output("sounds/move.wav")), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(sound * np.iinfo(np.int16).max).astype("<i2").tobytes())
