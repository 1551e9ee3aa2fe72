# A cackle, and an old man who gets the joke late.
laugh flaco 0 0.13 "¡Ji!" 88 99 94 86 78 70 60
laugh viejo 0.85 0.2 "¡Jo!" 66 54 42 30
heckle
