// A header of the library "top", one layer above "middle", in a folder below it.
