"""Rolling stock from the side: each from x = 0 to LENGTH, heading right, on rails at y = 0."""

from ..colour import alpha, mix

LENGTH = 200


def _wheels(canvas, places, radius, dark):
    for x in places:
        canvas.circle(x, -radius, radius - .8, "none", stroke=dark, stroke_width=2.2)
        canvas.circle(x, -radius, radius / 2, "none", stroke=dark, stroke_width=radius, stroke_dasharray="1.3 1.3")


def locomotive(canvas, dark, pale, glass):
    canvas.path("M2,-9V-38H8Q28,-52 50,-38H54V-9ZM54,-13H190L200,-1H182V-9H54ZM58,-12V-54H54V-58H92V-54H88V-12Z"
                "M158,-44L153,-66L155,-70H169L171,-66L166,-44ZM108,-44v-7q6,-9 12,0v7ZM134,-44v-6q5,-7 10,0v6ZM172,-45v-9h9v9Z",
                dark)
    canvas.rect(86, -46, 94, 27, canvas.linear([pale, dark, dark]), rx=4)
    canvas.path("M64,-50h8v12h-8ZM75,-50h8v12h-8ZM180,-52h2v5h-2Z", glass)
    canvas.line("M104,-46v26M126,-46v26M150,-46v26M88,-35H174M6,-32H50", alpha(pale, .7), .8)
    _wheels(canvas, (82, 110, 138), 13, dark)
    _wheels(canvas, (12, 28, 44, 162, 177), 6, dark)
    canvas.line("M84,-9H140L166,-16", pale, 1.6)


def coach(canvas, dark, pale, glass):
    canvas.rect(8, -48, 184, 38, canvas.linear([mix(dark, pale, .55), dark]))
    canvas.path("M0,-46Q4,-54 24,-54V-58H176V-54Q196,-54 200,-46ZM-4,-13H204V-9H-4Z", dark)
    canvas.path("".join(f"M{18 + 17 * window},-41h11v13h-11Z" for window in range(10)), glass)
    _wheels(canvas, (24, 42, 158, 176), 6, dark)


def van(canvas, dark, pale, glass):
    canvas.rect(6, -62, 188, 50, canvas.linear([pale, mix(dark, pale, .35)]))
    canvas.line("".join(f"M6,{-y}H194" for y in range(17, 62, 5)), alpha(dark, .35), .7)
    canvas.line("M7,-62V-12L44,-62V-12L80,-62V-12M193,-62V-12L156,-62V-12L120,-62V-12", dark, 1.8)
    canvas.path("M2,-61Q100,-72 198,-61ZM-4,-15H204V-10H-4ZM84,-58h18v44h-18Z", dark)
    _wheels(canvas, (24, 44, 156, 176), 7, dark)


def tanker(canvas, dark, pale, glass):
    canvas.path("M-4,-16H204V-10H-4ZM88,-56v-10q12,-7 24,0v10Z", dark)
    canvas.rect(10, -58, 180, 42, canvas.linear([pale, mix(dark, pale, .4), dark]), rx=18)
    canvas.line("M44,-58v44M156,-58v44M95,-62v50M105,-62v50" + "".join(f"M95,{-y}h10" for y in range(18, 60, 7)), dark, 1.3)
    _wheels(canvas, (24, 44, 156, 176), 7, dark)
