say bruto "¡Ey!" 72 120 | lay 0 0
heckle
