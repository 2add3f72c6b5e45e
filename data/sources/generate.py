#!/usr/bin/python3
"""Makes the finished pictures and the sound. Name some groups to make only those."""

import sys

import boards
import icons
import pieces
import sounds

GROUPS = {
    "boards": boards.generate,
    "icons": icons.generate,
    "pieces": pieces.generate,
    "sounds": sounds.generate,
}


def main(names):
    if not set(names) <= set(GROUPS):
        sys.exit(f"usage: generate.py [{' | '.join(GROUPS)}]...")
    for name in names or GROUPS:
        GROUPS[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
