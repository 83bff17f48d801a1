"""Pictures as rows of RGB pixels, read through ImageMagick, and what the browser tests ask of
them: a crop, a pixel's colour, and whether two pictures agree as the desktop tests judge it."""

import subprocess

# Two pixels agree when no channel differs by more than this, 2 % of full scale, as the desktop
# tests' comparison allows: the browser decodes the 2x JPEGs with Qt's own decoder, not the
# system's.
TOLERANCE = 5


class Picture:
    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels

    @classmethod
    def read(cls, data):
        """Decodes a picture file's bytes (PNG, JPEG: anything ImageMagick reads)."""
        size = subprocess.run(["identify", "-format", "%w %h", "-"], input=data,
                              capture_output=True, check=True).stdout.split()
        pixels = subprocess.run(["convert", "-", "-depth", "8", "rgb:-"], input=data,
                                capture_output=True, check=True).stdout
        return cls(int(size[0]), int(size[1]), pixels)

    @classmethod
    def load(cls, path):
        with open(path, "rb") as file:
            return cls.read(file.read())

    def crop(self, left, top, width, height):
        rows = []
        for y in range(top, top + height):
            start = 3 * (y * self.width + left)
            rows.append(self.pixels[start:start + 3 * width])
        return Picture(width, height, b"".join(rows))

    def colour(self, x, y):
        at = 3 * (y * self.width + x)
        return "#%02X%02X%02X" % tuple(self.pixels[at:at + 3])

    def agrees_with(self, other):
        if (self.width, self.height) != (other.width, other.height):
            return False
        if self.pixels == other.pixels:
            return True
        return all(abs(a - b) <= TOLERANCE for a, b in zip(self.pixels, other.pixels))
