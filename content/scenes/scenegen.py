"""Small helpers that write Tavik's UI scene files (assets/Scenes/*.json): nodes, rects,
labels, buttons, and the writer that keeps short lists on one line."""
import json
import os

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Scenes")

INK=[0.29,0.19,0.17,1]; CREAM=[1,0.957,0.886,1]; WHITE=[1,1,1,1]
def rect(amin,amax,pos=(0,0),size=(0,0),pivot=(0.5,0.5)):
    return {"anchorMin":list(amin),"anchorMax":list(amax),"position":list(pos),"size":list(size),"pivot":list(pivot)}
def node(name, comps=None, children=None, r=None, active=True):
    n={"name":name}
    if not active: n["active"]=False
    if r: n["rect"]=r
    if comps: n["components"]=comps
    if children: n["children"]=children
    return n
def stretch(pos=(0,0),size=(0,0)): return rect((0,0),(1,1),pos,size)
def centre(w,h,pos=(0,0)): return rect((0.5,0.5),(0.5,0.5),pos,(w,h))
def label(text,size,color=INK,font="Fonts/main",align="center",valign="middle"):
    return {"type":"Label","text":text,"font":font,"fontSize":size,"color":color,"alignment":align,"verticalAlignment":valign}

def bind(node_path, component, operation, argument=None):
    b = {"node": node_path, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def text_button(name, w, h, r, text, binding, sprite="IMG/UI/BUTTON_SMALL", size=40, keys=None, active=True,
                interactable=True, text_name="Text"):
    comps = [{"type": "Image", "sprite": sprite}, {"type": "Button", "onClick": [binding] if binding else []}]
    if not interactable:
        comps[1]["interactable"] = False
    if keys:
        comps.append({"type": "KeyShortcut", "keys": keys})
    return node(name, comps, [node(text_name, [label(text, size, font="Fonts/main-bold")], r=stretch(size=(-40, -10)))],
                r=r, active=active)


def blocker(alpha=0.55):
    return node("Blocker", [{"type": "Image", "color": [0, 0, 0, alpha]}, {"type": "Button"}], r=stretch())


def flatten(o):
    if isinstance(o,dict):
        if "keys" in o and "property" in o:
            o["keys"]=[[k[0]]+(k[1] if isinstance(k[1],list) else [k[1]]) for k in o["keys"]]
        for v in o.values(): flatten(v)
    elif isinstance(o,list):
        for v in o: flatten(v)
def dump(o,ind=0):
    sp="  "*ind
    if isinstance(o,dict):
        flat=json.dumps(o,ensure_ascii=False)
        if len(flat)+len(sp)<=110: return flat
        items=[sp+"  "+json.dumps(k)+": "+dump(v,ind+1).lstrip() for k,v in o.items()]
        return "{\n"+",\n".join(items)+"\n"+sp+"}"
    if isinstance(o,list):
        flat=json.dumps(o,ensure_ascii=False)
        if len(flat)+len(sp)<=110: return flat
        return "[\n"+",\n".join(sp+"  "+dump(v,ind+1).lstrip() for v in o)+"\n"+sp+"]"
    return json.dumps(o,ensure_ascii=False)


def write(name, roots):
    """Writes assets/Scenes/<name>.json from its root nodes; animator keys are flattened."""
    for r in roots:
        flatten(r)
    with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as f:
        f.write(dump({"nodes": roots}) + "\n")
