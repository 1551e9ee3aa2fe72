score redoble | lay 0 0 fade h 0 4 1.2
music
