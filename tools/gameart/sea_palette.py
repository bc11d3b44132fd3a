"""Colours of the lighthouse games: sea blues, whitewash, lighthouse red, weathered wood."""
S = {
    "sea": "#2f6f9f", "seaDk": "#1d4a70", "seaLt": "#7fb6d8", "foam": "#e6f3fa",
    "sky": "#bfe3f2", "skyDusk": "#f4c9a0", "night": "#1b2a44",
    "white": "#f7f4ec", "wash": "#ebe6da", "washDk": "#cfc7b6", "shadow": "#a89f8c",
    "red": "#c8372d", "redDk": "#8e2219", "redLt": "#e8665a",
    "wood": "#8a5a3a", "woodDk": "#5a3822", "woodLt": "#b98a5e", "plank": "#a47148",
    "rope": "#c9a66b", "ropeDk": "#8e6f3c",
    "brass": "#d4a33c", "brassHi": "#f3d47c", "brassDk": "#8a6420",
    "iron": "#5d6670", "ironDk": "#363d45", "ironLt": "#9aa4ae",
    "glass": "#d9f0f6", "lamp": "#ffe27a", "lampHi": "#fff6c8",
    "sand": "#e5cf9f", "green": "#4f8f5a", "yellow": "#f0c53c", "orange": "#e98a2b",
    "blue": "#3d78c4", "purple": "#8a5ab0", "pink": "#f2a1b8", "ink": "#23303a",
}

OUT = 'stroke="#23303a" stroke-width="2" stroke-linejoin="round"'
THIN = 'stroke="#23303a" stroke-width="1.4" stroke-linejoin="round"'
