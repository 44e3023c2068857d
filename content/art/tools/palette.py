"""The Tavik palette: warm cream, peach and coral with warm teal accents."""

CREAM = "#FFF4E2"
CREAM_DARK = "#F3E2C7"
PEACH = "#FFD2B0"
PEACH_DARK = "#F4B48E"
CORAL = "#F2785E"
CORAL_DARK = "#D85C48"
TEAL = "#3E9C96"
TEAL_DARK = "#2C7773"
TEAL_LIGHT = "#A9DCD3"
SKY = "#BFE7E8"
SKY_TOP = "#8FD3DC"
SUN = "#FFE7A8"
LEAF = "#6FB58A"
LEAF_DARK = "#4E9570"
WOOD = "#C98C5E"
WOOD_DARK = "#A86D45"
WOOD_LIGHT = "#E2AF80"
WALL = "#FBEBD3"
WALL_SHADE = "#EFD6B6"
FLOOR = "#E6C29A"
FLOOR_DARK = "#D4AB80"
GREY = "#9A9AA3"
NIGHT = "#2E3558"
NIGHT_DEEP = "#1F2444"
INK = "#4A302B"          # outline of figures and furniture
SHADOW = "#7A4E3A"       # flat shadow shapes, used with opacity
RED = "#E0453A"          # the red of the flag
WHITE = "#FFFDF7"

# Uniform of the SMA: white shirt, grey skirt or trousers, grey tie.
SHIRT = "#FFFDF8"
SHIRT_SHADE = "#E8DFD2"
SKIRT = "#8D909A"
SKIRT_SHADE = "#767983"
TIE = "#7E818B"

# Character colours: name banners, accessories, gallery frames.
CHAR_COLOUR = {
    "MITA": "#2F8F8A",     # warm teal
    "RIKA": "#F0714F",     # coral orange
    "AGNES": "#E7899A",    # rose peach
    "LENA": "#8B6FC6",     # soft violet
    "SOHIB": "#E3A93A",    # mustard
    "SELF": "#4E93B5",     # sea blue
    "KEPSEK": "#8C5B3C",   # batik brown
    "GURU": "#6F9A52",     # olive green
    "IBU": "#C9637A",      # rose
    "DEFAULT": "#A08E7C",  # warm grey
}
