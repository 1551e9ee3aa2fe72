say flaco "¡Selecciona algo, hombre!" 68 150 | lay 0 0
heckle
