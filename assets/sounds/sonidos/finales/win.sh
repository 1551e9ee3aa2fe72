score victoria | lay 0 0 fade h 0 3.6 0.8
effect
