"""Perspective, for scenes with streets, tracks or level ground."""

from dataclasses import dataclass, replace

from ..shapes import box


@dataclass(frozen=True)
class Camera:
    """Looks along z. In the world x goes right and y up, both in metres; the ground or the water is at y = 0."""
    centre: float  # of the picture: where lines along z meet
    horizon: float
    eye: float  # height above the ground
    x: float = 0
    focal: float = 1000
    up: int = 1

    def mirrored(self):
        """Sees what the water reflects."""
        return replace(self, up=-self.up)

    def scale(self, z):
        return self.focal / z

    def at(self, x, y, z):
        return self.centre + (x - self.x) * self.focal / z, self.horizon + (self.eye - self.up * y) * self.focal / z

    def ground(self, across, down):
        """The x and z of the ground at a point of the picture."""
        z = self.eye * self.focal / (down - self.horizon)
        return self.x + (across - self.centre) * z / self.focal, z

    def facing(self, z, points):
        """Points (x, y) of a wall that faces the viewer."""
        return [self.at(x, y, z) for x, y in points]

    def along(self, x, points):
        """Points (z, y) of a wall that runs into the distance."""
        return [self.at(x, y, z) for z, y in points]

    def level(self, y, points):
        """Points (x, z) of a floor."""
        return [self.at(x, y, z) for x, z in points]

    def block(self, canvas, corner, size, front, side, top=None):
        """Paints the visible faces of a box from its near, lower left `corner` (x, y, z)."""
        (x, y, z), (width, height, depth) = corner, size
        if top and y + height < self.eye:
            canvas.path(self.level(y + height, box(x, z, width, depth)), top)
        canvas.path(self.along(x if x > self.x else x + width, box(z, y, depth, height)), side)
        canvas.path(self.facing(z, box(x, y, width, height)), front)
