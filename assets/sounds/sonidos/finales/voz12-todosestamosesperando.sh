say viejo "¡Todos estamos esperando!" | lay 0 0
crowd 1.75 0.25 5 -8 140 "¡Sí!" "¡Eso!"
heckle
