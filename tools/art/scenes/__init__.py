"""Landscapes on a 1600 x 900 stage, one module each, with a function `draw` that returns a canvas."""
