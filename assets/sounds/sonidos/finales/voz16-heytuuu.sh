# His patience has run out.
say bruto "¡Ey!" 82 130 | lay 0 0
say bruto "[[t'u::::::::]]" 92 90 | lay 0.6 0 tremolo 6 25
heckle
