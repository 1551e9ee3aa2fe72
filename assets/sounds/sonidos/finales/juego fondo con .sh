score ronda | lay 0 0 highpass 40
loop 38.4
music -25
