say comadre "¿Cuándo vas a darle al botón?" 60 160 | lay 0 0
heckle
