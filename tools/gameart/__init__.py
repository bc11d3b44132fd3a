"""The art toolkit the games' generators share: the engine's timeline frame, the layers
every game places on its scenes alike, the controls its rules work, text layers and the
writing of library.json. It writes structure only; the drawings are files edited by hand
(docs/art-format.md). A generator runs with the toolkit's parent on its path:
PYTHONPATH=tools python3 games/g1/art/tools/make_library.py (scripts/regenerate does so)."""
