say comadre "¡Oye, tú!" 70 145 | lay 0 0
heckle
