#!/usr/bin/env python3
"""Writes content/scenes/Dressing.json: the dressing room, where the mother or the baby is
dressed (GameManager._isMomDressUp chooses). The slots come from tools/art/make-dressing.py,
so every piece lands where it belongs on the doll. Run: python3 tools/scenes/generate.py make-dressing"""
import sys

from scenelib import ROOT, image, obj, rect, use, write
from scenelib import call as bind

sys.path.insert(0, str(ROOT / "tools/art"))
from importlib import import_module  # noqa: E402

art = import_module("make-dressing")

DOLL_W, DOLL_H = art.DOLL


def call(op, arg=None, target="Dressing"):
    return bind(target, op, arg)


def click():
    return call("MomDressingHandler.PlayBtnSound", "click.ogg")


def slot_local(kind):
    x, y, w, h = art.SLOTS[kind]
    return (x + w / 2 - DOLL_W / 2, DOLL_H / 2 - (y + h / 2)), (w, h)


# Clothing kinds in drawing order, back to front, with their slot field and item handler.
KINDS = [("leg", "_Ch_Leg"), ("trousers", "_Ch_Trouzer"), ("shoes", "_Ch_Shoes"), ("skirt", "_Ch_Skirt"),
         ("shirt", "_Ch_Shirt"), ("band", "_Ch_Band")]
SLOT_NAME = {"leg": "Leg", "trousers": "Trousers", "shoes": "Shoes", "skirt": "Skirt", "shirt": "Shirt", "band": "Band"}


def outfit():
    slots = []
    for kind, _ in KINDS:
        (x, y), (w, h) = slot_local(kind)
        slots.append(obj(SLOT_NAME[kind], (x, y), [rect(w, h), image("", enabled=False, raycastTarget=False)]))
    return obj("Outfit", (0, 0), [rect(DOLL_W, DOLL_H)], slots)


CELL = 104


def item_button(grid, i, picture, op, x=0, y=0):
    name = f"Item{i}" if op != "MomDressingHandler.OnClickShoes" else f"Shoe{i}"
    path = f"Menus/GridHolder/{grid}/{name}"
    return obj(name, (x, y), [rect(CELL, CELL), image("round-button.png"), {
        "type": "Button", "onClick": [call("MomDressingHandler.BandPosition", path), call(op, i), click()]}],
        [obj("Picture", None, [rect(80, 80), image(picture, preserveAspect=True, raycastTarget=False)])])


def column(count, step=CELL + 8):
    top = (count - 1) * step / 2
    return [top - k * step for k in range(count)]


def grid(name, children, width=130):
    height = max(-min(c["position"][1] for c in children), max(c["position"][1] for c in children)) * 2 + CELL + 24
    return obj(name, (580, 0), [rect(width, height), image("panel.png", raycastTarget=False)], children, active=False)


def grids():
    bands = [f"dress-band{i}.png" for i in range(1, 5)]
    shirts = [f"dress-shirt{i}.png" for i in range(1, 5)]
    trousers = [f"dress-trousers{i}.png" for i in range(1, 5)]
    legs = [f"dress-leg{i}.png" for i in range(1, 5)]
    shoes = [f"dress-shoes{i}.png" for i in range(1, 5)]
    ys = column(4)
    g1 = grid("Grid1", [item_button("Grid1", i + 1, p, "MomDressingHandler.OnClickBand", y=ys[i]) for i, p in enumerate(bands)])
    g2 = grid("Grid2", [item_button("Grid2", i + 1, p, "MomDressingHandler.OnClickShirt", y=ys[i]) for i, p in enumerate(shirts)])
    ys5 = column(5, CELL - 2)  # five styles fit between the bars and the banner
    styles = [obj(f"Style{i}", (0, ys5[i - 1]), [rect(CELL, CELL), image("round-button.png"), {
        "type": "Button", "onClick": [call("MomDressingHandler.OnClickFins", i), click()]}],
        [obj("Picture", None, [rect(80, 80), image(f"dress-skirt{i}-1.png", preserveAspect=True, raycastTarget=False)])])
        for i in range(1, 6)]
    g3 = grid("Grid3", styles)
    g4 = grid("Grid4", [item_button("Grid4", i + 1, p, "MomDressingHandler.OnClickTrouser", y=ys[i]) for i, p in enumerate(trousers)])
    g5 = grid("Grid5", [item_button("Grid5", i + 1, p, "MomDressingHandler.OnClickLeg", x=-58, y=ys[i]) for i, p in enumerate(legs)]
              + [item_button("Grid5", i + 1, p, "MomDressingHandler.OnClickShoes", x=58, y=ys[i]) for i, p in enumerate(shoes)],
              width=250)
    return [g1, g2, g3, g4, g5]


