score cabeza-en-alto | lay 0 0 highpass 35
loop 32
music
