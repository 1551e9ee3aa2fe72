score lamento | lay 0 0 highpass 40
loop 32
master "RMS Pk" -18  # switched with the effects, but it goes on and on, so a little under them
