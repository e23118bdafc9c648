"""Drawing tools for the program's pictures; see docs/artwork.md."""
