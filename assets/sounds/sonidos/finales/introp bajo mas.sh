score feria | lay 0 0 highpass 40
loop 40
music
