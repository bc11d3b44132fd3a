"""Plain shapes that mark the faces of dials and plates (a circle, a square, a triangle, a
diamond) around a centre, in the fill and outline a game gives."""

PLAIN = ("circle", "square", "triangle", "diamond")


def plain_mark(kind, cx, cy, r, fill, outline):
    """One of PLAIN, r from its centre to its tips; outline holds the stroke attributes."""
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {outline}/>'
    if kind == "square":
        return f'<rect x="{cx - r * 0.85}" y="{cy - r * 0.85}" width="{r * 1.7}" height="{r * 1.7}" fill="{fill}" {outline}/>'
    if kind == "triangle":
        return f'<path d="M{cx} {cy - r} L{cx + r} {cy + r * 0.8} L{cx - r} {cy + r * 0.8} Z" fill="{fill}" {outline}/>'
    return f'<path d="M{cx} {cy - r} L{cx + r} {cy} L{cx} {cy + r} L{cx - r} {cy} Z" fill="{fill}" {outline}/>'
