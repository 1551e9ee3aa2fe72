say bruto "¡Juega!" 50 | lay 0 -1
say bruto "¡Juega!" 68 160 | lay 0.65 0
heckle
