"""The colours G2's generator gives its text layers: cream on the dark boards, brass for
the rivets' legends."""
P = {"cream": "#f5e6c4", "brassHi": "#f2cf7a"}
