"""The loading pictures other than the butterfly: two circling sharks, and five weapons in stencil."""

from functools import partial

from art.effects import worn
from art.shapes import between, polar, steps
from art.svg import Canvas

STEEL, DARK = "#b7c9d0", "#02121b"

# A straight shark as (distance from the snout, height above the spine).
SHARK = [(0, 0), (3, 2.6), (9, 5.2), (18, 7.4), (30, 8.6), (35, 13), (41, 17.5), (45, 19), (44, 13), (46, 7.8), (58, 6),
         (68, 4.2), (72, 7), (73, 3.4), (82, 2), (88, 7), (94, 12), (100, 14.5), (95, 7), (91.5, 0), (94, -6), (97, -11),
         (90, -7.5), (82, -2), (74, -3.2), (74, -7), (68, -4.4), (60, -6), (60, -11), (53, -7), (38, -8.4), (40, -14),
         (43, -20), (34, -15), (26, -8.2), (16, -6.6), (9, -5), (16, -2.8), (6, -3.2), (2, -1.8), (0, 0)]


def sharks():
    canvas = Canvas(128, 128)

    def bent(points, turn):
        fine = (between(start, end, t) for start, end in zip(points, points[1:]) for t in steps(4))
        return [polar(64, 64, 33 + height * .92, turn + along * 1.68) for along, height in fine]

    for turn in (0, 180):
        canvas.path(bent(SHARK, turn), STEEL)
        canvas.path(bent([(17, -3), (34, -2), (60, -1.5), (80, -.6), (60, -4.6), (36, -6.6), (17, -3)], turn), "#5a8997")
        canvas.circle(*bent([(9, 1.4)] * 2, turn)[0], 1.2, DARK)
        for gill in (20, 23.5, 27):
            canvas.line(bent([(gill, 3.4), (gill + 1, .5), (gill, -2)], turn), DARK, .9)
    return canvas


# Muzzle to the right, about (128, 128): the silhouette, and the lines cut into it.
WEAPONS = {
    # A rifle with its magazine behind the grip, and a scope.
    "a2000": ("M18,112L60,106H178L196,114H222V111H238V125H222V122H198L188,138H160L156,160H128L122,172H104L112,140H82"
              "L86,182L64,186L56,142L18,156Z" "M134,138L131,153H150L153,138Z"
              "M88,84H104L108,88H146L154,82H172V102H154L146,98H140V106H128V98H122V106H110V98L104,101H88Z",
              "M27,116V148M40,119H96M110,117H150M164,118V130M172,118V130M180,118V130M66,150L70,178M75,149L78,176"),
    # A grenade launcher with a drum.
    "gm94": ("M18,116L76,112L88,104H100V96H152V104H164V88H172V104H236V134H206L202,172H186L184,134H152V154H100V142H94"
             "L82,178H62L72,134H50L30,156H18Z",
             "M100,104V142M152,104V134M108,110H144M108,125H144M108,140H144M224,106V132M164,119H214M26,120V150"),
    # A boxy machine pistol with a folding stock.
    "ksv": ("M20,108H84V100H92V88H100V100H184V88H192V100H200V108H234V126H200V134H186L176,160H168L166,198H146L148,160"
            "L140,134H132L128,152H106L100,172H80L90,128L84,120H34V150L20,156Z" "M112,132L108,146H123L126,132Z",
            "M96,112H136M148,111H188M206,110V124M152,132L158,150H172M156,166V192"),
    # A carbine with a curved magazine.
    "mp5": ("M16,114L72,108L80,102H86V92H98V102H208V88H216V112H240V121H212L204,134H160V142H156Q160,170 178,190L162,200"
            "Q142,176 138,142H132L128,154H106L96,178H76L88,132L72,128L22,158H16Z" "M112,136L109,148H124L126,136Z",
            "M73,110V127M90,113H150M162,114H206M172,121V129M182,121V129M192,121V129M148,150Q152,174 166,190M24,118V152"),
    # A small machine pistol under a wire stock.
    "vz61": ("M48,102H56V92H64V102H178V90H186V102H192V112H218V124H192V134H164Q166,164 182,190L162,198Q144,168 142,136H132"
             "L126,156H98L90,190H60L72,138L48,130Z" "M104,136L100,149H121L125,136Z"
             "M48,118L34,112Q28,78 62,74H190L204,98L198,101L186,81H62Q38,84 41,107L48,110Z",
             "M58,124H184M108,112H146M80,146L72,182M154,144Q157,168 168,188"),
}


def weapon(silhouette, cuts):
    canvas = Canvas(256, 256)
    with canvas.group(filter=worn(canvas, .1, .2, fray=1)), canvas.group(transform="rotate(-24 128 128) translate(0 -8)"):
        canvas.path(silhouette, canvas.linear(["#dce8ec", STEEL, "#7fa3ae"]), fill_rule="evenodd")
        canvas.line(cuts, DARK, 3)
    return canvas


PICTURES = {
    "Resources/Loading/tx_sharkicon1.png": sharks,
    **{f"Resources/Loading/tx_{name}.png": partial(weapon, *paths) for name, paths in WEAPONS.items()},
}
