#!/usr/bin/env python3
"""Writes the SVG sources of Tavik's pictures into content/art/<kind>/.

The written SVG files are the committed sources; the build only rasterises them. Run this
again after changing a drawing here, and commit the SVG files it rewrites:

    python3 content/art/tools/make_art.py            # every picture
    python3 content/art/tools/make_art.py chara ui   # only some kinds

The output is deterministic, so unchanged drawings give byte-identical files and the build
rasterises only what really changed.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import people  # noqa: E402
from svg import Doc  # noqa: E402

ART_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write(kind, name, doc):
    folder = os.path.join(ART_DIR, kind)
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, name + ".svg")
    text = doc.text()
    old = None
    if os.path.exists(target):
        with open(target, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(target, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", os.path.relpath(target, ART_DIR))


def make_chara():
    for name in people.CAST:
        doc = Doc(people.FRAME_W, people.FRAME_H)
        doc.add(people.body_markup(doc, name))
        if name == "SOHIB":
            # the best friend has no face layer: the face belongs to the base
            doc.add(people.face_markup(doc, name, "HAPPY"))
        write("chara", name, doc)
    faces = {n: people.GIRL_FACES for n in people.GIRLS}
    faces.update(people.ADULT_FACES)
    for name, exprs in faces.items():
        for expr in exprs:
            doc = Doc(400, 400, view_box=people.FACE_BOX)
            doc.add(people.face_markup(doc, name, expr))
            write("chara", f"{name}_{expr}", doc)


def make_bg():
    import scenes
    for name, fn in scenes.BACKGROUNDS.items():
        doc = Doc(1080, 1920)
        fn(doc)
        write("bg", name, doc)


def make_cg():
    import story
    for name, fn in story.CGS.items():
        doc = Doc(1080, 1920)
        fn(doc)
        write("cg", name, doc)


def make_ui():
    import ui
    for name, (w, h, fn) in ui.PICTURES.items():
        doc = Doc(w, h)
        fn(doc)
        write("ui", name, doc)


KINDS = {"chara": make_chara, "bg": make_bg, "cg": make_cg, "ui": make_ui}

if __name__ == "__main__":
    wanted = sys.argv[1:] or list(KINDS)
    for kind in wanted:
        KINDS[kind]()
