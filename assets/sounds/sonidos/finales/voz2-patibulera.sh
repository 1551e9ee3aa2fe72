# The sentence, passed in the last second before the blade lands.
say verdugo "¡Patibulera!" 55 190 | lay 0 0
heckle
