"""Writes every UI scene file of assets/Scenes that is made here: python3 content/scenes/make_scenes.py"""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
for script in ("ingame.py", "menus.py", "devtools.py"):
    runpy.run_path(os.path.join(HERE, script), run_name="__main__")
