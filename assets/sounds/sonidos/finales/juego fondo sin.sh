# Stops dead on the bar line, where the whole band takes over.
score ronda lead | lay 0 0 highpass 40
mix trim 0 38.4
music -28
