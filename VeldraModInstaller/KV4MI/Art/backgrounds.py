"""The backgrounds, in the order in which they take turns."""

from art.families import backgrounds
from art.scenes import canal

PICTURES = backgrounds("kv4", canal.draw, [("magenta", "bridge"), ("violet", "quay"), ("afterglow", "basin"), ("drizzle", "lane")])
