say verdugo "¡Ey, tú!" 55 160 | lay 0 0
heckle
