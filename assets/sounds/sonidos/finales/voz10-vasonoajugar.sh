say bruto "¿Vas, o no vas a jugar?" | lay 0 0
heckle
