say viejo "¡Ey!" 80 | lay 0 0
say viejo "¡Juega!" 62 135 | lay 0.55 0
heckle
