"""The background; the list shows it at each of its four positions."""

from art.families import backgrounds
from art.scenes import harbour

PICTURES = backgrounds("kv3", harbour.draw, [("fog",)])
