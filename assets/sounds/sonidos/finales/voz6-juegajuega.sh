say flaco "¡Juega, juega, juega ya!" 76 195 | lay 0 0
heckle
