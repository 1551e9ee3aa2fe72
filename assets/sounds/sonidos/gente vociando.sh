# The crowd before a show: everybody talks, and some shout.
crowd 0 6 24 -5 175 "¡Que empiece ya la función!" "Ese no sabe ni la a, compadre." "¡Empanadas, empanadas calientes!" \
    "Yo vine por la cuchilla." "¡Quítate, que no veo nada!" "Apuesto dos monedas a que falla." "¡Dale, muchacho, dale!"
crowd 1 5.5 5 0 130 "¡Eeh!" "¡Vamos!" "¡Fuera!"
swish 1 1 200 900 | lay 0 -16 tempo 0.25
yard -2
music
