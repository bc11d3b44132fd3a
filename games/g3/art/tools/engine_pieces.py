"""The engine's shared pieces that a game's timeline places on its frames (positions after the
engine's own layout: HUD strip on top, bar column at the right, small HUD buttons at the
bottom left)."""

AREA = (0, 44, 720, 436)   # the play area left by the HUD strip and the bar column
CENTRE = (360, 262)        # the middle of the play area


def engine_layers(frame, labels, sym):
    """Layers of gameMc that place the engine's pieces, and their instance paths by label."""
    layers, paths = [], {}

    def put(label_list, child, symbol, x=0, y=0):
        fs = [frame[l] for l in label_list]
        span = fs[0] if len(fs) == 1 else [fs[0], fs[-1]]
        layers.append({"child": child, "symbol": symbol, "frames": span, "x": x, "y": y})
        for l in label_list:
            paths.setdefault(l, []).append(child)

    put(["add"], "mcContinue", "mcContinue")
    put(["add"], "ZORB", "ZORB", 315, 428)
    put(["start"], "backdrop", "TitleBackdrop")
    put(["start"], "title", "GameTitle", 4, 52)  # left of the banner slot and below it
    put(["start"], "btnPlay", "btnPlay", 60, 124)
    put(["start"], "btnContinue", "btnContinue", 70, 216)
    put(["start"], "mcMoreGames", "mcMoreGames", 90, 290)
    for i, name in enumerate(("zorbbtn", "google_btn", "facebook_btn", "twitter_btn", "android")):
        put(["start"], name, name, 72 + 44 * i, 432)
    put(["start"], "mcLang", "mcLang", 348, 94)
    put(["start"], "Titlecontinue", "Titlecontinue", 483, 404)
    put(["inst"], "instBackdrop", "InstructionsBackdrop")
    put(["inst"], "inst1", "inst1", 220, 62)
    put(["inst"], "inst2", "inst2", 220, 218)
    put(["inst"], "inst3", "inst3", 220, 304)
    put(["inst"], "backbtn", "backbtn", 295, 398)

    play = labels[labels.index("game"):labels.index("cong")]
    closeups = [l for l in play if l.startswith("zoom")]
    inspects = [l for l in play if l.startswith("iner")]
    put(play, "mcContent", "mcContent", 0, 48)
    for l in play:
        paths[l].append("mcContent.mcContainer.i1")
        paths[l].append("mcContent.mcContainer.i34")
    put(play, "zoomUI", "zoomUI")
    put(play, "ZORB", "ZORB", 170, 432)
    put(play, "helpbtn", "helpbtn", 58, 430)
    put(play, "infrm_btn", "infrm_btn", 12, 429)
    put(play, "Fbmc", "Fbmc", 166, 132)
    for l in closeups:
        put([l], "downbtn", "DownButton", 352, 408)  # clear of ZORB on its left
    for l in inspects:
        put([l], "closeBtn", "CloseButton", 604, 80)
    for l in ("zoom61", "zoom62"):
        put([l], "hint_btn", "hint_btn", 462, 416)
        put([l], "reset_btn", "reset_btn", 514, 416)
        put([l], "skip_btn", "skip_btn", 564, 417)
        put([l], "mcSkip", "mcSkip")
    put(play, "mcGamePlayUiContainer", "mcGamePlayUiContainer")
    put(play, "pauseMc", "pauseMc")
    put(["cong"], "congBackdrop", "CongBackdrop")
    put(["cong"], "congUI", "congUI")
    put(["cong"], "anMc", "anMc", 436, 118)
    return layers, paths
