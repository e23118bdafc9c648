"""The backgrounds, in the order in which they take turns."""

from art.families import backgrounds
from art.scenes import flats

PICTURES = backgrounds("kvgt", flats.draw, [
    ("dawn", "wreck"), ("first light", "refuge"), ("rose", "saltworks"), ("pearl", "creek"), ("moonset", "wreck"),
    ("dawn", "refuge"), ("mist", "saltworks"), ("rose", "creek"), ("squall", "wreck"), ("mist", "refuge"),
    ("first light", "saltworks"), ("dawn", "creek"), ("rose", "wreck"), ("moonset", "refuge"), ("pearl", "saltworks"),
])
