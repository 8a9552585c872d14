// The shared library is assembled from the module archives; this unit only gives it a source.
