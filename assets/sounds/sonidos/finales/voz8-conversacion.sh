say viejo "Oiga, comadre, ¿y este se durmió?" 55 170 | side -0.5 | lay 0 0
say comadre "No, está pensando." | side 0.5 | lay 2.6 0
say viejo "¿Con qué?" 70 | side -0.5 | lay 4.3 0
laugh comadre 5.1 0.16 "¡Ja!" 85 75 62 50
heckle
