"""Who the example's faces are."""
from .faces import Face

CAST = {
    # The heroine: short blue hair, a pilot's headset, a determined smile.
    "aoi": Face(hair=(64, 112, 216), eyes=(40, 150, 210), clothes=(236, 238, 244), background=(120, 176, 232),
                style="bob", mood="smile", trim=(48, 96, 208), extras=["headset", "lashes", "blush", "brows"]),
    # The mechanic: messy brown hair, round glasses, goggles pushed up.
    "minato": Face(hair=(132, 84, 48), eyes=(96, 128, 72), clothes=(224, 128, 48), background=(240, 200, 120),
                   style="messy", mood="grin", trim=(96, 88, 80), skin="warm", extras=["round_glasses", "goggles"]),
    # The carrier's captain: grey beard, captain's cap, calm.
    "souma": Face(hair=(156, 156, 160), eyes=(80, 96, 120), clothes=(40, 52, 96), background=(96, 140, 160),
                  style="cropped", mood="calm", eye_shape="narrow", trim=(224, 184, 72), skin="warm",
                  extras=["beard", "cap", "badge"]),
    # The enemy leader: silver hair, a scar over one eye, a black high-collared coat.
    "zain": Face(hair=(208, 208, 220), eyes=(200, 40, 64), clothes=(36, 32, 44), background=(104, 48, 72),
                 style="swept", mood="smirk", eye_shape="sharp", trim=(160, 40, 56), skin="pale",
                 extras=["scar", "high_collar"]),
    # The old lighthouse keeper: white beard, knitted cap, kind eyes.
    "toudaimori": Face(hair=(232, 232, 236), eyes=(90, 80, 60), clothes=(64, 96, 88), background=(196, 168, 120),
                       style="cropped", mood="smile", eye_shape="kind", trim=(216, 200, 160), skin="warm",
                       cap=(176, 64, 56), extras=["long_beard", "bushy_brows", "knit_cap"]),
    # An enemy soldier, face hidden behind a black helmet with a red visor.
    "heishi": Face(hair=(40, 40, 48), eyes=(0, 0, 0), clothes=(44, 42, 52), background=(150, 64, 60),
                   trim=(200, 40, 52), visor=(216, 40, 48), cap=(44, 44, 54), extras=["helmet"]),
}