def fin_grids():
    ys = column(3)
    out = []
    for style in range(1, 6):
        kids = [obj(f"Skirt{k}", (0, ys[k - 1]), [rect(CELL, CELL), image("round-button.png"), {
            "type": "Button", "onClick": [call("MomDressingHandler.BandPosition", f"Menus/FinHolder/Fin{style}/Skirt{k}"),
                                          call("MomDressingHandler.OnClickskirt", k), click()]}],
            [obj("Picture", None, [rect(80, 80), image(f"dress-skirt{style}-{k}.png", preserveAspect=True, raycastTarget=False)])])
            for k in range(1, 4)]
        out.append(obj(f"Fin{style}", (383, 0), [rect(130, 3 * (CELL + 8) + 16), image("panel.png", raycastTarget=False)],
                       kids, active=False))
    return out


CATEGORIES = ["ribbon.png", "tshirt.png", "dress.png", "jeans.png", "socks.png"]


def categories():
    # Five buttons of 100 between the coin bar and the bottom banner's 90 pixels.
    ys = column(5, 102)
    return obj("Categories", (-560, -12), [rect(130, 520)], [
        obj(f"Category{i}", (0, ys[i - 1]), [rect(100, 100), image("round-button.png"), {
            "type": "Button", "onClick": [call("MomDressingHandler.ParentClickHolder", i), click()]}],
            [obj("Icon", None, [rect(70, 70), image(icon, preserveAspect=True, raycastTarget=False)])])
        for i, icon in enumerate(CATEGORIES, 1)])


def handler():
    fields = {
        "_ChildGrid": [f"Menus/GridHolder/Grid{i}" for i in range(1, 6)],
        "_FinChildGrid": [f"Menus/FinHolder/Fin{i}" for i in range(1, 6)],
        "_RefrenceObj": "Stage/Reference",
        "_BandPosi": "Stage/Reference",
        "_Band_Sprts": [f"dress-band{i}.png" for i in range(1, 5)],
        "_Shirts_Sprt": [f"dress-shirt{i}.png" for i in range(1, 5)],
        "_Skirts_Sprt": [f"dress-skirt1-{k}.png" for k in range(1, 4)],
        "_Trouzer_Sprt": [f"dress-trousers{i}.png" for i in range(1, 5)],
        "_Leg_Sprt": [f"dress-leg{i}.png" for i in range(1, 5)],
        "_Shoes_Sprt": [f"dress-shoes{i}.png" for i in range(1, 5)],
    }
    for kind, field in KINDS:
        fields[field] = f"Stage/Outfit/{SLOT_NAME[kind]}"
    for s in range(1, 6):
        fields[f"_FinChild{s}_Sprts"] = [f"dress-skirt{s}-{k}.png" for k in range(1, 4)]
    return obj("Dressing", None, [
        dict({"type": "MomDressingHandler"}, **fields),
        {"type": "DressingManager", "MomCharacter": "Stage/MomCharacter", "BabyCharacter": "Stage/BabyCharacter",
         "Outfit": "Stage/Outfit"},
        {"type": "AudioSource", "volume": 0.7}])


def sounds():
    hello = obj("lets change the dress", None, [{"type": "AudioSource", "clip": "lets change the dress.ogg"}])
    return obj("DressSounds", None, [], [hello, use("CommonSounds"), use("BabyLaughs")])


def scene():
    stage = obj("Stage", None, [{"type": "Canvas", "sortingOrder": 5}], [
        obj("Mirror", (-130, -40), [rect(520, 660), image("panel.png", raycastTarget=False, color=[1, 1, 1, 1])]),
        obj("MomCharacter", (-130, 16), [rect(DOLL_W, DOLL_H), image("dress-mom.png", raycastTarget=False)], scale=0.9),
        obj("BabyCharacter", (-130, -26), [rect(DOLL_W, DOLL_H), image("dress-baby.png", raycastTarget=False)], scale=0.76),
        outfit(),
        obj("Reference", (0, 0), [rect(96, 96), image("", preserveAspect=True, raycastTarget=False)], active=False),
    ])
    menus = obj("Menus", None, [{"type": "Canvas", "sortingOrder": 6}], [
        categories(),
        # The grids and Next stay clear of the bottom banner's strip (y below -270).
        obj("FinHolder", (120, 0), [rect(10, 10)], fin_grids()),
        obj("GridHolder", (120, 0), [rect(10, 10)], grids()),
        obj("NextHolder", (-400, -180), [rect(10, 10)], [
            obj("NextBtn", (-700, 0), [rect(150, 150), image("next.png"), {
                "type": "Button", "onClick": [call("MomDressingHandler.OpenLevelComplete"), click()]}])]),
    ])
    return {"objects": [
        use("MainCamera"),
        use("ActivityKit"),
        use("Backdrop"),
        handler(), stage, menus, sounds()]}


def main():
    write("scenes/Dressing.json", scene())


if __name__ == "__main__":
    main()
