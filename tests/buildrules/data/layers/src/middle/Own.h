// A header of the library "middle", included by its name alone.
