"""The backgrounds, in the order in which they take turns."""

from art.families import backgrounds
from art.scenes import coast

PICTURES = backgrounds("kv5", coast.draw, [
    ("dusk", "cape"), ("golden", "bay"), ("twilight", "shore"), ("dawn", "heights"), ("moon", "cape"),
    ("ember", "bay"), ("storm", "shore"), ("dusk", "heights"), ("fog", "cape"), ("aurora", "bay"),
    ("ember", "shore"), ("moon", "heights"), ("dawn", "cape"), ("twilight", "bay"), ("golden", "shore"),
])
