"""The background."""

from art.families import backgrounds
from art.scenes import viaduct

PICTURES = backgrounds("kv6", viaduct.draw, [("golden",)])
