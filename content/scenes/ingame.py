"""The in-game screen, scene "UI_InGameMenu": the stage (background, character and CG layers
under one camera) and the menu's canvas (stat panel, captions, dialogue box, the panels)."""
from scenegen import *  # noqa: F401,F403
import runend
from tutorial import tutorial_panel
from rate import rate_panel
from devtools import cheat_panel

R="UI_InGameMenu"; ST=R+"/Stage"; M=R+"/InGameMenu"; P=M+"/InGamePanel"; BOX=P+"/DialogBox"

# ---- stage ----
def layer(name,pos,active=False):
    return node(name,[{"type":"LayerRenderer","pixelsPerUnit":100,"color":[1,1,1,0]}],r={"position":list(pos)+[0]},active=active)
BODY=(0,-1.6); FACE=(0,2.6)
back=[layer("Back0",(0,0))]+[layer("BackTemp",(0,0))]+[layer(f"Back{i}",(0,0)) for i in range(1,5)]
# backgrounds show fully: their alpha is 1 (only the cross-fade moves it)
for b in back: b["components"][0]["color"]=[1,1,1,1]
chara=[layer("Chara0",BODY),layer("Chara1",FACE)]+[layer(f"Chara{i}",BODY) for i in range(2,5)]
temp=[layer("CharaTemp0",BODY),layer("CharaTemp1",FACE)]+[layer(f"CharaTemp{i}",BODY) for i in range(2,5)]
CGS=["Mita_1","Mita_2","Mita_3","Mita_4","Rika_1","Rika_2","Rika_3","Rika_4","Lena_1","Lena_2","Lena_3","Lena_4",
     "Agnes_1","Agnes_2","Agnes_3","Agnes_4","Lena_4_End","Ending","Opening","MOS"]
params=[{"name":c,"type":"trigger"} for c in CGS+["Reset","Clear"]]
states=[{"name":"Idle","length":0,"tracks":[{"node":"Picture","property":"active","keys":[[0,False]]}]}]
for c in CGS:
    states.append({"name":c,"length":0.3,"tracks":[
        {"node":"Picture","property":"sprite","keys":[[0,"IMG/CG/"+c.upper()]]},
        {"node":"Picture","property":"active","keys":[[0,True]]},
        {"node":"Picture","property":"alpha","keys":[[0,0],[0.3,1]]}]})
states.append({"name":"Clear","length":0.5,"tracks":[
    {"node":"Picture","property":"alpha","keys":[[0,1],[0.5,0]]},{"node":"Picture","property":"active","keys":[[0,True],[0.5,False]]}]})
trans=[{"from":"Any","to":c,"conditions":[{"parameter":c,"mode":"if"}]} for c in CGS]
trans+=[{"from":"Any","to":"Idle","conditions":[{"parameter":"Reset","mode":"if"}]},
        {"from":"Any","to":"Clear","conditions":[{"parameter":"Clear","mode":"if"}]}]
# The animator's node stays active (an inactive animator would not play); its picture comes and goes.
cg=node("CG",[{"type":"Animator","controller":{"layer":"Base","parameters":params,"defaultState":"Idle","states":states,"transitions":trans}}],
        [node("Picture",[{"type":"LayerRenderer","pixelsPerUnit":100,"color":[1,1,1,0]}],r={"position":[0,0,0]},active=False)],
        r={"position":[0,0,0]})
stage=node("Stage",[{"type":"Camera","orthographicSize":9.6,"background":[0,0,0]},
    {"type":"CameraScale","cam":ST,"defaultSize":9.6,"defaultAspect":0.5625},
    {"type":"Stage","_chara":[ST+f"/Chara{i}" for i in range(5)],"_charaTemp":[ST+f"/CharaTemp{i}" for i in range(5)],
     "_back":[ST+f"/Back{i}" for i in range(5)],"_back1Temp":ST+"/BackTemp","_cgAnimator":ST+"/CG"}],
    back+temp+chara+[cg])

