# A belly laugh. The next laugh comes a second later.
laugh bruto 0 0.19 "¡Ja!" 85 76 64 52 40
heckle
