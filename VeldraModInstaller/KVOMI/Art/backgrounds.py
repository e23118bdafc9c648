"""The background."""

from art.families import backgrounds
from art.scenes import stones

PICTURES = backgrounds("kvo", stones.draw, [("night",)])