# ---- stat panel ----
STATS=[("Kes",[0.435,0.71,0.541,1]),("Mod",[0.96,0.72,0.3,1]),("Aka",[0.243,0.612,0.588,1]),("Soc",[0.95,0.47,0.37,1]),("Mon",[0.79,0.55,0.37,1])]
WARN=[0.86,0.2,0.18,1]
TIP={"Mod":0,"Mon":1,"Kes":2,"Aka":3,"Soc":4}
bars=[]
for i,(s,col) in enumerate(STATS):
    x=-432+i*216
    path=P+f"/StatPanel/Bar_{s}"
    warnable = s!="Aka"
    fillStates=[{"name":"Normal","length":0,"tracks":[{"node":"","property":"color","keys":[[0,col]]}]},
                {"name":"Warning","length":0.8,"loop":True,"tracks":[{"node":"","property":"color","keys":[[0,WARN],[0.4,[1,0.55,0.45,1]],[0.8,WARN]]}]}]
    fillTrans=[{"from":"Normal","to":"Warning","conditions":[{"parameter":"value","mode":"less","threshold":20.5}]},
               {"from":"Warning","to":"Normal","conditions":[{"parameter":"value","mode":"greater","threshold":20.5}]+
                ([{"parameter":"value","mode":"less","threshold":79.5}] if warnable else [])}]
    if warnable:
        fillTrans.insert(1,{"from":"Normal","to":"Warning","conditions":[{"parameter":"value","mode":"greater","threshold":79.5}]})
    diffStates=[{"name":"Idle","length":0},
        {"name":"Positive","length":1.2,"tracks":[{"node":"Diff","property":"color","keys":[[0,[0.2,0.55,0.3,1]],[0.9,[0.2,0.55,0.3,1]],[1.2,[0.2,0.55,0.3,0]]]}]},
        {"name":"Negative","length":1.2,"tracks":[{"node":"Diff","property":"color","keys":[[0,[0.8,0.2,0.16,1]],[0.9,[0.8,0.2,0.16,1]],[1.2,[0.8,0.2,0.16,0]]]}]}]
    diffTrans=[{"from":"Any","to":"Positive","conditions":[{"parameter":"Positive","mode":"if"}]},
               {"from":"Any","to":"Negative","conditions":[{"parameter":"Negative","mode":"if"}]}]
    bars.append(node(f"Bar_{s}",[
        {"type":"StatusBar","_statusType":s,"_statusValue":path+"/Value","_differencesText":path+"/Diff",
         "_barImage":path+"/Fill","_barImageAnimator":path+"/Fill"},
        {"type":"Animator","controller":{"layer":"Base","parameters":[{"name":"Positive","type":"trigger"},{"name":"Negative","type":"trigger"}],
          "defaultState":"Idle","states":diffStates,"transitions":diffTrans}},
        {"type":"Button","onClick":[{"node":R+"/InGameMenu","component":"InGameMenuController","operation":"openToolTip","argument":TIP[s]}]}],
        [node("Icon",[{"type":"Image","sprite":"IMG/UI/STAT_"+s.upper()}],r=rect((0.5,1),(0.5,1),(0,-66),(96,96))),
         node("Frame",[{"type":"Image","sprite":"IMG/UI/BAR_FRAME"}],r=rect((0.5,1),(0.5,1),(0,-140),(198,31))),
         node("Fill",[{"type":"Image","sprite":"IMG/UI/BAR_FILL","color":col,"filled":True,"fillAmount":0.5},
                      {"type":"Animator","controller":{"layer":"Base","parameters":[{"name":"value","type":"float","default":50}],
                       "defaultState":"Normal","states":fillStates,"transitions":fillTrans}}],
              r=rect((0.5,1),(0.5,1),(0,-140),(198,31))),
         node("Value",[label("50",40,font="Fonts/main-bold")],r=rect((0.5,1),(0.5,1),(-18,-190),(120,50))),
         node("Diff",[label("",34,color=[0.8,0.2,0.16,0],font="Fonts/main-bold",align="left")],r=rect((0.5,1),(0.5,1),(66,-190),(90,50)))],
        r=rect((0.5,1),(0.5,1),(x,0),(216,250),(0.5,1))))
statPanel=node("StatPanel",[{"type":"Image","sprite":"IMG/UI/STAT_PANEL"},
    {"type":"StatusBarController","_bars":[P+f"/StatPanel/Bar_{s}" for s,_ in STATS],"igmp":M}],bars,
    r=rect((0,1),(1,1),(0,0),(0,250),(0.5,1)))
captions=[node("DayCaption",[{"type":"Image","sprite":"IMG/UI/CAPTION"}],
               [node("daysText",[label("Hari 999",36,font="Fonts/main-bold")],r=stretch())],r=rect((0,1),(0,1),(30,-268),(300,72),(0,1))),
          node("SemesterCaption",[{"type":"Image","sprite":"IMG/UI/CAPTION"}],
               [node("semesterText",[label("Semester 9",36,font="Fonts/main-bold")],r=stretch())],r=rect((1,1),(1,1),(-30,-268),(300,72),(1,1)))]
heart=node("HeartIndicator",[{"type":"Image","sprite":"IMG/UI/HEART_FULL"},
    {"type":"Animator","controller":{"layer":"Base","parameters":[{"name":"heartValue","type":"int","default":0}],"defaultState":"Idle",
      "states":[{"name":"Idle","length":0},{"name":"heartStatus","length":0.6,"tracks":[{"node":"","property":"scale","keys":[[0,[1,1,1]],[0.3,[1.25,1.25,1]],[0.6,[1,1,1]]]}]}],
      "transitions":[]}}],r=rect((0.5,1),(0.5,1),(0,-304),(96,96)),active=False)

def button(name,sprite,w,h,pos,text_path_name,text,binding,keys=None,anchor=(0.5,1),fontsize=40,rich=False,active=True,mark=0):
    comps=[{"type":"Image","sprite":sprite},{"type":"Button","onClick":[binding]}]
    if keys: comps.append({"type":"KeyShortcut","keys":keys})
    if rich:
        tc={"type":"RichLabel","text":text,"font":"Fonts/main","fontSize":fontsize,"color":INK,"alignment":"center","verticalAlignment":"middle"}
    else:
        tc=label(text,fontsize,font="Fonts/main-bold")
    # mark: the width the button's play mark takes at its left, which the text keeps clear of
    return node(name,comps,[node(text_path_name,[tc],r=stretch((mark//2,0),(-60-mark,-20)))],r=rect(anchor,anchor,pos,(w,h)),active=active)
ANSWER=lambda n:{"node":M,"component":"InGameMenuController","operation":"Answer","argument":n}
# An answer's text starts right of its button's play mark (up to 92 of the picture's 900 px):
# a long answer wraps there instead of running over the mark.
box=node("DialogBox",[{"type":"Image","sprite":"IMG/UI/DIALOG_BOX"}],[
    node("Question",[{"type":"RichLabel","text":"","font":"Fonts/main","fontSize":44,"color":INK,"lineSpacing":1.1,"alignment":"left","verticalAlignment":"top"}],
         r=rect((0,1),(1,1),(0,-189),(-100,268))),
    button("Answer1","IMG/UI/BUTTON",920,112,(0,-379),"Text","",ANSWER(0),["1"],rich=True,fontsize=36,active=False,mark=70),
    button("Answer2","IMG/UI/BUTTON",920,112,(0,-503),"Text","",ANSWER(1),["2"],rich=True,fontsize=36,active=False,mark=70),
    node("CgButton",[{"type":"Image","color":[1,1,1,0]},{"type":"Button","onClick":[ANSWER(0)]},{"type":"KeyShortcut","keys":["Space","Enter"]}],
         [node("Mark",[{"type":"Image","sprite":"IMG/UI/CG_BUTTON"}],r=rect((1,0),(1,0),(-95,95),(132,132)))],r=stretch(),active=False),
    node("TextButton",[{"type":"Image","color":[1,1,1,0]},{"type":"Button","onClick":[ANSWER(-1)]},{"type":"KeyShortcut","keys":["Space","Enter"]}],
         [node("ContinueMark",[{"type":"Image","sprite":"IMG/UI/CONTINUE"}],r=rect((1,0),(1,0),(-85,119),(72,72)),active=False)],r=stretch(),active=False),
    # The banner (as wide as its pictures) fits the longest speaker name between its emblem and
    # its dots; the name of a player can be longer, and shrinks to fit.
    node("NameBanner",[{"type":"Image","sprite":"IMG/UI/BANNER_DEFAULT"},{"type":"NameBanner","BannerData":"TXT/BANNERS"}],
         [node("Name",[label("",44,color=WHITE,font="Fonts/main-bold")],r=stretch((0,0),(-200,0)))],r=rect((0,1),(0,1),(30,-45),(640,110),(0,0)),active=False),
],r=rect((0,0),(1,0),(0,0),(0,600),(0.5,0)))
dialogue={"type":"DialogueBox","question":BOX+"/Question","answer1":BOX+"/Answer1/Text","answer2":BOX+"/Answer2/Text",
          "textButton":BOX+"/TextButton","CgButton":BOX+"/CgButton","NameBanner":BOX+"/NameBanner",
          "daysText":P+"/DayCaption/daysText","semesterText":P+"/SemesterCaption/semesterText",
          "lenaParticle":P+"/LenaParticle","continueMark":BOX+"/TextButton/ContinueMark"}
lena=node("LenaParticle",[{"type":"ParticleEffect","color":[1,0.85,0.9,1],"rate":40,"lifetime":3,"speed":1.5,"size":0.3,"maxParticles":150}],r={"position":[0,4,0]},active=False)
pause=node("PauseButton",[{"type":"Image","sprite":"IMG/UI/ICON_PAUSE"},{"type":"Button","onClick":[runend.play("Base.UI_InGameMenu_Pause")]}],
           r=rect((1,1),(1,1),(-30,-360),(110,110),(1,1)))
panel=node("InGamePanel",[dialogue],[statPanel]+captions+[heart,pause,box,lena],r=stretch())

tipBlocker=node("ToolTipBlocker",[{"type":"Image","color":[0,0,0,0.25]},{"type":"Button","onClick":[{"node":M,"component":"InGameMenuController","operation":"closeToolTip"}]}],r=stretch(),active=False)
tipBox=node("ToolTip",[{"type":"Image","sprite":"IMG/UI/TOOLTIP"},{"type":"Button","onClick":[{"node":M,"component":"InGameMenuController","operation":"closeToolTip"}]}],
    [node("Text",[{"type":"RichLabel","text":"","font":"Fonts/main","fontSize":36,"color":INK,"lineSpacing":1.05,"alignment":"left","verticalAlignment":"middle"}],
          r=stretch((0,-12),(-90,-70)))],r=rect((0.5,1),(0.5,1),(0,-440),(900,320)),active=False)

def popup(name,title_path,text,btn_text,binding,icon=None,active=False,comps=None):
    kids=[node("Blocker",[{"type":"Image","color":[0,0,0,0.55]},{"type":"Button"}],r=stretch()),
          node("Panel",[{"type":"Image","sprite":"IMG/UI/PANEL"}],
               ([node("Icon",[{"type":"Image","sprite":icon}],r=rect((0.5,1),(0.5,1),(0,-60),(96,96)))] if icon else [])+
               [node("Text",[label(text,40,valign="middle")],r=rect((0,0),(1,1),(0,40),(-100,-260))),
                button("Button","IMG/UI/BUTTON_SMALL",420,130,(0,60),"Text",btn_text,binding,["Space","Enter"],anchor=(0.5,0))],
               r=centre(900,640))]
    return node(name,comps,kids,r=stretch(),active=active)
MENU=lambda op,arg=None: dict({"node":M,"component":"InGameMenuController","operation":op},**({"argument":arg} if arg is not None else {}))
AL=M+"/PanelAlertUjian"
alert=popup("PanelAlertUjian",None,"Peringatan\nUjian akan diadakan\n7 Hari dari sekarang","Ok",
            {"node":AL,"component":"prepareUjianControllerScript","operation":"closeButton"},icon="IMG/UI/WARNING",
            comps=[{"type":"prepareUjianControllerScript","descText":AL+"/Panel/Text","OkText":AL+"/Panel/Button/Text",
                    "romanFont":"Fonts/main","hangulFont":"Fonts/hangul"}])
tutorial=tutorial_panel(M,BOX)
empty=lambda n: node(n,None,None,r=stretch(),active=False)
menu=node("InGameMenu",[{"type":"Canvas","sortOrder":1},
    {"type":"InGameMenuController","dialogue":P,"_barController":P+"/StatPanel",
     "_gameOverController":M+"/GameOverPanel","_nextSemesterAnim":M+"/NextSemester",
     "_panelStat":P+"/StatPanel","_panelTutorial":M+"/PanelTutorial","_panelAlertUjian":M+"/PanelAlertUjian",
     "_panelRate":M+"/PanelRate","_panelAds":M+"/PanelAds","_panelPause":M+"/PanelPause",
     "heartIndicatorInterest":P+"/HeartIndicator","heartAnimator":P+"/HeartIndicator","heartParticle":M+"/HeartParticle",
     "imgToolTip":M+"/ToolTip","txtToolTip":M+"/ToolTip/Text","imgBlockerToolTip":M+"/ToolTipBlocker",
     "checkSoundOnImg":M+"/PanelPause/Panel/Content/SoundOn/Check","checkSoundOffImg":M+"/PanelPause/Panel/Content/SoundOff/Check",
     "checkImg":["IMG/UI/CHECK_OFF","IMG/UI/CHECK_ON"],
     "romanFont":"Fonts/main","hangulFont":"Fonts/hangul","storeLink":"https://tavik.example/download"},
    runend.menu_animator(),{"type":"AnimatorReference"}],
    [panel,tipBlocker,tipBox,alert,tutorial,rate_panel(M),runend.exam_sequence(),runend.result_panel()]
    +runend.advert_panels()+[runend.pause_panel(),runend.tap_effect()],r=stretch())
menu["children"].insert(-1, cheat_panel(M))  # the developer's cheats, under the tap effect that stays on top
root=node(R,None,[stage,menu],active=False)
# The screenshot share's singleton, a root of its own: the first one registers and survives scene
# changes (with its own subtree only); a later load's copy removes itself.
sharer=node("shotandshareController",[{"type":"shotandshareController","ScreenshotName":"screenshot.png",
    "storeLink":"https://tavik.example/download","gameTitle":"Tavik"}])
write("UI_InGameMenu", [root, runend.advert_services(), sharer])
